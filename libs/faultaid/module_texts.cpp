// Version and date texts of modules, made from the file name and the file's status.
#include "libs/faultaid/module_texts.h"

#include <sys/stat.h>

#include <atomic>
#include <cstring>
#include <ctime>

#include "libs/faultaid/signal_safe_text.h"

namespace faultaid {

namespace {

// Writes version and date texts into the caller's buffers. CaptureLocalOffset stores the offset
// here and ModuleDate adds it to the file's time, so the capture must come first; until then the
// offset is 0 and dates come out in UTC.
std::atomic<int64_t> g_localOffset{0};

}  // namespace

void ModuleVersion(const char* path, char* out, size_t size) {
  SafeText version(out, size);
  const char* name = std::strrchr(path, '/');
  const char* suffix = std::strstr(name ? name : path, ".so.");
  if (!suffix) return;
  suffix += 4;
  // One other character rejects the whole suffix: "libx.so.1a" gives an empty text, not "1".
  for (const char* at = suffix; *at; ++at) {
    if ((*at < '0' || *at > '9') && *at != '.') return;
  }
  version.Add(suffix);
}

void CaptureLocalOffset() {
  const time_t now = std::time(nullptr);
  struct tm local {};
  if (::localtime_r(&now, &local)) g_localOffset.store(local.tm_gmtoff);
}

void ModuleDate(const char* path, char (&out)[25]) {
  out[0] = '\0';
  struct stat status {};
  if (::stat(path, &status) != 0) return;
  FormatCTime(static_cast<int64_t>(status.st_mtime) + g_localOffset.load(), out);
}

}  // namespace faultaid
