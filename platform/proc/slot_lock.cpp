// Slots as byte-range locks of one file in the runtime folder, held per open file description.
#include "platform/proc/slot_lock.h"

#include <fcntl.h>
#include <unistd.h>

#include <utility>

#include "platform/proc/runtime_names.h"

namespace proc {

SlotLock::~SlotLock() {
  if (m_fd >= 0) ::close(m_fd);  // the lock goes with the descriptor
}

SlotLock::SlotLock(SlotLock&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_index(std::exchange(other.m_index, -1)) {}

SlotLock& SlotLock::operator=(SlotLock&& other) noexcept {
  if (this != &other) {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = std::exchange(other.m_fd, -1);
    m_index = std::exchange(other.m_index, -1);
  }
  return *this;
}

SlotLock SlotLock::TakeFirstFree(std::wstring_view name, int count) {
  SlotLock lock;
  if (!IsRuntimeObjectName(name)) return lock;
  const std::string folder = PrivateRuntimeSubfolder("mappings");
  if (folder.empty()) return lock;
  const std::string path = folder + "/" + RuntimeObjectFileName(name, ".slots");
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return lock;
  for (int i = 0; i < count; ++i) {
    // Open-file-description locks: two holders in one process do not share a slot.
    struct flock range {};
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET;
    range.l_start = i;
    range.l_len = 1;
    if (::fcntl(fd, F_OFD_SETLK, &range) == 0) {
      lock.m_fd = fd;
      lock.m_index = i;
      return lock;
    }
  }
  ::close(fd);
  return lock;
}

}  // namespace proc
