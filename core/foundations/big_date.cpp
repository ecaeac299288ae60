// BIGDATE's day numbers, unit numbers, calendar functions and text in a picture.
#include "core/foundations/big_date.h"

#include "core/foundations/date_format.h"
#include "core/foundations/date_locale.h"
#include "core/foundations/date_math_private.h"
#include "core/foundations/date_settings.h"

using date_math::FloorDiv;
using date_math::FloorMod;
using date_math::SaturatingAdd;
using date_math::SaturatingMul;

namespace {

// Converts stored dates to linear unit numbers (days, weeks, months, quarters, years) and back,
// and answers calendar questions about stored fields. Stored years have no year 0, so arithmetic
// runs on the astronomical year and the result is mapped back afterwards. Day numbers combine the
// span lengths from GetCalendarLengths with the month records and the leap rule of IsLeapYear, so
// these three have to agree for AsDays and FromDays to be inverses. Converting to a coarse unit
// number and back drops the finer parts, which DaysSinceUnit relies on.
constexpr int32_t kLargestPackedYear = 214748;

// Closes the gap at the missing year 0: -1 becomes 0 and -4 becomes -3. An unknown year (0) also
// gives 0, so it calculates like year -1.
int64_t Astronomical(int64_t year) { return year < 0 ? year + 1 : year; }
// 0 becomes -1 and -3 becomes -4; saturation keeps the lowest 64-bit value from wrapping.
int64_t Stored(int64_t astronomical) { return astronomical > 0 ? astronomical : SaturatingAdd(astronomical, -1); }

// Days of the astronomical years 1 .. a-1 (negative for years before 1), from the calendar spans.
int64_t DaysBeforeYear(int64_t astronomical) {
  const CalendarLengths& len = GetCalendarLengths();
  int64_t elapsed = SaturatingAdd(astronomical, -1);
  // Floor division keeps rest in 0..399 for early years too, so the leap days fall at the same
  // places in each block. With the Gregorian lengths, year 2024 has 2023 elapsed years: 5 blocks
  // (730485 days) and 23 years (5 * 1461 + 3 * 365 = 8400), 738885 days in all.
  int64_t blocks = FloorDiv(elapsed, 400);
  int64_t rest = FloorMod(elapsed, 400);
  int64_t days = SaturatingMul(blocks, len.fourCenturies);
  int64_t within = (rest / 100) * len.century + ((rest % 100) / 4) * len.fourYears + (rest % 4) * len.commonYear;
  return SaturatingAdd(days, within);
}

}  // namespace

// Remainders take the sign of the packed value, so month and day are negated while the year keeps
// its sign: -440315 gives year -44, month 3, day 15.
BIGDATE::BIGDATE(int32_t packed)
    : day(static_cast<uint8_t>(packed % 100 < 0 ? -(packed % 100) : packed % 100)),
      month(static_cast<uint8_t>((packed % 10000 < 0 ? -(packed % 10000) : packed % 10000) / 100)),
      year(packed / 10000) {}

int32_t BIGDATE::ToInteger() const {
  // Tested before the negation and multiplication below, so neither can overflow.
  if (year > kLargestPackedYear || year < -kLargestPackedYear) return 0;
  int64_t magnitude = (year < 0 ? -year : year) * 10000 + month * 100 + day;
  // Month and day are bytes and may hold more than a calendar allows. 31 December 214748 packs to
  // 2147481231 and fits, but a month of 255 in that year would not.
  if (magnitude > INT32_MAX) return 0;
  return static_cast<int32_t>(year < 0 ? -magnitude : magnitude);
}

int BIGDATE::Compare(const BIGDATE& o) const {
  // The signed year decides first, so an unknown year (0) sorts after the years before the era and
  // before year 1.
  if (year != o.year) return year < o.year ? -1 : 1;
  if (month != o.month) return month < o.month ? -1 : 1;
  if (day != o.day) return day < o.day ? -1 : 1;
  return 0;
}

int64_t BIGDATE::AsDays() const { return SaturatingAdd(DaysBeforeYear(AsYears()), DayOfYear(day, month, year)); }

