// Fuzzer: a file's ELF section headers searched for the version section, and its strings read.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/res/version_resource.h"
#include "utility/version_info.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const int fd = ::memfd_create("library", MFD_CLOEXEC);
  if (fd < 0 || ::write(fd, data, size) != static_cast<ssize_t>(size)) std::abort();
  const std::string path = "/proc/self/fd/" + std::to_string(fd);
  if (const std::optional<std::string> section = res::ReadVersionSection(path)) res::ParseVersionStrings(*section);
  DWORD major = 0, minor = 0, build = 0, revision = 0;
  GetProductVersion(std::wstring(path.begin(), path.end()).c_str(), &major, &minor, &build, &revision);
  ::close(fd);
  return 0;
}
