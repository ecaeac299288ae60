// Day numbers of history files: signed days from 30 December 1899 in the proleptic Gregorian calendar.
#pragma once

#include <cstdint>
#include <optional>

namespace yarnlog {

struct CivilDate {
  int64_t year;
  int month;  // 1 to 12
  int day;    // 1 to 31
};

// Empty when the date lies outside what a stored i32 day number can hold.
std::optional<int32_t> DayNumber(const CivilDate& date);
CivilDate FromDayNumber(int32_t dayNumber);

}  // namespace yarnlog
