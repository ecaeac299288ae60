// The chart's free objects carried along when its time axis changes, and auto-arrange switched back on.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "core/engine/graphic_event.h"
#include "core/engine/object_time_span.h"
#include "tests/core/axis/axis_samples.h"
#include "tests/core/engine/sample_chart.h"
#include "tests/support/started_library.h"
#include "tests/support/test_chart_object.h"

namespace {

using axis_samples::At;
using testing_support::ChartOverEvents;
using testing_support::SampleChart;
using testing_support::TestChartObject;

// A day axis from 1 January 2021, 20 tics: horizontal from x = 1 to 11 (day d at 1 + d / 2), or
// vertical from y = 1 to 11. A break over days 5 to 12 hides six tic spans (3 inches) in a 0.2-inch gap.
class ChartSpans : public testing_support::StartedLibrary {
 protected:
  // The base class starts the library before the chart is made, and TearDown goes the other way
  // round. LayAxis has to run before a test calls MakeVertical or InsertBreak, because both build
  // on the units and tic count it sets.
  void SetUp() override {
    StartedLibrary::SetUp();
    m_Made = std::make_unique<SampleChart>();
    LayAxis();
    m_Made->GetTitle().Show(false);
    m_Made->GetFooter().Show(false);
  }
  // Without breaks, horizontal.
  void LayAxis() {
    // Clear takes away the break an earlier InsertBreak added, so the legend test can call this
    // again and begin each case on an unbroken axis.
    m_Made->Axis().Clear();
    const tagBIGDATETIME start = At(2021, 1, 1, 0, 0, 0, 0);
    m_Made->Axis().SetUnits(DTU_DAY, DTU_NONE, &start, nullptr, 1, 0);
    m_Made->Axis().SetNumTics(20);
    // Assigning a rectangle places the axis and leaves its units and tics as they were set. Some
    // legend cases use the same form to stretch or shrink the scale under recorded dates.
    m_Made->Axis() = CTRect<double>(1, 0, 11, 1);
  }
  // Pooled values go back while the pools are still there.
  void TearDown() override {
    m_Made.reset();
    StartedLibrary::TearDown();
  }
  // The chart and its axis hold the orientation separately, so both are set. The new rectangle is
  // the old one with x and y exchanged, which keeps day d at 1 + d / 2, now along y, and lets
  // vertical tests use the horizontal numbers. Nothing turns the axis back within a test.
  void MakeVertical() {
    m_Made->SetAxisOrientation(1);
    m_Made->Axis().SetOrientation(1);
    m_Made->Axis() = CTRect<double>(0, 1, 1, 11);
  }
  // The break's ends are dates, so the tic numbers are converted first, which needs the units from
  // LayAxis. The scale isn't stretched to fill the freed room: the far end of the axis comes in
  // from 11 to 11 - 3 + 0.2 = 8.2, and what lies past the gap shifts by -2.8.
  void InsertBreak() {
    tagBIGDATETIME from, to;
    m_Made->Axis().GetUnits()->TicToUnit(5, &from);
    m_Made->Axis().GetUnits()->TicToUnit(12, &to);
    m_Made->Axis().AddBreak(&from, &to);
  }
  // The spans on the axis as it is, the change, then the redistribution.
  void Redistribute(ARRAY<CChartObject*>& objects, const std::function<void()>& change) {
    // Spans and objects are matched by index, so neither array may be reordered between the two
    // calls. The spans have to be taken before the change: they hold dates read off the old scale,
    // which the second call turns into places on the new one. ASSERT_TRUE needs a function
    // returning void, and a failure leaves this helper without ending the calling test.
    ARRAY<ObjectTimeSpan> spans;
    m_Made->CalcObjectTimeSpans(objects, spans);
    change();
    ASSERT_TRUE(m_Made->RedistributeChartObjects(spans, objects));
  }
  // Returns a copy of the rectangle, so a value taken before a move doesn't follow the object.
  static CTRect<double> RectOf(const CChartObject* object) { return static_cast<CTRect<double>>(*object); }

