// Day numbers of history files, counted in whole 400-year cycles so any stored value converts exactly.
#include "libs/yarnlog/day_number.h"

#include <limits>

namespace yarnlog {
namespace {

// Days from 1 March of year 0 to 30 December 1899.
constexpr int64_t kEpoch = 693899;
constexpr int64_t kCycleDays = 146097;  // one 400-year cycle

// Days from 1 March of year 0, with the year starting in March so that the leap day comes last.
int64_t DaysFromMarchZero(int64_t year, int month, int day) {
  const int64_t y = month <= 2 ? year - 1 : year;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yearOfEra = y - era * 400;
  const int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * kCycleDays + dayOfEra;
}

}  // namespace

std::optional<int32_t> DayNumber(const CivilDate& date) {
  // Far beyond any stored day number; keeps the arithmetic below from overflowing.
  constexpr int64_t kYearLimit = int64_t{1} << 40;
  if (date.year > kYearLimit || date.year < -kYearLimit) return std::nullopt;
  const int64_t days = DaysFromMarchZero(date.year, date.month, date.day) - kEpoch;
  if (days < std::numeric_limits<int32_t>::min() || days > std::numeric_limits<int32_t>::max()) return std::nullopt;
  return static_cast<int32_t>(days);
}

CivilDate FromDayNumber(int32_t dayNumber) {
  const int64_t z = int64_t{dayNumber} + kEpoch;
  const int64_t era = (z >= 0 ? z : z - (kCycleDays - 1)) / kCycleDays;
  const int64_t dayOfEra = z - era * kCycleDays;
  const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / (kCycleDays - 1)) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
  const int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
  const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
  const int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
  return {year, month, day};
}

}  // namespace yarnlog
