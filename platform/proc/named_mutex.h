// Named mutexes shared between processes: a lock file in the user's runtime folder held with flock, so a
// mutex is released when its holder ends, however it ends.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace proc {

class NamedMutex {
 public:
  // Opens (or creates) the mutex of that name, not owned. A name that is empty, ".", ".." or holds a
  // "/" cannot name a file of the runtime folder: such a mutex never opens and every wait fails. A name
  // too long for a file name is shortened with a hash of the whole.
  explicit NamedMutex(std::wstring_view name);
  ~NamedMutex();  // releases it when owned
  NamedMutex(const NamedMutex&) = delete;
  NamedMutex& operator=(const NamedMutex&) = delete;

  bool IsOpen() const { return m_fd >= 0; }
  // Waits until this object owns the mutex or the timeout passes; true when owned. A wait while
  // already owned answers true at once (the owner may wait again, as on Windows).
  bool Wait(std::chrono::milliseconds timeout);
  void Release();

 private:
  int m_fd = -1;
  bool m_owned = false;
};

// Owns the mutex for the length of a scope when the wait succeeds.
class NamedMutexLock {
 public:
  NamedMutexLock(NamedMutex& mutex, std::chrono::milliseconds timeout) : m_mutex(mutex), m_owned(mutex.Wait(timeout)) {}
  ~NamedMutexLock() {
    if (m_owned) m_mutex.Release();
  }
  NamedMutexLock(const NamedMutexLock&) = delete;
  NamedMutexLock& operator=(const NamedMutexLock&) = delete;

  bool Owned() const { return m_owned; }

 private:
  NamedMutex& m_mutex;
  bool m_owned;
};

}  // namespace proc
