// Taking and releasing the lock file beside a file.
#include "platform/io/sibling_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace io {
namespace {

std::string LockPath(const std::string& file) {
  const size_t slash = file.rfind('/');
  const size_t name = slash == std::string::npos ? 0 : slash + 1;
  return file.substr(0, name) + "." + file.substr(name) + ".lock";
}

}  // namespace

SiblingLock::SiblingLock(const std::string& file, int operation)
    : m_fd(::open(LockPath(file).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600)) {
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
