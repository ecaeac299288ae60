// BIGDATE: day and unit numbers, calendar arithmetic and comparison.
#include "core/foundations/big_date.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/core/foundations/date_test_support.h"

namespace {

// A naive calendar step, independent of the day-number arithmetic.
BIGDATE NextDay(BIGDATE d) {
  static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // There is no year 0, so negative years move up by one before the leap rule: -1 becomes 0 and -5
  // becomes -4, both leap years.
  int64_t astronomical = d.year < 0 ? d.year + 1 : d.year;
  bool leap = astronomical % 4 == 0 && (astronomical % 100 != 0 || astronomical % 400 == 0);
  int length = lengths[d.month - 1] + (d.month == 2 && leap ? 1 : 0);
  if (d.day < length) return BIGDATE(d.year, d.month, static_cast<uint8_t>(d.day + 1));
  if (d.month < 12) return BIGDATE(d.year, static_cast<uint8_t>(d.month + 1), 1);
  // The day after 31 December of year -1 is 1 January of year 1.
  return BIGDATE(d.year == -1 ? 1 : d.year + 1, 1, 1);
}

TEST(DayNumbers, EveryDayOfTwentyThousandYearsRoundTripsAndFollowsItsPredecessor) {
  BIGDATE day(-10000, 1, 1);
  // AsDays supplies just the starting number. From here it is counted up by one per calendar step,
  // so a gap or a repeat in the day numbers fails at once.
  int64_t number = day.AsDays();
  const BIGDATE last(10000, 12, 31);
  int64_t count = 0;
  while (true) {
    ASSERT_EQ(day.AsDays(), number) << +day.year << "-" << int(day.month) << "-" << int(day.day);
    ASSERT_EQ(BIGDATE::FromDays(number), day) << number;
    // Tested after the checks, so the last day is verified too. That day ends the loop without a
    // step, hence the -1 in the expected count.
    if (day == last) break;
    day = NextDay(day);
    ++number;
    ++count;
  }
  EXPECT_EQ(count, 20000 * 365 + 4850 - 1);  // 4850 leap years among -10000 .. 10000 without a year 0
}

TEST(DayNumbers, AgreeWithProlepticGregorianOrdinals) {
  std::ifstream table(std::string(VZ_FIXTURES_DIR) + "/dates/ordinals.txt");
  ASSERT_TRUE(table) << "fixture missing";
  std::string line;
  int rows = 0;
  while (std::getline(table, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    int64_t year, ordinal;
    // Read as int because extracting into a uint8_t would take a single character instead of a
    // number.
    int month, day, weekday;
    fields >> year >> month >> day >> ordinal >> weekday;
    BIGDATE date(year, static_cast<uint8_t>(month), static_cast<uint8_t>(day));
    EXPECT_EQ(date.AsDays(), ordinal) << line;
    EXPECT_EQ(BIGDATE::FromDays(ordinal), date) << line;
    EXPECT_EQ(DayOfWeek(day, month, year), weekday) << line;
    ++rows;
  }
  // Keeps a truncated or empty table from passing with few or no comparisons.
  EXPECT_GE(rows, 200);
}

TEST(DayNumbers, KnownDaysAndPartialDates) {
  struct {
    BIGDATE date;
    int64_t days;
  } const cases[] = {
      {BIGDATE(1, 1, 1), 1},           {BIGDATE(-1, 12, 31), 0},       {BIGDATE(1970, 1, 1), 719163},
      {BIGDATE(2001, 1, 1), 730486},   {BIGDATE(2001, 0, 0), 730485},  {BIGDATE(2001, 3, 0), 730486 + 58},
      {BIGDATE(-1, 1, 1), -365},       {BIGDATE(-2, 12, 31), -366},    {BIGDATE(-5, 2, 29), -1767},
  };
  // Day 1 is 1 January of year 1. A missing day or month gives the day before the period starts:
  // 2001 alone is 31 December 2000, and March 2001 without a day is 28 February, 58 days after 1
  // January. Year -1 has 366 days and ends on day 0, so it starts on -365.
  for (const auto& c : cases) EXPECT_EQ(c.date.AsDays(), c.days) << +c.date.year;
  EXPECT_EQ(BIGDATE::FromDays(0), BIGDATE(-1, 12, 31));
  EXPECT_EQ(BIGDATE(1, 1, 1) - BIGDATE(-1, 12, 31), 1);
}

TEST(DayNumbers, ArithmeticThroughDayNumbers) {
  BIGDATE d(2000, 12, 30);
  EXPECT_EQ(d + 2, BIGDATE(2001, 1, 1));
  // 30 December is day 365 of the leap year 2000, so going back 365 days reaches the last day of
  // 1999.
  EXPECT_EQ(d - 365, BIGDATE(1999, 12, 31));
  ++d;
  EXPECT_EQ(d, BIGDATE(2000, 12, 31));
  --d;
  // From 30 December, 1 day reaches the 31st, 31 more the end of January and 28 more the end of
  // February: 60 in total.
  d += 60;
  EXPECT_EQ(d, BIGDATE(2001, 2, 28));
  d -= 60;
  EXPECT_EQ(d, BIGDATE(2000, 12, 30));
  EXPECT_EQ(BIGDATE(2001, 0, 0) + 1, BIGDATE(2001, 1, 1));  // a year alone is the day before 1 January
}

TEST(DayNumbers, HugeYearsStopAtTheLimitsInsteadOfWrapping) {
  BIGDATE far(INT64_MAX, 12, 31);
  EXPECT_EQ(far.AsDays(), INT64_MAX);
  BIGDATE early(INT64_MIN, 1, 1);
  // The upper limit is checked exactly, but here a negative result is enough.
  EXPECT_LT(early.AsDays(), 0);
  BIGDATE::FromDays(INT64_MIN);  // must not overflow
  BIGDATE::FromDays(INT64_MAX);
}

TEST(UnitNumbers, StepEvenlyAcrossTheStartOfTheEra) {
  // Year 1 is unit 1 and year -1 is unit 0, which closes the gap left by the absent year 0. Months
  // and quarters instead count from 0 at January of year 1.
  EXPECT_EQ(BIGDATE(-1, 5, 5).AsYears(), 0);
  EXPECT_EQ(BIGDATE(1, 1, 1).AsMonths(), 0);
  EXPECT_EQ(BIGDATE(-1, 12, 1).AsMonths(), -1);
  EXPECT_EQ(BIGDATE(-1, 12, 1).AsQuarters(), -1);
  EXPECT_EQ(BIGDATE(-1, 10, 1).AsQuarters(), -1);
  EXPECT_EQ(BIGDATE(-1, 9, 30).AsQuarters(), -2);
  EXPECT_EQ(BIGDATE::FromDays(-1).AsWeeks(), -1);
  // Week numbers round down: days -7 to -1 form week -1. Plain integer division would put days -6
  // to -1 into week 0.
  EXPECT_EQ(BIGDATE::FromDays(-7).AsWeeks(), -1);
  EXPECT_EQ(BIGDATE::FromDays(-8).AsWeeks(), -2);
  // Converting back from a unit leaves the finer fields at 0, so a year has no month or day and a
  // month has no day.
  EXPECT_EQ(BIGDATE::FromYears(0), BIGDATE(-1, 0, 0));
  EXPECT_EQ(BIGDATE::FromYears(1), BIGDATE(1, 0, 0));
  EXPECT_EQ(BIGDATE::FromMonths(-1), BIGDATE(-1, 12, 0));
  EXPECT_EQ(BIGDATE::FromMonths(0), BIGDATE(1, 1, 0));
  EXPECT_EQ(BIGDATE::FromQuarters(-1), BIGDATE(-1, 10, 0));
  EXPECT_EQ(BIGDATE::FromWeeks(-1), BIGDATE::FromDays(-7));
}

TEST(UnitNumbers, RoundTripPerQualifier) {
  const int32_t qualifiers[] = {BIGDATE::DQ_DAY, BIGDATE::DQ_MONTH, BIGDATE::DQ_YEAR, BIGDATE::DQ_QUARTER,
                                BIGDATE::DQ_WEEK};
  for (int32_t q : qualifiers) {
    // The range crosses the start of the era for each qualifier, where rounding and the absent
    // year 0 matter.
    for (int64_t n = -30; n <= 30; ++n) {
      EXPECT_EQ(BIGDATE::FromUnit(q, n).AsUnit(q), n) << "qualifier " << q << " n " << n;
    }
  }
  // 9 is not a qualifier; it yields 0 in one direction and an empty date in the other.
  EXPECT_EQ(BIGDATE(2001, 3, 5).AsUnit(9), 0);
  EXPECT_TRUE(BIGDATE::FromUnit(9, 5).IsEmpty());
}

TEST(UnitNumbers, DaysInAndSinceUnits) {
  BIGDATE d(2000, 5, 17);
  EXPECT_EQ(d.DaysInUnit(BIGDATE::DQ_DAY), 1u);
  EXPECT_EQ(d.DaysInUnit(BIGDATE::DQ_MONTH), 31u);
  EXPECT_EQ(d.DaysInUnit(BIGDATE::DQ_YEAR), 366u);
  // April, May and June: 30 + 31 + 30.
  EXPECT_EQ(d.DaysInUnit(BIGDATE::DQ_QUARTER), 91u);
  EXPECT_EQ(BIGDATE(2001, 2, 1).DaysInUnit(BIGDATE::DQ_QUARTER), 90u);
  EXPECT_EQ(BIGDATE(2001, 11, 1).DaysInUnit(BIGDATE::DQ_QUARTER), 92u);
  EXPECT_EQ(d.DaysInUnit(BIGDATE::DQ_WEEK), 7u);
  EXPECT_EQ(d.DaysInUnit(7), 0u);
  // Counts from 1 within the larger unit, so the 17th gives 17 and May gives 5 as month and 2 as
  // quarter.
  EXPECT_EQ(d.DaysSinceUnit(BIGDATE::DQ_DAY, BIGDATE::DQ_MONTH), 17);
  EXPECT_EQ(d.DaysSinceUnit(BIGDATE::DQ_DAY, BIGDATE::DQ_YEAR), 31 + 29 + 31 + 30 + 17);
  EXPECT_EQ(d.DaysSinceUnit(BIGDATE::DQ_MONTH, BIGDATE::DQ_YEAR), 5);
  EXPECT_EQ(d.DaysSinceUnit(BIGDATE::DQ_QUARTER, BIGDATE::DQ_YEAR), 2);
  EXPECT_EQ(BIGDATE(-1, 12, 31).DaysSinceUnit(BIGDATE::DQ_QUARTER, BIGDATE::DQ_YEAR), 4);
  EXPECT_EQ(d.DaysSinceUnit(BIGDATE::DQ_DAY, 8), 0);
}

TEST(BigDate, ComparesYearThenMonthThenDayAsStored) {
  EXPECT_LT(BIGDATE(2001, 0, 0), BIGDATE(2001, 1, 1));
  EXPECT_LT(BIGDATE(-44, 12, 31), BIGDATE(1, 1, 1));
  // Both dates share one day number, since March without a day counts as 28 February. The
  // comparison looks at the stored fields and still tells them apart.
  EXPECT_GT(BIGDATE(2001, 3, 0), BIGDATE(2001, 2, 28));
  EXPECT_EQ(BIGDATE(2001, 3, 5).Compare(BIGDATE(2001, 3, 5)), 0);
  EXPECT_EQ(BIGDATE(2001, 3, 6).Compare(BIGDATE(2001, 3, 5)), 1);
  EXPECT_EQ(BIGDATE(2001, 3, 4).Compare(BIGDATE(2001, 3, 5)), -1);
  EXPECT_LE(BIGDATE(2001, 3, 5), BIGDATE(2001, 3, 5));
  EXPECT_TRUE(BIGDATE().IsEmpty());
  EXPECT_FALSE(BIGDATE(0, 0, 1).IsEmpty());
}

TEST(BigDate, PackedIntegers) {
  struct {
    BIGDATE date;
    int32_t packed;
  } const cases[] = {
      {BIGDATE(2001, 3, 5), 20010305},  {BIGDATE(-44, 3, 15), -440315}, {BIGDATE(214748, 12, 31), 2147481231},
      {BIGDATE(-214748, 12, 31), -2147481231}, {BIGDATE(2001, 0, 0), 20010000}, {BIGDATE(), 0},
  };
  for (const auto& c : cases) {
    // The packed form is year * 10000 + month * 100 + day, with the year's sign on the whole: -44,
    // 3, 15 gives -440315.
    EXPECT_EQ(c.date.ToInteger(), c.packed) << +c.date.year;
    EXPECT_EQ(BIGDATE(c.packed), c.date) << c.packed;
  }
  // 2147490101 would exceed the largest int32_t, 2147483647, so the result is 0.
  EXPECT_EQ(BIGDATE(214749, 1, 1).ToInteger(), 0);
  EXPECT_EQ(BIGDATE(2147483, 1, 1).ToInteger(), 0);
  EXPECT_EQ(BIGDATE(-214749, 1, 1).ToInteger(), 0);
}

TEST(Calendar, LeapYearsAndValidDates) {
  struct {
    int day, month;
    int64_t year;
    bool valid;
  } const cases[] = {
      {29, 2, -1, true},   {29, 2, 2000, true},  {29, 2, 2400, true}, {29, 2, 1900, false}, {29, 2, 2100, false},
      {29, 2, -5, true},   {29, 2, -401, true},  {29, 2, -2, false},   {31, 4, 2001, false}, {30, 4, 2001, true},
      {0, 3, 2001, true},  {0, 0, 2001, true},   {5, 0, 2001, false},  {1, 13, 2001, false}, {1, 1, 0, false},
      {1, 1, 3000, true},  {1, 1, 3001, false},  {1, 1, -3000, true},  {1, 1, -3001, false},
  };
  // A missing day is accepted, alone or together with the month, but a day without a month is not.
  // Year 0 is refused, and the years end at 3000 on both sides.
  for (const auto& c : cases) EXPECT_EQ(IsValidDate(c.day, c.month, c.year), c.valid) << c.day << "/" << c.month << "/" << c.year;
  EXPECT_TRUE(IsLeapYear(2400));
  EXPECT_TRUE(IsLeapYear(-1));
  // Year -100 counts as -99 in the leap rule, while -401 counts as -400 and is a leap year.
  EXPECT_FALSE(IsLeapYear(-100));
  EXPECT_TRUE(IsLeapYear(-401));
  EXPECT_EQ(DaysInMonth(2, 2000), 29u);
  EXPECT_EQ(DaysInMonth(2, 2001), 28u);
  EXPECT_EQ(DaysInMonth(13, 2001), 0xFFFFFFFFu);
  EXPECT_EQ(DaysInMonth(0, 2001), 0xFFFFFFFFu);
}

TEST(Calendar, Weekdays) {
  struct {
    int day, month;
    int64_t year;
    int weekday;
  } const cases[] = {
      {1, 1, 2001, 1}, {1, 1, 1900, 1}, {15, 3, 1582, 1}, {1, 1, 1, 1},  {31, 12, -1, 0},
      {0, 0, 2001, 1}, {25, 12, -44, 3}, {1, 1, -400, 1}, {1, 1, -401, 6},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DayOfWeek(c.day, c.month, c.year), c.weekday) << c.day << "/" << c.month << "/" << c.year;
    // A missing day or month counts as 1 for the weekday, whereas AsDays would step back to the
    // day before, so the model needs the 1 filled in.
    int d = c.day ? c.day : 1, m = c.month ? c.month : 1;
    int64_t model = BIGDATE(c.year, static_cast<uint8_t>(m), static_cast<uint8_t>(d)).AsDays() % 7;
    // Day 1 is a Monday and Sunday is 0, so the remainder is the weekday itself. Dates before the
    // era leave a negative remainder, which the added 7 lifts into 0 to 6.
    EXPECT_EQ(c.weekday, (model + 7) % 7);
  }
}

TEST(Calendar, DayQuarterHalfAndWeekNumbers) {
  EXPECT_EQ(DayOfYear(1, 3, 2000), 61);
  EXPECT_EQ(DayOfYear(1, 3, 2001), 60);
  EXPECT_EQ(DayOfYear(31, 12, 2000), 366);
  EXPECT_EQ(DayOfYear(5, 13, 2001), 5);
  EXPECT_EQ(DaysInQuarter(1, 2000), 91);
  EXPECT_EQ(DaysInQuarter(1, 2001), 90);
  EXPECT_EQ(DaysInQuarter(2, 2001), 91);
  EXPECT_EQ(DaysInQuarter(4, 2001), 92);
  EXPECT_EQ(DaysInQuarter(5, 2001), 0);
  const int quarters[] = {0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 0};
  // Month 0 belongs to the first half although it has no quarter; month 13 gives 0 in both tables.
  const int halves[] = {1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 0};
  for (int m = 0; m <= 13; ++m) {
    EXPECT_EQ(QuarterOfMonth(m), quarters[m]) << m;
    EXPECT_EQ(HalfOfMonth(m), halves[m]) << m;
  }
  EXPECT_EQ(WeekOfYear(1, 1, 2001), 1);
  EXPECT_EQ(WeekOfYear(8, 1, 2001), 2);
  // Weeks of the year are blocks of seven days from 1 January, whatever the weekday: (365 - 1) / 7
  // + 1 = 53.
  EXPECT_EQ(WeekOfYear(31, 12, 2001), 53);
  EXPECT_EQ(WeekOfYear(0, 0, 2001), 1);   // day of the year 0: the division truncates towards zero
  EXPECT_EQ(WeekOfYear(0, 1, 2001), 1);
  EXPECT_EQ(WeekOfMonth(1, 4, 2001), 1);   // 1 April 2001 is a Sunday
  EXPECT_EQ(WeekOfMonth(7, 4, 2001), 1);
  EXPECT_EQ(WeekOfMonth(8, 4, 2001), 2);
  EXPECT_EQ(WeekOfMonth(3, 3, 2001), 1);   // 1 March 2001 is a Thursday
  // Weeks of the month start on Sunday, so the 4th already opens week 2 after a first week of
  // three days.
  EXPECT_EQ(WeekOfMonth(4, 3, 2001), 2);
}

TEST(Calendar, ValidTimesOnStoredFields) {
  struct {
    int second, minute, hour;
    bool valid;
  } const cases[] = {{0, 0, 1, true}, {60, 60, 24, true}, {0, 0, 0, false}, {0, 0, 25, false},
                     {0, 61, 1, false}, {61, 1, 1, false}, {5, 0, 1, false}, {0, 5, 1, true}};
  // The hour must be from 1 to 24, while minute and second may be 0 and go up to 60. A second
  // without a minute is refused; a minute without a second is accepted.
  for (const auto& c : cases) EXPECT_EQ(IsValidTime(c.second, c.minute, c.hour), c.valid) << c.second << " " << c.minute << " " << c.hour;
}

TEST(Calendar, SpanSettingsDriveDayNumbers) {
  ScopedDateSettings restore;
  // Twice the usual 365, 366, 1461, 36524 and 146097 days of a year, leap year, 4, 100 and 400
  // years.
  const uint32_t doubled[5] = {730, 732, 2922, 73048, 292194};
  SetCalendarLengths(doubled);
  // Year 5 alone is the day before its 1 January, so exactly one four-year span has passed: 2922
  // instead of 1461.
  EXPECT_EQ(BIGDATE(5, 0, 0).AsDays(), 2922);
}

}  // namespace
