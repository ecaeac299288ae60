// Dates as the tables write them, and the date library's process-wide settings saved and restored.
#pragma once

#include <cstdint>

#include "core/foundations/big_date.h"
#include "core/foundations/date_settings.h"

// A date of the year, month and day; a 0 month or day leaves it open.
inline BIGDATE D(int64_t year, int month = 0, int day = 0) {
  return BIGDATE(year, static_cast<uint8_t>(month), static_cast<uint8_t>(day));
}

// Saves the date library's process-wide settings and restores them when the test ends.
class ScopedDateSettings {
 public:
  ScopedDateSettings()
      : format_(GetDLLDateFormat()), order_(GetDateOrder()), bce_(GetUseBCE()), twoDigitMax_(GetTwoDigitYearMax()),
        lengths_(GetCalendarLengths()) {}
  ~ScopedDateSettings() {
    ApplyDllDateFormat(format_);
    SetDateOrder(order_);
    SetUseBCE(bce_);
    SetTwoDigitYearMax(twoDigitMax_);
    const uint32_t lengths[5] = {lengths_.commonYear, lengths_.leapYear, lengths_.fourYears, lengths_.century,
                                 lengths_.fourCenturies};
    SetCalendarLengths(lengths);
  }
  ScopedDateSettings(const ScopedDateSettings&) = delete;
  ScopedDateSettings& operator=(const ScopedDateSettings&) = delete;

 private:
  CString format_;
  int32_t order_;
  bool bce_;
  int64_t twoDigitMax_;
  CalendarLengths lengths_;
};
