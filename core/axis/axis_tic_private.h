// What the calendar tic units share: reading dates through untyped pointers and the period conversions.
#pragma once

#include <cstdint>
#include <cstring>

#include "core/foundations/big_date_time.h"

namespace axis_tic {

constexpr double kMillisecondsPerDay = 86400000.0;

inline tagBIGDATETIME Load(const void* date) {
  tagBIGDATETIME value;
  std::memcpy(static_cast<void*>(&value), date, sizeof value);
  return value;
}

inline void Store(const tagBIGDATETIME& value, void* date) { std::memcpy(date, &value, sizeof value); }

// Year, quarter and month units: tics count whole calendar periods (qualifier) from the start's.
bool CalendarToTic(int32_t qualifier, const tagBIGDATETIME& start, const BIGDATE& date, int64_t unitsPerTic,
                   double& tic);
// Writes the date part only; the time of *date stays.
void CalendarFromTic(int32_t qualifier, const tagBIGDATETIME& start, double tic, int64_t unitsPerTic, tagBIGDATETIME& date);

// Day and week units: a tic is daysPerUnit x unitsPerTic days from the start's midnight.
double DaysToTic(int64_t daysPerUnit, const tagBIGDATETIME& start, const tagBIGDATETIME& date, int64_t unitsPerTic);
tagBIGDATETIME DaysFromTic(int64_t daysPerUnit, const tagBIGDATETIME& start, double tic, int64_t unitsPerTic);

}  // namespace axis_tic