  // Made once the library has started.
  std::unique_ptr<SampleChart> m_Made;
};

// Along the time direction the object runs from 3 to 5, so its edges and middle lie at 3, 4 and 5,
// which are days 4, 6 and 8. The distances are signed, position minus axis end: the middle gives 4
// - 1 = 3 from the near end and 4 - 11 = -7 from the far one.
TEST_F(ChartSpans, EachEdgeRecordsItsDateAndItsDistancesFromTheAxisEndsAlongTheTimeDirection) {
  for (const bool vertical : {false, true}) {
    // Horizontal has to come first in the list, as the switch to vertical stays in force for the
    // rest of the test.
    if (vertical) MakeVertical();
    TestChartObject object(nullptr, CO_ANNOTATION, vertical ? CTRect<double>(2, 3, 3, 5) : CTRect<double>(3, 2, 5, 3));
    ARRAY<CChartObject*> objects;
    objects.Insert(&object);
    ARRAY<ObjectTimeSpan> spans;
    // An entry left from earlier use: the length of 1 below shows that the call replaces the
    // array's content and doesn't append to it.
    spans.Insert(ObjectTimeSpan());
    m_Made->CalcObjectTimeSpans(objects, spans);
    ASSERT_EQ(spans.Length(), 1);
    const CDeviceAxis& axis = m_Made->Axis();
    struct Edge {
      // A reference into spans, so that array must keep its length while the edges are in use.
      const SpanEdge& edge;
      double at;
    } edges[] = {{spans[0].start, 3}, {spans[0].middle, 4}, {spans[0].end, 5}};
    for (const Edge& e : edges) {
      const double fromNear = vertical ? e.edge.fromTop : e.edge.fromLeft;
      const double fromFar = vertical ? e.edge.fromBottom : e.edge.fromRight;
      EXPECT_DOUBLE_EQ(fromNear, e.at - 1) << vertical;
      EXPECT_DOUBLE_EQ(fromFar, e.at - 11) << vertical;
      // The axis hasn't changed, so turning the recorded date back into a position must give the
      // edge again. The tolerance leaves room for rounding on the way through a date.
      const double back = vertical ? axis.GetYPosFromUnit(&e.edge.date) : axis.GetXPosFromUnit(&e.edge.date);
      EXPECT_NEAR(back, e.at, 1e-9) << vertical;
    }
  }
}

// Annotations, pictures and flag events follow the axis at full size, while bar events,
// connectors, axes and the background stay put. Beyond an end the distance from that end counts:
// the annotation at 12 lies 1 inch right of 11, so it goes to 8.2 + 1 = 9.2. Left of the axis
// nothing changes, because the near end stays at 1, and day 2 lies before the break.
TEST_F(ChartSpans, FreeObjectsKeepTheirDatesOrTheirDistanceFromTheAxisEndBeyondWhichTheyLie) {
  // Day 15 lies at 8.5 before the break and 2.8 inches further left after it.
  struct Case {
    const char* what;
    int32_t kind;
    CTRect<double> before, after;
  } cases[] = {
      {"an annotation over day 15", CO_ANNOTATION, {8, 2, 9, 2.5}, {5.2, 2, 6.2, 2.5}},
      {"a picture over day 15", CO_PICTURE, {8, 2, 9, 3}, {5.2, 2, 6.2, 3}},
      {"a flag event over day 15", CO_FLAG_EVENT, {8, 4, 9, 5}, {5.2, 4, 6.2, 5}},
      {"an annotation over day 2", CO_ANNOTATION, {1.5, 2, 2.5, 2.5}, {1.5, 2, 2.5, 2.5}},
      {"an annotation right of the axis", CO_ANNOTATION, {12, 2, 13, 2.5}, {9.2, 2, 10.2, 2.5}},
      {"an annotation left of the axis", CO_ANNOTATION, {-0.5, 2, 0.5, 2.5}, {-0.5, 2, 0.5, 2.5}},
      {"a bar event", CO_BAR_EVENT, {8, 2, 9, 3}, {8, 2, 9, 3}},
      {"a connector", CO_CONNECTOR, {8, 2, 9, 3}, {8, 2, 9, 3}},
      {"an axis", CO_AXIS, {8, 2, 9, 3}, {8, 2, 9, 3}},
      {"the background", CO_BACKGROUND, {0, 0, 12, 8}, {0, 0, 12, 8}},
  };
  // The objects are held by pointer, so their addresses in the second array stay good while this
  // vector grows.
  std::vector<std::unique_ptr<TestChartObject>> made;
  ARRAY<CChartObject*> objects;
  for (const Case& c : cases) {
    made.push_back(std::make_unique<TestChartObject>(nullptr, c.kind, c.before));
    objects.Insert(made.back().get());
  }
  Redistribute(objects, [this] { InsertBreak(); });
  // Checked before the objects, since the expected places of those that move rest on this end of
  // the axis.
  ASSERT_NEAR(m_Made->Axis().right, 8.2, 1e-9);
  for (size_t i = 0; i < made.size(); ++i) {
    const CTRect<double> rect = RectOf(made[i].get());
    EXPECT_NEAR(rect.left, cases[i].after.left, 1e-9) << cases[i].what;
    EXPECT_NEAR(rect.right, cases[i].after.right, 1e-9) << cases[i].what;
    // Top and bottom lie across the time direction and must come through untouched, hence the
    // exact comparison where left and right get a tolerance.
    EXPECT_EQ(rect.top, cases[i].after.top) << cases[i].what;
    EXPECT_EQ(rect.bottom, cases[i].after.bottom) << cases[i].what;
  }
}

// The middle of the note is y = 8.5, day 15, so it shifts by the same -2.8 as in a horizontal
// chart, from 8 to 5.2. This time x is the side that must stay exactly as it was.
TEST_F(ChartSpans, InAVerticalChartObjectsMoveDownTheAxis) {
  MakeVertical();
  TestChartObject note(nullptr, CO_ANNOTATION, {2, 8, 3, 9});
  ARRAY<CChartObject*> objects;
  objects.Insert(&note);
  Redistribute(objects, [this] { InsertBreak(); });
  ASSERT_NEAR(m_Made->Axis().bottom, 8.2, 1e-9);
  EXPECT_NEAR(RectOf(&note).top, 5.2, 1e-9);
  EXPECT_NEAR(RectOf(&note).bottom, 6.2, 1e-9);
  EXPECT_EQ(RectOf(&note).left, 2);
}

// Title and footer are resized, not moved: each side keeps its signed distance from its own axis
// end. The title reaches 0.5 beyond the right end, so its right side goes to 8.2 + 0.5 = 8.7. The
// footer stops 0.5 short of it and goes to 8.2 - 0.5 = 7.7. Their left sides stay, as the left end
// does.
TEST_F(ChartSpans, TitleAndFooterKeepReachingAsFarBeyondBothAxisEnds) {
  CGAnnotation& title = m_Made->GetTitle();
  CGAnnotation& footer = m_Made->GetFooter();
  static_cast<BINDING_OBJ&>(title) = CTRect<double>(0.5, -1, 11.5, -0.5);
  static_cast<BINDING_OBJ&>(footer) = CTRect<double>(2, 9, 10.5, 9.5);
  TestChartObject note(nullptr, CO_ANNOTATION, {0.5, 3, 11.5, 3.5});  // a free one of the title's size moves
  ARRAY<CChartObject*> objects;
  // The casts give the list one element type; pointers to different classes would leave the loop's
  // type undeducible.
  for (CChartObject* object : {static_cast<CChartObject*>(&title), static_cast<CChartObject*>(&footer),
                               static_cast<CChartObject*>(&note)}) {
    objects.Insert(object);
  }
  Redistribute(objects, [this] { InsertBreak(); });
  EXPECT_DOUBLE_EQ(title.left, 0.5);
  EXPECT_NEAR(title.right, 8.7, 1e-9);
  EXPECT_EQ(title.top, -1);
  EXPECT_NEAR(footer.left, 2, 1e-9);
  EXPECT_NEAR(footer.right, 7.7, 1e-9);
  // The free note has the title's left and right sides but keeps its width of 11, which shows that
  // the stretching depends on which object it is and not on its extent.
  EXPECT_NEAR(RectOf(&note).Width(), 11, 1e-9);
  EXPECT_NE(RectOf(&note).left, 0.5);
}

// A stretched legend takes its start and end from their dates. A moved one keeps its width and
// takes the offset of start, middle or end that is smallest in size, whatever its sign. In the
// second case days 4 and 16 go to 2.4 and 9.6, offsets of -0.6 and +0.6, while day 10 stays at 6,
// so the legend doesn't move.
TEST_F(ChartSpans, AHorizontalLegendIsStretchedWhenWidestElseMovedByTheSmallestOffset) {
  struct Case {
    const char* what;
    CTRect<double> legend;
    bool wideNeighbour;  // an annotation wider than the legend elsewhere on the chart
    std::function<void(CDeviceAxis&)> change;
    double left, right;
  } cases[] = {
      // Days 1 and 19 go to 1.5 and 7.7.
      {"wider than the rest: stretched to its dates", {1.5, 3, 10.5, 4}, false, [this](CDeviceAxis&) { InsertBreak(); },
       1.5, 7.7},
      // Stretched around day 10, the middle keeps its place and is the smallest move.
      {"the middle's move smallest", {3, 3, 9, 4}, false, [](CDeviceAxis& a) { a = CTRect<double>(0, 0, 12, 1); },
       3, 9},
      // Start +0.5, middle about -0.67 (inside the gap), end -2.3.
      {"the start's move smallest", {3, 3, 7, 4}, false,
       [this](CDeviceAxis& a) {
         // The shift follows the break and moves both sides alike, so the axis keeps its shortened
         // length and scale. Days before the gap gain 0.5, and those after it change by -2.8 + 0.5
         // = -2.3.
         InsertBreak();
         a.left += 0.5;
         a.right += 0.5;
       },
       3.5, 7.5},
      // The ends lie beyond the axis ends and keep their distances from them: start +1; the middle, at
      // the right end, and the end -1.
      {"start and end equal: the end's", {0, 3, 22, 4}, true, [](CDeviceAxis& a) { a = CTRect<double>(2, 0, 10, 1); },
       -1, 21},
  };
  for (const Case& c : cases) {
    // Drops the break and the rectangle of the case before; the expected numbers assume the axis
    // from 1 to 11.
    LayAxis();
    CGLegend& legend = m_Made->Legend();
    legend = c.legend;
    if (c.wideNeighbour) {
      CGAnnotation wide;
      // At 50 inches this outdoes the 22-inch legend, which therefore is moved and not stretched.
      // It is put on the chart but not into the objects array, so it counts for the comparison
      // without being redistributed.
      wide = CTRect<double>(-20, 5, 30, 6);
      m_Made->Annotations().Insert(wide);
    }
    ARRAY<CChartObject*> objects;
    objects.Insert(&legend);
    Redistribute(objects, [&] { c.change(m_Made->Axis()); });
    EXPECT_NEAR(legend.left, c.left, 1e-9) << c.what;
    EXPECT_NEAR(legend.right, c.right, 1e-9) << c.what;
    EXPECT_EQ(legend.top, 3) << c.what;
    // Without this the wide annotation would still be there for a case added after it.
    m_Made->Annotations().Clear();
  }
}

TEST_F(ChartSpans, AVerticalLegendLandsBelowTheAxisAtItsOwnHeight) {
  MakeVertical();
  CGLegend& legend = m_Made->Legend();
  legend = CTRect<double>(2, 3, 4, 5.6);
  ARRAY<CChartObject*> objects;
  objects.Insert(&legend);
  Redistribute(objects, [this] { InsertBreak(); });
  EXPECT_NEAR(legend.top, 8.4, 1e-9);
  EXPECT_NEAR(legend.Height(), 2.6, 1e-9) << "not cut to whole inches";
  EXPECT_EQ(legend.left, 2);
  EXPECT_EQ(legend.right, 4);
}

TEST_F(ChartSpans, SpansAndObjectsOfDifferentCountsMoveNothing) {
  TestChartObject note(nullptr, CO_ANNOTATION, {8, 2, 9, 2.5});
  ARRAY<CChartObject*> objects;
  objects.Insert(&note);
  ARRAY<ObjectTimeSpan> spans;
  m_Made->CalcObjectTimeSpans(objects, spans);
  // Two spans now face one object, and the matching by index no longer holds. The break would have
  // taken the note to 5.2, so its unchanged rectangle shows that the refusal comes before anything
  // is moved.
  spans.Insert(spans[0]);
  InsertBreak();
  EXPECT_FALSE(m_Made->RedistributeChartObjects(spans, objects));
  EXPECT_EQ(RectOf(&note), CTRect<double>(8, 2, 9, 2.5));
}

// The space is measured from the object's bottom, 2, to the nearest top below it, 4. With a gap of
// 0.5 both lower notes rise by 4 - 2 - 0.5 = 1.5, so they keep their places relative to each
// other, and the one beside rises although it shares no x with the reference. A gap of 3 would
// mean pushing down by 1, so nothing moves.
TEST_F(ChartSpans, CompressingEmptySpaceMovesWhatLiesBelowUpToTheGapAndNeverDown) {
  m_Made->Legend().Show(false);
  const CTRect<double> reference(1, 1, 3, 2), below(1, 4, 3, 5), beside(4, 4.5, 6, 5.5), above(1, 0.2, 3, 0.8);
  struct Case {
    const char* what;
    // An index into the notes in the order they are inserted below: 0 the reference, 1 below, 2
    // beside, 3 above. Note 2 ends at 5.5, lower than the others.
    int32_t reference;
    double gap;
    CTRect<double> below, beside;
  } cases[] = {
      {"a wider space closes to the gap", 0, 0.5, {1, 2.5, 3, 3.5}, {4, 3, 6, 4}},
      {"the next object nearer than the gap", 0, 3, below, beside},
      {"nothing below the object", 2, 0.5, below, beside},
  };
  for (const Case& c : cases) {
    JARRAY<CGAnnotation>& notes = m_Made->Annotations();
    // The call moves the notes in place, so each case puts them back at their first positions.
    notes.Clear();
    for (const CTRect<double>& rect : {reference, below, beside, above}) {
      CGAnnotation note;
      note = rect;
      notes.Insert(note);
    }
    m_Made->CompressEmptySpace(notes[c.reference], c.gap);
    // The cast compares the rectangles alone. Exact equality works because the moved values are
    // multiples of a half, which a double holds without rounding.
    EXPECT_EQ(static_cast<const CTRect<double>&>(notes[0]), reference) << c.what;
    EXPECT_EQ(static_cast<const CTRect<double>&>(notes[1]), c.below) << c.what;
    EXPECT_EQ(static_cast<const CTRect<double>&>(notes[2]), c.beside) << c.what;
    EXPECT_EQ(static_cast<const CTRect<double>&>(notes[3]), above) << c.what;
  }
}

// Requested dates in force make the data range exact: 1 to 21 January 2021.
class AxisRebuild : public testing_support::StartedLibrary {
 protected:
  // The axis starts out with 40 one-day tics while the requested range covers 20 days, so the
  // first RebuildAxis has something to do. The date setters and the user flags are separate, and
  // both are needed to put the range in force.
  void SetUp() override {
    StartedLibrary::SetUp();
    m_Fixture = std::make_unique<ChartOverEvents>();
    SampleChart& chart = m_Fixture->chart;
    chart.ReqStartDate() = At(2021, 1, 1, 0, 0, 0, 0);
    chart.ReqEndDate() = At(2021, 1, 21, 0, 0, 0, 0);
    chart.SetUserStartDate(true);
    chart.SetUserEndDate(true);
    chart.GetTitle().Show(false);
    chart.GetFooter().Show(false);
    chart.Legend().Show(false);
    chart.Axis() = CTRect<double>(1, 0, 11, 1);
    const tagBIGDATETIME start = At(2021, 1, 1, 0, 0, 0, 0);
    chart.Axis().SetUnits(DTU_DAY, DTU_NONE, &start, nullptr, 1, 0);
    chart.Axis().SetNumTics(40);
    CGAnnotation note;
    note = CTRect<double>(8, 2, 9, 2.5);
    chart.Annotations().Insert(note);
    m_Fixture->Add(L"Arranged", L"1/10/2021");
    m_Fixture->Add(L"Placed by hand", L"1/12/2021");
    m_Fixture->ShowAll();
    // Asserted before the two are indexed. One event is left to the chart and one placed by hand,
    // because RebuildAxis treats them differently when it records the free objects.
    ASSERT_EQ(chart.BrosLength(), 2);
    chart.Bros(0).SetAutoArrange(true);
    chart.Bros(1).SetAutoArrange(false);
  }
  void TearDown() override {
    m_Fixture.reset();
    StartedLibrary::TearDown();
  }
  // Leaves one stale entry in each array, so that a test can tell an array that was emptied from
  // one that was not touched.
  static void Junk(ARRAY<CChartObject*>& objects, ARRAY<ObjectTimeSpan>& spans) {
    objects.Insert(nullptr);
    spans.Insert(ObjectTimeSpan());
  }