BIGDATE BIGDATE::FromDays(int64_t days) {
  const CalendarLengths& len = GetCalendarLengths();
  // Day numbers start at 1, while the divisions below need an offset from 0.
  int64_t rest = SaturatingAdd(days, -1);
  int64_t blocks = FloorDiv(rest, len.fourCenturies);
  rest = FloorMod(rest, len.fourCenturies);
  // The last year of a 4-year span and of a 400-year span carries the leap day, so the count of whole
  // centuries and of whole years inside a span stops at 3.
  int64_t centuries = rest / len.century;
  // Day 146097, 31 December 400, has offset 146096 and would give a fourth century. Capped at 3,
  // it leaves 36524 days, then 24 spans and 1460 days, then 3 years (also capped) and 365 days:
  // day 366 of year 400.
  if (centuries > 3) centuries = 3;
  rest -= centuries * len.century;
  int64_t spans = rest / len.fourYears;
  // With centuries of 36524 days and spans of 1461 the quotient stays within 24, so this cap acts
  // only for other lengths.
  if (spans > 24) spans = 24;
  rest -= spans * len.fourYears;
  int64_t years = rest / len.commonYear;
  if (years > 3) years = 3;
  rest -= years * len.commonYear;

  int64_t astronomical = SaturatingAdd(SaturatingMul(blocks, 400), 1 + centuries * 100 + spans * 4 + years);
  BIGDATE date;
  date.year = Stored(astronomical);
  int64_t dayOfYear = rest + 1;
  int m = 1;
  // Needs date.year already set, since February's length depends on it. Day 61 of a leap year
  // loses 31 and 29 and stops at 1 March; December is reached without a test.
  for (; m < 12; ++m) {
    int64_t length = DaysInMonth(m, date.year);
    if (dayOfYear <= length) break;
    dayOfYear -= length;
  }
  int64_t december = DaysInMonth(12, date.year);
  date.month = static_cast<uint8_t>(m);
  date.day = static_cast<uint8_t>(dayOfYear > december ? december : dayOfYear);  // only odd span settings
  return date;
}

int64_t BIGDATE::AsYears() const { return Astronomical(year); }
// March 2024 is 2024 * 12 + 3 - 13 = 24278. An unknown month gives the number of the December
// before.
int64_t BIGDATE::AsMonths() const { return SaturatingAdd(SaturatingMul(AsYears(), 12), month - 13); }
int64_t BIGDATE::AsQuarters() const { return FloorDiv(AsMonths(), 3); }
// Day 7 is a Sunday in the Gregorian calendar, so week numbers change on Sundays and FromWeeks
// returns one.
int64_t BIGDATE::AsWeeks() const { return FloorDiv(AsDays(), 7); }

BIGDATE BIGDATE::FromYears(int64_t n) { return BIGDATE(Stored(n), 0, 0); }

BIGDATE BIGDATE::FromMonths(int64_t n) {
  // Month -1 floors to astronomical year 0 and remainder 11, which is December of year -1.
  int64_t astronomical = FloorDiv(n, 12) + 1;
  return BIGDATE(Stored(astronomical), static_cast<uint8_t>(FloorMod(n, 12) + 1), 0);
}

BIGDATE BIGDATE::FromQuarters(int64_t n) { return FromMonths(SaturatingMul(n, 3)); }
BIGDATE BIGDATE::FromWeeks(int64_t n) { return FromDays(SaturatingMul(n, 7)); }

int64_t BIGDATE::AsUnit(int32_t qualifier) const {
  switch (qualifier) {
    case DQ_DAY: return AsDays();
    case DQ_MONTH: return AsMonths();
    case DQ_YEAR: return AsYears();
    case DQ_QUARTER: return AsQuarters();
    case DQ_WEEK: return AsWeeks();
    default: return 0;
  }
}

BIGDATE BIGDATE::FromUnit(int32_t qualifier, int64_t n) {
  switch (qualifier) {
    case DQ_DAY: return FromDays(n);
    case DQ_MONTH: return FromMonths(n);
    case DQ_YEAR: return FromYears(n);
    case DQ_QUARTER: return FromQuarters(n);
    case DQ_WEEK: return FromWeeks(n);
    default: return BIGDATE();
  }
}

