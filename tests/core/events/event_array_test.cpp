// The event list: graphic sets per chart view, categories by description, checked state, dates and
// the column comparators.
#include <gtest/gtest.h>

#include "core/events/event_array.h"

namespace {

using namespace KcxTypes;

cEVENT Dated(const wchar_t* name, const wchar_t* start) {
  cEVENT e;
  e.Set(EP_NAME, name);
  e.Set(EP_START_DATE, start);
  return e;
}

TEST(EventList, InsertGivesOneSetPerViewAndRemoveParks) {
  EVENT_ARRAY list;
  for (auto type : {KCX_TIMELINE, KCX_FLAGCHART, KCX_NO_REPORT}) list.m_ChartStack.AddView(type);
  cEVENT e = Dated(L"a", L"1/1/2020");
  e.AddGraphicEventSet(KCX_FLAGCHART, -1);
  ASSERT_EQ(list.Insert(e), 0);
  ASSERT_EQ(list[0].GetGraphicEventSetCount(), 3);
  EXPECT_EQ(list[0].GetGraphicEventSet(0)->GetReportType(), KCX_TIMELINE);
  EXPECT_EQ(list[0].GetGraphicEventSet(1)->GetReportType(), KCX_FLAGCHART);
  EXPECT_EQ(list[0].GetGraphicEventSet(2)->GetReportType(), KCX_NO_REPORT);
  list.m_ChartStack.RemoveView(0);
  EXPECT_EQ(list[0].GetGraphicEventSetCount(), 2);

  EXPECT_EQ(list.Remove(-1), -1);
  EXPECT_EQ(list.Remove(1), -1);
  EXPECT_EQ(list.Remove(0), 0);
  EXPECT_EQ(list.Length(), 0);
}

TEST(EventList, CategoriesByDescription) {
  EVENT_ARRAY list;
  cEVENT e;
  e.m_szCategory = L"Hearing";
  list.Insert(e);
  EXPECT_EQ(list[0].m_szCategory, L"Hearing");  // no category list yet: the text stays
  EXPECT_FALSE(list[0].GetCategoryID().IsValid());

  list.m_Categories.Init();
  list.Insert(e);
  EXPECT_STREQ(list[1].GetCategoryDesc(), L"Hearing");
  EXPECT_EQ(list[1].m_szCategory, L"");
  EXPECT_EQ(list.m_Categories.Length(), 2);

  list.SetCategory(list[0], L"Trial");
  // Position 1 (Hearing) is used, position 2 (Trial) too: nothing is free.
  EXPECT_FALSE(list.GetFirstAvailableCategorySlot().IsValid());
  list.SetCategory(list[0], L"hearing");
  const CCategoryID free = list.GetFirstAvailableCategorySlot();
  ASSERT_TRUE(free.IsValid());
  EXPECT_EQ(list.m_Categories[free].m_szDescription, L"Trial");
}

TEST(EventList, CheckedStateAndSeries) {
  EVENT_ARRAY list;
  list.m_ChartStack.AddView(KCX_TIMELINE);
  for (int i = 0; i < 4; ++i) {
    cEVENT e = Dated(L"e", i == 3 ? L"1/1/1990" : L"1/1/2000");
    e.m_nSeries = i < 3 ? 7 : 0;
    e.m_RecurrencePattern[0] = i == 0 ? 3 : 0;
    list.Insert(e);
  }
  list[0].SetSelected(true);
  list.SetCheckedBySelection(1);
  ARRAY<long> checked;
  EXPECT_EQ(list.GetChecked(checked, 0), 3);
  EXPECT_TRUE(list.SelectedChecked());
  EXPECT_FALSE(list.SelectedUnchecked());
  // The earliest event is unchecked: the checked range ignores it, the plain scan does not.
  const int64_t checkedYear = list.FindLowDate().earliest.year;
  const int64_t anyYear = list.find_lo_event().GetStartDate().earliest.year;
  EXPECT_EQ(checkedYear, 2000);
  EXPECT_EQ(anyYear, 1990);
}

TEST(EventList, ComparatorsBreakTiesByStartDate) {
  cEVENT early = Dated(L"Same", L"1/1/2000"), late = Dated(L"Same", L"1/1/2010");
  EXPECT_LT(cmp_event(&early, &late), 0);
  EXPECT_GT(cmp_event(&late, &early), 0);
  EXPECT_LT(cmp_event(nullptr, &late), 0);
  EXPECT_EQ(cmp_event(nullptr, nullptr), 0);
  EXPECT_GT(cmp_event(&late, nullptr), 0);
  CAttachment a;
  a.m_szPath = L"x";
  for (int i = 0; i < 3; ++i) early.Attachments().Insert(a);
  late.Attachments().Insert(a);
  EXPECT_EQ(cmp_attachment(&early, &late), 2);
}

TEST(EventList, CopyRelinksCategoriesAndDropsSets) {
  EVENT_ARRAY list;
  list.m_Categories.Init();
  list.m_ChartStack.AddView(KCX_TIMELINE);
  cEVENT e;
  e.m_szCategory = L"Filing";
  list.Insert(e);
  EVENT_ARRAY other;
  other.copy(list);
  ASSERT_EQ(other.Length(), 1);
  EXPECT_STREQ(other[0].GetCategoryDesc(), L"Filing");
  EXPECT_EQ(other[0].GetGraphicEventSetCount(), 0);
  EXPECT_EQ(other.m_ChartStack.GetCount(), 1);
}

}  // namespace
