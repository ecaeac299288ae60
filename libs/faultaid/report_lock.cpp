// A recursive lock by thread id, for the crash handler.
#include "libs/faultaid/report_lock.h"

#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

namespace faultaid {

void ReportLock::Enter() {
  const long self = ::syscall(SYS_gettid);
  if (m_owner.load() == self) {
    ++m_depth;
    return;
  }
  long expected = 0;
  while (!m_owner.compare_exchange_weak(expected, self)) {
    expected = 0;
    const struct timespec pause = {0, 1000000};
    ::nanosleep(&pause, nullptr);
  }
  m_depth = 1;
}

void ReportLock::Leave() {
  if (--m_depth == 0) m_owner.store(0);
}

}  // namespace faultaid
