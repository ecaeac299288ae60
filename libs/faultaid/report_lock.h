// The lock that serialises crash reports: a crash on a second thread waits until the first report,
// dialog included, is finished; a crash inside the report on the same thread passes straight through.
#pragma once

#include <atomic>

namespace faultaid {

// Usable from a signal handler: it spins on an atomic and sleeps with nanosleep, where a mutex could
// already be held by the thread that crashed.
class ReportLock {
 public:
  void Enter();
  void Leave();

 private:
  std::atomic<long> m_owner{0};  // thread id of the holder, 0 when free
  int m_depth = 0;               // touched by the holder only
};

}  // namespace faultaid
