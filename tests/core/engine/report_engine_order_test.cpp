// The chart's order of events: which events it holds, the orders by start and by category, grouping,
// and reading it after the event array has changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/core/engine/sample_chart.h"
#include "tests/support/started_library.h"

namespace {

using namespace KcxTypes;
using testing_support::ChartOverEvents;
using testing_support::SampleChart;

// Sorts charts over event arrays and compares the sequence read back through GetBros with the
// addresses of the expected events. ShowAll or ResetBrosList fills the order and ResetBrosOrder
// sorts it again, by category in mode 1. Tops of graphic events break ties, so they are placed
// before the sort. GetBros gives null for an entry whose event has gone, and this helper keeps
// that null in its place, which the tests on changed arrays rely on. One large test works out its
// expected orders from a separate plan.
std::vector<const cEVENT*> Order(const SampleChart& chart) {
  std::vector<const cEVENT*> order;
  for (long i = 0; i < chart.BrosLength(); ++i) {
    const CGBaseEvent* event = chart.GetBros(i);
    order.push_back(event ? event->GetEvent() : nullptr);
  }
  return order;
}

// The indices are positions in the array, given in the expected order. The addresses hold only
// until the array changes, so the list is built anew at each comparison.
std::vector<const cEVENT*> EventsAt(const EVENT_ARRAY& events, std::initializer_list<int> indices) {
  std::vector<const cEVENT*> picked;
  for (int i : indices) picked.push_back(&events[i]);
  return picked;
}

// Adds each comparison as 0 or 1. Counting one type is needed where a list may also hold frame
// objects, so that its length says nothing about events.
int BarEvents(const ARRAY<CChartObject*>& objects) {
  int count = 0;
  for (int32_t i = 0; i < objects.Length(); ++i) count += objects[i]->GetType() == CO_BAR_EVENT;
  return count;
}

// Moves the event's graphic event in this chart down by top inches from where it starts (at 0).
void PlaceAt(SampleChart& chart, cEVENT& event, double top) { chart.GraphicEvent(event).Offset(0, top); }

class ChartOrder : public testing_support::StartedLibrary {};

TEST_F(ChartOrder, OnlyCheckedDatedShownEventsOnTheTimeLineEnterTheOrder) {
  ChartOverEvents fixture;
  fixture.Add(L"Kept", L"3/1/2020");
  fixture.Add(L"Undated", L"");
  fixture.Add(L"Unchecked", L"3/2/2020", L"", false);
  fixture.Add(L"Hidden", L"3/3/2020");
  fixture.Add(L"Kept too", L"2/1/2020", L"4/1/2020");
  fixture.ShowAll();
  // Hiding alone does not alter the order already built; the ResetBrosList that follows rebuilds
  // it without this event.
  fixture.chart.Gev(3).Show(false);
  fixture.chart.ResetBrosList();
  // Index 4 starts on 2/1 and index 0 on 3/1, so the event added last comes first.
  EXPECT_EQ(Order(fixture.chart), EventsAt(fixture.events, {4, 0}));
  EXPECT_TRUE(fixture.chart.CanAddToBrosList(fixture.chart.Gev(3))) << "hidden, yet chartable";
  EXPECT_FALSE(fixture.chart.CanAddToBrosList(fixture.chart.Gev(1)));
  EXPECT_FALSE(fixture.chart.CanAddToBrosList(fixture.chart.Gev(2)));
  EXPECT_FALSE(fixture.chart.CanAddToBrosList(CGEVENT())) << "a graphic event of no event";

  // Every event outside the requested range: nothing is left.
  fixture.chart.ReqStartDate() = tagBIGDATETIME(BIGDATE(2030, 1, 1));
  // Both requested dates lie years after the events of 2020, so each of them falls outside.
  fixture.chart.ReqEndDate() = tagBIGDATETIME(BIGDATE(2031, 1, 1));
  fixture.chart.SetUserStartDate(true);
  fixture.chart.SetUserEndDate(true);
  fixture.chart.ResetBrosList();
  EXPECT_EQ(fixture.chart.BrosLength(), 0);
  // Sorting by category must also cope with an order that has no entries.
  fixture.chart.ResetBrosOrder(1);
  EXPECT_EQ(fixture.chart.BrosLength(), 0);
}

TEST_F(ChartOrder, WithoutAnEventArrayTheOrderKeepsItsContent) {
  ChartOverEvents fixture;
  fixture.Add(L"Filing", L"3/1/2020");
  fixture.ShowAll();
  // Detached after ShowAll has put one event in the order. With no array to rebuild from,
  // ResetBrosList leaves that entry in place.
  fixture.chart.SetEventArray(nullptr, true);
  fixture.chart.ResetBrosList();
  EXPECT_EQ(fixture.chart.BrosLength(), 1);
}

TEST_F(ChartOrder, EventsThatStartTogetherGoByTheTopsOfTheirGraphicEvents) {
  ChartOverEvents fixture;
  fixture.Add(L"Lower", L"3/1/2020");
  fixture.Add(L"Later", L"4/1/2020");
  fixture.Add(L"Higher", L"3/1/2020");
  fixture.Add(L"Same place as Lower", L"2020");  // the year starts with its first day
  fixture.Add(L"Earlier", L"2/1/2020");
  PlaceAt(fixture.chart, fixture.events[0], 2.0);
  PlaceAt(fixture.chart, fixture.events[2], 1.0);
  PlaceAt(fixture.chart, fixture.events[3], 2.0);
  fixture.Add(L"Start of the year", L"1/1/2020");
  PlaceAt(fixture.chart, fixture.events[5], 2.0);
  fixture.ShowAll();
  // 3 and 5 both start on January 1 with their tops at 2.0, so array order decides. Then come 4 in
  // February, 2 before 0 in March because 1.0 is above 2.0, and 1 in April.
  EXPECT_EQ(Order(fixture.chart), EventsAt(fixture.events, {3, 5, 4, 2, 0, 1}));
}

TEST_F(ChartOrder, ByCategoryEachGroupRunsByStartAndGroupsFollowTheirEarliestStart) {
  ChartOverEvents fixture;
  fixture.Add(L"Court late", L"6/1/2020");
  fixture.Add(L"Loose", L"4/1/2020");
  fixture.Add(L"Police", L"2/1/2020");
  fixture.Add(L"Court early", L"3/1/2020");
  fixture.Add(L"Loose early", L"5/1/2019");
  fixture.Add(L"Police late", L"7/1/2020");
  fixture.events.SetCategory(fixture.events[0], L"Court");
  fixture.events.SetCategory(fixture.events[3], L"Court");
  fixture.events.SetCategory(fixture.events[2], L"Police");
  fixture.events.SetCategory(fixture.events[5], L"Police");
  fixture.ShowAll();
  fixture.chart.ResetBrosOrder(1);
  // The events without a category form a group of their own, first because 4 starts in 2019.
  // Police follows from 2/1 with 2 and 5, then Court from 3/1 with 3 and 0.
  EXPECT_EQ(Order(fixture.chart), EventsAt(fixture.events, {4, 1, 2, 5, 3, 0}));
  fixture.chart.ResetBrosOrder(2);  // any mode but 1 orders by start
  EXPECT_EQ(Order(fixture.chart), EventsAt(fixture.events, {4, 2, 3, 1, 0, 5}));

  // Groups that start together go by the top of their union: Court's reaches highest.
  ChartOverEvents tie;
  tie.Add(L"Police", L"3/1/2020");
  tie.Add(L"Court", L"3/1/2020");
  tie.Add(L"Court later", L"5/1/2020");
  tie.events.SetCategory(tie.events[0], L"Police");
  tie.events.SetCategory(tie.events[1], L"Court");
  tie.events.SetCategory(tie.events[2], L"Court");
  PlaceAt(tie.chart, tie.events[0], 1.0);
  PlaceAt(tie.chart, tie.events[1], 3.0);
  PlaceAt(tie.chart, tie.events[2], 0.5);
  tie.ShowAll();
  tie.chart.ResetBrosOrder(1);
  // Both groups start on 3/1. Court's top is min(3.0, 0.5) = 0.5 against 1.0 for Police, so Court
  // leads, although its earliest event sits lowest of all.
  EXPECT_EQ(Order(tie.chart), EventsAt(tie.events, {1, 2, 0}));
}

TEST_F(ChartOrder, GroupingFollowsTheGivenComparison) {
  ChartOverEvents fixture;
  fixture.Add(L"B", L"1/1/2020");
  fixture.Add(L"A", L"2/1/2020");
  fixture.Add(L"B", L"3/1/2020");
  fixture.ShowAll();
  ARRAY<ARRAY<cEVENT*>> groups;
  // Without a comparison all the events fall into one group.
  ASSERT_TRUE(fixture.chart.GetGroupedEvents(groups, nullptr));
  ASSERT_EQ(groups.Length(), 1);
  EXPECT_EQ(groups[0].Length(), 3);

  // The sorted elements are themselves pointers to event pointers, and the comparison receives the
  // address of an element. Two dereferences therefore reach the cEVENT pointer.
  auto byName = [](cEVENT* const* const* a, cEVENT* const* const* b) {
    std::wstring first;
    std::wstring second;
    (**a)->Get(EP_NAME, first);
    (**b)->Get(EP_NAME, second);
    return first.compare(second);
  };
  ASSERT_TRUE(fixture.chart.GetGroupedEvents(groups, byName));
  // Two groups, not three: the call replaces the group left in the array by the previous one.
  // Groups come in the order of the comparison, A before B, and the two events named B keep their
  // order by start.
  ASSERT_EQ(groups.Length(), 2);
  ASSERT_EQ(groups[0].Length(), 1);
  EXPECT_EQ(groups[0][0], &fixture.events[1]);
  ASSERT_EQ(groups[1].Length(), 2);
  EXPECT_EQ(groups[1][0], &fixture.events[0]);
  EXPECT_EQ(groups[1][1], &fixture.events[2]);

  auto allEqual = [](cEVENT* const* const*, cEVENT* const* const*) { return 0; };
  ASSERT_TRUE(fixture.chart.GetGroupedEvents(groups, allEqual));
  ASSERT_EQ(groups.Length(), 1);
  ASSERT_EQ(groups[0].Length(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(groups[0][i], &fixture.events[i]);
}

// The test's own account of an event, from which the expected orders are worked out apart from the
// chart.
struct Planned {
  // Position in the event array, by which a planned order is turned back into event addresses.
  int index;
  int day;       // days since the first day of 1950, for ordering
  double top;    // where its graphic event is placed
  int category;  // -1 none, else the category's position in the pool
  // True when the event is dated, checked and inside the requested years; only such events are
  // expected in an order.
  bool chartable;
};

// Takes its own copy to sort. The sort is stable, so events equal in day and top stay in the order
// given, which must be array order for the result to match the chart.
std::vector<int> ByStart(std::vector<Planned> events) {
  std::stable_sort(events.begin(), events.end(), [](const Planned& a, const Planned& b) {
    return a.day != b.day ? a.day < b.day : a.top < b.top;
  });
  std::vector<int> order;
  for (const Planned& event : events) order.push_back(event.index);
  return order;
}

std::vector<int> ByCategory(const std::vector<Planned>& events, const std::map<int, int>& firstDay) {
  std::map<int, std::vector<Planned>> groups;  // by category position, none first
  for (const Planned& event : events) groups[event.category].push_back(event);
  struct Run {
    int day;
    double top;
    std::vector<int> order;
  };
  std::vector<Run> runs;
  for (const auto& [category, members] : groups) {
    // A group exists only because an event was pushed into it, so front() is valid. The smallest
    // top stands for the whole group, as the top of its union does in the chart.
    double top = members.front().top;
    for (const Planned& member : members) top = std::min(top, member.top);
    // firstDay must have an entry for every category among the events, as at() throws otherwise.
    // The caller fills it from the same chartable events.
    runs.push_back({firstDay.at(category), top, ByStart(members)});
  }
  // The map yields groups by ascending category position, and the stable sort keeps that sequence
  // for groups equal in day and top.
  std::stable_sort(runs.begin(), runs.end(),
                   [](const Run& a, const Run& b) { return a.day != b.day ? a.day < b.day : a.top < b.top; });
  std::vector<int> order;
  for (const Run& run : runs) order.insert(order.end(), run.order.begin(), run.order.end());
  return order;
}

TEST_F(ChartOrder, AThousandEventsTakeTheSameOrdersOnEveryRun) {
  ChartOverEvents fixture;
  SampleChart& chart = fixture.chart;
  const wchar_t* categories[] = {L"Court", L"Police", L"Witness"};
  std::vector<Planned> plan;
  uint32_t seed = 12345;
  // A fixed seed and wrapping unsigned arithmetic give the same numbers on every run. The upper
  // bits are used because the low bits of such a generator repeat quickly. Each call advances the
  // seed, so adding or moving a call changes the events after it.
  auto next = [&seed](uint32_t range) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % range;
  };
  for (int i = 0; i < 1000; ++i) {
    const bool undated = i % 20 == 0;             // 50
    const bool unchecked = i % 10 == 5;           // 100
    // 40 events. The three sets never overlap: the first two hold multiples of 5, these leave 2
    // when divided by 5. That leaves 1000 - 50 - 100 - 40 = 810 chartable events.
    const bool outside = i % 25 == 7;             // before or after the requested years
    const int year = outside ? (i % 2 ? 1950 : 2080) : 2000 + static_cast<int>(next(10));
    const int month = 1 + static_cast<int>(next(2));  // few distinct days, so that many events tie
    const int day = 1 + static_cast<int>(next(3));
    const std::wstring date = std::to_wstring(month) + L"/" + std::to_wstring(day) + L"/" + std::to_wstring(year);
    cEVENT& event = fixture.Add(L"Event", undated ? L"" : date.c_str(), L"", !unchecked);
    const int category = static_cast<int>(next(4)) - 1;
    if (category >= 0) fixture.events.SetCategory(event, categories[category]);
    // Ten years, two months and three days give 60 dates; with three tops and four category
    // choices that makes 720 combinations. 810 events must therefore include full ties, which only
    // array order can settle.
    const double top = static_cast<double>(next(3));
    PlaceAt(chart, event, top);
    // Counts every month as 31 days and a year as 12 * 31 = 372. The numbers are not calendar days
    // but rise with the date: 2/3/2000 gives 50 * 372 + 31 + 2 = 18633.
    plan.push_back({i, (year - 1950) * 372 + (month - 1) * 31 + day - 1, top, category,
                    !undated && !unchecked && !outside});
  }
  std::map<int, int> firstDay;  // the earliest chartable start of each category
  std::vector<Planned> chartable;
  for (Planned& planned : plan) {
    // Replaces the position in the local list with the one in the pool, which decides ties between
    // groups. It is read after the loop, once all the categories are in.
    planned.category = fixture.events.m_Categories.GetIndexFromID(fixture.events[planned.index].GetCategoryID());
    if (!planned.chartable) continue;
    chartable.push_back(planned);
    // emplace leaves an existing entry alone and reports added as false; only then is the earlier
    // of the two days kept.
    auto [at, added] = firstDay.emplace(planned.category, planned.day);
    if (!added) at->second = std::min(at->second, planned.day);
  }
  ASSERT_EQ(firstDay.size(), 4u);
  auto expect = [&fixture](const std::vector<int>& indices) {
    std::vector<const cEVENT*> order;
    for (int index : indices) order.push_back(&fixture.events[index]);
    return order;
  };
  const std::vector<const cEVENT*> byStart = expect(ByStart(chartable));
  const std::vector<const cEVENT*> byCategory = expect(ByCategory(chartable, firstDay));

  // Set before ShowAll, because the range is applied when the order is filled.
  chart.ReqStartDate() = tagBIGDATETIME(BIGDATE(2000, 1, 1));
  chart.ReqEndDate() = tagBIGDATETIME(BIGDATE(2009, 12, 31));
  chart.SetUserStartDate(true);
  chart.SetUserEndDate(true);
  // The second run starts from the category order left by the first, and the category sort is done
  // twice, so no result may depend on the order the sort finds.
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    fixture.ShowAll();
    EXPECT_EQ(Order(chart), byStart);
    chart.ResetBrosOrder(1);
    EXPECT_EQ(Order(chart), byCategory);
    chart.ResetBrosOrder(1);
    EXPECT_EQ(Order(chart), byCategory);
  }
}

TEST_F(ChartOrder, AnOrderLeftBehindByAChangedArrayIsNeverRead) {
  ChartOverEvents fixture;
  fixture.Add(L"First", L"1/1/2020");
  fixture.Add(L"Second", L"2/1/2020");
  fixture.Add(L"Third", L"3/1/2020");
  fixture.ShowAll();
  SampleChart& chart = fixture.chart;

  // Removing the first moves the others down; a new event takes the freed object, at the end.
  fixture.events.Remove(0);
  fixture.Add(L"Fourth", L"4/1/2020");
  // The order still has its three entries, since nothing has sorted it again, but none of them may
  // be read as an event: GetBros gives null and Bros throws.
  ASSERT_EQ(chart.BrosLength(), 3);
  for (long i = 0; i < chart.BrosLength(); ++i) {
    EXPECT_EQ(chart.GetBros(i), nullptr) << i;
    EXPECT_THROW(chart.Bros(i), std::out_of_range);
  }
  EXPECT_EQ(chart.GetBros(3), nullptr);
  EXPECT_EQ(chart.GetBros(-1), nullptr);
  ARRAY<CChartObject*> objects;
  chart.GetEvents(objects);
  chart.GetMoveableObjects(objects);
  EXPECT_EQ(BarEvents(objects), 0);
  EXPECT_EQ(chart.GetEventBoundingRect(), CTRect<double>(0, 0, 0, 0));
  ARRAY<ARRAY<cEVENT*>> groups;
  chart.GetGroupedEvents(groups, nullptr);
  EXPECT_EQ(groups.Length(), 0);

  fixture.ShowAll();
  // The array now holds Second, Third and Fourth at 0 to 2, and sorting again makes all three
  // readable.
  EXPECT_EQ(Order(chart), EventsAt(fixture.events, {0, 1, 2}));

  // The last event removed and another added in its place: same object, same position, another event.
  const cEVENT* last = &fixture.events[2];
  fixture.events.Remove(2);
  fixture.Add(L"Fifth", L"5/1/2020");
  // Without this the check below would prove little: only when the new event has the old address
  // is it shown that comparing addresses is not enough.
  ASSERT_EQ(&fixture.events[2], last);
  EXPECT_EQ(Order(chart), (std::vector<const cEVENT*>{&fixture.events[0], &fixture.events[1], nullptr}));

  // Freed events: every reader passes them over, and the next sort drops them.
  fixture.events.destroy();
  objects.Clear();
  chart.GetEvents(objects);
  chart.GetMoveableObjects(objects);
  EXPECT_EQ(BarEvents(objects), 0);
  EXPECT_EQ(chart.GetBros(0), nullptr);
  // Until this sort the entries remain and read as null; afterwards the order is empty.
  chart.ResetBrosOrder(0);
  EXPECT_EQ(chart.BrosLength(), 0);
}

}  // namespace
