// The chart base: its first state, copying, Init and Clear, its size and fitted rectangle, and its
// date-range settings.
#include <gtest/gtest.h>

#include "core/engine/kcx_options.h"
#include "tests/core/engine/sample_chart.h"
#include "tests/support/started_library.h"

namespace {

using namespace KcxTypes;
using testing_support::ChartOverEvents;
using testing_support::SampleChart;

class ReportEngine : public testing_support::StartedLibrary {};

// Chart objects such as the title or an annotation can be passed too, and then their place is
// compared. A failure is reported at these lines and not at the caller's, so loops need a trace to
// name the case.
void ExpectRect(const CTRect<double>& rect, double left, double top, double right, double bottom) {
  EXPECT_DOUBLE_EQ(rect.left, left);
  EXPECT_DOUBLE_EQ(rect.top, top);
  EXPECT_DOUBLE_EQ(rect.right, right);
  EXPECT_DOUBLE_EQ(rect.bottom, bottom);
}

// Hour 0 is passed on as 1 and hour 23 as 24, with minute and second fixed at 1, so two instants
// differ by date and hour alone. The year is signed, which allows -44.
tagBIGDATETIME Instant(int64_t year, uint8_t month, uint8_t day, int hour) {
  return tagBIGDATETIME(BIGDATE(year, month, day), BIGTIME(hour + 1, 1, 1));
}

// GetID gives the report kind the chart was made with; the similarly spelled getId, used in the
// copying tests, is the identity of the single object. The border starts unset, a null pointer,
// while the gridlines start set and true. The margins stay 0 until ResetOuterMargin is called.
TEST_F(ReportEngine, ANewChartHasTheDefaultValues) {
  const struct {
    KCX_REPORT_TYPES type;
    uint16_t journalType;
  } kinds[] = {{KCX_TIMELINE, KCX_CGVuvaZova}, {KCX_CHRONOLOGY, KCX_CChronology}, {KCX_FLAGCHART, KCX_CGFlagChart}};
  for (const auto& kind : kinds) {
    SampleChart chart(kind.type);
    EXPECT_EQ(chart.GetID(), static_cast<unsigned>(kind.type));
    EXPECT_EQ(chart.getType(), kind.journalType);
    EXPECT_EQ(chart.whoAmI(), CString(L"CReportEngine"));
    EXPECT_EQ(chart.GetViewIndex(), 0);
    EXPECT_EQ(chart.GetEventArray(), nullptr);
    EXPECT_EQ(chart.GetOptions(), nullptr);
    ASSERT_NE(chart.GetGridlines(), nullptr);
    EXPECT_TRUE(*chart.GetGridlines());
    EXPECT_EQ(chart.GetBorder(), nullptr);
    ExpectRect(chart.GetOuterMargin(), 0, 0, 0, 0);
    ExpectRect(chart.ChartRect(), 0, 0, 0, 0);
    ExpectRect(chart.PrevTitleRect(), 0, 0, 0, 0);
    EXPECT_EQ(chart.GetReqStartDate(), tagBIGDATETIME());
    EXPECT_EQ(chart.GetReqEndDate(), tagBIGDATETIME());
    EXPECT_FALSE(chart.IsUserStartDate());
    EXPECT_FALSE(chart.IsUserEndDate());
    EXPECT_FALSE(chart.IsManualTimeIncrements());
    EXPECT_EQ(chart.GetReqMinPrecision(), 1u);
    EXPECT_EQ(chart.GetReqMaxPrecision(), 8u);
    EXPECT_EQ(chart.GetAxisOrientation(), 0);
    EXPECT_EQ(chart.GetTitle().GetLockingFlag(), 12);
    EXPECT_EQ(chart.GetTitle().GetSizingFlag(), 15u);
    EXPECT_EQ(chart.GetFooter().GetLockingFlag(), 12);
    EXPECT_EQ(chart.GetFooter().GetSizingFlag(), 15u);
    EXPECT_EQ(chart.Images().getType(), KCX_ImageList);
    EXPECT_EQ(chart.Annotations().getType(), KCX_AnnotationList);
  }
}

// The chart base's assignment, which the sample chart's own would only call.
void Assign(SampleChart& target, const CReportEngine& source) { static_cast<CReportEngine&>(target) = source; }

// A chart with every copied value away from its default.
void Dress(SampleChart& chart, CKcxOptions& options) {
  CTSize<double> page(8.5, 11);
  // The chart keeps the address of the options and not a copy, as the tests on GetOptions show, so
  // they remain the caller's.
  chart.Init(&options, page);
  chart.ChartRect() = CTRect<double>(1, 2, 3, 4);
  // Brings the four margins from 0 to 0.125.
  chart.ResetOuterMargin();
  chart.PrevTitleRect() = CTRect<double>(0.5, 0.5, 2, 1);
  const bool no = false;
  // A border flag that is set to false differs from the default of no flag, and passing null to
  // the gridlines unsets a flag that starts as true. Both states have to survive a copy.
  chart.ShowBorder(&no);
  chart.ShowGridlines(nullptr);
  chart.SetReqStartDate(Instant(1999, 12, 31, 23));
  chart.SetReqEndDate(Instant(2001, 1, 2, 3));
  chart.SetUserStartDate(true);
  chart.SetUserEndDate(true);
  chart.SetManualTimeIncrement(true);
  chart.SetReqMinPrecision(3);
  chart.SetReqMaxPrecision(5);
  chart.SetAxisOrientation(1);
  chart.Annotations().Insert(CGAnnotation());
  chart.Images().Insert(CGImage());
  chart.GetTitle() = CTRect<double>(1, 1, 5, 2);
}

// Assignment carries over settings, dates, title and lists, and shares the events and options by
// pointer. The target keeps its identity, its view and its own second axis.
TEST_F(ReportEngine, AssignmentCopiesTheSettingsAndKeepsItsOwnIdentity) {
  ChartOverEvents source;
  source.Add(L"Hearing", L"1/2/2003");
  CKcxOptions options;
  Dress(source.chart, options);
  // Set to something other than zero so that the zeros found in the target later mean it was not
  // copied.
  source.chart.SecondAxis() = CTRect<double>(0, 0, 9, 1);
  source.chart.SetArrangeOnFirstPaint(true);
  source.chart.SetChangeOpen(true);

  testing_support::ViewWithoutSets lone;
  SampleChart target;
  // The target gets its view before the assignment, otherwise a kept view and a missing one would
  // look the same.
  target.SetChartView(lone.view);
  const uint32_t id = target.getId();
  Assign(target, source.chart);
  EXPECT_EQ(target.getId(), id);
  EXPECT_EQ(target.GetChartView(), lone.view);
  EXPECT_EQ(target.GetEventArray(), &source.events);
  EXPECT_EQ(target.GetOptions(), &options);
  ExpectRect(target.ChartRect(), 1, 2, 3, 4);
  ExpectRect(target.GetOuterMargin(), 0.125, 0.125, 0.125, 0.125);
  ExpectRect(target.PrevTitleRect(), 0.5, 0.5, 2, 1);
  ExpectRect(target.GetTitle(), 1, 1, 5, 2);
  ASSERT_NE(target.GetBorder(), nullptr);
  EXPECT_FALSE(*target.GetBorder());
  // The target began with gridlines set to true, so null here shows that an unset flag is copied
  // as well and not passed over.
  EXPECT_EQ(target.GetGridlines(), nullptr) << "an unset flag unsets the copy's";
  EXPECT_EQ(target.GetReqStartDate(), Instant(1999, 12, 31, 23));
  EXPECT_EQ(target.GetReqEndDate(), Instant(2001, 1, 2, 3));
  EXPECT_TRUE(target.IsUserStartDate());
  EXPECT_TRUE(target.IsUserEndDate());
  EXPECT_TRUE(target.IsManualTimeIncrements());
  EXPECT_EQ(target.GetReqMinPrecision(), 3u);
  EXPECT_EQ(target.GetReqMaxPrecision(), 5u);
  EXPECT_EQ(target.GetAxisOrientation(), 1);
  EXPECT_EQ(target.Annotations().Length(), 1);
  EXPECT_EQ(target.Images().Length(), 1);
  EXPECT_NE(target.Images().getId(), source.chart.Images().getId()) << "the lists keep their identities";
  ExpectRect(target.SecondAxis(), 0, 0, 0, 0);
  EXPECT_EQ(target.GetID(), static_cast<unsigned>(KCX_TIMELINE));
  EXPECT_TRUE(target.IsArrangeOnFirstPaint()) << "a copy of an imported chart still arranges at its first paint";
  EXPECT_FALSE(target.IsChangeOpen()) << "a view's change is the chart's own";

  // A constructed copy takes the settings like an assigned one but has a new identity and no view,
  // so the caller must give it one.
  SampleChart copy(source.chart);
  EXPECT_NE(copy.getId(), source.chart.getId());
  EXPECT_EQ(copy.getType(), KCX_CGVuvaZova);
  EXPECT_EQ(copy.GetReqMaxPrecision(), 5u);
  EXPECT_EQ(copy.GetChartView(), nullptr);
}

// An event list with two time-line views; source draws in view 0, target in view 1.
class TwoReportViews {
 public:
  // The list already has view 0, and Add appends view 1. Both pointers are taken after the stack
  // has grown, so neither depends on where its elements lay before.
  explicit TwoReportViews(KCX_REPORT_TYPES targetType) : target(targetType) {
    fixture.events.m_ChartStack->Add(KCX_TIMELINE, -1);
    fixture.chart.SetChartView(&(*fixture.events.m_ChartStack)[0]);
    target.SetChartView(&(*fixture.events.m_ChartStack)[1]);
  }
  // Dereferences the set for that view, so the event must have one there.
  CGraphicEvs& Set(cEVENT& event, int view) { return *event.GetGraphicEventSet(view); }