  std::unique_ptr<ChartOverEvents> m_Fixture;
};

TEST_F(AxisRebuild, TheFreeObjectsAreRecordedOnTheOldScaleAndBothAxesTakeTheNewOne) {
  SampleChart& chart = m_Fixture->chart;
  ARRAY<CChartObject*> expected;
  chart.GetChartObjects(expected);
  ARRAY<ObjectTimeSpan> before;
  // Taken before the rebuild, as the old scale is gone afterwards; these are the values
  // RebuildAxis has to record by itself.
  chart.CalcObjectTimeSpans(expected, before);

  ARRAY<CChartObject*> objects;
  ARRAY<ObjectTimeSpan> spans;
  Junk(objects, spans);
  ASSERT_TRUE(chart.RebuildAxis(&objects, &spans));

  // Every chart object but the event the chart arranges itself, in order, with its span on 40 days.
  ASSERT_EQ(objects.Length(), expected.Length() - 1);
  ASSERT_EQ(spans.Length(), objects.Length());
  // Runs over the shorter recorded list while i runs over the full one; it stands still at the
  // event that is left out.
  int32_t j = 0;
  for (int32_t i = 0; i < expected.Length(); ++i) {
    if (expected[i] == static_cast<CChartObject*>(&chart.Bros(0))) continue;
    EXPECT_EQ(objects[j], expected[i]) << i;
    // The date and the distance from the right end both come from the 40-day scale. Had they been
    // recorded after the rescaling, the shorter range would have changed them.
    EXPECT_EQ(spans[j].middle.date, before[i].middle.date) << i;
    EXPECT_EQ(spans[j].end.fromRight, before[i].end.fromRight) << i;
    ++j;
  }

  const CDeviceAxis& axis = chart.Axis();
  const CDeviceAxis& second = chart.SecondAxis();
  ASSERT_NE(axis.GetTrueEndUnit(), nullptr);
  EXPECT_EQ(*axis.GetTrueEndUnit(), At(2021, 1, 21, 0, 0, 0, 0));
  // The second axis has to agree in unit, step, minor tics, length and end date, or the two scales
  // would show different times.
  EXPECT_EQ(second.GetUnitType(), axis.GetUnitType());
  EXPECT_EQ(second.GetUnits()->GetUnitsPerTicSpan(), axis.GetUnits()->GetUnitsPerTicSpan());
  EXPECT_EQ(second.GetMinorTicCount(), axis.GetMinorTicCount());
  EXPECT_EQ(second.GetNumTics(), axis.GetNumTics());
  ASSERT_NE(second.GetTrueEndUnit(), nullptr);
  EXPECT_EQ(*second.GetTrueEndUnit(), *axis.GetTrueEndUnit());

  // The range now fits: nothing is rebuilt and both arrays are left empty.
  const double tics = axis.GetNumTics();
  Junk(objects, spans);
  // A false result means there is nothing to redistribute. The stale entries must be gone even so,
  // or a caller would take them for recorded objects.
  EXPECT_FALSE(chart.RebuildAxis(&objects, &spans));
  EXPECT_EQ(objects.Length(), 0);
  EXPECT_EQ(spans.Length(), 0);
  EXPECT_EQ(axis.GetNumTics(), tics);
}

TEST_F(AxisRebuild, WithoutBothArraysOrWithoutUnitsTheAxisIsRescaledAndNothingRecorded) {
  SampleChart& chart = m_Fixture->chart;
  EXPECT_TRUE(chart.RebuildAxis(nullptr, nullptr));
  ASSERT_NE(chart.Axis().GetTrueEndUnit(), nullptr);
  EXPECT_EQ(*chart.Axis().GetTrueEndUnit(), At(2021, 1, 21, 0, 0, 0, 0));

  // Clearing removes the units, so this call has a reason to rebuild although the range already
  // fitted. Without a scale no position has a date, which is why both arrays come back empty while
  // the result is true.
  chart.Axis().Clear();
  ARRAY<CChartObject*> objects;
  ARRAY<ObjectTimeSpan> spans;
  Junk(objects, spans);
  EXPECT_TRUE(chart.RebuildAxis(&objects, &spans));
  EXPECT_EQ(objects.Length(), 0);
  EXPECT_EQ(spans.Length(), 0);
  EXPECT_NE(chart.Axis().GetUnits(), nullptr);
  EXPECT_EQ(chart.SecondAxis().GetUnitType(), chart.Axis().GetUnitType());
}

// The fixture is a local of the test body and so is destroyed before TearDown stops the library.
class AutoArrangeResets : public testing_support::StartedLibrary {};

TEST_F(AutoArrangeResets, EachResetSwitchesItsOwnListBackOnAndLeavesTitleAndFooter) {
  ChartOverEvents fixture;
  SampleChart& chart = fixture.chart;
  fixture.Add(L"Filing", L"3/4/2020");
  fixture.Add(L"Hearing", L"5/6/2020");
  fixture.ShowAll();
  ASSERT_EQ(chart.BrosLength(), 2);
  chart.Images().Insert(CGImage());
  chart.Annotations().Insert(CGAnnotation());
  // Sets the switch on the events, the picture, the annotation, the title and the footer alike.
  auto everything = [&](bool on) {
    for (long i = 0; i < chart.BrosLength(); ++i) chart.Bros(i).SetAutoArrange(on);
    chart.Images()[0].SetAutoArrange(on);
    chart.Annotations()[0].SetAutoArrange(on);
    chart.GetTitle().SetAutoArrange(on);
    chart.GetFooter().SetAutoArrange(on);
  };
  struct Case {
    const char* what;
    // A pointer to the reset under test, so one loop can run the three of them against the same
    // checks.
    void (SampleChart::*reset)();
    bool events, images, texts;
  } cases[] = {
      {"events", &SampleChart::ResetEventsAutoArrange, true, false, false},
      {"pictures", &SampleChart::ResetImagesAutoArrange, false, true, false},
      {"annotations", &SampleChart::ResetTextsAutoArrange, false, false, true},
  };
  for (const Case& c : cases) {
    // Switched off again for each case, so a switch found on can only come from the reset just
    // called.
    everything(false);
    (chart.*c.reset)();
    for (long i = 0; i < chart.BrosLength(); ++i) EXPECT_EQ(chart.Bros(i).CanAutoArrange(), c.events) << c.what;
    EXPECT_EQ(chart.Images()[0].CanAutoArrange(), c.images) << c.what;
    EXPECT_EQ(chart.Annotations()[0].CanAutoArrange(), c.texts) << c.what;
    // The title and footer are annotations too but not part of the Annotations list, so even the
    // reset for texts leaves them off.
    EXPECT_FALSE(chart.GetTitle().CanAutoArrange()) << c.what;
    EXPECT_FALSE(chart.GetFooter().CanAutoArrange()) << c.what;
  }
}

}  // namespace
