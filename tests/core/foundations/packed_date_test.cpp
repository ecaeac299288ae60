// The packed dates and times: stored fields, arithmetic, text forms and calendar functions.
#include "core/foundations/packed_date.h"

#include <gtest/gtest.h>

#include "core/foundations/big_date.h"
#include "tests/core/foundations/date_test_support.h"

namespace {

// A date is packed as year * 10000 + month * 100 + day, and a year before Christ negates the whole
// number. Unpacking gives the sign back to the year, leaving day and month positive.
TEST(PackedDate, SignFollowsTheYear) {
  EXPECT_EQ(PackDate(5, 3, -44), -PackDate(5, 3, 44));
  EXPECT_EQ(PackDate(5, 3, 44), 440305);
  int day, month;
  int64_t year;
  EXPECT_TRUE(UnpackDate(PackDate(5, 3, -44), day, month, year));
  EXPECT_EQ(day, 5);
  EXPECT_EQ(month, 3);
  EXPECT_EQ(year, -44);
  // This is the last day that fits: 214748 * 10000 + 1231 = 2147481231 is below 2147483647. A year
  // later the value would exceed 32 bits, and PackDate answers 0, the same as for no date.
  EXPECT_EQ(PackDate(31, 12, 214748), 2147481231);
  EXPECT_EQ(PackDate(1, 1, 214749), 0);
  EXPECT_EQ(PackDate(0, 0, 0), 0);
}

TEST(PackedTime, StoredFieldsAboveTheBase) {
  int second, minute, hour;
  for (int32_t below : {0, 1, 999999999, -5}) EXPECT_FALSE(UnpackTime(below, second, minute, hour)) << below;
  // Hour, minute and second are stored one higher than they read, so that 0 can mean unset: 10, 31
  // and 1 stand for 9:30:00.
  ASSERT_TRUE(UnpackTime(1000000000 + 10 * 10000 + 31 * 100 + 1, second, minute, hour));
  EXPECT_EQ(hour, 10);
  EXPECT_EQ(minute, 31);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(PackTime(1, 31, 10), 1000103101);
  EXPECT_TRUE(IsValidTimePacked(PackTime(0, 0, 10)));
  // A second without a minute is refused, while an hour on its own is accepted above.
  EXPECT_FALSE(IsValidTimePacked(PackTime(5, 0, 10)));
  // Stored hours end at 24, which stands for 23 o'clock.
  EXPECT_FALSE(IsValidTimePacked(PackTime(0, 0, 25)));
  EXPECT_FALSE(IsValidTimePacked(999));
}

// The low byte of the record holds the presence and the upper 24 bits the part above the base. A
// valid time's part is at most 246060, so it fits.
TEST(PackedTime, FourByteRecordKeepsPresenceAndTheTimePart) {
  const struct {
    int32_t packed;
    uint32_t record;
    int32_t back;
  } cases[] = {
      {1000103101, 1u | 103101u << 8, 1000103101},  // a time: presence 1, the part above it
      {1000000000, 1u, 1000000000},                 // midnight-less "time" with every field unset
      {0, 0u, 0},                                   // no time
      {999999, 999999u << 8, 999999},               // below the base: no presence, the part kept
      {2000000005, 2u | 5u << 8, 1000000005},       // presence above 1 is clamped on the way back
  };
  for (const auto& c : cases) {
    // Both directions are checked against the table because they are not exact inverses:
    // 2000000005 comes back as 1000000005.
    EXPECT_EQ(TimeRecordFromPacked(c.packed), c.record) << c.packed;
    EXPECT_EQ(PackedFromTimeRecord(c.record), c.back) << c.packed;
  }
  EXPECT_EQ(PackedFromTimeRecord(0xFFu | 103101u << 8), 1000103101);  // a damaged flag still means a time
}

TEST(PackedDate, AddingDaysCarriesAcrossYearEnds) {
  // From 10101 one day back is -11231, since 1 BC comes directly before year 1. The 365 * 3 + 366
  // days reach 2005 exactly because 2004 has a leap day. A result past the last packable year is
  // 0.
  const struct {
    int32_t packed;
    int64_t n;
    int32_t result;
  } cases[] = {
      {20001231, 1, 20010101},     {20010101, -1, 20001231},   {20000101, 366, 20010101},
      {20000228, 1, 20000229},     {20010101, 365 * 3 + 366, 20050101},
      {10101, -1, -11231},         {-11231, 1, 10101},         {20010000, 1, 20010101},
      {2147481231, 1, 0},          {20010305, 0, 20010305},
  };
  for (const auto& c : cases) EXPECT_EQ(AddDaysPacked(c.packed, c.n), c.result) << c.packed << " + " << c.n;
  // The guard has to exist before SetDateOrder changes the order, because the setting outlives the
  // call.
  ScopedDateSettings restore;
  SetDateOrder(1);
  EXPECT_EQ(AddDaysPacked(L"31/12/2000", 1), 20010101);
  // A month without a year does not parse to a date, so there is nothing to add to and the result
  // is 0.
  EXPECT_EQ(AddDaysPacked(L"March", 1), 0);
}

TEST(PackedDate, TextFormsParseFirst) {
  ScopedDateSettings restore;
  SetDateOrder(1);
  EXPECT_EQ(ParseDatePacked(L"5 March 2001"), 20010305);
  // The text gives a year alone, so month and day stay 0 and the value is -(44 * 10000).
  EXPECT_EQ(ParseDatePacked(L"44 BC"), -440000);
  EXPECT_EQ(ParseDatePacked(L"March"), 0);
  EXPECT_EQ(ParseTimePacked(L"9:30"), 1000000000 + 10 * 10000 + 31 * 100);
  EXPECT_EQ(ParseTimePacked(L"25:00"), 0);
  EXPECT_TRUE(IsCompleteDateText(L"5/3/2001"));
  EXPECT_FALSE(IsCompleteDateText(L"3/2001"));
  EXPECT_FALSE(IsCompleteDateText(L"March"));
  EXPECT_TRUE(IsValidTimeText(L"9:30 pm"));
  EXPECT_FALSE(IsValidTimeText(L"9 pm 30"));
  // 31 + 29 + 1 = 61, as 2000 is a leap year; the same day in 2001 is number 60.
  EXPECT_EQ(DayOfYearPacked(L"1 March 2000"), 61);
  EXPECT_EQ(DayOfWeekPacked(L"1 January 2001"), 1);
  EXPECT_TRUE(IsLeapYearPacked(L"2000"));
  EXPECT_EQ(QuarterPacked(L"5 November 2001"), 4);
  EXPECT_EQ(HalfPacked(L"5 November 2001"), 2);
  EXPECT_EQ(WeekOfYearPacked(L"8 January 2001"), 2);
  // Weeks begin on Sunday here: 1 March 2001 is a Thursday, so Sunday the 4th already opens the
  // second week.
  EXPECT_EQ(WeekOfMonthPacked(L"4 March 2001"), 2);
  EXPECT_EQ(DayOfYearPacked(L"March"), 0);
}

TEST(PackedDate, CalendarFunctionsOnPackedValues) {
  EXPECT_TRUE(IsValidDatePacked(20000229));
  EXPECT_FALSE(IsValidDatePacked(20010229));
  EXPECT_TRUE(IsValidDatePacked(-440315));
  EXPECT_FALSE(IsValidDatePacked(0));
  EXPECT_TRUE(IsCompleteDatePacked(20010305));
  EXPECT_FALSE(IsCompleteDatePacked(20010300));
  EXPECT_EQ(DayOfYearPacked(20010301), 60);
  EXPECT_EQ(DayOfWeekPacked(20010101), 1);
  // Year 1 BC is the leap year four years before AD 4, because there is no year zero between them.
  EXPECT_TRUE(IsLeapYearPacked(-10000));
  EXPECT_FALSE(IsLeapYearPacked(19000101));
  EXPECT_EQ(QuarterPacked(20010305), 1);
  EXPECT_EQ(HalfPacked(20010705), 2);
  EXPECT_EQ(WeekOfYearPacked(20011231), 53);
  EXPECT_EQ(WeekOfMonthPacked(20010401), 1);
  EXPECT_EQ(FormatDatePacked(20010305, L"dd( )mmm( )yyyy"), L"05 Mar 2001");
  // Unset day and month vanish together with the literal in parentheses that follows them, so the
  // text starts at the year.
  EXPECT_EQ(FormatDatePacked(-440000, L"dd( )mmm( )yyyy( )b"), L"0044 BC");
  EXPECT_EQ(FormatTimePacked(PackTime(0, 31, 10), L"HH(:)mm(:)ss"), L"09:30");
  // A value below the time base is no time, and the text is empty instead of showing zeros.
  EXPECT_EQ(FormatTimePacked(5, L"HH"), L"");
}

}  // namespace
