// The chart's events: reaching their graphic events, counting them, their date range and precision,
// the ends of the time line, which are shown, and the unit conversions.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <vector>

#include "tests/core/engine/sample_chart.h"
#include "tests/support/started_library.h"

namespace {

using namespace KcxTypes;
using testing_support::ChartOverEvents;
using testing_support::SampleChart;

// Three shown events, added out of date order.
struct ThreeShownEvents : ChartOverEvents {
  // In the array Late is 0, Early is 1 and Middle is 2, but by date the shown order is 1, 2, 0. As
  // the two orders differ, a test can tell which of them a list follows.
  ThreeShownEvents() {
    Add(L"Late", L"5/1/2020");
    Add(L"Early", L"1/1/2020");
    Add(L"Middle", L"3/1/2020");
    ShowAll();
  }
};

// A date, or a date and an hour with the finer fields unset.
tagBIGDATETIME HourAt(int64_t year, int month, int day, int hour = -1) {
  // An hour of -1 leaves the time wholly unset. HourAt(2019, 6, 1, 9) stores 10 for nine o'clock
  // and leaves minutes and seconds unset, so the value is precise to the hour.
  BIGTIME time;
  if (hour >= 0) time.SetHour(hour + 1);  // stored one up: 0 is unset
  return tagBIGDATETIME(BIGDATE(year, static_cast<uint8_t>(month), static_cast<uint8_t>(day)), time);
}

// A requested date is a single instant, so it is compared with a fuzzy date whose second instant
// is empty.
CFuzzyDateTime OnePoint(const tagBIGDATETIME& instant) { return CFuzzyDateTime(instant, tagBIGDATETIME()); }

class ChartEvents : public testing_support::StartedLibrary {};

// The expected member is fetched from the event's own set, and the chart's three ways to it must
// return that very object. The comparison is by address, so an equal copy would not pass.
TEST_F(ChartEvents, EachReportTypeReachesItsOwnGraphicEventOfTheSet) {
  struct Case {
    KCX_REPORT_TYPES view;
    KCX_REPORT_TYPES chart;
    // Plain function pointers suffice because the lambdas capture nothing. Each names CGBaseEvent*
    // as its return type, since the members of the set have different types.
    CGBaseEvent* (*expected)(CGraphicEvs&);
  };
  const Case cases[] = {
      {KCX_TIMELINE, KCX_TIMELINE, [](CGraphicEvs& set) -> CGBaseEvent* { return set.BarEv(); }},
      {KCX_TIMELINE, KCX_CHRONOLOGY, [](CGraphicEvs& set) -> CGBaseEvent* { return set.ChronEv(); }},
      {KCX_FLAGCHART, KCX_FLAGCHART, [](CGraphicEvs& set) -> CGBaseEvent* { return set.FlagEv(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chart);
    ChartOverEvents fixture(c.view);
    cEVENT& event = fixture.Add(L"Filing", L"3/4/2020");
    SampleChart chart(c.chart);
    // The chart under test uses the first view of the fixture's stack, which is why the set with
    // index 0 is the one read below.
    chart.SetChartView(&(*fixture.events.m_ChartStack)[0]);
    chart.SetEventArray(&fixture.events, false);
    CGraphicEvs& set = *event.GetGraphicEventSet(0);
    ASSERT_NE(c.expected(set), nullptr);
    EXPECT_EQ(&chart.Gev(0), c.expected(set));
    EXPECT_EQ(&chart.GraphicEvent(event), c.expected(set));
    EXPECT_EQ(chart.FindGraphicEvent(event), c.expected(set));
  }
}

TEST_F(ChartEvents, AMissingEventOrSetIsAClearErrorWhileWalksPassItOver) {
  ChartOverEvents fixture;
  fixture.Add(L"Filing", L"3/4/2020");
  cEVENT& bare = fixture.Add(L"Hearing", L"5/6/2020");
  // The event stays in the array at index 1 but has no graphic event, so the index is valid and
  // the lookup still has nothing to return.
  bare.DropGraphicEventSets();
  SampleChart& chart = fixture.chart;

  // An index outside the array and an event without a set raise different errors. FindGraphicEvent
  // and the usable flag report the missing set quietly with null or 0.
  EXPECT_THROW(chart.Gev(2), std::out_of_range);
  EXPECT_THROW(chart.Gev(-1), std::out_of_range);
  EXPECT_THROW(chart.Gev(1), std::logic_error);
  EXPECT_THROW(chart.GraphicEvent(bare), std::logic_error);
  EXPECT_EQ(chart.FindGraphicEvent(bare), nullptr);
  EXPECT_EQ(chart.GetUseable(bare), 0u);
  EXPECT_EQ(chart.SetUseable(bare, 1), 0u);

  ARRAY<CGEVENT*> all;
  chart.GetAllGraphicEvents(all);
  // The walk leaves out the event without a set and puts no null in its place, so the list may be
  // shorter than the array.
  ASSERT_EQ(all.Length(), 1);
  EXPECT_EQ(static_cast<CGBaseEvent*>(all[0]), &chart.Gev(0));
  fixture.ShowAll();
  EXPECT_EQ(chart.BrosLength(), 1);

  // A chart linked to no events counts as empty, so its lengths are 0 and even index 0 is out of
  // range.
  SampleChart unlinked;
  EXPECT_EQ(unlinked.GevLength(), 0);
  EXPECT_THROW(unlinked.Gev(0), std::out_of_range);
  EXPECT_EQ(unlinked.GetUsableCount(), 0);
  EXPECT_EQ(unlinked.GetPotentialUseableCount(), 0);
}

TEST_F(ChartEvents, CountsTellCheckedEventsFromDatedOnes) {
  ChartOverEvents fixture;
  fixture.Add(L"Filing", L"3/4/2020");
  fixture.Add(L"Unchecked", L"3/5/2020", L"", false);
  fixture.Add(L"Undated", L"", L"", false);
  fixture.Add(L"End only", L"", L"4/4/2020", false);
  // SetUseable returns the value from before the call, so the first call gives 0 and the second
  // gives the 1 just set.
  EXPECT_EQ(fixture.chart.SetUseable(fixture.events[2], 1), 0u);
  EXPECT_EQ(fixture.chart.SetUseable(fixture.events[2], 1), 1u);
  // Filing and the undated event that was just checked make 2: the check mark counts here, dated
  // or not.
  EXPECT_EQ(fixture.chart.GetUsableCount(), 2);
  // Here a date counts and the check mark does not. Filing, Unchecked and the event with only an
  // end date make 3, and the undated one is left out although it is checked.
  EXPECT_EQ(fixture.chart.GetPotentialUseableCount(), 3);
}

TEST_F(ChartEvents, GraphicEventListsFollowTheArrayOrTheShownOrder) {
  ThreeShownEvents fixture;
  SampleChart& chart = fixture.chart;
  // Hiding Middle separates the two lists: the full one still has three entries in array order,
  // while the shown one has Early and then Late.
  chart.Gev(2).Show(false);

  ARRAY<CGEVENT*> events;
  events.Insert(nullptr);  // an earlier content goes
  chart.GetAllGraphicEvents(events);
  ASSERT_EQ(events.Length(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(static_cast<CGBaseEvent*>(events[i]), &chart.Gev(i));

  chart.GetGraphicEvents(events);
  ASSERT_EQ(events.Length(), 2);
  EXPECT_EQ(static_cast<CGBaseEvent*>(events[0]), &chart.Gev(1));
  EXPECT_EQ(static_cast<CGBaseEvent*>(events[1]), &chart.Gev(0));
}

// A layout holds the lists of events, yet what it reads must stay current: an event hidden or an order
// rebuilt shows at once, and once the hold ends the chart walks its events afresh.
TEST_F(ChartEvents, ALayoutHoldKeepsItsListsCurrentAndLetsGoAtItsEnd) {
  ThreeShownEvents fixture;
  SampleChart& chart = fixture.chart;
  // Copies the list into a vector, so that a whole order can be compared in one check.
  const auto shown = [&chart] {
    ARRAY<CGBaseEvent*> events;
    chart.GetGraphicEvents(&events);
    std::vector<CGBaseEvent*> list;
    for (int32_t i = 0; i < events.Length(); ++i) list.push_back(events[i]);
    return list;
  };
  // The optional lets the test end the hold in the middle with reset(), and in_place builds it
  // where it stands without a copy or move.
  std::optional<SampleChart::LayoutHold> hold(std::in_place, chart);
  EXPECT_EQ(shown(), (std::vector<CGBaseEvent*>{&chart.Gev(1), &chart.Gev(2), &chart.Gev(0)}));

  // No rebuild is asked for after hiding the event, so the held list has to take notice of
  // visibility by itself.
  chart.Gev(2).Show(false);
  EXPECT_EQ(shown(), (std::vector<CGBaseEvent*>{&chart.Gev(1), &chart.Gev(0)}));
  chart.Gev(2).Show(true);

  chart.BrosList().erase(chart.BrosList().begin());  // "Early" leaves the order
  // The order was edited in place, and this call announces the change during the hold. After the
  // hold has ended, the pop_back below shows up without such a call.
  chart.ResetBrosOrder(0);
  EXPECT_EQ(shown(), (std::vector<CGBaseEvent*>{&chart.Gev(2), &chart.Gev(0)}));

  ARRAY<CGBaseEvent*> all;
  chart.GetAllGraphicEvents(&all);
  // Taking an event out of the shown order does not take it out of the array, so the full list
  // still has all three.
  EXPECT_EQ(all.Length(), 3);

  hold.reset();
  chart.BrosList().pop_back();
  // The order was Middle, Late before the pop_back took its last entry, so only Middle is left.
  EXPECT_EQ(shown(), (std::vector<CGBaseEvent*>{&chart.Gev(2)}));
}

// While a hold lasts the order reads each event's graphic event by the event's place in the array: an
// event without one must not shift which graphic event the events after it read.
TEST_F(ChartEvents, ALayoutHoldReadsEachEventsOwnGraphicEventPastOneWithout) {
  ChartOverEvents fixture;
  // The bare event comes first on purpose and keeps place 0, so Late is at 1 and Early at 2. A
  // held list that skipped it without leaving a gap would give Early's graphic event at place 1,
  // where Late's belongs.
  fixture.Add(L"Bare", L"2/1/2020").DropGraphicEventSets();
  fixture.Add(L"Late", L"5/1/2020");
  fixture.Add(L"Early", L"1/1/2020");
  SampleChart& chart = fixture.chart;
  // The hold starts before ShowAll, so the order is both built and sorted while the lists are
  // held.
  const SampleChart::LayoutHold hold(chart);
  fixture.ShowAll();
  ASSERT_EQ(chart.BrosLength(), 2);
  EXPECT_EQ(chart.GetBros(0), &chart.Gev(2));
  EXPECT_EQ(chart.GetBros(1), &chart.Gev(1));
}

TEST_F(ChartEvents, EnumerateEventsAppendsTheEventsOfOneCategory) {
  ChartOverEvents fixture;
  fixture.Add(L"Filing", L"1/1/2020");
  fixture.Add(L"Hearing", L"2/1/2020");
  fixture.Add(L"Loose", L"3/1/2020");
  fixture.events.SetCategory(fixture.events[0], L"Court");
  fixture.events.SetCategory(fixture.events[1], L"Court");
  SampleChart& chart = fixture.chart;
  fixture.ShowAll();
  const CCategory* court = fixture.events[0].GetCategory();
  ASSERT_NE(court, nullptr);

  ARRAY<CChartObject*> found;
  // The entry put in beforehand must survive, so the events found start at index 1 and the length
  // is 3.
  found.Insert(&chart.Background());
  chart.EnumerateEvents(court, found);
  ASSERT_EQ(found.Length(), 3);
  EXPECT_EQ(found[1], static_cast<CChartObject*>(&chart.Gev(0)));
  EXPECT_EQ(found[2], static_cast<CChartObject*>(&chart.Gev(1)));

  found.Clear();
  // A null category asks for the events that have none, not for all of them.
  chart.EnumerateEvents(nullptr, found);
  ASSERT_EQ(found.Length(), 1);
  EXPECT_EQ(found[0], static_cast<CChartObject*>(&chart.Gev(2)));
}

TEST_F(ChartEvents, TheDataRangeComesFromTheChartableEventsAndTiesKeepTheFirst) {
  struct Case {
    const char* name;
    std::initializer_list<const wchar_t*> starts;
    // An index into the array is enough, because a year and its first day are different fuzzy
    // dates even though they start together, so the comparison tells which of the two won.
    int low;  // the event whose start is the low date
  };
  const Case cases[] = {
      {"plain", {L"5/1/2020", L"1/1/2020", L"3/1/2020"}, 1},
      // A year and its first day start at the same instant: the first of the two wins.
      {"tie, year first", {L"2020", L"1/1/2020"}, 0},
      {"tie, day first", {L"1/1/2020", L"2020"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChartOverEvents fixture;
    for (const wchar_t* start : c.starts) fixture.Add(L"Event", start);
    EXPECT_EQ(fixture.chart.FindLowDate(), fixture.events[c.low].GetStartDate());
  }

  ChartOverEvents fixture;
  // This event spans the others on both sides, so either end of the range would be wrong if
  // unchecked events counted.
  fixture.Add(L"Outside, unchecked", L"1/1/1990", L"1/1/2030", false);
  fixture.Add(L"First", L"3/1/2020", L"4/1/2020");
  fixture.Add(L"Second", L"2/1/2020", L"6/1/2020");
  fixture.Add(L"Same end", L"2/2/2020", L"6/1/2020");
  EXPECT_EQ(fixture.chart.FindLowDate(), fixture.events[2].GetStartDate());
  EXPECT_EQ(fixture.chart.FindHighDate(), fixture.events[2].GetEndDate());
  // With no date requested, the range the chart reports is the one found in its events.
  EXPECT_EQ(fixture.chart.GetMinDataDate(), fixture.events[2].GetStartDate());
  EXPECT_EQ(fixture.chart.GetMaxDataDate(), fixture.events[2].GetEndDate());
}

TEST_F(ChartEvents, NoChartableEventGivesEmptyDates) {
  ChartOverEvents fixture;
  fixture.Add(L"Unchecked", L"1/1/2020", L"", false);
  fixture.Add(L"Undated", L"");
  SampleChart& chart = fixture.chart;
  // An unchecked or an undated event gives no range, and the chart answers with empty dates and a
  // precision of 0 instead of an error.
  EXPECT_TRUE(chart.FindLowDate().IsEmpty());
  EXPECT_TRUE(chart.FindHighDate().IsEmpty());
  EXPECT_TRUE(chart.GetMinDataDate().IsEmpty());
  EXPECT_TRUE(chart.GetMaxDataDate().IsEmpty());
  EXPECT_EQ(chart.FindMaxPrecision(), 0u);
}

TEST_F(ChartEvents, ARequestedDateStaysAndTheOtherEndFollowsItPastTheData) {
  const tagBIGDATETIME requestedStart = HourAt(2030, 1, 1);
  const tagBIGDATETIME requestedEnd = HourAt(2010, 1, 1);
  ChartOverEvents fixture;
  fixture.Add(L"Filing", L"1/1/2020", L"6/1/2020");
  SampleChart& chart = fixture.chart;

  // The requested start of 2030 lies after the data, which ends in June 2020. The reported end
  // moves up to the start so that the range is not reversed, while PrivateGetMaxDataDate still
  // gives the end of the data.
  chart.ReqStartDate() = requestedStart;
  chart.SetUserStartDate(true);
  EXPECT_EQ(chart.PrivateGetMinDataDate(), OnePoint(requestedStart));
  EXPECT_EQ(chart.GetMinDataDate(), OnePoint(requestedStart));
  EXPECT_EQ(chart.PrivateGetMaxDataDate(), fixture.events[0].GetEndDate());
  EXPECT_EQ(chart.GetMaxDataDate(), OnePoint(requestedStart));

  // The 2030 date stays stored, but with its flag off it no longer has any effect. The requested
  // end of 2010 now pulls the start back in the same way.
  chart.SetUserStartDate(false);
  chart.ReqEndDate() = requestedEnd;
  chart.SetUserEndDate(true);
  EXPECT_EQ(chart.GetMaxDataDate(), OnePoint(requestedEnd));
  EXPECT_EQ(chart.GetMinDataDate(), OnePoint(requestedEnd));

  // An end in 2040 lies after the data's start, so nothing needs to follow it and the start is
  // again the event's own.
  chart.ReqEndDate() = HourAt(2040, 1, 1);
  EXPECT_EQ(chart.GetMaxDataDate(), OnePoint(HourAt(2040, 1, 1)));
  EXPECT_EQ(chart.GetMinDataDate(), fixture.events[0].GetStartDate());
}

TEST_F(ChartEvents, TheFinestPrecisionComesFromChartableEventsAndRequestedDates) {
  struct Case {
    const char* name;
    const wchar_t* time;      // start time of the one checked event dated to the day
    const wchar_t* unchecked;  // start time of an unchecked event
    bool userStart;            // a requested start to the hour
    unsigned long expected;
  };
  const Case cases[] = {
      {"days", L"", L"", false, 5},
      {"a minute", L"10:30", L"", false, 7},
      {"an unchecked second does not count", L"", L"10:30:15", false, 5},
      {"a requested hour", L"", L"", true, 6},
      {"a minute beats a requested hour", L"10:30", L"", true, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChartOverEvents fixture;
    // A year is coarser than a day, so this event shows that the finest precision wins and not
    // that of the first event.
    fixture.Add(L"Year", L"2019");
    fixture.Add(L"Day", L"1/1/2020").Set(EP_START_TIME, c.time);
    fixture.Add(L"Unchecked", L"1/2/2020", L"", false).Set(EP_START_TIME, c.unchecked);
    // The date is filled in for all cases, and only the flag below decides whether its hour
    // counts. It raises the result from 5 to 6, but not above the 7 that a minute gives.
    fixture.chart.ReqStartDate() = HourAt(2019, 6, 1, 9);
    fixture.chart.SetUserStartDate(c.userStart);
    EXPECT_EQ(fixture.chart.FindMaxPrecision(), c.expected);
    EXPECT_EQ(fixture.chart.GetMaxPrecision(), c.expected);
  }
}

TEST_F(ChartEvents, RequestedPrecisionsHoldOnlyUnderManualIncrements) {
  ChartOverEvents fixture;
  fixture.Add(L"Day", L"1/1/2020");
  SampleChart& chart = fixture.chart;
  // Both requests are stored at once but wait for the manual switch. Until then the chart reports
  // 1 and the 5 found from its day, and afterwards the requested 3 and 8.
  chart.SetReqMinPrecision(3);
  chart.SetReqMaxPrecision(8);
  EXPECT_EQ(chart.GetMinPrecision(), 1u);
  EXPECT_EQ(chart.GetMaxPrecision(), 5u);
  EXPECT_EQ(chart.FindMinPrecision(), 1u);
  chart.SetManualTimeIncrement(true);
  EXPECT_EQ(chart.GetMinPrecision(), 3u);
  EXPECT_EQ(chart.GetMaxPrecision(), 8u);
}

TEST_F(ChartEvents, UnitCodesConvertBothWays) {
  // The codes 0 to 4 survive the way there and back, as 1 gives 3 and 3 gives 1. Code 5 and the
  // values outside the range give 0.
  const std::pair<int, int> toUnit[] = {{0, 5}, {1, 3}, {2, 1}, {3, 2}, {4, 4}, {5, 0}, {7, 0}, {-1, 0}};
  for (const auto& [quality, unit] : toUnit) {
    EXPECT_EQ(CReportEngine::BigDateTypeToUnitType(static_cast<BIGDATE::DATE_QUAL>(quality)), unit) << quality;
  }
  // Code 0 and the codes from 6 up have no counterpart and give 7, so a 5 sent through both
  // conversions becomes 0 and then 7.
  const std::pair<int, int> toQuality[] = {{1, 2}, {2, 3}, {3, 1}, {4, 4}, {5, 0}, {0, 7}, {6, 7}, {7, 7}, {8, 7}, {9, 7}};
  for (const auto& [unit, quality] : toQuality) {
    EXPECT_EQ(CReportEngine::UnitTypeToBigDateType(static_cast<DATETIME_UNIT_TYPES>(unit)), quality) << unit;
  }
}

}  // namespace
