// Saves the date library's process-wide settings and restores them when the test ends.
#pragma once

#include "core/foundations/date_settings.h"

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
