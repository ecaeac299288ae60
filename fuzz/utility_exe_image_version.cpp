// Fuzzer: a program file's headers read for their image version, from memory and from a file.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "utility/exe_image_version.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Any int may come back: a major version from 0x8000 up reads as negative, as the callers expect.
  const int inMemory = ExeImageVersionOf(data, size);
  const int fd = ::memfd_create("program", MFD_CLOEXEC);
  if (fd < 0 || ::write(fd, data, size) != static_cast<ssize_t>(size)) std::abort();
  const std::string path = "/proc/self/fd/" + std::to_string(fd);
  if (GetExeImageVersion(path.c_str()) != inMemory) std::abort();
  ::close(fd);
  return 0;
}
