// Breaks on an axis: whole ranges, positions across the gaps and back, merging, removal and the length.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "core/axis/device_axis.h"
#include "core/styles/pen_style.h"
#include "tests/core/axis/axis_samples.h"

namespace {

using axis_samples::At;

// A day axis from 1 January 2021: tic t is t days (and its fraction of a day) after midnight.
class Breaks : public testing_support::StartedLibrary {
 protected:
  void SetUp() override {
    StartedLibrary::SetUp();
    const tagBIGDATETIME start = At(2021, 1, 1, 0, 0, 0, 0);
    m_Axis.SetUnits(DTU_DAY, DTU_NONE, &start, nullptr, 1, 0);
    m_Axis.SetNumTics(20);
    m_Axis = CTRect<double>(1, 0, 11, 1);
  }
  // Pooled values go back while the pools are still there.
  void TearDown() override {
    m_Axis.Clear();
    StartedLibrary::TearDown();
  }
  tagBIGDATETIME Day(double tic) const {
    tagBIGDATETIME date;
    EXPECT_TRUE(m_Axis.GetUnits()->TicToUnit(tic, &date));
    return date;
  }
  CBreak& Add(double s, double e) {
    const tagBIGDATETIME from = Day(s), to = Day(e);
    return m_Axis.AddBreak(&from, &to);
  }
  int ValidBreaks() const {
    int count = 0;
    for (int32_t i = 0; i < m_Axis.GetBreaks().Length(); ++i) {
      double ws, we;
      m_Axis.GetBreaks()[i].GetRangeAsWhole(ws, we);
      count += CBreak::IsValidBreakSpan(ws, we, m_Axis.GetNumTics()) ? 1 : 0;
    }
    return count;
  }
  CDeviceAxis m_Axis;
};

TEST(BreakRanges, WholeRangesLieBetweenHalfTicPointsInsideTheRawOnes) {
  struct Case {
    double s, e, ws, we;
    bool valid;  // on an axis of 20 tics
  };
  const Case cases[] = {
      {2.3, 7.7, 2.5, 7.5, true}, {2.0, 7.0, 2.5, 6.5, true},    {2.5, 7.5, 3.5, 6.5, true},
      {0.2, 0.9, 0.5, 0.5, false}, {0, 20, 0.5, 19.5, true},
  };
  const tagBIGDATETIME start = At(2021, 1, 1, 0, 0, 0, 0);
  std::unique_ptr<CBaseAxisTic> unit(CBaseAxisTic::GetRegisteredCopy(DTU_DAY));
  if (!unit) {
    CDeviceAxis registering;
    unit.reset(CBaseAxisTic::GetRegisteredCopy(DTU_DAY));
  }
  const void* from = &start;
  unit->Setup(from, 1);
  for (const Case& c : cases) {
    CBreak gap;
    gap.SetUnit(unit.get());
    gap.SetRange(c.s, c.e);
    double s, e, ws, we;
    gap.GetRange(s, e);
    EXPECT_NEAR(s, c.s, 1e-9);
    EXPECT_NEAR(e, c.e, 1e-9);
    gap.GetRangeAsWhole(ws, we);
    EXPECT_EQ(ws, c.ws) << c.s << " " << c.e;
    EXPECT_EQ(we, c.we) << c.s << " " << c.e;
    EXPECT_EQ(CBreak::IsValidBreakSpan(ws, we, 20), c.valid) << c.s << " " << c.e;
  }
  EXPECT_FALSE(CBreak::IsValidBreakSpan(0.5, 19.75, 20));  // ends past the last half-tic point
  CBreak unitless;
  double s = 1, e = 1;
  unitless.GetRange(s, e);
  EXPECT_EQ(s, 0);
  EXPECT_EQ(e, 0);
}

TEST_F(Breaks, ABreakTakesItsGapAndPositionsMapBackAcrossIt) {
  EXPECT_DOUBLE_EQ(m_Axis.GetTicSpanWidth(), 0.5);
  EXPECT_DOUBLE_EQ(m_Axis.GetXPosFromTic(4), 3.0);

  Add(4.3, 9.7);  // whole range (4.5, 9.5)
  EXPECT_NEAR(m_Axis.right, 11 - 5 * 0.5 + 0.2, 1e-12);
  EXPECT_DOUBLE_EQ(m_Axis.GetNumVisibleTics(), 15);
  EXPECT_DOUBLE_EQ(m_Axis.GetTicSpanWidth(), 0.5);
  struct Point {
    double tic, x;
  };
  for (const Point& p : {Point{4, 3.0}, Point{4.5, 3.25}, Point{7, 3.35}, Point{9.5, 3.45}, Point{12, 4.7}}) {
    EXPECT_NEAR(m_Axis.GetXPosFromTic(p.tic), p.x, 1e-12) << p.tic;
    EXPECT_NEAR(std::as_const(m_Axis).GetTicFromXPos(p.x), p.tic, 1e-9) << p.x;
    EXPECT_NEAR(m_Axis.GetTicFromXPos(p.x), p.tic, 1e-9) << p.x;
  }
  EXPECT_EQ(m_Axis.GetBreakFromTic(7), 0);
  EXPECT_EQ(m_Axis.GetBreakFromTic(10), -1);
  EXPECT_EQ(m_Axis.GetBreakFromDate(Day(5)), 0);
  EXPECT_EQ(m_Axis.GetDateFromXPos(4.7), Day(12));
  EXPECT_EQ(m_Axis.GetNumBreaks(CDeviceAxis::kAllBreaks), 1);
  EXPECT_DOUBLE_EQ(m_Axis.GetNumBreaks(7), 0.5);
  EXPECT_DOUBLE_EQ(m_Axis.GetNumBreakTics(7), 2.5);

  // The tic and label loops walk past it once.
  int index = -1;
  double ws = -1, we = -1;
  std::vector<int> found;
  for (int tic = 0; tic <= 20; ++tic) found.push_back(m_Axis.GetBreak_Loop(tic, index, ws, we));
  for (int tic = 0; tic <= 20; ++tic) EXPECT_EQ(found[static_cast<size_t>(tic)], tic >= 5 && tic <= 9 ? 0 : -1) << tic;

  // Tics installed afresh leave out the whole range of each break valid for them.
  m_Axis.SetNumTics(10.5);
  EXPECT_EQ(m_Axis.GetTicTypes().size(), 11u);
  EXPECT_DOUBLE_EQ(m_Axis.GetNumVisibleTics(), 5.5);
  m_Axis.SetNumTics(20);

  m_Axis.RemoveBreak(0);
  EXPECT_NEAR(m_Axis.right, 11, 1e-12);
  EXPECT_EQ(m_Axis.GetNumVisibleTics(), 20);
  m_Axis.RemoveBreak(0);  // nothing there any more
  EXPECT_NEAR(m_Axis.right, 11, 1e-12);
}

TEST_F(Breaks, AVerticalAxisMapsAlongYAndShortensAtItsBottom) {
  m_Axis.SetOrientation(1);
  m_Axis = CTRect<double>(0, 1, 1, 11);
  Add(4.3, 9.7);
  EXPECT_NEAR(m_Axis.bottom, 8.7, 1e-12);
  EXPECT_EQ(m_Axis.right, 1);
  EXPECT_DOUBLE_EQ(m_Axis.GetTicSpanWidth(), 0.5);  // the span along the axis
  for (double tic : {4.0, 4.5, 7.0, 9.5, 12.0}) {
    const double y = m_Axis.GetYPosFromTic(tic);
    EXPECT_NEAR(m_Axis.GetTicFromYPos(y), tic, 1e-9) << tic;
    EXPECT_NEAR(m_Axis.GetNumBreaksFromYPos(y), m_Axis.UnCachedGetNumBreaksFromYPos(y), 1e-12) << tic;
    EXPECT_NEAR(m_Axis.GetNumBreakTicsFromYPos(y), m_Axis.UnCachedGetNumBreakTicsFromYPos(y), 1e-12) << tic;
  }
  EXPECT_NEAR(m_Axis.GetYPosFromTic(7), 3.35, 1e-12);
  EXPECT_NEAR(m_Axis.GetYPosFromTic(12), 4.7, 1e-12);
  EXPECT_EQ(m_Axis.GetDateFromYPos(4.7), Day(12));
}

TEST_F(Breaks, TicWidthsComeFromThePenOfTheTicsKind) {
  const CPenStyle pen(0, 0.03);
  m_Axis.GetMajorTic().SetPenStyle(&pen);
  EXPECT_DOUBLE_EQ(m_Axis.GetTicWidth(3.5), 0.03);  // tics are of no kind yet: the major marks' pen
  EXPECT_EQ(m_Axis.GetTicWidth(20), 0);             // past the last tic
  EXPECT_EQ(m_Axis.GetTicWidth(-1), 0);
  m_Axis.GetMajorTic().SetPenStyle(nullptr);
  EXPECT_EQ(m_Axis.GetTicWidth(3.5), 0);
}

TEST_F(Breaks, BreaksThatMeetOrLieInsideOneAnotherBecomeOne) {
  Add(2.2, 4.8);
  Add(7.1, 9.9);
  EXPECT_EQ(m_Axis.GetBreaks().Length(), 2);
  Add(3, 8.5);  // meets both: one break covers all three
  ASSERT_EQ(m_Axis.GetBreaks().Length(), 1);
  double ws, we;
  m_Axis.GetBreaks()[0].GetRangeAsWhole(ws, we);
  EXPECT_EQ(ws, 2.5);
  EXPECT_EQ(we, 9.5);
  EXPECT_NEAR(m_Axis.GetNumVisibleTics(), 13, 1e-9);
  EXPECT_NEAR(m_Axis.right, 11 - 7 * 0.5 + 0.2, 1e-9);

  // Lies inside: the break takes it in and stays as it was, so no stretch of time is hidden twice.
  Add(5.2, 6.8);
  ASSERT_EQ(m_Axis.GetBreaks().Length(), 1);
  m_Axis.GetBreaks()[0].GetRangeAsWhole(ws, we);
  EXPECT_EQ(ws, 2.5);
  EXPECT_EQ(we, 9.5);
  EXPECT_NEAR(m_Axis.GetNumVisibleTics(), 13, 1e-9);

  // Uncovering the middle of the big break keeps its two ends hidden.
  const tagBIGDATETIME from = Day(4), to = Day(7);
  m_Axis.RemoveBreaks(&from, &to);
  ASSERT_EQ(m_Axis.GetBreaks().Length(), 2);
  m_Axis.GetBreaks()[0].GetRangeAsWhole(ws, we);
  EXPECT_EQ(ws, 2.5);
  EXPECT_EQ(we, 3.5);
  m_Axis.GetBreaks()[1].GetRangeAsWhole(ws, we);
  EXPECT_EQ(ws, 7.5);
  EXPECT_EQ(we, 9.5);
  EXPECT_NEAR(m_Axis.GetNumVisibleTics(), 17, 1e-9);
}

// A second break inside one that hides all but two tics would hide more tics than the axis has, and
// leave it no tic span to place anything by.
TEST_F(Breaks, ABreakInsideTheWidestBreakLeavesTheAxisItsVisibleTics) {
  Add(0.6, 19.9);  // whole range (1.5, 19.5)
  EXPECT_NEAR(m_Axis.GetNumVisibleTics(), 2, 1e-9);
  Add(5, 10);
  ASSERT_EQ(m_Axis.GetBreaks().Length(), 1);
  EXPECT_NEAR(m_Axis.GetNumVisibleTics(), 2, 1e-9);
  EXPECT_NEAR(m_Axis.GetTicSpanWidth(), 0.5, 1e-9);
  m_Axis.RemoveBreak(0);
  EXPECT_NEAR(m_Axis.right, 11, 1e-9);
  EXPECT_NEAR(m_Axis.GetNumVisibleTics(), 20, 1e-9);
}

TEST_F(Breaks, AMetBreakGrowsFromItsEndsHeldAtTheFirstHalfTicOrTakesTheSpan) {
  struct Case {
    const char* what;
    double existingStart, existingEnd, s, e;
    double ws, we;  // the one break's whole range afterwards
  };
  const Case cases[] = {
      {"grows to take in the span", 4.2, 6.8, 6.1, 9.9, 4.5, 9.5},
      // its start below the first half-tic point counts from there, so the whole start moves up a tic
      {"its start is held at the first half-tic point", 0.1, 2.9, 1.9, 5, 1.5, 4.5},
      {"one hiding nothing takes the span's range", 0.2, 0.9, 0.1, 3.9, 0.5, 3.5},
      {"a span whose whole range meets none makes a break of its own", 12, 12.4, 14, 17, 14.5, 16.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    while (m_Axis.GetBreaks().Length() > 0) m_Axis.RemoveBreak(0);
    Add(c.existingStart, c.existingEnd);
    Add(c.s, c.e);
    ASSERT_GE(m_Axis.GetBreaks().Length(), 1);
    double ws, we;
    m_Axis.GetBreaks()[m_Axis.GetBreaks().Length() - 1].GetRangeAsWhole(ws, we);
    EXPECT_NEAR(ws, c.ws, 1e-9);
    EXPECT_NEAR(we, c.we, 1e-9);
    EXPECT_NEAR(m_Axis.right - m_Axis.left, 0.5 * m_Axis.GetNumVisibleTics() + 0.2 * ValidBreaks(), 1e-9);
  }
}

TEST_F(Breaks, TheLengthFollowsTheBreaksAndTheCachedFormsAgreeWithTheWorkedOut) {
  std::mt19937_64 random(42);
  std::uniform_real_distribution<double> tic(0, 20), x(1, 11);
  for (int step = 0; step < 300; ++step) {
    if (m_Axis.GetBreaks().Length() > 0 && random() % 3 == 0) {
      m_Axis.RemoveBreak(static_cast<int>(random() % static_cast<uint64_t>(m_Axis.GetBreaks().Length())));
    } else {
      const double a = tic(random), b = tic(random);
      Add(std::min(a, b), std::max(a, b));
    }
    const double length = m_Axis.right - m_Axis.left;
    ASSERT_NEAR(length, m_Axis.GetTicSpanWidth() * m_Axis.GetNumVisibleTics() + 0.2 * ValidBreaks(), 1e-9) << step;
    ASSERT_NEAR(m_Axis.GetTicSpanWidth(), 0.5, 1e-9) << step;
    for (int probe = 0; probe < 5; ++probe) {
      const double at = m_Axis.left + (m_Axis.right - m_Axis.left) * (x(random) - 1) / 10;
      ASSERT_NEAR(std::as_const(m_Axis).GetTicFromXPos(at), m_Axis.GetTicFromXPos(at), 1e-9) << step;
      ASSERT_NEAR(m_Axis.GetNumBreaksFromXPos(at), m_Axis.UnCachedGetNumBreaksFromXPos(at), 1e-9) << step;
      ASSERT_NEAR(m_Axis.GetNumBreakTicsFromXPos(at), m_Axis.UnCachedGetNumBreakTicsFromXPos(at), 1e-9) << step;
      ASSERT_NEAR(m_Axis.GetXPosFromTic(m_Axis.GetTicFromXPos(at)), at, 1e-9) << step;
    }
  }
  while (m_Axis.GetBreaks().Length() > 0) m_Axis.RemoveBreak(0);
  EXPECT_NEAR(m_Axis.right, 11, 1e-9);
  EXPECT_NEAR(m_Axis.GetNumVisibleTics(), 20, 1e-9);
}

TEST_F(Breaks, AGapBetweenEventsMakesABreakOnlyWhenItHidesAWholeTic) {
  ARRAY<tagBIGDATETIME> dates;
  for (double t : {12.0, 2.0, 8.0, 3.0}) dates.Insert(Day(t));
  tagBIGDATETIME before, after;
  EXPECT_TRUE(m_Axis.FindBreakSpan(dates, Day(5), before, after));
  EXPECT_EQ(before, Day(3));
  EXPECT_EQ(after, Day(8));
  EXPECT_FALSE(m_Axis.FindBreakSpan(dates, Day(8), before, after));   // an event's own date
  EXPECT_FALSE(m_Axis.FindBreakSpan(dates, Day(2.5), before, after)); // one tic apart: nothing whole inside
  EXPECT_FALSE(m_Axis.FindBreakSpan(dates, Day(1), before, after));   // nothing before it
  Add(3, 8);
  EXPECT_FALSE(m_Axis.FindBreakSpan(dates, Day(5), before, after));   // that break is there already
}

}  // namespace
