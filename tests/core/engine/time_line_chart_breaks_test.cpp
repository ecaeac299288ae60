// The time-line chart's axis changes: a test answers and changes nothing, journals nothing; a break
// inserted, deleted or an expansion is one undoable step after which the objects keep their dates.
#include <gtest/gtest.h>

#include <optional>

#include "tests/core/axis/axis_samples.h"
#include "tests/core/engine/time_line_sample.h"
#include "tests/support/started_journal.h"

namespace {

using axis_samples::At;

// Exercises breaking and stretching the time axis of a chart rebuilt for each test. Each test
// reads the effect from the call's answer, the journal position and the rectangles of the axes and
// the annotation. A call with true as its last argument must leave all of these alone, while a
// real change must move the journal position forward. The annotation stands over a known tic, so
// its distance from the axis's left edge shows whether it followed its date.
const tagBIGDATETIME kChartBreaksStart = At(2021, 1, 1, 0, 0, 0, 0);

// Events on the days 2, 3, 15 and 16 of a day axis half an inch a day; an annotation over day 16.
class TimeLineBreaks : public testing_support::StartedJournalTest {
 protected:
  void SetUp() override {
    StartedJournalTest::SetUp();
    m_Data.emplace();
    // Each event starts and ends on one day. Counted from 1 January as tic 0 they stand at tics 2,
    // 3, 15 and 16, so tic 8 falls in a wide empty stretch and tic 1 before the first event.
    for (const wchar_t* day : {L"1/3/2021", L"1/4/2021", L"1/16/2021", L"1/17/2021"}) m_Data->Add(day, day);
    m_Data->ShowAll();
    CDeviceAxis& top = Chart().TopAxis();
    top.SetUnits(DTU_DAY, DTU_NONE, &kChartBreaksStart, nullptr, 1, 0);
    top.SetNumTics(20);
    top = CTRect<double>(0.125, 0.125, 10.125, 0.5);
    CDeviceAxis& bottom = Chart().BottomAxis();
    bottom.SetUnits(DTU_DAY, DTU_NONE, &kChartBreaksStart, nullptr, 1, 0);
    bottom.SetNumTics(20);
    bottom = CTRect<double>(0.125, 3, 10.125, 3.4);
    CGAnnotation note(true, KcxTypes::KCX_CGAnnotation);
    // The position comes from the top axis, so its units, tic count and rectangle must be set
    // first. Ten inches over 20 tics give half an inch a day, which puts tic 16 at 0.125 + 8 =
    // 8.125.
    note = CTRect<double>(Chart().TopAxis().GetXPosFromTic(16), 1, Chart().TopAxis().GetXPosFromTic(16) + 0.5, 1.5);
    Chart().Annotations().Insert(note);
    Chart().ChartRect() = CTRect<double>(0, 0, 10.25, 3.525);
  }
  // The chart goes while the library still runs.
  void TearDown() override {
    m_Data.reset();
    StartedJournalTest::TearDown();
  }

  testing_support::TimeLineChart& Chart() { return m_Data->chart; }
  tagBIGDATETIME Day(double tic) const { return kChartBreaksStart.AddUnits(DTU_DAY, static_cast<int64_t>(tic)); }
  // How far the annotation lies from the top axis's start.
  double NoteFromAxis() { return Chart().Annotations()[0].left - Chart().TopAxis().left; }

  std::optional<testing_support::TimeLineOverEvents> m_Data;
};

TEST_F(TimeLineBreaks, ATestAnswersWithoutJournalingOrMovingAnything) {
  const int64_t start = Position();
  const CTRect<double> note = Chart().Annotations()[0];
  EXPECT_TRUE(Chart().InsertBreak(Day(8), true));
  EXPECT_FALSE(Chart().InsertBreak(Day(1), true)) << "no gap between the events there";
  EXPECT_EQ(Position(), start) << "no undo record";
  EXPECT_EQ(Chart().TopAxis().GetBreaks().Length(), 0);
  EXPECT_EQ(Chart().TopAxis().right, 10.125);
  EXPECT_EQ(static_cast<CTRect<double>>(Chart().Annotations()[0]).left, note.left);

  // The break goes straight onto the axis, not through the chart, so the journal position can
  // still be compared with the one taken at the top of the test.
  const tagBIGDATETIME from = Day(3), to = Day(15);
  Chart().TopAxis().AddBreak(&from, &to);
  const double shortened = Chart().TopAxis().right;
  EXPECT_TRUE(Chart().DeleteBreak(8, true));
  EXPECT_EQ(Position(), start);
  EXPECT_EQ(Chart().TopAxis().GetBreaks().Length(), 1);
  EXPECT_EQ(Chart().TopAxis().right, shortened);
}

TEST_F(TimeLineBreaks, AnInsertedAndADeletedBreakAreJournaledAndTheObjectsFollowTheirDates) {
  const double before = NoteFromAxis();
  int64_t start = Position();
  ASSERT_TRUE(Chart().InsertBreak(Day(8), false));
  EXPECT_GT(Position(), start) << "the records before and after";
  ASSERT_EQ(Chart().TopAxis().GetBreaks().Length(), 1);
  // The annotation starts 8 inches from the axis's left edge. The empty days between tics 3 and 15
  // take up 6 inches, so a break that removes most of them moves it by more than 4.
  EXPECT_LT(NoteFromAxis(), before - 4) << "the annotation moved left with its date";
  EXPECT_NEAR(NoteFromAxis(), Chart().TopAxis().GetXPosFromTic(16) - Chart().TopAxis().left, 0.02);
  EXPECT_EQ(Chart().BottomAxis().right, Chart().TopAxis().right);
  EXPECT_FALSE(Chart().Annotations()[0].IsDirty()) << "the marks are cleared";
  EXPECT_FALSE(Chart().TopAxis().IsDirty());

  start = Position();
  EXPECT_FALSE(Chart().DeleteBreak(1, false)) << "no break there";
  ASSERT_TRUE(Chart().DeleteBreak(8, false));
  EXPECT_GT(Position(), start);
  EXPECT_EQ(Chart().TopAxis().GetBreaks().Length(), 0);
  EXPECT_NEAR(NoteFromAxis(), before, 0.02) << "back at its date";
}

TEST_F(TimeLineBreaks, ExpandingWidensBothAxesAsOneUndoableStep) {
  const double width = Chart().TopAxis().right - Chart().TopAxis().left;
  const int64_t start = Position();
  Chart().Expand(2);
  EXPECT_GT(Position(), start);
  // The argument is added in inches: the axis grows from 10 to 12.
  EXPECT_DOUBLE_EQ(Chart().TopAxis().right - Chart().TopAxis().left, width + 2);
  EXPECT_DOUBLE_EQ(Chart().BottomAxis().right - Chart().BottomAxis().left, width + 2);
  EXPECT_NE(Chart().TopAxis().GetUnits(), nullptr) << "a scale chosen again";
}

}  // namespace
