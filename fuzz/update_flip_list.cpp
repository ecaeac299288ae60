// Fuzzer: any bytes as a flip list, read line by line.
#include <string_view>

#include "tools/updatelists/flip_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  size_t at = 0;
  while (at < text.size()) {
    const size_t end = std::min(text.find('\n', at), text.size());
    FlipListLine line;
    if (ParseFlipListLine(text.substr(at, end - at), line) && !line.run) BackupPathOf(line.finalPath);
    at = end + 1;
  }
  return 0;
}
