// Which of the chart's events are shown, the ends of its time line and the instants its shown events
// take on the axis.
#include <gtest/gtest.h>

#include <vector>

#include "tests/core/engine/sample_chart.h"
#include "tests/support/started_library.h"

namespace {

using namespace KcxTypes;
using testing_support::ChartOverEvents;
using testing_support::SampleChart;

// A date without a time.
tagBIGDATETIME DateAt(int64_t year, int month, int day) {
  return tagBIGDATETIME(BIGDATE(year, static_cast<uint8_t>(month), static_cast<uint8_t>(day)));
}

// A date with every time field set, as an expanded date has it.
tagBIGDATETIME Instant(int64_t year, int month, int day, int hour = 0, int minute = 0, int second = 0, int ms = 0) {
  // Each time field is stored one above its value: 10:30:59.999 becomes 11, 31, 60 and 1000.
  // Midnight is therefore 1, 1, 1, 1, which differs from a date without a time.
  return tagBIGDATETIME(DateAt(year, month, day).date, BIGTIME(hour + 1, minute + 1, second + 1, ms + 1));
}

tagBIGDATETIME LastInstant(int64_t year, int month, int day) { return Instant(year, month, day, 23, 59, 59, 999); }

// The second end is left empty, which makes the fuzzy date a single point and not a span.
CFuzzyDateTime OneInstant(const tagBIGDATETIME& instant) { return CFuzzyDateTime(instant, tagBIGDATETIME()); }

std::vector<bool> Shown(SampleChart& chart) {
  std::vector<bool> shown;
  // Hidden events stay in the chart's list, so the result has one flag for each event, in the
  // order the tests added them.
  for (int i = 0; i < chart.GevLength(); ++i) shown.push_back(chart.Gev(i).IsVisible());
  return shown;
}

class ChartVisibility : public testing_support::StartedLibrary {};

TEST_F(ChartVisibility, EventsShowWhenTheyMeetTheRangeAndAreListed) {
  ChartOverEvents fixture;
  fixture.Add(L"Before", L"1/1/2019");
  fixture.Add(L"Inside", L"3/1/2020");
  fixture.Add(L"Across the start", L"12/1/2019", L"2/1/2020");
  fixture.Add(L"After", L"1/1/2021");
  SampleChart& chart = fixture.chart;
  const CFuzzyDateTime from = OneInstant(DateAt(2020, 1, 1));
  const CFuzzyDateTime to = OneInstant(DateAt(2020, 12, 31));

  chart.SetVisibleEvents(from, to, nullptr);
  EXPECT_EQ(Shown(chart), (std::vector<bool>{false, true, true, false}));
  // BrosLength follows the events that are shown: the one inside the range and the one that only
  // overlaps its start.
  EXPECT_EQ(chart.BrosLength(), 2);

  ARRAY<long> listed;
  // The numbers are zero-based positions. Event 3 is listed but lies after the range, event 2 is
  // in the range but not listed, so only event 1 passes both tests.
  listed.Insert(3);
  listed.Insert(1);
  chart.SetVisibleEvents(from, to, &listed);
  EXPECT_EQ(Shown(chart), (std::vector<bool>{false, true, false, false}));

  listed.Clear();
  // An empty list is not the same as a null one. Null means no filter by list, while an empty list
  // lets no event through.
  chart.SetVisibleEvents(from, to, &listed);
  EXPECT_EQ(Shown(chart), (std::vector<bool>{false, false, false, false}));
  EXPECT_EQ(chart.BrosLength(), 0);
}

TEST_F(ChartVisibility, AManuallyPlacedEventGoesBackToAutomaticWhenItWasNeverPlacedOrChangesState) {
  struct Case {
    const char* name;
    double top;
    bool shownBefore;
    bool autoArrangeAfter;
  };
  const Case cases[] = {
      {"at the top edge", 0.0, true, true},
      {"placed and still shown", 1.5, true, false},
      {"placed and now shown", 1.5, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChartOverEvents fixture;
    fixture.Add(L"Filing", L"3/1/2020");
    CGBaseEvent& event = fixture.chart.Gev(0);
    event.Offset(0, c.top);
    event.Show(c.shownBefore);
    // The manual state is set last, after the offset and the visibility, so that it is surely in
    // force when SetVisibleEvents runs.
    event.SetAutoArrange(false);
    fixture.chart.SetVisibleEvents(OneInstant(DateAt(2020, 1, 1)), OneInstant(DateAt(2020, 12, 31)), nullptr);
    // The event lies in the range in every case, so it always ends up shown. Only the case that
    // began hidden changes state.
    EXPECT_TRUE(event.IsVisible());
    EXPECT_EQ(event.CanAutoArrange(), c.autoArrangeAfter);
  }
}

TEST_F(ChartVisibility, RefreshShowsCheckedEventsOnTheTimeLineOrByDateAloneWhenNoneIsChecked) {
  ChartOverEvents fixture;
  fixture.Add(L"Checked", L"3/1/2020");
  fixture.Add(L"Unchecked", L"4/1/2020", L"", false);
  fixture.Add(L"Checked, late", L"1/1/2022");
  SampleChart& chart = fixture.chart;
  chart.ReqStartDate() = DateAt(2020, 1, 1);
  chart.ReqEndDate() = DateAt(2020, 12, 31);
  // The two flags mark the requested dates as the user's own, so the time line runs over 2020 and
  // not over the range of the data.
  chart.SetUserStartDate(true);
  chart.SetUserEndDate(true);

  chart.RefreshVisibleEvents();
  // The second event is in range but unchecked, the third is checked but falls in 2022. While any
  // event is checked, both conditions must hold.
  EXPECT_EQ(Shown(chart), (std::vector<bool>{true, false, false}));
  ASSERT_EQ(chart.BrosLength(), 1);
  EXPECT_EQ(chart.Bros(0).GetEvent(), &fixture.events[0]);

  // Unchecking both leaves no checked event, so the date alone decides: March and April are shown
  // and 2022 is still out.
  chart.SetUseable(fixture.events[0], 0);
  chart.SetUseable(fixture.events[2], 0);
  chart.RefreshVisibleEvents();
  EXPECT_EQ(Shown(chart), (std::vector<bool>{true, true, false}));
  // Two events are shown, yet the count is zero, because unchecked events have no place in this
  // list.
  EXPECT_EQ(chart.BrosLength(), 0);
}

TEST_F(ChartVisibility, WithoutAUsableAxisTheTimeLineIsTheDataRange) {
  ChartOverEvents fixture;
  fixture.Add(L"Filing", L"3/2020", L"5/10/2020");
  // The start is known only to the month and opens on its first day. The end time has no seconds,
  // so it runs to the last millisecond of 10:30.
  fixture.events[0].Set(EP_END_TIME, L"10:30");
  SampleChart& chart = fixture.chart;
  tagBIGDATETIME start;
  tagBIGDATETIME end;
  // False tells the caller that the axis gave no range and that the dates come from the events.
  EXPECT_FALSE(chart.GetVuvazova(start, end));
  EXPECT_EQ(start, Instant(2020, 3, 1));
  EXPECT_EQ(end, Instant(2020, 5, 10, 10, 30, 59, 999));

  // The same instants as one-point fuzzy dates: expanding them again changes nothing.
  CFuzzyDateTime from;
  CFuzzyDateTime to;
  EXPECT_FALSE(chart.GetVuvazova(from, to));
  EXPECT_EQ(from, OneInstant(Instant(2020, 3, 1)));
  EXPECT_EQ(to, OneInstant(Instant(2020, 5, 10, 10, 30, 59, 999)));
}

TEST_F(ChartVisibility, VisibleEventDatesMarkEachShownCheckedEventWithinTheAxis) {
  struct Case {
    const char* name;
    KCX_REPORT_TYPES type;
    const wchar_t* start;
    const wchar_t* end;
    std::vector<tagBIGDATETIME> expected;
  };
  const Case cases[] = {
      {"a day on a time line", KCX_TIMELINE, L"3/15/2020", L"", {Instant(2020, 3, 15), LastInstant(2020, 3, 15)}},
      {"clamped to the axis", KCX_TIMELINE, L"12/1/2019", L"6/1/2021", {Instant(2020, 1, 1), LastInstant(2020, 12, 31)}},
      // As fine as the month unit or finer: the end is marked where its day begins.
      {"a day in a chronology", KCX_CHRONOLOGY, L"3/15/2020", L"3/17/2020", {Instant(2020, 3, 15), Instant(2020, 3, 17)}},
      {"one day in a chronology", KCX_CHRONOLOGY, L"3/15/2020", L"", {Instant(2020, 3, 15)}},
      {"a year in a chronology", KCX_CHRONOLOGY, L"2020", L"", {Instant(2020, 1, 1), LastInstant(2020, 12, 31)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A chronology takes the chronology rows of the time line's view.
    ChartOverEvents fixture;
    SampleChart chronology(KCX_CHRONOLOGY);
    chronology.SetChartView(&(*fixture.events.m_ChartStack)[0]);
    // Both charts work on the same events. The chronology is attached before they are added and
    // takes part in every case, although only the chart picked below is checked.
    chronology.SetEventArray(&fixture.events, false);
    SampleChart& chart = c.type == KCX_TIMELINE ? fixture.chart : chronology;
    fixture.Add(L"Shown", c.start, c.end);
    fixture.Add(L"Unchecked", L"5/1/2020", L"", false);
    fixture.Add(L"Hidden", L"6/1/2020");
    // Only the first two events are shown. The unchecked one is then left out for its missing
    // check, the third for being hidden, so the expected instants all belong to the first.
    for (int i = 0; i < 2; ++i) chart.Gev(i).Show(true);
    ARRAY<tagBIGDATETIME> dates;
    chart.GetVisibleEventDates(dates);
    EXPECT_EQ(dates.Length(), 0) << "no axis unit yet";

    const tagBIGDATETIME axisStart = DateAt(2020, 1, 1);
    const tagBIGDATETIME axisEnd = DateAt(2020, 12, 31);
    // The axis covers 2020 in months. The second case runs past both ends and is cut to the first
    // instant of 1 January and the last of 31 December.
    chart.Axis().SetUnits(DTU_MONTH, DTU_NONE, &axisStart, &axisEnd, 1, 0);
    chart.Axis().SetNumTics(11);  // the last tic is December's
    chart.GetVisibleEventDates(dates);
    // The sizes must match before the loop, which indexes the result by the positions of the
    // expected list.
    ASSERT_EQ(dates.Length(), static_cast<int32_t>(c.expected.size()));
    for (size_t i = 0; i < c.expected.size(); ++i) EXPECT_EQ(dates[static_cast<int32_t>(i)], c.expected[i]) << i;
  }
}

}  // namespace
