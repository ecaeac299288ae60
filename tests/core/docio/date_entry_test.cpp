// The library's date entry: calendar spans, the date format and order, the era words.
#include "core/docio/date_entry.h"

#include <gtest/gtest.h>

#include "core/foundations/date_settings.h"

namespace {

TEST(DateEntry, CalendarSpansBelowTwoAreStoredAsOne) {
  const uint32_t lengths[5] = {0, 1, 2, 400, 7};
  initDateRoutines(lengths);
  const CalendarLengths& stored = GetCalendarLengths();
  EXPECT_EQ(stored.commonYear, 1u);
  EXPECT_EQ(stored.leapYear, 1u);
  EXPECT_EQ(stored.fourYears, 2u);
  EXPECT_EQ(stored.century, 400u);
  EXPECT_EQ(stored.fourCenturies, 7u);

  initDateRoutines(nullptr);  // changes nothing
  EXPECT_EQ(GetCalendarLengths().century, 400u);
  const uint32_t standard[5] = {365, 366, 1461, 36524, 146097};
  initDateRoutines(standard);
  EXPECT_EQ(GetCalendarLengths().fourCenturies, 146097u);
}

TEST(DateEntry, TheFormatSetsTheLibraryFormatAndOrder) {
  const struct {
    const wchar_t* format;
    int32_t order;
    int position;
  } cases[] = {
      {L"dd.MM.yyyy", DATE_ORDER_MDY, 0},  // the order reads lower-case letters only: no month, so month first
      {L"M/d/yyyy", DATE_ORDER_MDY, 2},
      {L"yyyy", DATE_ORDER_DMY, -1},
  };
  const CString before = GetDLLDateFormat();  // the suites after this one read dates in it
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.format);
    EXPECT_EQ(SetDLLDateFormat(c.format), c.position);
    EXPECT_EQ(GetDLLDateFormat(), c.format);
    EXPECT_EQ(GetDateOrder(), c.order);
  }
  SetDLLDateFormat(before.GetString());
}

TEST(DateEntry, OnlyTheLowByteChoosesTheEraWords) {
  const struct {
    int flag;
    bool bce;
  } cases[] = {{1, true}, {0, false}, {0x100, false}, {0x1FF, true}, {-1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flag);
    SetDLLUseBCE(c.flag);
    EXPECT_EQ(GetUseBCE(), c.bce);
  }
  SetDLLUseBCE(0);
}

}  // namespace
