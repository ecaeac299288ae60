// The scale choice: candidate lists by level bounds, the choice itself, tic bounds and tic types.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "core/axis/device_axis.h"
#include "core/axis/scale_candidates.h"
#include "core/foundations/date_settings.h"
#include "tests/core/axis/axis_samples.h"
#include "tests/support/started_library.h"

namespace {

using axis_samples::At;

// Reduces a candidate list to its sequence of units: six second steps followed by six minute steps
// become {DTU_SECOND, DTU_MINUTE}. Only the last unit kept is compared, so a unit that came back
// later in the list would show up twice and fail the order check.
std::vector<DATETIME_UNIT_TYPES> UnitsOf(const std::vector<CScaleCandidate>& list) {
  std::vector<DATETIME_UNIT_TYPES> units;
  for (const CScaleCandidate& c : list) {
    if (units.empty() || units.back() != c.unit) units.push_back(c.unit);
  }
  return units;
}

TEST(ScaleCandidates, LevelBoundsChooseTheGeneratorsFromFinestToCoarsest) {
  struct Case {
    uint32_t finest, coarsest;
    std::vector<DATETIME_UNIT_TYPES> units;
  };
  // Levels run from 1 for years to 8 for seconds, so the finest bound is normally the larger
  // number.
  const Case cases[] = {
      {8, 1, {DTU_SECOND, DTU_MINUTE, DTU_HOUR, DTU_DAY, DTU_MONTH, DTU_YEAR}},
      {5, 5, {DTU_DAY}},
      {5, 3, {DTU_DAY, DTU_MONTH}},   // weeks are never tried
      {1, 5, {DTU_DAY}},              // a finest level below the coarsest: the coarsest alone
      {12, 7, {DTU_SECOND, DTU_MINUTE}},  // above 8 counts as 8
      {4, 4, {DTU_YEAR}},             // weeks alone have no candidates: years stand in
      {2, 2, {DTU_YEAR}},
      {0, 0, {DTU_YEAR}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UnitsOf(ScaleCandidates(c.finest, c.coarsest)), c.units) << c.finest << " " << c.coarsest;
  }
}

TEST(ScaleCandidates, EachUnitKeepsItsStepsAndMinorCounts) {
  const std::vector<CScaleCandidate> all = ScaleCandidates(8, 1);
  // The terms are the candidates per unit in list order: seconds, minutes, hours, days, months,
  // years. The indexes below add up the blocks in front, so all[6 + 6 + 2] is the third hour step.
  // A step added to one unit shifts the indexes of the units after it.
  ASSERT_EQ(all.size(), 6u + 6 + 5 + 3 + 4 + 35);
  const CScaleCandidate& hourOf4 = all[6 + 6 + 2];
  EXPECT_EQ(hourOf4.unit, DTU_HOUR);
  EXPECT_EQ(hourOf4.unitsPerTic, 4);
  EXPECT_EQ(hourOf4.minorTicCount, 3);
  EXPECT_EQ(hourOf4.secondary, DTU_DAY);
  EXPECT_EQ(all.front().secondary, DTU_HOUR);
  // Minor tics cut a span into one part more than their count: 40 years with 3 and 50 years with 4
  // both give a mark every ten years, as 4 hours with 3 give one every hour.
  const CScaleCandidate& year40 = all[6 + 6 + 5 + 3 + 4 + 7];
  EXPECT_EQ(year40.unitsPerTic, 40);
  EXPECT_EQ(year40.minorTicCount, 3);
  EXPECT_EQ(all[6 + 6 + 5 + 3 + 4 + 8].unitsPerTic, 50);
  EXPECT_EQ(all[6 + 6 + 5 + 3 + 4 + 8].minorTicCount, 4);
  // This step is larger than 32 bits can hold, so the units per tic must stay 64 bits wide.
  EXPECT_EQ(all.back().unitsPerTic, 5000000000);
  EXPECT_EQ(all.back().secondary, DTU_NONE);
  // Steps must grow strictly within a unit, because the choice goes from fine to coarse. Where the
  // unit changes the step starts low again, so those pairs are left out.
  for (size_t i = 1; i < all.size(); ++i) {
    if (all[i].unit == all[i - 1].unit) {
      EXPECT_GT(all[i].unitsPerTic, all[i - 1].unitsPerTic) << i;
    }
  }
}

class ScaleChoice : public testing_support::StartedLibrary {
 protected:
  // Runs before each test, so a date format set by an earlier test does not carry over into the
  // labels measured here.
  void SetUp() override {
    StartedLibrary::SetUp();
    ApplyDllDateFormat(L"dd/MM/yyyy");
  }
  // The axis starts at x = 1 and is as long as the width in inches. With only the main zone
  // visible, no other zone takes part in the measuring.
  static CDeviceAxis Horizontal(double width) {
    CDeviceAxis axis;
    axis = CTRect<double>(1, 1, 1 + width, 2);
    axis.SetVisibleZones(CDeviceAxis::ZONE_MAIN);
    return axis;
  }
};

TEST_F(ScaleChoice, TakesTheFinestScaleWhoseSpanHoldsItsLabels) {
  struct Case {
    const char* what;
    tagBIGDATETIME start, end;
    double width;
    uint32_t finest, coarsest;
    DATETIME_UNIT_TYPES resolution;
    DATETIME_UNIT_TYPES unit;
  };
  // The widths decide the unit. Ten years on 10 inches give each year a full inch. 31 days on 20
  // inches give 0.65 inch a day. 48 hours on 12 inches give 0.25 inch an hour, so an hour scale
  // needs at least two hours a tic to pass the half inch checked below. 24 months on 10 inches
  // give 0.42 inch, so there too one month a tic is too narrow.
  const Case cases[] = {
      {"ten years on ten inches", At(2000, 1, 1), At(2010, 1, 1), 10, 8, 1, DTU_SECOND, DTU_YEAR},
      {"a month on twenty inches", At(2020, 3, 1), At(2020, 4, 1), 20, 8, 1, DTU_SECOND, DTU_DAY},
      {"two days on twelve inches", At(2020, 3, 1), At(2020, 3, 3), 12, 8, 1, DTU_SECOND, DTU_HOUR},
      {"a day resolution passes over hours", At(2020, 3, 1), At(2020, 3, 3), 12, 8, 1, DTU_DAY, DTU_DAY},
      {"two years bounded to months", At(2020, 1, 1), At(2022, 1, 1), 10, 3, 3, DTU_SECOND, DTU_MONTH},
  };
  for (const Case& c : cases) {
    CDeviceAxis axis = Horizontal(c.width);
    // The resolution has to be in place before the scale is chosen, since it rules out finer units
    // during the search.
    axis.SetMaxUnitResolution(c.resolution);
    axis.ApproximateDateScale(&c.start, &c.end, c.finest, c.coarsest);
    EXPECT_EQ(axis.GetUnitType(), static_cast<uint32_t>(c.unit)) << c.what;
    EXPECT_GE(axis.GetTicSpanWidth(), 0.5) << c.what;
    EXPECT_FALSE(axis.IsTicTypeDirty()) << c.what;
    EXPECT_TRUE(axis.IsLabelDirty()) << c.what;  // measuring the zones leaves the labels to be built again
    // Tic 0 has a type of its own, hence one entry more than the number of tics.
    EXPECT_EQ(axis.GetTicTypes().size(), static_cast<size_t>(axis.GetNumTics() + 1)) << c.what;
    EXPECT_FALSE(axis.GetMajorLabels().empty()) << c.what;
  }
}

TEST_F(ScaleChoice, AFineScaleIsRejectedWhenItsLabelsNeedMoreThanItsSpan) {
  // 30 days on 20 inches: a day span of 0.67 inch is wide enough for "01" but not wider labels, so the
  // choice must have measured the labels: a narrower axis goes to two or five days per tic.
  CDeviceAxis axis = Horizontal(4);
  const tagBIGDATETIME start = At(2020, 3, 1), end = At(2020, 3, 31);
  // Both bounds are 5, so only day steps compete. Over 4 inches, 30 days give 0.13 inch a tic at
  // one day, 0.27 at two and 0.67 at five.
  axis.ApproximateDateScale(&start, &end, 5, 5);
  EXPECT_EQ(axis.GetUnitType(), static_cast<uint32_t>(DTU_DAY));
  EXPECT_EQ(axis.GetUnits()->GetUnitsPerTicSpan(), 5);
  CLabel first, second;
  ASSERT_TRUE(axis.BuildMajorLabel(0, 0, first) && axis.BuildMajorLabel(1, 0, second));
  EXPECT_EQ(first.text, L"01");
  EXPECT_EQ(second.text, L"06");
}

TEST_F(ScaleChoice, WhenNothingFitsTheLastCandidateTriedStays) {
  CDeviceAxis axis = Horizontal(0.4);  // no span of any candidate reaches half an inch
  const tagBIGDATETIME start = At(2020, 3, 1), end = At(2020, 3, 31);
  axis.ApproximateDateScale(&start, &end, 5, 5);
  EXPECT_EQ(axis.GetUnitType(), static_cast<uint32_t>(DTU_DAY));
  EXPECT_EQ(axis.GetUnits()->GetUnitsPerTicSpan(), 5);
  // The scale left behind is still consistent: 30 days at five a tic make 6 tics, though each is
  // only 0.07 inch wide.
  EXPECT_DOUBLE_EQ(axis.GetNumTics(), 6);
}

TEST_F(ScaleChoice, ARangeTooShortForEveryCandidateKeepsTheNumberOfTics) {
  CDeviceAxis axis = Horizontal(10);
  axis.SetNumTics(7);
  // Start and end are equal, so every step yields zero tics. The unit is still set, but the count
  // of 7 given before the call survives.
  const tagBIGDATETIME start = At(2020, 3, 1), end = At(2020, 3, 1);
  axis.ApproximateDateScale(&start, &end, 5, 5);
  EXPECT_EQ(axis.GetUnits()->GetUnitsPerTicSpan(), 5);
  EXPECT_DOUBLE_EQ(axis.GetNumTics(), 7);
}

TEST_F(ScaleChoice, AVastRangeReturnsPromptlyInBoundedMemory) {
  CDeviceAxis axis = Horizontal(10);
  // Even the largest step, 5000000000 years, cuts this range into about 200000 tics, so no
  // candidate fits on ten inches and an unbounded type list would grow with the range.
  const tagBIGDATETIME start = At(1, 1, 1), end = At(1000000000000000, 1, 1);
  const auto before = std::chrono::steady_clock::now();
  axis.ApproximateDateScale(&start, &end);
  const auto took = std::chrono::steady_clock::now() - before;
  EXPECT_EQ(axis.GetUnitType(), static_cast<uint32_t>(DTU_YEAR));
  EXPECT_LE(axis.GetTicTypes().size(), 4097u);
  EXPECT_LT(took, std::chrono::seconds(20));  // a guard against gigabyte allocations, not a timing
}

TEST_F(ScaleChoice, TicTypesHideTicsInsideBreaksAndMarkTheEndsMajor) {
  CDeviceAxis axis = Horizontal(10);
  const tagBIGDATETIME start = At(2020, 1, 1), end = At(2020, 1, 11);
  axis.SetUnits(DTU_DAY, DTU_MONTH, &start, &end, 1, 5);
  // Types are kept for whole tics only: 0 to 10 make 11 entries, and the half tic at the end adds
  // none.
  axis.SetNumTics(10.5);
  EXPECT_EQ(axis.GetTicTypes().size(), 11u);
  // The break covers days 3 to 6 and gives up half a tic at each side, so tics 3 and 6 stay shown
  // while 4 and 5 are hidden. Two tics of length disappear: 10.5 - 2 = 8.5.
  const tagBIGDATETIME from = At(2020, 1, 4), to = At(2020, 1, 7);  // whole range (3.5, 5.5) in tics
  axis.AddBreak(&from, &to);
  axis.SetNumTics(10.5);
  EXPECT_DOUBLE_EQ(axis.GetNumVisibleTics(), 8.5);
  ASSERT_TRUE(axis.BuildTicTypeList());
  const std::vector<CDeviceAxis::TIC_TYPE>& types = axis.GetTicTypes();
  EXPECT_EQ(types[0], CDeviceAxis::TIC_MAJOR);
  EXPECT_EQ(types[4], CDeviceAxis::TIC_HIDDEN);
  EXPECT_EQ(types[5], CDeviceAxis::TIC_HIDDEN);
  for (size_t i : {1, 2, 3, 6, 7, 8, 9, 10}) EXPECT_NE(types[i], CDeviceAxis::TIC_HIDDEN) << i;
  EXPECT_FALSE(axis.IsTicTypeDirty());
}

TEST_F(ScaleChoice, TicTypesFailWithoutAUnitOrWithAbsurdlyManyTics) {
  CDeviceAxis axis = Horizontal(10);
  EXPECT_FALSE(axis.BuildTicTypeList());
  const tagBIGDATETIME start = At(2020, 1, 1);
  axis.SetUnits(DTU_DAY, DTU_NONE, &start, nullptr, 1, 5);
  // This is the largest 32-bit count; one more entry for tic 0 would wrap round to 0 in that
  // width.
  axis.SetNumTics(4294967295.0);
  EXPECT_TRUE(axis.GetTicTypes().empty());  // nothing allocated for a count no tic types can serve
  EXPECT_FALSE(axis.BuildTicTypeList());
}

TEST_F(ScaleChoice, LabelLevelsCountSharedSeparators) {
  CDeviceAxis axis;
  const tagBIGDATETIME start = At(2020, 1, 1);
  // The separators come from the unit, so the axis needs one before levels can be asked for. A
  // level is 1 plus the separators in the run of characters both texts start with.
  axis.SetUnits(DTU_DAY, DTU_NONE, &start, nullptr, 1, 5);
  struct Case {
    const wchar_t* previous;
    const wchar_t* current;
    int level;
  };
  const Case cases[] = {
      {L"Jan 1", L"Jan 2", 2},    // the shared run holds the space
      {L"Jan", L"Feb", 1},
      {L"Jan 1", L"Jan1", 1},     // the texts part before the space
      {L"", L"Jan", 1},
      {L"Jan", L"", 1},
      {L"2020 Jan", L"2020 Jan", 2},
  };
  for (const Case& c : cases) EXPECT_EQ(axis.GetTicLevelFromLabel(c.previous, c.current), c.level) << c.current;
}

}  // namespace
