// The flag chart: a refused lengthening changes and journals nothing while an accepted one is one
// undoable step; the axis shows its bands on the sides where flags stand; a hidden axis leaves every
// flag an empty connector; the chart lists each flag's connector after its other objects; and a laid-out
// chart's time line ends at its axis's units.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "tests/core/axis/axis_samples.h"
#include "tests/core/engine/flag_chart_sample.h"
#include "tests/platform/gdi/canvas.h"
#include "tests/support/started_journal.h"
#include "tests/support/started_library.h"

namespace {

using testing_support::FlagChart;
using testing_support::FlagChartOverEvents;

// The head fill AddFlag gives each flag here. No test in this suite draws the chart, so the colour
// is never checked.
constexpr COLORREF kHead = RGB(40, 90, 200);
// The axis: a half-inch band at y 2, six inches long.
const CTRect<double> kAxisPlace(0.125, 2, 6.125, 2.4);
// kAbove ends at y 1.2, clear of the axis top at 2, and kBelow starts at 3.0, clear of its bottom
// at 2.4, so each stands wholly on one side.
const CTRect<double> kAbove(0.5, 0.4, 1.7, 1.2), kBelow(3.0, 3.0, 4.2, 3.8);

// Each test gets a fresh chart with a day axis inside a started journal, so a test can read the
// journal position to see whether a call recorded anything.
class FlagCharts : public testing_support::StartedJournalTest {
 protected:
  void SetUp() override {
    StartedJournalTest::SetUp();
    m_Data.emplace();
    m_Data->DayAxis(kAxisPlace);
    Chart().ChartRect() = CTRect<double>(0, 0, 6.25, 4.5);
  }
  void TearDown() override {
    // The chart goes first, while the journal and library it was built under are still running.
    m_Data.reset();
    StartedJournalTest::TearDown();
  }
  FlagChart& Chart() { return m_Data->chart; }
  // Every flag has the same name and dates, so only its place tells one from another. Tests hold
  // the returned reference while adding a second flag, so showing a new event must leave the
  // earlier flag objects alive.
  CGFlagEvent& Flag(const CTRect<double>& place) {
    return m_Data->AddFlag(L"Hearing", L"3/3/2021", L"3/5/2021", &m_Canvas.dc, place, kHead);
  }

