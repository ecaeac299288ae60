// What the calendar tic units share: reading dates through untyped pointers and the period conversions.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

#include "core/foundations/big_date_time.h"

namespace axis_tic {

constexpr double kMillisecondsPerDay = 86400000.0;

// A count of whole units from a double, toward zero (Whole) or to the nearest (Nearest), held inside the
// 64-bit range (no number gives 0): a start or a units-per-tic read from a file may lie far beyond any
// calendar, and the date library then stops at its ends.
inline int64_t Held(double value) {
  constexpr double kLimit = 9.0e18;
  if (std::isnan(value)) return 0;
  return static_cast<int64_t>(value > kLimit ? kLimit : value < -kLimit ? -kLimit : value);
}
inline int64_t Whole(double value) { return Held(std::trunc(value)); }
inline int64_t Nearest(double value) { return Held(std::round(value)); }
// The difference of two unit numbers, which may lie at the ends of the 64-bit range.
inline double Between(int64_t later, int64_t earlier) { return static_cast<double>(later) - static_cast<double>(earlier); }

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
