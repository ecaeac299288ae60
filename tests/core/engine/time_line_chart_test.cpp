// The time-line chart's state: a new and a cleared chart, copies, options queued and applied, page
// sizes, the rectangles, grid-line visibility, dirty marks and the list of its objects.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "core/engine/time_line_event.h"
#include "tests/core/axis/axis_samples.h"
#include "tests/core/engine/time_line_sample.h"
#include "tests/support/started_library.h"

namespace {

using axis_samples::At;
using testing_support::TimeLineChart;
using testing_support::TimeLineOverEvents;

// Both margins are the same on all four sides of a new chart. The outer one is what turns a 10 by
// 6 chart into a working rectangle from 0.125 to 9.875 across and 0.125 to 5.875 down in the
// rectangle test below.
constexpr double kChartInner = 1.0 / 24, kOuter = 0.125;

// Checks each side on its own, so a failure names the side that is off. EXPECT_DOUBLE_EQ allows
// the last-digit rounding that computed edges such as 5.875 - 0.3 pick up, and the test goes on
// after a mismatch.
void ExpectRect(const CTRect<double>& actual, const CTRect<double>& expected, const std::string& what) {
  EXPECT_DOUBLE_EQ(actual.left, expected.left) << what;
  EXPECT_DOUBLE_EQ(actual.top, expected.top) << what;
  EXPECT_DOUBLE_EQ(actual.right, expected.right) << what;
  EXPECT_DOUBLE_EQ(actual.bottom, expected.bottom) << what;
}

// The all-ones mask asks about every flag bit at once, so a flag left over from queuing fails here
// whatever option it belongs to. The time format is not checked here; it has a test of its own.
void ExpectDefaultOptions(const CGVuvaZovaOptions& options, const std::string& what) {
  EXPECT_FALSE(options.IsFlagged(0xFFFFFFFF)) << what;
  EXPECT_TRUE(options.GetInterspersed()) << what;
  EXPECT_EQ(options.GetPositioning(), POSITION_STAIRCASE) << what;
  EXPECT_EQ(options.GetNumPagesWide(), 1.0) << what;
  EXPECT_EQ(options.GetPageSize().cx, 0) << what;
  EXPECT_EQ(options.GetPageSize().cy, 0) << what;
}

class TimeLineChartState : public testing_support::StartedLibrary {
 protected:
  // A day scale over the first ten days of 2021 on the top axis.
  static void GiveScale(CDeviceAxis& axis) {
    // The caller picks the axis. The clearing test gives this scale to both axes, so that its null
    // GetUnits checks show a reset and not an axis that was never touched.
    const tagBIGDATETIME start = At(2021, 1, 1, 0, 0, 0, 0);
    axis.SetUnits(DTU_DAY, DTU_NONE, &start, nullptr, 1, 0);
    axis.SetNumTics(10);
  }
};

TEST_F(TimeLineChartState, ANewChartIsAnEmptyBarChartWithItsMargins) {
  TimeLineChart chart;
  EXPECT_EQ(std::wstring(static_cast<const wchar_t*>(chart.whoAmI())), L"VuvaZova");
  EXPECT_EQ(chart.getType(), KcxTypes::KCX_CGVuvaZova);
  EXPECT_EQ(chart.GetID(), static_cast<unsigned>(KcxTypes::KCX_TIMELINE));
  // The qualified name reaches the base's GetOptions, which gives a pointer that is null on a new
  // chart. The chart's own GetOptions on the next line gives an options object.
  EXPECT_EQ(chart.CReportEngine::GetOptions(), nullptr);
  ExpectDefaultOptions(chart.GetOptions(), "applied options");
  ExpectRect(chart.GetChartRect(), {0, 0, 0, 0}, "chart");
  ExpectRect(chart.GetOuterMargin(), {kOuter, kOuter, kOuter, kOuter}, "outer margins");
  ExpectRect(chart.GetInnerMargin(), {kChartInner, kChartInner, kChartInner, kChartInner}, "inner margins");
  EXPECT_FALSE(chart.IsCustomLayout());
  EXPECT_FALSE(chart.IsFading());
  EXPECT_EQ(chart.TopAxis().GetUnits(), nullptr);
  EXPECT_EQ(chart.BottomAxis().GetUnits(), nullptr);
}

TEST_F(TimeLineChartState, ClearingPutsEverythingBackButTheJournalIdentity) {
  TimeLineChart chart;
  // Read before the clearing, because the journal identity is the one value that has to survive
  // it.
  const uint32_t id = chart.getId();
  // Every value set from here on differs from that of a new chart: margins of 1 against 1/24, a
  // custom layout against none, two pages wide against one. A value that Clear skipped would
  // therefore show in the checks.
  chart.ChartRect() = CTRect<double>(0, 0, 8, 5);
  chart.InnerMargin() = CTRect<double>(1, 1, 1, 1);
  chart.SetCustomLayout(true);
  GiveScale(chart.TopAxis());
  GiveScale(chart.BottomAxis());
  CGVuvaZovaOptions options;
  options.SetNumPagesWide(2, false);
  chart.QueueOptions(options);
  chart.ApplyOptions();

  chart.Clear();
  ExpectRect(chart.GetChartRect(), {0, 0, 0, 0}, "chart");
  ExpectRect(chart.GetInnerMargin(), {kChartInner, kChartInner, kChartInner, kChartInner}, "inner margins");
  EXPECT_FALSE(chart.IsCustomLayout());
  ExpectDefaultOptions(chart.GetOptions(), "applied options");
  EXPECT_EQ(chart.TopAxis().GetUnits(), nullptr);
  EXPECT_EQ(chart.BottomAxis().GetUnits(), nullptr);
  EXPECT_EQ(chart.getId(), id);
  // The queued options went too: applying them now changes nothing.
  chart.ApplyOptions();
  EXPECT_EQ(chart.GetOptions().GetNumPagesWide(), 1.0);
}

TEST_F(TimeLineChartState, ACopyTakesTheOptionsTheBottomAxisTheMarginsAndTheLayoutFlag) {
  TimeLineChart source;
  source.ChartRect() = CTRect<double>(0, 0, 9, 4);
  // Four different margins, so that a copy which swapped two sides would fail.
  source.InnerMargin() = CTRect<double>(0.1, 0.2, 0.3, 0.4);
  source.SetCustomLayout(true);
  source.BottomAxis() = CTRect<double>(1, 3, 7, 3.5);
  CGVuvaZovaOptions options;
  options.SetPositioning(POSITION_COMPACT, false);
  options.SetStringTimeFormat(L"yyyy", false);
  source.QueueOptions(options);
  source.ApplyOptions();
  // Queued but not applied, so the source is copied with a change still waiting. Its applied
  // options say compact and "yyyy", while its queue holds only the four pages.
  CGVuvaZovaOptions pending;
  pending.SetNumPagesWide(4, false);
  source.QueueOptions(pending);

  TimeLineChart copied(source);
  // Built first and assigned on a line of its own: initialising it from the source would run the
  // copy constructor a second time and leave the assignment operator untested.
  TimeLineChart assigned;
  assigned = source;
  for (TimeLineChart* chart : {&copied, &assigned}) {
    const std::string what = chart == &copied ? "copy" : "assignment";
    ExpectRect(chart->GetChartRect(), {0, 0, 9, 4}, what + ": chart");
    ExpectRect(chart->GetInnerMargin(), {0.1, 0.2, 0.3, 0.4}, what + ": inner margins");
    ExpectRect(chart->BottomAxis(), {1, 3, 7, 3.5}, what + ": bottom axis");
    EXPECT_TRUE(chart->IsCustomLayout()) << what;
    EXPECT_EQ(chart->getId(), source.getId()) << what << ": the journal identity";
    EXPECT_EQ(chart->GetOptions().GetPositioning(), POSITION_COMPACT) << what;
    EXPECT_EQ(std::wstring(chart->GetOptions().GetStringTimeFormat()), L"yyyy") << what;
    // Applies the copy's own queue; the source is never applied again. Only the number of pages is
    // flagged in it, so the positioning has to stay compact.
    chart->ApplyOptions();
    EXPECT_EQ(chart->GetOptions().GetNumPagesWide(), 4.0) << what << ": the queued change came along";
    EXPECT_EQ(chart->GetOptions().GetPositioning(), POSITION_COMPACT) << what;
  }
}

TEST_F(TimeLineChartState, AQueuedPageSizeMakesTheChartAsWideAsItsPages) {
  // Three pages of 8.5 by 11 give a width of 3 * 8.5 = 25.5 and a height of 11. The size is laid
  // off from the old left and top, and only then do these become 0: from (1, 2) the right side is
  // 1 + 25.5 = 26.5 and the bottom 2 + 11 = 13. Without a page size the right and bottom stay as
  // they were and only the left and top go to 0.
  struct Case {
    const char* what;
    CTRect<double> before;
    bool pageSize;  // else only the pages wide are queued
    CTRect<double> after;
  } cases[] = {
      {"empty chart", {0, 0, 0, 0}, true, {0, 0, 25.5, 11}},
      {"chart away from the origin keeps the resized right and bottom", {1, 2, 5, 6}, true, {0, 0, 26.5, 13}},
      {"no page size: the chart keeps its size", {0, 0, 10, 5}, false, {0, 0, 10, 5}},
      {"no page size, moved to the origin", {2, 1, 10, 5}, false, {0, 0, 10, 5}},
  };
  for (const Case& c : cases) {
    TimeLineChart chart;
    chart.ChartRect() = c.before;
    CGVuvaZovaOptions options;
    // Setting a value is what flags it, so a case without a page size must not call this at all.
    if (c.pageSize) options.SetPageSize(8.5, 11, false);
    options.SetNumPagesWide(3, false);
    chart.QueueOptions(options);
    chart.ApplyOptions();
    ExpectRect(chart.GetChartRect(), c.after, c.what);
    EXPECT_EQ(chart.GetOptions().GetNumPagesWide(), 3.0) << c.what;
    EXPECT_FALSE(chart.GetOptions().IsFlagged(0xFFFFFFFF)) << c.what << ": applied flags";
    // The queued flags went: applying again changes nothing.
    chart.ChartRect() = CTRect<double>(0, 0, 1, 1);
    // The chart was shrunk to 1 by 1 first because resizing it to the size it already had could
    // not be seen. A flag still in the queue would bring the pages' size back.
    chart.ApplyOptions();
    ExpectRect(chart.GetChartRect(), {0, 0, 1, 1}, std::string(c.what) + ", applied again");
  }
}

TEST_F(TimeLineChartState, AChartWithoutHeightTakesThePageHeight) {
  TimeLineChart chart;
  CGVuvaZovaOptions options;
  options.SetPageSize(8.5, 11, false);
  chart.QueueOptions(options);
  chart.ApplyOptions();
  // A bottom above the top gives a negative height. Nothing new is queued for the second call, so
  // the 11 can only come from the page size applied before. The 1 by 1 chart of the previous test
  // has a height and is left alone.
  chart.ChartRect().bottom = -1;
  chart.ApplyOptions();
  ExpectRect(chart.GetChartRect(), {0, 0, 8.5, 11}, "after the height was lost");
}

TEST_F(TimeLineChartState, OnlyFlaggedValuesAreQueuedAndAnEmptyTimeFormatBecomesTheStandardOne) {
  TimeLineChart chart;
  // Nothing is queued here, yet applying still fills in the standard time format, and does so
  // without raising the format's flag.
  chart.ApplyOptions();
  EXPECT_EQ(std::wstring(chart.GetOptions().GetStringTimeFormat()), L"b yyyy mmm dd");
  EXPECT_FALSE(chart.GetOptions().IsFlagged(CGVuvaZovaOptions::FLAG_TIME_FORMAT));

  CGVuvaZovaOptions unflagged;
  unflagged.SetInterspersed(false, false);
  unflagged.SetStringTimeFormat(L"yyyy", false);
  // Takes away the marks but leaves the values in place, so the object holds settings that differ
  // from the chart's and that queuing has to pass over.
  unflagged.ClearFlags();
  chart.QueueOptions(unflagged);
  chart.ApplyOptions();
  EXPECT_TRUE(chart.GetOptions().GetInterspersed()) << "unflagged values stay out";
  EXPECT_EQ(std::wstring(chart.GetOptions().GetStringTimeFormat()), L"b yyyy mmm dd");

  CGVuvaZovaOptions format;
  format.SetStringTimeFormat(L"yyyy", false);
  chart.QueueOptions(format);
  chart.ApplyOptions();
  EXPECT_EQ(std::wstring(chart.GetOptions().GetStringTimeFormat()), L"yyyy");
  format.SetStringTimeFormat(L"", false);
  chart.QueueOptions(format);
  chart.ApplyOptions();
  EXPECT_EQ(std::wstring(chart.GetOptions().GetStringTimeFormat()), L"b yyyy mmm dd");
}

TEST_F(TimeLineChartState, InitTakesTheDataRangeAndAppliesTheGivenPageSize) {
  TimeLineOverEvents data;
  data.Add(L"Filing", L"3/7/2001");
  data.Add(L"Hearing", L"9/25/2003");
  data.ShowAll();
  CGVuvaZovaOptions wide;
  wide.SetNumPagesWide(2, false);
  // Queued before Init, which adds the page size and applies both together: 2 * 11 = 22 wide and
  // 8.5 high.
  data.chart.QueueOptions(wide);
  CTSize<double> page(11, 8.5);
  data.chart.Init(nullptr, page);
  EXPECT_EQ(data.chart.BrosLength(), 2);
  // The requested range starts out as the range of the data, each end taken at its earliest
  // moment, and the precisions are taken over in the same way.
  EXPECT_EQ(data.chart.GetReqStartDate(), data.chart.GetMinDataDate().GetEarliest());
  EXPECT_EQ(data.chart.GetReqEndDate(), data.chart.GetMaxDataDate().GetEarliest());
  EXPECT_EQ(data.chart.GetReqStartDate().date, BIGDATE(2001, 3, 7));
  EXPECT_EQ(data.chart.GetReqMaxPrecision(), data.chart.GetMaxPrecision());
  EXPECT_EQ(data.chart.GetReqMinPrecision(), data.chart.GetMinPrecision());
  ExpectRect(data.chart.GetChartRect(), {0, 0, 22, 8.5}, "two pages wide");

  // The same page again raises no flag: the chart keeps the size it has.
  data.chart.ChartRect() = CTRect<double>(0, 0, 30, 9);
  // Had the same page been flagged again, the chart would have gone back from 30 by 9 to 22 by
  // 8.5.
  data.chart.Init(nullptr, page);
  ExpectRect(data.chart.GetChartRect(), {0, 0, 30, 9}, "the same page");
}

TEST_F(TimeLineChartState, TheRectanglesComeFromTheChartItsMarginsTheAxesTheTitleAndTheFooter) {
  TimeLineChart chart;
  chart.ChartRect() = CTRect<double>(0, 0, 10, 6);
  chart.TopAxis() = CTRect<double>(0.5, 1, 9.5, 1.4);
  chart.BottomAxis() = CTRect<double>(0.5, 4.6, 9.5, 5);
  chart.GetTitle() = CTRect<double>(2, 0.2, 8, 0.7);
  chart.GetFooter() = CTRect<double>(2, 5.2, 8, 5.5);
  ExpectRect(chart.GetWorkingRect(), {0.125, 0.125, 9.875, 5.875}, "working");
  // The area between the axes: it starts at the top axis's bottom, 1.4, ends at the bottom axis's
  // top, 4.6, and has the axes' left and right.
  ExpectRect(chart.GetInnermostRect(), {0.5, 1.4, 9.5, 4.6}, "innermost");
  // Only the title's height counts, not its place: 0.7 - 0.2 = 0.5, laid off downwards from the
  // working top, gives 0.125 + 0.5 = 0.625.
  ExpectRect(chart.GetHeaderRect(), {0.125, 0.125, 9.875, 0.625}, "header");
  // The footer's height, 5.5 - 5.2 = 0.3, is laid off upwards from the working bottom: 5.875 - 0.3
  // = 5.575.
  ExpectRect(chart.GetFooterRect(), {0.125, 5.575, 9.875, 5.875}, "footer");
}

TEST_F(TimeLineChartState, GridLinesAreHiddenUnlessSetOn) {
  TimeLineChart chart;
  // The setting has three states: null for unset, true and false. Unset and false both hide the
  // lines, so only GetGridlines can tell them apart.
  chart.ShowGridlines(nullptr);
  EXPECT_FALSE(chart.IsGridLinesVisible()) << "unset";
  chart.SetGridLinesVisible(true);
  EXPECT_TRUE(chart.IsGridLinesVisible());
  ASSERT_NE(chart.GetGridlines(), nullptr);
  chart.SetGridLinesVisible(false);
  EXPECT_FALSE(chart.IsGridLinesVisible());
  EXPECT_NE(chart.GetGridlines(), nullptr) << "false is set";
}

TEST_F(TimeLineChartState, DirtyMarksReachEveryPartBothAxesAndTheGraphicEvents) {
  TimeLineOverEvents data;
  CGBaseEvent& event = data.chart.GraphicEvent(data.Add(L"Filing", L"3/7/2001"));
  TimeLineChart& chart = data.chart;
  // The picture and the annotation are put in so that both lists have an element 0 for the list of
  // parts below to point at.
  chart.Images().Insert(CGImage());
  chart.Annotations().Insert(CGAnnotation(true, KcxTypes::KCX_CGAnnotation));
  // A lambda, so the addresses are taken afresh on each pass of the loop.
  const auto parts = [&]() -> std::vector<std::pair<const char*, const cKCXobject*>> {
    return {{"picture", &chart.Images()[0]}, {"annotation", &chart.Annotations()[0]}, {"event", &event},
            {"background", &chart.Background()}, {"top axis", &chart.TopAxis()}, {"bottom axis", &chart.BottomAxis()},
            {"legend", &chart.Legend()}, {"title", &chart.GetTitle()}, {"footer", &chart.GetFooter()},
            {"theme", &chart.Theme()}};
  };
  // Dirty comes first, so that the second pass has marks to clear on every part.
  for (const bool dirty : {true, false}) {
    if (dirty) chart.SetDirty();
    else chart.ClearDirty();
    for (const auto& [name, part] : parts()) EXPECT_EQ(part->IsDirty(), dirty) << name;
  }
}

TEST_F(TimeLineChartState, TheObjectsEndWithTheBottomAxisAndBrosGivesBarEvents) {
  TimeLineOverEvents data;
  data.Add(L"Filing", L"3/7/2001");
  data.ShowAll();
  ARRAY<CChartObject*> objects;
  data.chart.GetChartObjects(objects);
  // Stops the test here if the list is too short, since the next lines index it back from its end.
  ASSERT_GE(objects.Length(), 3);
  EXPECT_EQ(objects[objects.Length() - 1], &data.chart.BottomAxis());
  EXPECT_EQ(objects[objects.Length() - 2], &data.chart.Background()) << "the base's list before it";
  int tops = 0;
  // Each match adds 1, so the sum shows that the top axis is in the list once, neither missing nor
  // added a second time.
  for (int32_t i = 0; i < objects.Length(); ++i) tops += objects[i] == &data.chart.TopAxis();
  EXPECT_EQ(tops, 1);

  CGEVENT& bar = data.chart.Bros(0);
  // Compares addresses: Bros has to give the chart's own graphic event and not a copy of it.
  EXPECT_EQ(&bar, &data.chart.GraphicEvent(data.events[0]));
  EXPECT_THROW(data.chart.Bros(1), std::out_of_range);
}

TEST_F(TimeLineChartState, CompressingPullsTheObjectsUnderTheTopAxisUp) {
  TimeLineChart chart;
  chart.TopAxis() = CTRect<double>(0.5, 1, 9.5, 1.4);
  chart.BottomAxis() = CTRect<double>(0.5, 4.6, 9.5, 5);
  chart.CompressEmptySpace();
  // With nothing between the axes, the bottom axis rises from 4.6 to 1.4 + 0.075 = 1.475, just
  // under the top axis.
  EXPECT_DOUBLE_EQ(chart.BottomAxis().top, 1.4 + 0.075);
}

}  // namespace
