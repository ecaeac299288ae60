// The locale's month and weekday names.
#include "core/foundations/date_locale.h"

#include <gtest/gtest.h>

namespace {

// Pins the lookups between month or weekday names and numbers. MonthFromName ignores case and
// separates a missing name, 0, from an unknown one, -1. In the table lookups months count from 1
// and weekdays from 0 at Sunday, and an index just outside those ranges gives null.
TEST(DateLocale, MonthsByName) {
  const struct {
    const wchar_t* name;
    int month;
  } cases[] = {{L"January", 1}, {L"jan", 1}, {L"SEP", 9}, {L"Sept", 9}, {L"sept", 9}, {L"september", 9},
               {L"Dec", 12},    {L"", 0},    {L"Janu", -1}, {L"Monday", -1}};
  for (const auto& c : cases) EXPECT_EQ(MonthFromName(c.name), c.month) << c.name;
  EXPECT_EQ(MonthFromName(nullptr), 0);
}

TEST(DateLocale, WeekdayNames) {
  for (const wchar_t* name : {L"Sunday", L"sun", L"SATURDAY", L"Wed"}) EXPECT_TRUE(IsDayName(name)) << name;
  for (const wchar_t* name : {L"Sundays", L"March", L"", L"Th"}) EXPECT_FALSE(IsDayName(name)) << name;
}

TEST(DateLocale, NameTableByIndex) {
  EXPECT_STREQ(MonthName(3), L"March");
  EXPECT_STREQ(MonthAbbreviation(12), L"Dec");
  EXPECT_STREQ(MonthInitial(9), L"S");
  EXPECT_EQ(MonthName(0), nullptr);
  EXPECT_EQ(MonthAbbreviation(13), nullptr);
  EXPECT_STREQ(DayName(0), L"Sunday");
  EXPECT_STREQ(DayAbbreviation(6), L"Sat");
  EXPECT_STREQ(DayInitial(4), L"T");
  EXPECT_EQ(DayName(7), nullptr);
  EXPECT_EQ(MonthRecordOf(2).days, 28);
  // The running total includes the month itself: the days from January to the end of November in a
  // common year come to 334, with February at 28.
  EXPECT_EQ(MonthRecordOf(11).cumulativeDays, 334u);
  EXPECT_EQ(AmDesignator(), L"AM");
  EXPECT_EQ(PmDesignator(), L"PM");
  EXPECT_EQ(GetLocaleClockFlag(), 1);
}

}  // namespace
