// The date settings: format and order, calendar lengths, era style and the two-digit window.
#include "core/foundations/date_settings.h"

#include <gtest/gtest.h>

#include "core/foundations/date_locale.h"
#include "tests/core/foundations/date_test_support.h"

namespace {

TEST(DateSettings, DateFormatSetsTheDateOrder) {
  ScopedDateSettings restore;
  struct {
    const wchar_t* format;
    int32_t order;
    int firstDay;
  } const cases[] = {
      // Only lower-case letters count, a missing one at -1; without a "d" the day comes first.
      {L"dd/mm/yyyy", DATE_ORDER_DMY, 0}, {L"mm/dd/yyyy", DATE_ORDER_MDY, 3}, {L"yyyy-mm-dd", DATE_ORDER_MDY, 8},
      {L"dd/MM/yyyy", DATE_ORDER_MDY, 0}, {L"d/M/yyyy", DATE_ORDER_MDY, 0},   {L"mm/yyyy", DATE_ORDER_DMY, -1},
      {L"yyyy", DATE_ORDER_DMY, -1},      {L"MM/DD/YYYY", DATE_ORDER_DMY, -1}, {L"dd.mm.yyyy", DATE_ORDER_DMY, 0},
      {L"yyyy( )mmm( )d", DATE_ORDER_MDY, 13},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ApplyDllDateFormat(c.format), c.firstDay) << c.format;
    EXPECT_EQ(GetDateOrder(), c.order) << c.format;
    EXPECT_EQ(GetDLLDateFormat(), c.format);
  }
}

TEST(DateSettings, CalendarLengthsBelowTwoAreStoredAsOne) {
  ScopedDateSettings restore;
  const uint32_t lengths[5] = {0, 1, 2, 36524, 146097};
  SetCalendarLengths(lengths);
  const CalendarLengths& stored = GetCalendarLengths();
  EXPECT_EQ(stored.commonYear, 1u);
  EXPECT_EQ(stored.leapYear, 1u);
  EXPECT_EQ(stored.fourYears, 2u);
  EXPECT_EQ(stored.century, 36524u);
  EXPECT_EQ(stored.fourCenturies, 146097u);
}

TEST(DateSettings, StartFromTheLocale) {
  // The first reads of the settings come from the English (United States) table; other tests restore them.
  EXPECT_EQ(GetLocaleDateOrder(), DATE_ORDER_MDY);
  EXPECT_EQ(GetLocaleTwoDigitYearMax(), 2029);
  EXPECT_STREQ(GetTodayWord(), L"TODAY");
  const CalendarLengths& standard = GetCalendarLengths();
  EXPECT_EQ(standard.commonYear, 365u);
  EXPECT_EQ(standard.fourCenturies, 146097u);
}

TEST(DateSettings, EraStyleAndTwoDigitWindowAreSettings) {
  ScopedDateSettings restore;
  SetUseBCE(true);
  EXPECT_TRUE(GetUseBCE());
  SetTwoDigitYearMax(2049);
  EXPECT_EQ(ExpandTwoDigitYear(49), 2049);
  EXPECT_EQ(ExpandTwoDigitYear(50), 1950);
  SetTwoDigitYearMax(2029);
  EXPECT_EQ(ExpandTwoDigitYear(29), 2029);
  EXPECT_EQ(ExpandTwoDigitYear(30), 1930);
  EXPECT_EQ(ExpandTwoDigitYear(0), 2000);
  EXPECT_EQ(ExpandTwoDigitYear(100), 100);
}

}  // namespace
