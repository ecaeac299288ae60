// The one source of today's date and the local time, replaceable so that tests are deterministic.
#pragma once

#include <cstdint>
#include <functional>

struct LocalDateTime {
  int64_t year = 0;  // signed year without a year 0
  int month = 0;     // 1..12
  int day = 0;       // 1..31
  int hour = 0;      // 0..23
  int minute = 0;
  int second = 0;
  int millisecond = 0;
};

// The current local date and time: the system clock unless a source has been installed.
LocalDateTime LocalNow();

// Installs a source of the current time; an empty function restores the system clock.
void SetLocalClock(std::function<LocalDateTime()> source);

// Installs a fixed moment for the life of the object (tests), then restores the previous source.
class ScopedLocalClock {
 public:
  explicit ScopedLocalClock(LocalDateTime moment);
  ~ScopedLocalClock();
  ScopedLocalClock(const ScopedLocalClock&) = delete;
  ScopedLocalClock& operator=(const ScopedLocalClock&) = delete;

 private:
  std::function<LocalDateTime()> previous_;
};
