// tagBIGDATETIME: precision, order and adding units across date and time.
#include "core/foundations/big_date_time.h"

#include <gtest/gtest.h>

namespace {

// Time arguments are in stored form, value plus one with 0 for unknown, so an hour of 10 means 9
// o'clock. Parts left out stay 0. Month and day are narrowed to uint8_t, so they must fit in 0 to
// 255.
tagBIGDATETIME At(int64_t year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  return tagBIGDATETIME(BIGDATE(year, static_cast<uint8_t>(month), static_cast<uint8_t>(day)),
                        BIGTIME(hour, minute, second));
}

TEST(BigDateTime, NeighbourUnitTables) {
  // Following finer units from 1 gives 1, 3, 5, 6, 7, 8 and then 0. Units 2 and 4 have neighbours
  // of their own but are never returned as a neighbour.
  const int32_t finer[] = {0, 3, 5, 5, 6, 6, 7, 8, 0};
  const int32_t coarser[] = {0, 0, 1, 1, 3, 3, 5, 6, 7};
  for (int32_t unit = 0; unit <= 8; ++unit) {
    EXPECT_EQ(GetFinerUnit(unit), finer[unit]) << unit;
    EXPECT_EQ(GetCoarserUnit(unit), coarser[unit]) << unit;
  }
  // Units outside the tables give 0, the same answer as the end of a chain, so a loop over
  // neighbours stops there too.
  EXPECT_EQ(GetFinerUnit(9), 0);
  EXPECT_EQ(GetCoarserUnit(-1), 0);
}

TEST(BigDateTime, PrecisionIsTheFinestKnownPart) {
  struct {
    tagBIGDATETIME value;
    int32_t precision;
  } const cases[] = {
      {At(0, 0, 0), DTU_NONE},          {At(2001, 0, 0), DTU_YEAR},         {At(2001, 3, 0), DTU_MONTH},
      {At(2001, 3, 5), DTU_DAY},        {At(2001, 3, 5, 10), DTU_HOUR},     {At(2001, 3, 5, 10, 31), DTU_MINUTE},
      {At(2001, 3, 5, 10, 31, 2), DTU_SECOND},
  };
  for (const auto& c : cases) EXPECT_EQ(c.value.GetPrecision(), c.precision);
}

TEST(BigDateTime, OrderIsDateThenTime) {
  // The first value has the larger hour (23 against 1), so this fails if time is weighed before
  // date.
  EXPECT_LT(At(2001, 3, 5, 23), At(2001, 3, 6, 1));
  EXPECT_LT(At(2001, 3, 5, 9), At(2001, 3, 5, 10));
  EXPECT_LE(At(2001, 3, 5, 9), At(2001, 3, 5, 9));
  EXPECT_GT(At(2001, 3, 6), At(2001, 3, 5, 23));
  EXPECT_GE(At(2001, 3, 5, 10), At(2001, 3, 5, 9));
  EXPECT_NE(At(2001, 3, 5, 10), At(2001, 3, 5, 9));
  // The date-only constructor must leave every time field unset, or this equality breaks.
  EXPECT_EQ(tagBIGDATETIME(BIGDATE(2001, 3, 5)), At(2001, 3, 5));
}

TEST(BigDateTime, ClearUnitsAndCompareAtAUnit) {
  tagBIGDATETIME t = At(2001, 3, 5, 10, 31, 2);
  t.time.SetMillisecond(7);
  // Unit 8 clears the second together with the millisecond, and unit 4 clears the day. The 1 after
  // the terminating 0 is never reached, so the year stays 2001.
  const int32_t units[] = {8, 4, 0, 1};
  t.ClearUnits(units, 4);  // stops at the 0
  EXPECT_EQ(t.date, BIGDATE(2001, 3, 0));
  EXPECT_EQ(t.time.Second(), 0);
  EXPECT_EQ(t.time.Millisecond(), 0);
  EXPECT_EQ(t.time.Minute(), 31);
  t.ClearUnit(2);
  EXPECT_EQ(t.date.month, 0);

  tagBIGDATETIME a = At(2001, 3, 5, 10, 31), b = At(2001, 3, 5, 11, 0);
  // Only the given unit and coarser ones count: both values share the date, so the hours 10 and 11
  // matter at DTU_HOUR but not at DTU_DAY.
  EXPECT_EQ(a.CompareAtUnit(b, DTU_DAY), 0);
  EXPECT_EQ(a.CompareAtUnit(b, DTU_HOUR), -1);
  // DTU_NONE sets no limit, so the whole values are compared.
  EXPECT_EQ(b.CompareAtUnit(a, DTU_NONE), 1);
  EXPECT_EQ(At(2001, 3, 5).CompareAtUnit(At(2001, 4, 1), DTU_YEAR), 0);
  EXPECT_EQ(At(2001, 3, 5).CompareAtUnit(At(2001, 4, 1), DTU_MONTH), -1);
}

TEST(BigDateTime, AddingTimeUnitsCarriesIntoTheDate) {
  tagBIGDATETIME t = At(2000, 12, 31, 24, 31);  // 23:30
  // 23:30 plus 90 minutes is 25:00, which becomes 1:00 on the next day. The extra day goes into
  // the date and carry returns to 0; otherwise the next addition would count it twice.
  tagBIGDATETIME later = t.AddUnits(DTU_MINUTE, 90);
  EXPECT_EQ(later.date, BIGDATE(2001, 1, 1));
  EXPECT_EQ(later.time.Hour(), 2);  // 1:00
  EXPECT_EQ(later.time.Minute(), 1);
  EXPECT_EQ(later.time.Second(), 1);
  EXPECT_EQ(later.time.carry, 0);
  tagBIGDATETIME again = later.AddUnits(DTU_MINUTE, 60);
  EXPECT_EQ(again.date, BIGDATE(2001, 1, 1));
  EXPECT_EQ(again.time.Hour(), 3);

  // Far more days than the carry byte holds, and backwards across midnight.
  tagBIGDATETIME far = At(2001, 1, 1, 1).AddUnits(DTU_HOUR, 24 * 1000);
  EXPECT_EQ(far.date, BIGDATE(2001, 1, 1) + 1000);
  // One second before 00:00:00 is 23:59:59 of the previous day, stored as 24, 60, 60. The
  // millisecond, unset before, comes out as a known zero, stored as 1.
  tagBIGDATETIME back = At(2001, 1, 1, 1, 1, 1).AddUnits(DTU_SECOND, -1);
  EXPECT_EQ(back.date, BIGDATE(2000, 12, 31));
  EXPECT_EQ(back.time.Hour(), 24);
  EXPECT_EQ(back.time.Second(), 60);
  EXPECT_EQ(back.time.Millisecond(), 1);
}

TEST(BigDateTime, AddingCalendarUnitsStartsTheUnit) {
  tagBIGDATETIME t = At(2001, 3, 5, 10, 31, 2);
  // There is no year 0: 2001 less 2000 is year 1, and one more step gives -1. Nine quarters back
  // from the first of 2001 is the fourth of 1998, written as month 10 with the day unset.
  struct {
    int32_t unit;
    int64_t n;
    BIGDATE date;
    bool timeAtStart;
  } const cases[] = {
      {DTU_YEAR, 1, BIGDATE(2002, 1, 1), true},    {DTU_YEAR, -2001, BIGDATE(-1, 1, 1), true},
      {DTU_MONTH, 11, BIGDATE(2002, 2, 1), true},  {DTU_DAY, 365, BIGDATE(2002, 3, 5), true},
      {DTU_QUARTER, 1, BIGDATE(2001, 4, 0), false}, {DTU_QUARTER, -9, BIGDATE(1998, 10, 0), false},
      {DTU_NONE, 5, BIGDATE(2001, 3, 5), false},
  };
  for (const auto& c : cases) {
    tagBIGDATETIME moved = t.AddUnits(c.unit, c.n);
    EXPECT_EQ(moved.date, c.date) << c.unit << " " << c.n;
    BIGTIME expected = c.timeAtStart ? BIGTIME(1, 1, 1, 1) : t.time;
    if (c.timeAtStart) {
      // The constructor call above reaches only to milliseconds, so the three finer fields are set
      // to their start value by hand.
      expected.SetMicrosecond(1);
      expected.SetNanosecond(1);
      expected.SetPicosecond(1);
    }
    EXPECT_EQ(moved.time, expected) << c.unit;
  }
  tagBIGDATETIME week = t.AddUnits(DTU_WEEK, 1);
  EXPECT_EQ(week.date, BIGDATE::FromWeeks(t.date.AsWeeks() + 1));
  EXPECT_EQ(week.time, t.time);
}

}  // namespace
