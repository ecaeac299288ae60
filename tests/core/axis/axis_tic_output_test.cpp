// The tic output of an axis: which major and minor marks it lists around breaks and a fractional end,
// where the end marks sit, and when the list follows a moved axis.
#include <gtest/gtest.h>

#include <vector>

#include "core/axis/device_axis.h"
#include "tests/core/axis/axis_samples.h"

namespace {

using axis_samples::At;

// A day axis from 1 January 2021 ten inches long: tic t is t days after midnight.
class TicOutput : public testing_support::StartedLibrary {
 protected:
  void TearDown() override {
    m_Axis.Clear();
    StartedLibrary::TearDown();
  }
  void Build(double tics, int minorCount, bool minorVisible) {
    axis_samples::Dress(m_Axis);
    const tagBIGDATETIME start = At(2021, 1, 1, 0, 0, 0, 0);
    m_Axis.SetUnits(DTU_DAY, DTU_NONE, &start, nullptr, 1, minorCount);
    m_Axis.SetNumTics(tics);
    m_Axis = CTRect<double>(1, 0, 11, 1);
    m_Axis.GetMinorTic().SetVisibility(minorVisible);
  }
  void Hide(int fromDay, int toDay) {
    const tagBIGDATETIME start = At(2021, 1, 1, 0, 0, 0, 0);
    const tagBIGDATETIME from = start.AddUnits(DTU_DAY, fromDay), to = start.AddUnits(DTU_DAY, toDay);
    m_Axis.AddBreak(&from, &to);
  }
  std::vector<double> Tics() {
    EXPECT_TRUE(m_Axis.RebuildTicAndLabelInformation(nullptr));
    std::vector<double> tics;
    const ARRAY<CTicOutputInfo>& list = m_Axis.GetTicInfo();
    for (int32_t i = 0; i < list.Length(); ++i) {
      tics.push_back(list[i].tic);
      EXPECT_EQ(list[i].minor, list[i].tic != static_cast<int>(list[i].tic)) << list[i].tic;
    }
    return tics;
  }
  CDeviceAxis m_Axis;
};

void ExpectTics(const std::vector<double>& actual, const std::vector<double>& expected, const char* what) {
  ASSERT_EQ(actual.size(), expected.size()) << what;
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-12) << what << " entry " << i;
}

TEST_F(TicOutput, ListsEachShownTicWithItsMinorTicsAroundBreaksAndAFractionalEnd) {
  struct Case {
    const char* what;
    double tics;
    int minorCount;
    bool minorVisible;
    int breakFrom, breakTo;  // days; equal for none
    std::vector<double> expected;
  };
  const Case cases[] = {
      {"minor marks hidden: one entry a tic", 4, 4, false, 0, 0, {0, 1, 2, 3, 4}},
      {"four minor marks between shown tics", 2, 4, true, 0, 0, {0, 0.2, 0.4, 0.6, 0.8, 1, 1.2, 1.4, 1.6, 1.8, 2}},
      // Days 1 to 4 hide tics 2 and 3 (whole range 1.5 to 3.5): three entries before the gap, two after.
      {"a break", 5, 4, true, 1, 4, {0, 0.2, 0.4, 0.6, 0.8, 1, 1.2, 1.4, 3.6, 3.8, 4, 4.2, 4.4, 4.6, 4.8, 5}},
      {"a fractional end", 10.5, 5, true, 0, 0, {}},
  };
  for (const Case& c : cases) {
    m_Axis.Clear();
    Build(c.tics, c.minorCount, c.minorVisible);
    if (c.breakFrom != c.breakTo) Hide(c.breakFrom, c.breakTo);
    const std::vector<double> tics = Tics();
    if (c.tics == 10.5) {
      // The last tic's minor marks stop at the end: 10, 10 + 1/6, ..., 10 + 3/6.
      ASSERT_EQ(tics.size(), 10u * 6 + 4) << c.what;
      ExpectTics({tics.end() - 4, tics.end()}, {10, 10 + 1 / 6.0, 10 + 2 / 6.0, 10 + 3 / 6.0}, c.what);
    } else {
      ExpectTics(tics, c.expected, c.what);
    }
  }
}

TEST_F(TicOutput, EndMarksSitHalfAPenInsideTheAxisAndTheListFollowsAMove) {
  Build(4, 4, true);
  ASSERT_TRUE(m_Axis.RebuildTicAndLabelInformation(nullptr));
  const double pen = m_Axis.GetMajorTic().GetPenStyle()->m_dWidth;
  const ARRAY<CTicOutputInfo>* list = &m_Axis.GetTicInfo();
  ASSERT_GT(list->Length(), 2);
  EXPECT_DOUBLE_EQ((*list)[0].x, 1 + pen / 2);
  EXPECT_DOUBLE_EQ((*list)[list->Length() - 1].x, 11 - pen / 2);
  EXPECT_DOUBLE_EQ((*list)[1].x, m_Axis.GetXPosFromTic(0.2));  // minor marks stay on their tic

  // Moving the axis changes no rebuild flag, yet the marks go with it.
  m_Axis.Offset(2, 0.5);
  ASSERT_TRUE(m_Axis.RebuildTicAndLabelInformation(nullptr));
  EXPECT_DOUBLE_EQ((*list)[0].x, 3 + pen / 2);
  EXPECT_DOUBLE_EQ((*list)[list->Length() - 1].x, 13 - pen / 2);
}

TEST_F(TicOutput, AVerticalAxisPlacesItsMarksDownTheAxis) {
  Build(4, 0, false);
  m_Axis.SetOrientation(1);
  m_Axis = CTRect<double>(0, 2, 1, 6);
  ASSERT_TRUE(m_Axis.RebuildTicAndLabelInformation(nullptr));
  const ARRAY<CTicOutputInfo>& list = m_Axis.GetTicInfo();
  ASSERT_EQ(list.Length(), 5);
  const double pen = m_Axis.GetMajorTic().GetPenStyle()->m_dWidth;
  for (int32_t i = 0; i < list.Length(); ++i) EXPECT_DOUBLE_EQ(list[i].y, 2 + i + 2 * pen) << i;
}

}  // namespace
