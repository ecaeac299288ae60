// Making and checking folders that only their user may enter.
#include "platform/io/private_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/io/file_system.h"
#include "platform/io/native_path.h"

namespace io {

// Creates a folder or accepts an existing one, then judges it through an open descriptor: type and
// owner first, permissions last. RuntimeFolder relies on this for its fallback, a folder named
// after the user id under TempFolder.
bool EnsurePrivateFolder(const std::string& path) {
  if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
  // Opened without following a link, so the checks and the change apply to the folder itself.
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat status {};
  bool own = ::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::getuid();
  // Any group or other bit triggers the change: 0755 & 0077 leaves 0055. If fchmod fails, the
  // folder is refused.
  if (own && (status.st_mode & 0077) != 0) own = ::fchmod(fd, 0700) == 0;
  ::close(fd);
  return own;
}

std::string RuntimeFolder() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime && runtime[0] == '/') return runtime;
  std::string temp = NativePath(TempFolder());
  if (temp.empty()) return {};
  if (temp.back() != '/') temp += '/';
  const std::string own = temp + "vuruzudo-" + std::to_string(::getuid());
  return EnsurePrivateFolder(own) ? own : std::string();
}

std::string NameDigest(std::string_view bytes) {
  uint64_t hash = 1469598103934665603ull;
  // The unsigned char keeps bytes from 0x80 up from being sign-extended into the high bits; the
  // product wraps modulo 2^64.
  for (const unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
  char digits[17];
  // Zero padding fixes the length at 16 digits, and the 17th element holds the terminating null.
  std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
  return digits;
}

bool IsSharedStickyFolder(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && (status.st_mode & S_ISVTX) &&
         (status.st_mode & S_IWOTH);
}

}  // namespace io
