// Feeds arbitrary bytes to the history library as a file and walks it as the history importer does:
// every call must return, and no text may overrun its buffer.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "libs/yarnlog/yarnlog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = "/tmp/vz_fuzz_yarnlog_" + std::to_string(getpid()) + ".hst";
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return 0;
  std::fwrite(data, 1, size, file);
  std::fclose(file);
  const int count = fnYarnlog(std::wstring(path.begin(), path.end()).c_str());  // the path is ASCII
  // Small buffers so that cutting strings to them is exercised too; the guard after each must stay.
  constexpr int kSize = 8;
  wchar_t texts[3][kSize + 1];
  for (int event = 0; event < count && event < 2048; ++event) {
    for (auto& text : texts) text[kSize] = L'!';
    if (Yarnlog_getNextEvent() < 0) continue;
    Yarnlog_getEventName(texts[0], kSize);
    int year, month, day;
    uint16_t kind, precision;
    Yarnlog_getEventDate(&year, &month, &day, &kind, &precision);
    Yarnlog_getEventDate(&year, &month, &day, &kind, &precision);
    if (month < 0 || month > 12 || day < 0 || day > 31) std::abort();
    Yarnlog_getEventPlace(texts[0], kSize);
    Yarnlog_getEventNote(texts[0], kSize, texts[1], kSize, texts[2], kSize);
    for (auto& text : texts) {
      if (text[kSize] != L'!') std::abort();
    }
  }
  wchar_t author[kSize];
  Yarnlog_getAuthor(author, kSize);
  close_Yarnlog();
  return 0;
}
