// The tick count and sleeps of the system, or of the source a test installed.
#include "platform/win/tick_count.h"

#include <chrono>
#include <thread>
#include <utility>

namespace {

// Holds the one replaceable source that GetTickCount and Sleep consult on each call, falling back
// to the steady clock and a thread sleep for whichever function is empty. ManualTicks installs
// itself here for its lifetime.
TickSource& InstalledTicks() {
  static TickSource source;
  return source;
}

}  // namespace

DWORD GetTickCount() {
  if (InstalledTicks().now) return InstalledTicks().now();
  const auto since = std::chrono::steady_clock::now().time_since_epoch();
  // The cast keeps the low 32 bits, so the count wraps after 2^32 ms, about 49.7 days.
  return static_cast<DWORD>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

void Sleep(DWORD milliseconds) {
  if (InstalledTicks().sleep) {
    InstalledTicks().sleep(milliseconds);
    return;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void SetTickSource(TickSource source) { InstalledTicks() = std::move(source); }

ManualTicks::ManualTicks(std::function<void()> onSleep) : m_onSleep(std::move(onSleep)) {
  // Both functions capture this object, so it must stay in place while installed.
  SetTickSource({[this] { return m_now; },
                 [this](DWORD milliseconds) {
                   // The hook runs before the time moves, so it still sees the tick at which the
                   // sleep began.
                   if (m_onSleep) m_onSleep();
                   m_now += milliseconds;
                   m_slept += milliseconds;
                 }});
}

ManualTicks::~ManualTicks() { SetTickSource({}); }
