// The system's millisecond tick count and the sleeps measured by it, behind a replaceable source so that
// a test can let a long wait run out at once.
#pragma once

#include <functional>

#include "platform/win/types.h"

// Milliseconds since an arbitrary start; wraps round as the system's does.
DWORD GetTickCount();
// Waits that long (the installed source's sleep).
void Sleep(DWORD milliseconds);

struct TickSource {
  std::function<DWORD()> now;
  std::function<void(DWORD)> sleep;
};
// Installs the source every GetTickCount and Sleep go through; an empty one restores the system's.
void SetTickSource(TickSource source);

// A source for tests: time stands still except when a Sleep or Advance moves it on, and every Sleep
// first runs the hook (to let the test act while the code waits). The system's source is back once it ends.
class ManualTicks {
 public:
  explicit ManualTicks(std::function<void()> onSleep = {});
  ~ManualTicks();
  ManualTicks(const ManualTicks&) = delete;
  ManualTicks& operator=(const ManualTicks&) = delete;

  void Advance(DWORD milliseconds) { m_now += milliseconds; }
  DWORD Now() const { return m_now; }
  // The milliseconds slept in all.
  DWORD Slept() const { return m_slept; }

 private:
  DWORD m_now = 1000;
  DWORD m_slept = 0;
  std::function<void()> m_onSleep;
};
