// Line ends translated on the way to the target stream.
#include "app/shell/crlf_file.h"

#include <sys/types.h>

#include <cstring>

namespace {

// Expands line ends inside a stdio write callback, sending the runs between them to the target
// unchanged. The target must stay open until the returned stream is closed, since closing flushes
// buffered bytes through here.
ssize_t WriteTranslated(void* cookie, const char* bytes, size_t size) {
  FILE* target = static_cast<FILE*>(cookie);
  size_t start = 0;
  for (size_t i = 0; i < size; ++i) {
    if (bytes[i] != '\n') continue;
    if (std::fwrite(bytes + start, 1, i - start, target) != i - start || std::fwrite("\r\n", 1, 2, target) != 2) {
      return -1;
    }
    start = i + 1;
  }
  if (std::fwrite(bytes + start, 1, size - start, target) != size - start) return -1;
  // Counts source bytes, not expanded ones: "a\nb" writes four bytes but reports three.
  return static_cast<ssize_t>(size);
}

}  // namespace

FILE* OpenCrlfWriter(FILE* target) {
  if (!target) return nullptr;
  cookie_io_functions_t functions;
  std::memset(&functions, 0, sizeof functions);
  functions.write = WriteTranslated;
  return fopencookie(target, "w", functions);
}