uint32_t BIGDATE::DaysInUnit(int32_t qualifier) const {
  switch (qualifier) {
    case DQ_DAY: return 1;
    case DQ_MONTH: return DaysInMonth(month, year);
    case DQ_YEAR: return IsLeapYear(year) ? 366 : 365;
    // With an unknown month the quarter's position is 0, and so is the result.
    case DQ_QUARTER: return static_cast<uint32_t>(DaysInQuarter(static_cast<int>(DaysSinceUnit(DQ_QUARTER, DQ_YEAR)), year));
    case DQ_WEEK: return 7;
    default: return 0;
  }
}

int64_t BIGDATE::DaysSinceUnit(int32_t unit, int32_t enclosing) const {
  if (unit < DQ_DAY || unit > DQ_WEEK || enclosing < DQ_DAY || enclosing > DQ_WEEK) return 0;
  // Unknown parts of the start count as just before the first one, which makes positions in a year
  // begin at 1. For March 2024 the start is month number 24275, December 2023, so the month
  // position is 24278 - 24275 = 3.
  BIGDATE start = FromUnit(enclosing, AsUnit(enclosing));
  return AsUnit(unit) - start.AsUnit(unit);
}

bool IsLeapYear(int64_t year) {
  // Year -1 is astronomical year 0 and therefore leap, as is -5. An unknown year passes the test
  // as well.
  int64_t a = Astronomical(year);
  return a % 4 == 0 && (a % 100 != 0 || a % 400 == 0);
}

uint32_t DaysInMonth(int month, int64_t year) {
  if (month < 1 || month > 12) return 0xFFFFFFFFu;
  return MonthRecordOf(month).days + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

int DayOfYear(int day, int month, int64_t year) {
  // An unknown month adds nothing. 1 March 2024 is 59 + 1 + 1 = 61.
  int preceding = month >= 2 && month <= 12 ? static_cast<int>(MonthRecordOf(month - 1).cumulativeDays) : 0;
  int leapDay = month >= 3 && month <= 12 && IsLeapYear(year) ? 1 : 0;
  return preceding + day + leapDay;
}

int DayOfWeek(int day, int month, int64_t year) {
  if (day == 0) day = 1;
  if (month == 0) month = 1;
  // 400 Gregorian years are whole weeks, so a year of the same place in its 400-year cycle serves.
  int64_t y = FloorMod(Astronomical(year), 400) + 399;
  int64_t days = y * 365 + y / 4 - y / 100 + y / 400 + DayOfYear(day, month, year);
  return static_cast<int>(days % 7);
}

int DaysInQuarter(int quarter, int64_t year) {
  switch (quarter) {
    case 1: return IsLeapYear(year) ? 91 : 90;
    case 2: return 91;
    case 3:
    case 4: return 92;
    default: return 0;
  }
}

int QuarterOfMonth(int month) { return month < 1 || month > 12 ? 0 : (month - 1) / 3 + 1; }
// Truncating division: an unknown month (0) falls in the first half.
int HalfOfMonth(int month) { return month > 12 ? 0 : (month - 1) / 6 + 1; }

// Truncating division: a date whose day of the year is 0 (unknown day and month) is in week 1.
int WeekOfYear(int day, int month, int64_t year) { return (DayOfYear(day, month, year) - 1) / 7 + 1; }

// Weeks start on Sunday. March 2024 begins on a Friday (5), so the 2nd gives 13 / 7 = 1 and the
// 3rd gives 14 / 7 = 2.
int WeekOfMonth(int day, int month, int64_t year) { return (day + DayOfWeek(1, month, year) + 6) / 7; }

bool IsValidDate(int day, int month, int64_t year) {
  if (year == 0 || year < -3000 || year > 3000) return false;
  // The month range must be settled before DaysInMonth is asked, because its out-of-range result
  // would let any day through.
  if (day < 0 || month < 0 || month > 12) return false;
  if (month == 0) return day == 0;
  return static_cast<uint32_t>(day) <= DaysInMonth(month, year);
}

bool IsValidTime(int second, int minute, int hour) {
  if (hour < 1 || hour > 24) return false;
  if (minute < 0 || minute > 60 || second < 0 || second > 60) return false;
  // Stored 0 means not set, so a set second needs a set minute; a minute of value 0 is stored as 1
  // and passes.
  return !(second != 0 && minute == 0);
}

CString BIGDATE::Format(const wchar_t* picture) const { return FormatDateText(day, month, year, picture); }
