// The system clock behind LocalNow, and the replaceable source tests install.
#include "core/foundations/local_clock.h"

#include <chrono>
#include <ctime>

namespace {

// Answers the current local time from one replaceable function object, kept as a function-local
// static so that it is constructed on first use. LocalNow calls that object when it is set and
// reads the system clock otherwise; SetLocalClock and ScopedLocalClock replace it.
std::function<LocalDateTime()>& Source() {
  static std::function<LocalDateTime()> source;
  return source;
}

LocalDateTime SystemNow() {
  auto now = std::chrono::system_clock::now();
  std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  // The broken-down time has no fraction, so the milliseconds come from the same clock reading.
  auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  LocalDateTime moment;
  moment.year = local.tm_year + 1900;
  moment.month = local.tm_mon + 1;
  moment.day = local.tm_mday;
  moment.hour = local.tm_hour;
  moment.minute = local.tm_min;
  moment.second = local.tm_sec > 59 ? 59 : local.tm_sec;  // a leap second reads as :59
  moment.millisecond = static_cast<int>(millis);
  return moment;
}

}  // namespace

LocalDateTime LocalNow() { return Source() ? Source()() : SystemNow(); }

void SetLocalClock(std::function<LocalDateTime()> source) { Source() = std::move(source); }

ScopedLocalClock::ScopedLocalClock(LocalDateTime moment) : previous_(Source()) {
  Source() = [moment] { return moment; };
}

// Nested scopes must end in reverse order, since each puts back the source it found.
ScopedLocalClock::~ScopedLocalClock() { Source() = std::move(previous_); }
