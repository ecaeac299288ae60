// Taking and releasing the lock file of a file.
#include "platform/io/sibling_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "platform/io/private_folder.h"

namespace io {
namespace {

// In the user's runtime folder, so that no lock file is left among the user's own files: named by the
// file's name and a digest of its folder's real path, which every process finds alike.
std::string LockPath(const std::string& file) {
  const size_t slash = file.rfind('/');
  const size_t name = slash == std::string::npos ? 0 : slash + 1;
  const std::string folder = slash == std::string::npos ? std::string(".") : file.substr(0, std::max<size_t>(slash, 1));
  std::string place = folder;
  if (char* real = ::realpath(folder.c_str(), nullptr)) {
    place = real;
    std::free(real);
  }
  const std::string runtime = RuntimeFolder();
  if (runtime.empty()) return {};
  // The name is cut well inside a file name's limit; the digest keeps such names apart.
  return runtime + "/" + file.substr(name, 200) + "-" + NameDigest(place + "/" + file.substr(name)) + ".lock";
}

}  // namespace

SiblingLock::SiblingLock(const std::string& file, int operation) {
  const std::string path = LockPath(file);
  if (!path.empty()) m_fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  while (m_fd >= 0 && ::flock(m_fd, operation) != 0) {
    if (errno == EINTR) continue;
    ::close(m_fd);
    m_fd = -1;
  }
}

SiblingLock::~SiblingLock() {
  if (m_fd >= 0) ::close(m_fd);
}

}  // namespace io