  // Declared before the target and therefore destroyed after it: the target points at a view in
  // this fixture's stack.
  ChartOverEvents fixture;
  SampleChart target;
};

// Between charts of one kind the set is copied with its usable mark and its bar's place. Towards
// another kind the fill alone crosses over, from the source's bar to the object the other chart
// draws, and the set in view 1 stays unusable.
TEST_F(ReportEngine, AssignmentOfTheSameKindCopiesEachGraphicSetAndOfAnotherOnlyTheLook) {
  const CFillStyle red = testing_support::Fill(1, 0x0000FF);
  for (const KCX_REPORT_TYPES type : {KCX_TIMELINE, KCX_CHRONOLOGY}) {
    TwoReportViews views(type);
    cEVENT& event = views.fixture.Add(L"Ruling", L"5/6/2007");
    CGEVENT& bar = *views.Set(event, 0).BarEv();
    bar.SetHeadFill(&red);
    // Moves the source's bar away from the place it would have anyway. A full copy then matches
    // its left side, and a copy of the look leaves the target's bar 2 inches further left.
    bar.Offset(2, 0);
    Assign(views.target, views.fixture.chart);
    CGraphicEvs& copied = views.Set(event, 1);
    const bool sameKind = type == KCX_TIMELINE;
    EXPECT_EQ(copied.GetUseable(), sameKind ? 1u : 0u) << type;
    EXPECT_EQ(static_cast<CTRect<double>>(*copied.BarEv()).left, static_cast<CTRect<double>>(bar).left + (sameKind ? 0 : -2))
        << type;
    // A time line draws the bar and a chronology its own object, so the fill is looked for in the
    // one that belongs to the target's kind.
    const CGEVENT& drawn = sameKind ? *copied.BarEv() : *copied.ChronEv();
    ASSERT_NE(drawn.GetHeadFill(), nullptr) << type;
    EXPECT_TRUE(*drawn.GetHeadFill() == red) << type;
  }
}

// Source and target use view 0 here, so they share one graphic set and the fill goes from one
// object to another inside it.
TEST_F(ReportEngine, AChartOfAnotherKindInTheSameViewTakesTheLookWithinTheSet) {
  ChartOverEvents fixture;
  cEVENT& event = fixture.Add(L"Ruling", L"5/6/2007");
  CGraphicEvs& set = *event.GetGraphicEventSet(0);
  const CFillStyle red = testing_support::Fill(1, 0x0000FF);
  set.BarEv()->SetHeadFill(&red);
  SampleChart chronology(KCX_CHRONOLOGY);
  chronology.SetChartView(&(*fixture.events.m_ChartStack)[0]);
  Assign(chronology, fixture.chart);
  ASSERT_NE(set.ChronEv()->GetHeadFill(), nullptr);
  EXPECT_TRUE(*set.ChronEv()->GetHeadFill() == red);
}

TEST_F(ReportEngine, AssignmentPassesOverAnEventWithoutASetForEitherView) {
  TwoReportViews views(KCX_CHRONOLOGY);
  cEVENT& event = views.fixture.Add(L"Ruling", L"5/6/2007");
  testing_support::ViewWithoutSets lone;
  // The view is changed after the event was added, so the event has a set for the target's view
  // and none for the source's. The assignment must skip it without reading a missing set, and the
  // fill in view 1 stays unset.
  views.fixture.chart.SetChartView(lone.view);
  Assign(views.target, views.fixture.chart);
  EXPECT_EQ(views.Set(event, 1).ChronEv()->GetHeadFill(), nullptr);
}

TEST_F(ReportEngine, InitTakesTheOptionsAndOrdersTheEvents) {
  ChartOverEvents fixture;
  fixture.Add(L"Checked", L"1/1/2001");
  fixture.Add(L"Unchecked", L"1/1/2002", L"", false);
  // Both events are marked as shown, so the missing check mark is the one thing that can keep the
  // second out of the list.
  fixture.chart.Gev(0).Show(true);
  fixture.chart.Gev(1).Show(true);
  CKcxOptions options;
  CTSize<double> page(8.5, 11);
  fixture.chart.Init(&options, page);
  EXPECT_EQ(fixture.chart.GetOptions(), &options);
  // The length is asserted first, as the next line reads the first entry.
  ASSERT_EQ(fixture.chart.BrosLength(), 1);
  EXPECT_EQ(fixture.chart.BrosList()[0].event, &fixture.events[0]);
}

// Dress moves the settings away from their defaults first, so a value found at its default
// afterwards was reset by Clear, and one found as dressed was kept.
TEST_F(ReportEngine, ClearEmptiesTheChartAndKeepsItsFlagsAndPrecisions) {
  ChartOverEvents fixture;
  fixture.Add(L"Hearing", L"1/2/2003");
  CKcxOptions options;
  Dress(fixture.chart, options);
  // Dress leaves the footer alone, so it gets a place here for Clear to remove.
  fixture.chart.GetFooter() = CTRect<double>(1, 9, 5, 10);
  fixture.chart.Clear();
  SampleChart& chart = fixture.chart;
  EXPECT_EQ(chart.GetOptions(), nullptr);
  EXPECT_EQ(chart.GetEventArray(), nullptr);
  EXPECT_EQ(chart.BrosLength(), 0);
  EXPECT_EQ(chart.Images().Length(), 0);
  EXPECT_EQ(chart.Annotations().Length(), 0);
  ExpectRect(chart.GetTitle(), 0, 0, 0, 0);
  ExpectRect(chart.GetFooter(), 0, 0, 0, 0);
  ExpectRect(chart.GetOuterMargin(), 0.125, 0.125, 0.125, 0.125);
  EXPECT_EQ(chart.GetReqStartDate(), tagBIGDATETIME());
  EXPECT_EQ(chart.GetReqEndDate(), tagBIGDATETIME());
  EXPECT_FALSE(chart.IsUserStartDate());
  EXPECT_FALSE(chart.IsUserEndDate());
  // Untouched by Clear:
  ExpectRect(chart.ChartRect(), 1, 2, 3, 4);
  ExpectRect(chart.PrevTitleRect(), 0.5, 0.5, 2, 1);
  // Still set to false: Clear neither unsets the flag nor returns it to a default.
  ASSERT_NE(chart.GetBorder(), nullptr);
  EXPECT_FALSE(*chart.GetBorder());
  EXPECT_EQ(chart.GetGridlines(), nullptr);
  EXPECT_TRUE(chart.IsManualTimeIncrements());
  EXPECT_EQ(chart.GetReqMinPrecision(), 3u);
  EXPECT_EQ(chart.GetReqMaxPrecision(), 5u);
  EXPECT_EQ(chart.GetAxisOrientation(), 1);
}

TEST_F(ReportEngine, TheSizeMovesOnlyTheRightAndBottomSides) {
  SampleChart chart;
  chart.ChartRect() = CTRect<double>(1, 2, 4, 8);
  EXPECT_DOUBLE_EQ(chart.GetSize().cx, 3);
  EXPECT_DOUBLE_EQ(chart.GetSize().cy, 6);
  chart.SetSize(CTSize<double>(10, 0.5));
  ExpectRect(chart.ChartRect(), 1, 2, 11, 2.5);
}

// The objects are shifted until their top left corner meets the margins, and the chart is their
// extent plus 0.125 on each side: 2 wide gives 2.25. The limit of 280 applies to the coordinates
// before the shift and not to the size. From -300 to 300 counts as -280 to 280, so the chart is
// 560.25 wide and the shift is 280 + 0.125, which takes -300 to -19.875. The object itself isn't
// cut.
TEST_F(ReportEngine, TheFittedRectangleHoldsTheObjectsInsideTheMarginsOfAtMost280Inches) {
  const struct {
    const char* name;
    bool withObject;
    CTRect<double> object;
    CTRect<double> chart;
    CTRect<double> moved;  // the object afterwards
  } cases[] = {
      {"no objects", false, {}, {0, 0, 0.25, 0.25}, {}},
      {"one annotation", true, {2, 3, 4, 6}, {0, 0, 2.25, 3.25}, {0.125, 0.125, 2.125, 3.125}},
      {"at the margin already", true, {0.125, 0.125, 1, 1}, {0, 0, 1.125, 1.125}, {0.125, 0.125, 1, 1}},
      {"past 280 inches", true, {-300, 1, 300, 2}, {0, 0, 560.25, 1.25}, {-19.875, 0.125, 580.125, 1.125}},
      {"past 280 below", true, {1, -1, 2, 290}, {0, 0, 1.25, 281.25}, {0.125, 0.125, 1.125, 291.125}},
  };
  for (const auto& c : cases) {
    SampleChart chart;
    // A new chart has margins of 0, and the expected numbers need 0.125.
    chart.ResetOuterMargin();
    if (c.withObject) {
      CGAnnotation annotation;
      annotation = c.object;
      chart.Annotations().Insert(annotation);
    }
    chart.UpdateChartRect();
    // ExpectRect reports its own lines, so the trace tells which case failed.
    SCOPED_TRACE(c.name);
    ExpectRect(chart.ChartRect(), c.chart.left, c.chart.top, c.chart.right, c.chart.bottom);
    if (c.withObject) ExpectRect(chart.Annotations()[0], c.moved.left, c.moved.top, c.moved.right, c.moved.bottom);
  }
}

// Choices 0 to 2 set both limits to one precision, and 3 to 5 set a range. A number beyond those,
// even the largest, falls back to the full range of 1 to 8, the same as choice 5. The axis takes
// the upper limit: choice 3 gives 3 to 5, so its unit type and its finest resolution are both 5.
TEST_F(ReportEngine, ATimeIncrementChoiceSetsBothPrecisionsAndTheAxisTakesTheFinest) {
  const struct {
    unsigned long choice;
    unsigned long min, max;
  } cases[] = {{0, 3, 3}, {1, 5, 5}, {2, 1, 1}, {3, 3, 5}, {4, 1, 3}, {5, 1, 8}, {9, 1, 8}, {0xFFFFFFFF, 1, 8}};
  for (const auto& c : cases) {
    SampleChart chart;
    chart.SetReqTimeIncrement(c.choice);
    EXPECT_EQ(chart.GetReqMinPrecision(), c.min) << c.choice;
    EXPECT_EQ(chart.GetReqMaxPrecision(), c.max) << c.choice;
    EXPECT_EQ(chart.Axis().GetUnitType(), c.max) << c.choice;
    EXPECT_EQ(chart.Axis().GetMaxUnitResolution(), static_cast<DATETIME_UNIT_TYPES>(c.max)) << c.choice;
    // Picking an increment doesn't switch on the manual flag, which has a setter of its own.
    EXPECT_FALSE(chart.IsManualTimeIncrements());
  }
}

// Storing a date doesn't put it in force; the user flag does that, and the start and end flags are
// independent. The negative year and the different hours show that no part of the value is lost.
TEST_F(ReportEngine, TheRequestedDatesAreCopiedWholeAndTheFlagsSetApart) {
  SampleChart chart;
  chart.SetReqStartDate(Instant(-44, 3, 15, 12));
  chart.SetReqEndDate(Instant(2029, 12, 31, 0));
  EXPECT_EQ(chart.GetReqStartDate(), Instant(-44, 3, 15, 12));
  EXPECT_EQ(chart.GetReqEndDate(), Instant(2029, 12, 31, 0));
  EXPECT_FALSE(chart.IsUserStartDate());
  chart.SetUserEndDate(true);
  EXPECT_FALSE(chart.IsUserStartDate());
  EXPECT_TRUE(chart.IsUserEndDate());
}

TEST_F(ReportEngine, ShownFlagsAreTriStateWithoutAJournal) {
  SampleChart chart;
  const bool yes = true, no = false;
  chart.ShowBorder(&yes);
  // Kept to compare with later. It points at storage inside the chart: after the flag is set to
  // false it reads false, while the local it was first set from is still true.
  const bool* border = chart.GetBorder();
  ASSERT_NE(border, nullptr);
  EXPECT_TRUE(*border);
  chart.ShowBorder(&no);
  EXPECT_EQ(chart.GetBorder(), border) << "the pointer stays while the flag is set";
  EXPECT_FALSE(*border);
  // Null takes the flag away altogether, which is a third state beside true and false, so callers
  // have to test the pointer before reading through it.
  chart.ShowBorder(nullptr);
  EXPECT_EQ(chart.GetBorder(), nullptr);
  chart.ShowGridlines(&no);
  ASSERT_NE(chart.GetGridlines(), nullptr);
  EXPECT_FALSE(*chart.GetGridlines());
}

}  // namespace