  gditest::Canvas m_Canvas{64, 64};
  // Optional so that a test can replace the whole chart with emplace, and TearDown can destroy it
  // before the base class shuts down.
  std::optional<FlagChartOverEvents> m_Data;
};

TEST_F(FlagCharts, ARefusedExpandWritesNothingAndAnAcceptedOneIsOneJournaledStep) {
  Flag(kAbove);
  struct Case {
    const char* what;
    double end;  // the axis's far end before
    // The limits are measured from the far end, not the width: with the end at 6 the axis is only
    // 5.875 wide, yet +6 and -2 are both still accepted. The 240-inch cases start at 200 so that
    // the other two limits stay out of reach.
    double delta;
    bool accepted;
  } cases[] = {
      {"past the 240-inch end", 200, 40.01, false},
      {"up to the 240-inch end", 200, 40, true},
      {"longer than the axis's end", 6, 6.01, false},
      {"as long as the axis's end", 6, 6, true},
      {"shorter by more than a third of the end", 6, -2.01, false},
      {"shorter by a third of the end", 6, -2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CTRect<double> place(kAxisPlace.left, kAxisPlace.top, c.end, kAxisPlace.bottom);
    // Laying the axis afresh undoes what an accepted case before it changed. It comes before the
    // position is read, so only Expand can move the journal.
    m_Data->DayAxis(place);
    const int64_t start = Position();
    Chart().Expand(c.delta);
    const CDeviceAxis& axis = Chart().Axis();
    if (c.accepted) {
      EXPECT_GT(Position(), start) << "the records before and after";
      EXPECT_NEAR(axis.right - axis.left, place.Width() + c.delta, 1e-9);
      EXPECT_FALSE(axis.IsDirty()) << "the marks are cleared";
    } else {
      EXPECT_EQ(Position(), start) << "no undo record";
      // The cast compares the rectangle alone, and exactly, since a refused call must not touch it
      // even by rounding.
      EXPECT_EQ(static_cast<CTRect<double>>(axis), place);
    }
  }
}

TEST_F(FlagCharts, TheAxisShowsTheBandsOfTheSidesWhereFlagsStand) {
  struct Case {
    const char* what;
    std::vector<CTRect<double>> flags;
    // The mask for both sides is not the union of the other two: 0x07 | 0x1C is 0x1F, but 0x1E is
    // expected, without the lowest bit.
    uint32_t zones;
  } cases[] = {
      {"only above", {kAbove}, 0x07},
      {"only below", {kBelow}, 0x1C},
      {"on both sides", {kAbove, kBelow}, 0x1E},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new chart drops the flags of the previous case, which would otherwise count towards the
    // sides in use. The axis then has to be laid again.
    m_Data.emplace();
    m_Data->DayAxis(kAxisPlace);
    for (const CTRect<double>& place : c.flags) Flag(place);
    Chart().ShuffleAxis();
    EXPECT_EQ(Chart().Axis().GetVisibleZones(), c.zones);
    EXPECT_GT(Chart().Axis().bottom, Chart().Axis().top) << "the axis as deep as its zones";
  }
}

TEST_F(FlagCharts, AHiddenAxisLeavesEveryFlagAnEmptyConnector) {
  CGFlagEvent& above = Flag(kAbove);
  CGFlagEvent& below = Flag(kBelow);
  // Building against the shown axis first gives the connectors segments, so the empty result
  // further down proves they were cleared and not merely never built.
  Chart().BuildConnectors();
  for (CGFlagEvent* flag : {&above, &below}) {
    EXPECT_FALSE(flag->GetConnector().GetSegments().Length() == 0) << "built against the shown axis";
    EXPECT_FALSE(flag->GetConnector().AsRect().IsRectEmpty());
  }
  EXPECT_TRUE(above.GetConnector().IsAbove());
  EXPECT_FALSE(below.GetConnector().IsAbove());

  Chart().Axis().Show(false);
  Chart().BuildConnectors();
  for (CGFlagEvent* flag : {&above, &below}) {
    EXPECT_EQ(flag->GetConnector().GetSegments().Length(), 0);
    EXPECT_EQ(flag->GetConnector().AsRect(), CTRect<double>(0, 0, 0, 0));
  }
}

TEST_F(FlagCharts, TheChartListsEachFlagsConnectorAfterItsOtherObjects) {
  CGFlagEvent& first = Flag(kAbove);
  CGFlagEvent& second = Flag(kBelow);
  ARRAY<CChartObject*> objects;
  Chart().GetChartObjects(objects);
  // Counting back from the end keeps the test independent of how many objects the chart lists
  // before its background.
  const int32_t n = objects.Length();
  ASSERT_GE(n, 3);
  EXPECT_EQ(objects[n - 3], static_cast<CChartObject*>(&Chart().Background()));
  EXPECT_EQ(objects[n - 2], static_cast<CChartObject*>(&first.GetConnector()));
  EXPECT_EQ(objects[n - 1], static_cast<CChartObject*>(&second.GetConnector()));
}

// These tests let Create do the layout and need no journal. Each chart is local to its test body,
// so it is gone before the library is torn down.
class FlagChartLayout : public testing_support::StartedLibrary {
 protected:
  gditest::Canvas m_Canvas{64, 64};
};

TEST_F(FlagChartLayout, ALayoutPutsTheTitleOnTopTheAxisAcrossTheMiddleAndTheFooterBelowAll) {
  FlagChartOverEvents data;
  data.Add(L"Filing", L"3/2/2021");
  data.Add(L"Hearing", L"3/9/2021");
  data.ShowAll();
  FlagChart& chart = data.chart;
  chart.ChartRect() = CTRect<double>(0, 0, 10, 6);
  chart.GetTitle().GetText().SetText(L"Chronology");
  // Taking the left margin twice relies on the right one being equal.
  const double working = 10 - 2 * chart.GetOuterMargin().left;
  chart.Create(&m_Canvas.dc);

  const CDeviceAxis& axis = chart.Axis();
  const CTRect<double> title = chart.GetTitle(), footer = chart.GetFooter();
  ASSERT_NE(axis.GetUnitType(), CDeviceAxis::kNoUnit) << "a scale chosen over the data";
  EXPECT_NEAR(axis.Width(), working, 1e-9) << "as wide as the working rectangle";
  EXPECT_NEAR(title.left, axis.left, 1e-9);
  EXPECT_NEAR(title.Width(), working, 1e-9);
  EXPECT_GT(title.Height(), 0) << "as high as its wrapped text";
  EXPECT_LT(title.bottom, axis.top);
  EXPECT_GE(footer.top, axis.bottom + CGFlagChart::kObjectGap - 1e-9) << "below every other object";
  EXPECT_FALSE(chart.Legend().CanAutoArrange()) << "the legend stays where the layout put it";

  // A taller title moves everything below it by the change; the next layout keeps the axis's scale.
  const double axisTop = axis.top;
  chart.GetTitle() = CTRect<double>(title.left, title.top, title.right, title.bottom + 0.5);
  chart.Create(&m_Canvas.dc);
  EXPECT_NEAR(chart.Axis().top, axisTop + 0.5, 1e-9);
}

// Once the layout has chosen the axis's scale for the data, the time line runs between the axis's own first
// and last units, and asking again for the same data keeps that scale.
TEST_F(FlagChartLayout, TheTimeLineEndsAtTheUnitsOfTheScaleChosenForTheData) {
  FlagChartOverEvents data;
  data.Add(L"Filing", L"3/2/2021");
  data.Add(L"Hearing", L"3/9/2021");
  data.ShowAll();
  FlagChart& chart = data.chart;
  axis_samples::Dress(chart.Axis());
  chart.ChartRect() = CTRect<double>(0, 0, 10, 6);
  chart.Create(&m_Canvas.dc);

  const CDeviceAxis& axis = chart.Axis();
  tagBIGDATETIME first, last, start, end;
  ASSERT_TRUE(axis.GetStartUnit(&first) && axis.GetEndUnit(&last));
  ASSERT_TRUE(chart.GetVuvazova(start, end)) << "the ends come from the axis";
  EXPECT_EQ(start, first);
  EXPECT_EQ(end, last);
  EXPECT_FALSE(axis.ShouldRebuildAxis(chart.GetMinDataDate().Expand().GetEarliest(),
                                       chart.GetMaxDataDate().Expand().GetLatest()));
}

TEST_F(FlagChartLayout, AChartWithoutEventsLaysOutItsFrameAlone) {
  FlagChartOverEvents data;
  FlagChart& chart = data.chart;
  chart.ChartRect() = CTRect<double>(0, 0, 10, 6);
  chart.GetTitle().GetText().SetText(L"Chronology");
  chart.Create(&m_Canvas.dc);
  EXPECT_EQ(chart.BrosLength(), 0);
  EXPECT_GT(chart.GetTitle().Height(), 0);
  EXPECT_GE(chart.GetFooter().top, chart.GetTitle().bottom);
}

}  // namespace
