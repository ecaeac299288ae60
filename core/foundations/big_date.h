// BIGDATE, the large-range calendar date, and the calendar functions on stored date fields.
#pragma once

#include <cstdint>

#include "platform/win/cstring.h"

struct TIC_LABEL_TOKENS;

// Units of date-time values, coarsest first.
enum DATETIME_UNIT_TYPES : int32_t {
  DTU_NONE = 0,
  DTU_YEAR = 1,
  DTU_QUARTER = 2,
  DTU_MONTH = 3,
  DTU_WEEK = 4,
  DTU_DAY = 5,
  DTU_HOUR = 6,
  DTU_MINUTE = 7,
  DTU_SECOND = 8,
};

// Proleptic Gregorian calendar, no year 0: year -1 is 1 BC (astronomical year 0).
// Stored as 10 bytes, little-endian, no padding:
//   offset 0  u8   day    1..31, 0 = not known
//   offset 1  u8   month  1..12, 0 = not known
//   offset 2  i64  year   negative before the era, 0 = not known
// The year is unaligned in memory: copy it (+date.year) rather than binding a reference to it.
#pragma pack(push, 1)
struct BIGDATE {
  // The calendar units of day arithmetic.
  enum DATE_QUAL : int32_t { DQ_DAY = 0, DQ_MONTH = 1, DQ_YEAR = 2, DQ_QUARTER = 3, DQ_WEEK = 4 };

  uint8_t day = 0;
  uint8_t month = 0;
  int64_t year = 0;

  BIGDATE() = default;
  BIGDATE(int64_t year, uint8_t month, uint8_t day) : day(day), month(month), year(year) {}
  // From year x 10000 + month x 100 + day, negative for years before the era.
  explicit BIGDATE(int32_t packed);
  // The packed form; 0 when |year| exceeds 214748, the most a 32-bit packed value holds.
  int32_t ToInteger() const;

  bool IsEmpty() const { return year == 0 && month == 0 && day == 0; }

  // Year, then month, then day as stored: an unknown part sorts before every known one.
  int Compare(const BIGDATE& other) const;
  bool operator==(const BIGDATE& o) const { return Compare(o) == 0; }
  bool operator!=(const BIGDATE& o) const { return Compare(o) != 0; }
  bool operator<(const BIGDATE& o) const { return Compare(o) < 0; }
  bool operator>(const BIGDATE& o) const { return Compare(o) > 0; }
  bool operator<=(const BIGDATE& o) const { return !(*this > o); }
  bool operator>=(const BIGDATE& o) const { return !(*this < o); }

  // Day numbers: 1 January of year 1 is day 1. An unknown day counts as the day before the 1st and an
  // unknown month as no months, so a year alone is the day before its 1 January. Years far beyond any
  // calendar (about 2.5e16) stop at the 64-bit limits instead of wrapping.
  int64_t AsDays() const;
  static BIGDATE FromDays(int64_t days);

  BIGDATE operator+(int64_t days) const { return FromDays(AsDays() + days); }
  BIGDATE operator-(int64_t days) const { return FromDays(AsDays() - days); }
  int64_t operator-(const BIGDATE& other) const { return AsDays() - other.AsDays(); }
  BIGDATE& operator+=(int64_t days) { return *this = *this + days; }
  BIGDATE& operator-=(int64_t days) { return *this = *this - days; }
  BIGDATE& operator++() { return *this += 1; }
  BIGDATE& operator--() { return *this -= 1; }

  // Unit numbers; quarters and weeks round towards minus infinity so they step evenly across year 1.
  int64_t AsYears() const;     // the astronomical year
  int64_t AsMonths() const;    // January of year 1 is 0
  int64_t AsQuarters() const;
  int64_t AsWeeks() const;
  static BIGDATE FromYears(int64_t n);     // month and day 0
  static BIGDATE FromMonths(int64_t n);    // day 0
  static BIGDATE FromQuarters(int64_t n);  // day 0
  static BIGDATE FromWeeks(int64_t n);
  int64_t AsUnit(int32_t qualifier) const;                  // 0 for an unknown qualifier
  static BIGDATE FromUnit(int32_t qualifier, int64_t n);    // empty for an unknown qualifier

  uint32_t DaysInUnit(int32_t qualifier) const;
  // Position of this date's unit inside the enclosing unit, from 1; 0 when either is unknown.
  int64_t DaysSinceUnit(int32_t unit, int32_t enclosing) const;

  // Text of the date in a picture (date tokens).
  CString Format(const wchar_t* picture) const;
  // The four date tokens of the label record, each preceded by the separator.
  CString LabelText(const TIC_LABEL_TOKENS& tokens, const wchar_t* separator) const;
  bool LabelText(const TIC_LABEL_TOKENS& tokens, const wchar_t* separator, wchar_t* output, int capacity) const;
};
#pragma pack(pop)
static_assert(sizeof(BIGDATE) == 10);

// Calendar functions on stored fields (month 1..12, signed year without a year 0).
bool IsLeapYear(int64_t year);
// 0xFFFFFFFF for a month outside 1..12.
uint32_t DaysInMonth(int month, int64_t year);
int DayOfYear(int day, int month, int64_t year);
// 0 Sunday .. 6 Saturday; an unknown day or month counts as 1.
int DayOfWeek(int day, int month, int64_t year);
int DaysInQuarter(int quarter, int64_t year);
int QuarterOfMonth(int month);
int HalfOfMonth(int month);
int WeekOfYear(int day, int month, int64_t year);
int WeekOfMonth(int day, int month, int64_t year);
// The date exists and lies within 3000 BC .. 3000 AD; an unknown day always passes.
bool IsValidDate(int day, int month, int64_t year);
// On stored (value + 1) time fields: an hour, and no second without a minute.
bool IsValidTime(int second, int minute, int hour);
