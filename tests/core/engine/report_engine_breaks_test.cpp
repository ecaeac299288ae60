// Breaks on the chart's time axis: finding, inserting and deleting them, the length limit and the second
// axis kept in step.
#include <gtest/gtest.h>

#include "core/engine/object_time_span.h"
#include "tests/core/axis/axis_samples.h"
#include "tests/core/engine/sample_chart.h"
#include "tests/support/started_library.h"

namespace {

using axis_samples::At;
using testing_support::ChartOverEvents;
using testing_support::SampleChart;

// The visible event dates are the suite's to choose.
class BreakChart : public SampleChart {
 public:
  explicit BreakChart(KcxTypes::KCX_REPORT_TYPES type = KcxTypes::KCX_TIMELINE) : SampleChart(type) {}
  // Break searches ask the chart for its visible event dates. Answering from m_Dates lets a test
  // place events at chosen tics without building records, and an empty array stands for a chart
  // with no visible events.
  void GetVisibleEventDates(ARRAY<tagBIGDATETIME>& dates) const override { dates = m_Dates; }
  ARRAY<tagBIGDATETIME> m_Dates;
};

// The span is the year 2021, which has 365 days. One tic a day over the full span therefore gives
// 365 tics.
const tagBIGDATETIME kStart = At(2021, 1, 1, 0, 0, 0, 0), kBreaksEnd = At(2022, 1, 1, 0, 0, 0, 0);

// Both axes from 1 January 2021: the main one by days, half an inch a day, the second by years.
class ChartBreaks : public testing_support::StartedLibrary {
 protected:
  // The width follows from the tics: 20 days give 10 inches. The second axis is 50 inches wide on
  // purpose, unlike the main one, so a test can tell whether an operation brought it into step or
  // left it alone.
  static void Lay(BreakChart& chart, double days) {
    CDeviceAxis& axis = chart.Axis();
    axis.SetUnits(DTU_DAY, DTU_NONE, &kStart, &kBreaksEnd, 1, 0);
    axis.SetNumTics(days);
    axis = CTRect<double>(0, 0, days / 2, 1);
    CDeviceAxis& second = chart.SecondAxis();
    second.SetUnits(DTU_YEAR, DTU_NONE, &kStart, &kBreaksEnd, 1, 0);
    second.SetNumTics(1);
    second = CTRect<double>(0, 1, 50, 2);
  }
  static tagBIGDATETIME Day(const CDeviceAxis& axis, double tic) {
    tagBIGDATETIME date;
    // EXPECT is used because ASSERT works only in functions that return void.
    EXPECT_TRUE(axis.GetUnits()->TicToUnit(tic, &date));
    return date;
  }
};

TEST_F(ChartBreaks, ABreakCutsTheStretchBetweenTheVisibleEventsAroundTheDate) {
  BreakChart chart;
  Lay(chart, 20);
  tagBIGDATETIME start, end;
  EXPECT_FALSE(chart.FindBreakSpan(Day(chart.Axis(), 8), start, end)) << "no visible events";
  // Without visible events there is no stretch to cut, so the insertion is refused and the axis
  // keeps no break.
  EXPECT_FALSE(chart.InsertBreak(Day(chart.Axis(), 8), false));
  EXPECT_EQ(chart.Axis().GetBreaks().Length(), 0);

  // Tic 8 lies between the events at 3 and 15, so those two bound the span. The events at 2 and 16
  // are there to show that the nearest ones on each side are taken.
  for (const double tic : {2, 3, 15, 16}) chart.m_Dates.Insert(Day(chart.Axis(), tic));
  ASSERT_TRUE(chart.FindBreakSpan(Day(chart.Axis(), 8), start, end));
  EXPECT_EQ(start, Day(chart.Axis(), 3));
  EXPECT_EQ(end, Day(chart.Axis(), 15));

  // A test gives the same answer and changes nothing.
  EXPECT_TRUE(chart.InsertBreak(Day(chart.Axis(), 8), true));
  EXPECT_EQ(chart.Axis().GetBreaks().Length(), 0);
  EXPECT_EQ(chart.Axis().right, 10);
  EXPECT_EQ(chart.SecondAxis().right, 50);

  EXPECT_TRUE(chart.InsertBreak(Day(chart.Axis(), 8), false));
  EXPECT_EQ(chart.Axis().GetBreaks().Length(), 1);
  // Only the direction is checked, since a break takes some room of its own. The second axis, 50
  // inches before, must now end exactly where the main one does.
  EXPECT_LT(chart.Axis().right, 10);
  EXPECT_EQ(chart.SecondAxis().right, chart.Axis().right);
  EXPECT_FALSE(chart.InsertBreak(Day(chart.Axis(), 8), false)) << "the same break again";
  EXPECT_EQ(chart.Axis().GetBreaks().Length(), 1);

  double from = -1, to = -1;
  EXPECT_TRUE(chart.FindExistingBreakSpan(8, from, to));
  // The stored break lies half a tic inside the events on either side: 3 + 0.5 = 3.5 and 15 - 0.5
  // = 14.5. The events themselves thus stay on visible parts of the axis.
  EXPECT_EQ(from, 3.5);
  EXPECT_EQ(to, 14.5);
  // Both values are set to -1 again to show that a failed search does not write its start. Tic 1
  // lies before the break.
  from = to = -1;
  EXPECT_FALSE(chart.FindExistingBreakSpan(1, from, to));
  EXPECT_EQ(from, -1);
}

TEST_F(ChartBreaks, DeletingABreakGivesItsTimeBackAndATestChangesNothing) {
  BreakChart chart;
  Lay(chart, 20);
  const tagBIGDATETIME from = Day(chart.Axis(), 3), to = Day(chart.Axis(), 15);
  // The break goes straight onto the main axis, not through the chart, so the second axis stays at
  // 50 until DeleteBreak brings it into step.
  chart.Axis().AddBreak(&from, &to);
  const double shortened = chart.Axis().right;

  EXPECT_FALSE(chart.DeleteBreak(1, false)) << "outside every break";
  EXPECT_FALSE(chart.DeleteBreak(1, true));
  EXPECT_TRUE(chart.DeleteBreak(8, true));
  EXPECT_EQ(chart.Axis().GetBreaks().Length(), 1);
  EXPECT_EQ(chart.Axis().right, shortened);
  EXPECT_EQ(chart.SecondAxis().right, 50);

  EXPECT_TRUE(chart.DeleteBreak(8, false));
  EXPECT_EQ(chart.Axis().GetBreaks().Length(), 0);
  // The width is worked out again from the restored time, so 10 inches is met within rounding, not
  // exactly.
  EXPECT_NEAR(chart.Axis().right, 10, 1e-9);
  EXPECT_EQ(chart.SecondAxis().right, chart.Axis().right);
}

TEST_F(ChartBreaks, ADeletionPastTheLengthLimitEndsTheAxisThereAndRescalesIt) {
  struct Case {
    const char* what;
    KcxTypes::KCX_REPORT_TYPES type;
    double stretchTo;  // the shortened axis's right before the deletion; 0 leaves it
    bool rescaled;
  } cases[] = {
      {"a small break well inside the limit", KcxTypes::KCX_TIMELINE, 0, false},
      {"a time line past the limit", KcxTypes::KCX_TIMELINE, 150, true},
      {"a flag chart past the limit", KcxTypes::KCX_FLAGCHART, 150, true},
  };
  for (const Case& c : cases) {
    BreakChart chart(c.type);
    // The bounds the scale is chosen within next time: months to years.
    chart.Axis().ApproximateDateScale(&kStart, &kBreaksEnd, DTU_MONTH, DTU_YEAR);
    // Lay comes after ApproximateDateScale because it puts the units back to days. The month and
    // year bounds set there stay in force for the next rescaling. The axis is now 365 / 2 = 182.5
    // inches wide.
    Lay(chart, 365);
    const tagBIGDATETIME from = Day(chart.Axis(), 10), to = Day(chart.Axis(), 300);
    chart.Axis().AddBreak(&from, &to);
    // The break from day 10 to day 300 hides about 290 days, or some 145 inches. Given back to an
    // axis already stretched to 150 inches, they carry it past the limit of 240, while the
    // unstretched axis only returns to 182.5.
    if (c.stretchTo > 0) chart.Axis().right = c.stretchTo;

    ASSERT_TRUE(chart.DeleteBreak(100, false)) << c.what;

    const CDeviceAxis& axis = chart.Axis();
    const CDeviceAxis& second = chart.SecondAxis();
    if (c.rescaled) {
      EXPECT_EQ(axis.right, 240) << c.what;
      // The scale is chosen anew within the bounds set before Lay, so days are no longer possible.
      EXPECT_TRUE(axis.GetUnitType() == DTU_MONTH || axis.GetUnitType() == DTU_YEAR) << c.what;
    } else {
      EXPECT_NEAR(axis.right, 182.5, 1e-9) << c.what;
      EXPECT_EQ(axis.GetUnitType(), DTU_DAY) << c.what;
      EXPECT_EQ(axis.GetNumTics(), 365) << c.what;
    }
    EXPECT_EQ(second.right, axis.right) << c.what;
    // After a rescaling a time line's second axis takes over the main axis's units, tics and end.
    // A flag chart's second axis follows in width only and keeps its single year tic.
    if (c.rescaled && c.type == KcxTypes::KCX_TIMELINE) {
      EXPECT_EQ(second.GetUnitType(), axis.GetUnitType()) << c.what;
      EXPECT_EQ(second.GetUnits()->GetUnitsPerTicSpan(), axis.GetUnits()->GetUnitsPerTicSpan()) << c.what;
      EXPECT_EQ(second.GetMinorTicCount(), axis.GetMinorTicCount()) << c.what;
      EXPECT_EQ(second.GetNumTics(), axis.GetNumTics()) << c.what;
      ASSERT_NE(second.GetTrueEndUnit(), nullptr);
      EXPECT_EQ(*second.GetTrueEndUnit(), kBreaksEnd) << c.what;
    } else {
      EXPECT_EQ(second.GetUnitType(), DTU_YEAR) << c.what << ": the second axis keeps its units";
      EXPECT_EQ(second.GetNumTics(), 1) << c.what;
    }
    }
}

// As the charts use it: spans taken, the break inserted between the events, the objects redistributed.
TEST_F(ChartBreaks, AnAnnotationKeepsItsDateAcrossABreakInsertedBetweenTheEvents) {
  ChartOverEvents fixture;
  SampleChart& chart = fixture.chart;
  for (const wchar_t* date : {L"1/2/2021", L"1/3/2021", L"1/15/2021", L"1/16/2021"}) fixture.Add(L"Hearing", date);
  fixture.ShowAll();
  // The scale is laid by hand after ShowAll, so the positions are known: the axis starts at 1 inch
  // and has half an inch a day. The note's centre at 10 inches is then tic (10 - 1) / 0.5 = 18.
  chart.Axis().SetUnits(DTU_DAY, DTU_NONE, &kStart, &kBreaksEnd, 1, 0);
  chart.Axis().SetNumTics(20);
  chart.Axis() = CTRect<double>(1, 0, 11, 1);
  for (CGAnnotation* frame : {&chart.GetTitle(), &chart.GetFooter()}) frame->Show(false);
  chart.Legend().Show(false);
  CGAnnotation note;
  note = CTRect<double>(9.5, 2, 10.5, 2.5);  // over day 18
  chart.Annotations().Insert(note);
  // The date under the note's centre is taken before the break, because afterwards the same x
  // stands for another date.
  const tagBIGDATETIME noted = chart.Axis().GetDateFromXPos(10);

  ARRAY<CChartObject*> objects;
  chart.GetChartObjects(objects);
  ARRAY<ObjectTimeSpan> spans;
  // The spans must be taken while the axis is still unbroken. RedistributeChartObjects later gets
  // them with the same object array, so neither may change in between.
  chart.CalcObjectTimeSpans(objects, spans);
  tagBIGDATETIME at;
  chart.Axis().GetUnits()->TicToUnit(8, &at);
  ASSERT_TRUE(chart.InsertBreak(at, false));
  ASSERT_TRUE(chart.RedistributeChartObjects(spans, objects));

  const CGAnnotation& moved = chart.Annotations()[0];
  EXPECT_LT(moved.left, 9);
  // The centre follows the date, while the width stays 1 inch: the note is moved with the
  // shortened axis, not scaled with it.
  EXPECT_NEAR(moved.left + moved.Width() / 2, chart.Axis().GetXPosFromUnit(&noted), 1e-9);
  EXPECT_NEAR(moved.Width(), 1, 1e-9);
}

}  // namespace
