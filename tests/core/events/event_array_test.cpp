// The event list: graphic sets per chart view, categories by description, checked state, dates and
// the column comparators.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/engine/chart_stack.h"
#include "core/engine/graphic_evs.h"
#include "core/events/column_type_conformance.h"
#include "core/events/event_array.h"
#include "core/foundations/merge_sort.h"
#include "tests/support/started_library.h"

namespace {

using namespace KcxTypes;

// Chart views give each event graphic events, which hold pooled looks.
class EventList : public testing_support::StartedLibrary {};

cEVENT Dated(const wchar_t* name, const wchar_t* start) {
  cEVENT e;
  e.Set(EP_NAME, name);
  e.Set(EP_START_DATE, start);
  return e;
}

TEST_F(EventList, InsertGivesOneSetPerViewAndRemoveParks) {
  EVENT_ARRAY list;
  for (auto type : {KCX_TIMELINE, KCX_FLAGCHART, KCX_TIMELINE}) list.m_ChartStack->Add(type, -1);
  cEVENT e = Dated(L"a", L"1/1/2020");
  e.AddGraphicEventSet(KCX_FLAGCHART, -1);
  ASSERT_EQ(list.Insert(e), 0);
  ASSERT_EQ(list[0].GetGraphicEventSetCount(), 3);
  EXPECT_EQ(list[0].GetGraphicEventSet(0)->GetReportType(), KCX_TIMELINE);
  EXPECT_EQ(list[0].GetGraphicEventSet(1)->GetReportType(), KCX_FLAGCHART);
  EXPECT_EQ(list[0].GetGraphicEventSet(2)->GetReportType(), KCX_TIMELINE);
  list.m_ChartStack->Remove(0);
  EXPECT_EQ(list[0].GetGraphicEventSetCount(), 2);

  EXPECT_EQ(list.Remove(-1), -1);
  EXPECT_EQ(list.Remove(1), -1);
  EXPECT_EQ(list.Remove(0), 0);
  EXPECT_EQ(list.Length(), 0);
}

TEST_F(EventList, CategoriesByDescription) {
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

TEST_F(EventList, CheckedStateAndSeries) {
  EVENT_ARRAY list;
  list.m_ChartStack->Add(KCX_TIMELINE, -1);
  for (int i = 0; i < 4; ++i) {
    cEVENT e = Dated(L"e", i == 3 ? L"1/1/1990" : L"1/1/2000");
    e.ChangeExtras().m_nSeries = i < 3 ? 7 : 0;
    e.ChangeExtras().m_RecurrencePattern[0] = i == 0 ? 3 : 0;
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

TEST_F(EventList, ComparatorsBreakTiesByStartDate) {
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

// The list's sort reads keys instead of comparing events; its order must be the comparator's own, ties
// included, for every column kind: long texts that share their first characters, characters past
// U+FFFF, case, fuzzy and missing dates, numbers, categories with and without descriptions.
TEST_F(EventList, SortByColumnGivesTheComparatorsOrder) {
  using V = VKEP_EventProperty;
  const struct {
    EVENT_PROPERTY column;
    V::SUBTYPE kind;
  } customs[] = {{static_cast<EVENT_PROPERTY>(EP_CUSTOM + 40), V::ST_INTEGER},
                 {static_cast<EVENT_PROPERTY>(EP_CUSTOM + 41), V::ST_FLOATING},
                 {static_cast<EVENT_PROPERTY>(EP_CUSTOM + 42), V::ST_DATE},
                 {static_cast<EVENT_PROPERTY>(EP_CUSTOM + 43), V::ST_TIME},
                 {static_cast<EVENT_PROPERTY>(EP_CUSTOM + 44), V::ST_TEXT}};
  for (const auto& custom : customs) RequestConformance()->SetTypeForColumn(custom.kind, custom.column);
  const std::wstring twoLinks = L"<Link><Path>a</Path></Link><Link><Path>b</Path></Link>";
  const struct {
    EVENT_PROPERTY property;
    std::vector<std::wstring> texts;
  } values[] = {
      {EP_START_DATE, {L"", L"1/1/2000", L"2000", L"3/2000"}},
      {EP_START_TIME, {L"", L"10:00", L"9:30:01"}},
      {EP_END_DATE, {L"", L"1/1/2000", L"2/1/2001"}},
      {EP_END_TIME, {L"", L"10:00"}},
      {EP_NAME,
       {L"", L"alpha", L"Alpha", L"beta", L"abcdefghijklmnop", L"ABCDEFGHIJKLmnoq", L"abcdefghijkl",
        L"x\U0001F600b", L"x\U0001F601a", L"alphab", std::wstring(L"alpha\0z", 7)}},
      {EP_PLACE, {L"", L"court", L"Court"}},
      {EP_NOTES, {L"", L"n", L"Letter from the court, 2", L"letter from the court, 1", L"Letter from the court"}},
      {EP_SOURCES, {L"", L"s"}},
      {EP_IS_VISIBLE, {L"0", L"1"}},
      {EP_CATEGORY, {L"", L"Trial", L"hearing"}},
      {EP_USER1, {L"", L"u", L"U"}},
      {EP_USER2, {L"", L"v"}},
      {EP_USER3, {L"", L"w"}},
      {EP_ATTACHMENT, {L"", L"<Link><Path>a</Path></Link>", twoLinks}},
      {EP_RECURRING, {L"-1", L"0", L"2"}},
      {customs[0].column, {L"", L"10", L"9", L"-0", L"0", L"1,234"}},
      {customs[1].column, {L"", L"1.5", L"-2.25", L"1.50"}},
      {customs[2].column, {L"", L"1/1/2000", L"2000"}},
      {customs[3].column, {L"", L"9:00", L"10:00"}},
      {customs[4].column, {L"", L"x", L"X", L"y"}},
  };
  EVENT_ARRAY list;
  list.m_ChartStack->Add(KCX_TIMELINE, -1);
  std::mt19937 random(3);
  for (int i = 0; i < 300; ++i) {
    cEVENT& e = list[static_cast<int32_t>(list.Insert(cEVENT()))];
    for (const auto& [property, texts] : values) e.Set(property, texts[random() % texts.size()]);
  }
  // Some events get a category whose description wins over their typed category text.
  list.m_Categories.Init();
  for (int32_t i = 0; i < list.Length(); i += 3) list.SetCategory(list[i], i % 2 ? L"Trial" : L"trial");

  // Orders as list indices. The comparator runs on a copy, whose events start without kept keys.
  auto bySort = [&list](EVENT_PROPERTY column) {
    ARRAY<const cEVENT*> sorted;
    EXPECT_TRUE(list.SortByColumn(column, sorted));
    std::vector<int32_t> order;
    for (int32_t i = 0; i < sorted.Length(); ++i) order.push_back(list.Offset(sorted[i]));
    return order;
  };
  auto byComparator = [&list](EVENT_PROPERTY column) {
    const EVENT_ARRAY copy(list);
    std::vector<const cEVENT*> events;
    for (int32_t i = 0; i < copy.Length(); ++i) events.push_back(&copy[i]);
    merge_sort::Sort(events.data(), events.size(),
                     [column](const cEVENT* a, const cEVENT* b) { return CompareEventsBy(a, b, column); });
    std::vector<int32_t> order;
    for (const cEVENT* e : events) order.push_back(copy.Offset(e));
    return order;
  };
  for (const auto& entry : values) EXPECT_EQ(bySort(entry.property), byComparator(entry.property)) << entry.property;

  // The order by one property alone, both ways: ties keep the list's order either way.
  auto byOneProperty = [&list](EVENT_PROPERTY column, bool descending) {
    std::vector<uint32_t> positions;
    EXPECT_TRUE(list.SortOrderBy(column, descending, positions));
    return std::vector<int32_t>(positions.begin(), positions.end());
  };
  auto byCompareAlone = [&list](EVENT_PROPERTY column, bool descending) {
    const EVENT_ARRAY copy(list);
    std::vector<const cEVENT*> events;
    for (int32_t i = 0; i < copy.Length(); ++i) events.push_back(&copy[i]);
    const int sign = descending ? -1 : 1;
    merge_sort::Sort(events.data(), events.size(),
                     [column, sign](const cEVENT* a, const cEVENT* b) { return sign * a->Compare(*b, column); });
    std::vector<int32_t> order;
    for (const cEVENT* e : events) order.push_back(copy.Offset(e));
    return order;
  };
  for (const auto& entry : values) {
    for (bool descending : {false, true})
      EXPECT_EQ(byOneProperty(entry.property, descending), byCompareAlone(entry.property, descending))
          << entry.property << (descending ? " descending" : " ascending");
  }

  // A value changed between two sorts by its column, through Set or directly.
  const struct {
    EVENT_PROPERTY column;
    void (*change)(cEVENT&);
  } changes[] = {{EP_NAME, [](cEVENT& e) { e.Set(EP_NAME, L"changed"); }},
                 {EP_START_DATE, [](cEVENT& e) { e.Set(EP_START_DATE, L"5/5/1999"); }},
                 {EP_USER1, [](cEVENT& e) { e.ChangeExtras().m_szUser1 = L"changed"; }}};
  for (const auto& [column, change] : changes) {
    bySort(column);
    for (int32_t i = 0; i < list.Length(); i += 4) change(list[i]);
    EXPECT_EQ(bySort(column), byComparator(column)) << "after a change, column " << column;
  }
  for (const auto& custom : customs) RequestConformance()->RemoveColumnType(custom.column);
}

TEST_F(EventList, CopyRelinksCategoriesAndGivesEachEventOneSetPerCopiedView) {
  EVENT_ARRAY list;
  list.m_Categories.Init();
  list.m_ChartStack->Add(KCX_TIMELINE, -1);
  cEVENT e;
  e.m_szCategory = L"Filing";
  list.Insert(e);
  EVENT_ARRAY other;
  other.copy(list);
  ASSERT_EQ(other.Length(), 1);
  EXPECT_STREQ(other[0].GetCategoryDesc(), L"Filing");
  EXPECT_EQ(other.m_ChartStack->Length(), 1);
  ASSERT_EQ(other[0].GetGraphicEventSetCount(), 1);
  EXPECT_EQ(other[0].GetGraphicEventSet(0)->GetReportType(), KCX_TIMELINE);
  EXPECT_NE(other[0].GetGraphicEventSet(0), list[0].GetGraphicEventSet(0));
}

}  // namespace

// However the events go in, a long list grows by steps that follow its length: few growths, each copying
// the slot table once, and never more than a quarter of the list standing spare.
TEST_F(EventList, ALongListGrowsByStepsThatFollowItsLength) {
  const struct {
    const char* way;
    void (*insert)(EVENT_ARRAY&);
  } ways[] = {{"Insert", [](EVENT_ARRAY& list) { list.Insert(cEVENT()); }},
              {"InsertInPlace", [](EVENT_ARRAY& list) { list.InsertInPlace(cEVENT()); }},
              {"InsertNULL", [](EVENT_ARRAY& list) { list.InsertNULL(); }}};
  constexpr int32_t kEvents = 5000;
  for (const auto& [way, insert] : ways) {
    EVENT_ARRAY list;
    int growths = 0;
    for (int32_t i = 0; i < kEvents; ++i) {
      const int32_t before = list.MemAllocated();
      insert(list);
      if (list.MemAllocated() != before) ++growths;
    }
    ASSERT_EQ(list.Length(), kEvents) << way;
    // A fixed step of 16 would grow 313 times.
    EXPECT_LT(growths, 50) << way;
    EXPECT_LE(list.MemAllocated() - list.Length(), list.Length() / 4) << way;
  }
}
