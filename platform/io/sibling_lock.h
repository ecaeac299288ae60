// SiblingLock: a lock file of a file, kept in the user's runtime folder and held with flock while the
// object lives, so that processes changing the file take turns; a holder that ends releases it however it
// ends.
#pragma once

#include <string>

namespace io {

class SiblingLock {
 public:
  // operation is LOCK_EX or LOCK_SH: waits until the lock is granted (an interrupted wait goes on).
  SiblingLock(const std::string& file, int operation);
  ~SiblingLock();
  SiblingLock(const SiblingLock&) = delete;
  SiblingLock& operator=(const SiblingLock&) = delete;

  // False when the lock file could not be opened or locked.
  bool Held() const { return m_fd >= 0; }

 private:
  int m_fd = -1;
};

}  // namespace io
