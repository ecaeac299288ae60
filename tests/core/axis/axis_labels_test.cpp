// Axis labels: label pictures, row thinning, zone stacking, the label rows and when they are rebuilt.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/axis/axis_zones.h"
#include "core/axis/device_axis.h"
#include "core/axis/label_picture.h"
#include "core/axis/label_thinning.h"
#include "core/foundations/date_settings.h"
#include "tests/core/axis/axis_samples.h"
#include "tests/support/started_library.h"

namespace {

using axis_samples::At;

// The label rules are tested from the inside out: first the free functions that rewrite a date
// format, thin a row of boxes and stack the zones, fed with plain strings and numbers, then whole
// axes that need the started library. The axis tests get a day axis from the fixture, set up its
// units and tic count, and read back texts, boxes and zone sizes after a build call. Several tests
// go on with the same axis after a rebuild, so their steps depend on the dirty flags and heights
// left by the steps before.
TEST(LabelPicture, MonthsAreAbbreviatedAndWeekdaysDropped) {
  struct Case {
    const wchar_t* format;
    const wchar_t* picture;
  };
  // Replacement months come out as lower-case "mmm" whatever the case of the token found, while a
  // format that already has "MMM" keeps its capitals. Dropping a weekday leaves the separators
  // next to it, hence the leading space in " dd mmm" and the leading comma in ", d mmm yyyy".
  const Case cases[] = {
      {L"dd MMMM yyyy", L"dd mmm yyyy"},
      {L"mmmm d, yyyy", L"mmm d, yyyy"},
      {L"MMMM mmmm", L"mmm mmmm"},        // only the first kind found of the full names
      {L"dd/MM/yyyy", L"dd/mmm/yyyy"},
      {L"d/m/yy", L"d/mmm/yy"},           // the only month token is "m"
      {L"MM-mm", L"mmm-mm"},              // "MM" is tried before "mm"
      {L"M/M", L"mmm/mmm"},               // every occurrence of the kind found
      {L"dd MMM yyyy", L"dd MMM yyyy"},   // already abbreviated
      {L"dddd dd mmm", L" dd mmm"},
      {L"DDD, d mmm yyyy", L", d mmm yyyy"},
      {L"yyyy", L"yyyy"},
  };
  for (const Case& c : cases) EXPECT_EQ(LabelDatePicture(c.format), CString(c.picture)) << c.format;
}

// Numbers the boxes by position: the row's size is read before the box is added, so the first gets
// label 0. These numbers survive thinning and tell which boxes were kept.
std::vector<LabelSpan> Row(std::initializer_list<std::pair<double, double>> boxes) {
  std::vector<LabelSpan> row;
  for (const auto& [start, end] : boxes) row.push_back({start, end, row.size()});
  return row;
}

// A crowded box is moved by half its own length, and goes if that is not enough. {0.8, 1.6} after
// {0, 1} moves by 0.4 to 1.2 and stays; {0.3, 1.1} would only reach 0.7 and is removed. Touching
// counts as crowding: {1.85, 2.15} moves to 2.0, just where the shifted box before it ends, and
// goes. So does a gap as small as 0.05, while one of 0.2 is enough.
TEST(LabelThinning, CrowdedBoxesMoveHalfTheirLengthOrGo) {
  struct Case {
    const char* what;
    std::vector<LabelSpan> row;
    // The numbers of the surviving boxes in the original row, with their starts after any shift in
    // the list below.
    std::vector<size_t> kept;
    std::vector<double> starts;
  };
  const Case cases[] = {
      {"apart", Row({{0, 1}, {1.2, 2}, {3, 4}}), {0, 1, 2}, {0, 1.2, 3}},
      {"the middle overlaps by less than half: shifted and kept", Row({{0, 1}, {0.8, 1.6}, {3, 4}}), {0, 1, 2},
       {0, 1.2, 3}},
      {"the middle overlaps by more than half: removed", Row({{0, 1}, {0.3, 1.1}, {3, 4}}), {0, 2}, {0, 3}},
      {"a box still crowding the shifted one before it goes", Row({{0, 1}, {0.8, 1.6}, {1.85, 2.15}, {5, 6}}),
       {0, 1, 3}, {0, 1.2, 5}},
      {"a middle box crowding the last goes, the last stays", Row({{0, 1}, {2, 3}, {3.05, 4}}), {0, 2}, {0, 3.05}},
      {"the last crowded by the one before goes", Row({{0, 1}, {1.05, 2}}), {0}, {0}},
      {"the first always stays", Row({{0, 5}, {1, 2}, {2.5, 3}, {9, 10}}), {0, 3}, {0, 9}},
      {"a single box", Row({{0, 1}}), {0}, {0}},
  };
  for (const Case& c : cases) {
    // Thinning edits the row in place, so it works on a copy of the constant case.
    std::vector<LabelSpan> row = c.row;
    ThinLabelRow(row);
    std::vector<size_t> kept;
    std::vector<double> starts;
    for (const LabelSpan& span : row) kept.push_back(span.label), starts.push_back(span.start);
    EXPECT_EQ(kept, c.kept) << c.what;
    // Must stop the test on a mismatch, since the loop below indexes both lists by the same count.
    ASSERT_EQ(starts.size(), c.starts.size()) << c.what;
    for (size_t i = 0; i < starts.size(); ++i) EXPECT_NEAR(starts[i], c.starts[i], 1e-12) << c.what;
  }
}

// Zones are laid from the axis's top or left edge, each starting where the one before ends. In a
// row, above takes 0.3 (2 to 2.3), a tic band 0.1 (to 2.4), main its 0.4 plus the vertical padding
// 0.02 + 0.03 (to 2.85), the second band 0.1 (to 2.95) and below 0.25 (to 3.2). The axis's own
// bottom, 5, plays no part.
TEST(LabelZones, ZonesStackAcrossTheAxis) {
  using R = CTRect<double>;
  const R axis(1, 2, 9, 5);
  const LabelDepths depths = {0.3, 0.4, 0.25, 0.6, 0.7};
  const R padding(0.05, 0.02, 0.05, 0.03);
  struct Case {
    const char* what;
    bool vertical;
    uint32_t visible;
    AxisZones zones;
  };
  AxisZones all;
  all.above = R(1, 2, 9, 2.3);
  all.ticsAbove = R(1, 2.3, 9, 2.4);
  all.main = R(1, 2.4, 9, 2.85);
  all.ticsBelow = R(1, 2.85, 9, 2.95);
  all.below = R(1, 2.95, 9, 3.2);
  // Hidden tic bands shrink to zero height but still sit at their place in the stack. The
  // secondary rows keep the depths passed in although their bits are not set, so a caller that
  // wants them gone has to pass zero depths.
  AxisZones mainOnly;
  mainOnly.above = R(1, 2, 9, 2.3);
  mainOnly.ticsAbove = R(1, 2.3, 9, 2.3);
  mainOnly.main = R(1, 2.3, 9, 2.75);
  mainOnly.ticsBelow = R(1, 2.75, 9, 2.75);
  mainOnly.below = R(1, 2.75, 9, 3.0);
  // Across a column the same stacking uses the last two depths, 0.6 for left and 0.7 for right,
  // and the horizontal padding: main is 0.4 + 0.05 + 0.05 = 0.5 wide, from 1.7 to 2.2.
  AxisZones column;
  column.left = R(1, 2, 1.6, 5);
  column.firstBand = R(1.6, 2, 1.7, 5);
  column.main = R(1.7, 2, 2.2, 5);
  column.secondBand = R(2.2, 2, 2.3, 5);
  column.right = R(2.3, 2, 3.0, 5);
  const Case cases[] = {
      {"every zone", false, 31, all},
      {"only the main row: tic bands take nothing", false, 4, mainOnly},
      {"a vertical axis always has both bands", true, 0, column},
  };
  // Edges are sums of decimal fractions that a double cannot hold exactly, so they are compared
  // with a tolerance.
  const auto same = [](const R& a, const R& b) {
    return std::abs(a.left - b.left) < 1e-12 && std::abs(a.top - b.top) < 1e-12 &&
           std::abs(a.right - b.right) < 1e-12 && std::abs(a.bottom - b.bottom) < 1e-12;
  };
  for (const Case& c : cases) {
    const AxisZones got = LayOutZones(axis, c.vertical, depths, 0.1, c.visible, padding);
    // Every part is compared in both orientations, so the zones of the other orientation must be
    // left as a default AxisZones has them.
    const R AxisZones::*parts[] = {&AxisZones::above, &AxisZones::ticsAbove, &AxisZones::main, &AxisZones::ticsBelow,
                                   &AxisZones::below, &AxisZones::left, &AxisZones::firstBand,
                                   &AxisZones::secondBand, &AxisZones::right};
    for (size_t i = 0; i < std::size(parts); ++i) {
      const R& g = got.*parts[i];
      const R& w = c.zones.*parts[i];
      EXPECT_TRUE(same(g, w)) << c.what << " part " << i << ": " << g.left << " " << g.top << " " << g.right << " "
                              << g.bottom;
    }
  }
}

class AxisLabels : public testing_support::StartedLibrary {
 protected:
  // The format is set again for each test because the label texts depend on it and one of the
  // tests changes it halfway.
  void SetUp() override {
    StartedLibrary::SetUp();
    ApplyDllDateFormat(L"dd/MM/yyyy");
  }
  // The axis is 10 wide, from 1 to 11, so tics lie 10 / tics apart: 2.5 for 4 tics. Only the upper
  // secondary row and the main row are visible.
  static CDeviceAxis DayAxis(const tagBIGDATETIME& start, double tics, DATETIME_UNIT_TYPES secondary) {
    CDeviceAxis axis;
    axis = CTRect<double>(1, 1, 11, 2);
    axis.SetVisibleZones(CDeviceAxis::ZONE_SECONDARY_ABOVE | CDeviceAxis::ZONE_MAIN);
    axis_samples::Dress(axis);
    axis.SetUnits(DTU_DAY, secondary, &start, nullptr, 1, 5);
    axis.SetNumTics(tics);
    return axis;
  }
  static std::vector<std::wstring> Texts(const std::vector<CLabel>& labels) {
    std::vector<std::wstring> texts;
    for (const CLabel& label : labels) texts.emplace_back(label.text.GetString());
    return texts;
  }
};

// Four tics give five labels, both ends included, and the day runs on over the month's end from 31
// to 01. The offsets start at 0 although the axis itself starts at 1.
TEST_F(AxisLabels, MainLabelsShowTheirOwnPeriodAtTheirOffsetFromTicZero) {
  CDeviceAxis axis = DayAxis(At(2020, 1, 30), 4, DTU_NONE);
  axis.BuildMajorLabels();
  EXPECT_EQ(Texts(axis.GetMajorLabels()), (std::vector<std::wstring>{L"30", L"31", L"01", L"02", L"03"}));
  for (size_t i = 0; i < axis.GetMajorLabels().size(); ++i) {
    EXPECT_NEAR(axis.GetMajorLabels()[i].x, 2.5 * static_cast<double>(i), 1e-9) << i;
  }
}

// 80 days from 15 November 2019 end on 3 February 2020, so the row holds exactly four months. The
// year appears on the first label and again on January, where it changes.
TEST_F(AxisLabels, SecondaryMonthsShowTheYearFirstAndWhereItChanges) {
  CDeviceAxis axis = DayAxis(At(2019, 11, 15), 80, DTU_MONTH);
  axis.BuildMinorLabels();
  const std::vector<std::wstring> texts = Texts(axis.GetSecondaryLabels());
  ASSERT_GE(texts.size(), 4u);
  // Separators around the cleared day are the date formatter's affair; the parts shown are checked here.
  const auto shows = [](const std::wstring& text, const wchar_t* part) { return text.find(part) != std::wstring::npos; };
  EXPECT_TRUE(shows(texts[0], L"Nov") && shows(texts[0], L"2019")) << texts[0];
  EXPECT_TRUE(shows(texts[1], L"Dec") && !shows(texts[1], L"2019")) << texts[1];
  EXPECT_TRUE(shows(texts[2], L"Jan") && shows(texts[2], L"2020")) << texts[2];
  EXPECT_TRUE(shows(texts[3], L"Feb") && !shows(texts[3], L"2020")) << texts[3];
  ASSERT_EQ(texts.size(), 3u + 1);
  // The axis starts on the 15th; that day must not leak into a month label.
  for (const CLabel& label : axis.GetSecondaryLabels()) EXPECT_FALSE(shows(label.text.GetString(), L"15"));
}

TEST_F(AxisLabels, MeasuringTheRowsLeavesTheLabelsToBeBuiltAgain) {
  CDeviceAxis axis = DayAxis(At(2020, 1, 1), 10, DTU_MONTH);
  ASSERT_TRUE(axis.RebuildTicAndLabelInformation(nullptr));
  EXPECT_TRUE(axis.IsLabelDirty());
  EXPECT_GT(axis.GetLabelAreaHeight(CDeviceAxis::ZONE_MAIN), 0);
  EXPECT_GT(axis.GetLabelAreaHeight(CDeviceAxis::ZONE_SECONDARY_ABOVE), 0);
  EXPECT_EQ(axis.GetLabelAreaHeight(CDeviceAxis::ZONE_SECONDARY_BELOW), 0);
  // Kept to compare with the height after the font is enlarged.
  const double mainHeight = axis.GetLabelAreaHeight(CDeviceAxis::ZONE_MAIN);
  ASSERT_FALSE(axis.GetSecondaryLabels().empty());
  // Copied before the next rebuild replaces the label list.
  const CString before = axis.GetSecondaryLabels().front().text;
  // So the next rebuild follows the library's date format.
  ApplyDllDateFormat(L"yyyy-MM-dd");
  ASSERT_TRUE(axis.RebuildTicAndLabelInformation(nullptr));
  EXPECT_NE(axis.GetSecondaryLabels().front().text, before);
  const LOGFONTW larger = testing_support::LogFont({L"Arial", 24, 700});
  axis.SetGreaterFont(&larger);
  // Setting a font raises this flag, and the rebuild that measures with the new font clears it.
  EXPECT_TRUE(axis.IsChangedFonts());
  ASSERT_TRUE(axis.RebuildTicAndLabelInformation(nullptr));
  EXPECT_FALSE(axis.IsChangedFonts());
  EXPECT_GT(axis.GetLabelAreaHeight(CDeviceAxis::ZONE_MAIN), mainHeight);
  const tagBIGDATETIME from = At(2020, 1, 3), to = At(2020, 1, 8);
  axis.AddBreak(&from, &to);
  ASSERT_TRUE(axis.RebuildTicAndLabelInformation(nullptr));
  EXPECT_LT(axis.GetMajorLabels().size(), 11u);  // the tics inside the break have no label

  // Measuring a column's widths leaves the labels built.
  CDeviceAxis column = DayAxis(At(2020, 1, 1), 10, DTU_NONE);
  column.SetOrientation(1);
  column.SetVisibleZones(CDeviceAxis::ZONE_MAIN);
  ASSERT_TRUE(column.RebuildTicAndLabelInformation(nullptr));
  EXPECT_FALSE(column.IsLabelDirty());
}

// Without a context the labels cannot be laid out; the first two labels measured on a memory context
// stand for the row.
TEST_F(AxisLabels, WithoutAContextTheRowsAreMeasuredOnSampleLabels) {
  CDeviceAxis axis = DayAxis(At(2020, 1, 1), 10, DTU_MONTH);
  ASSERT_TRUE(axis.RebuildTicAndLabelInformation(nullptr));
  const double mainHeight = axis.GetLabelAreaHeight(CDeviceAxis::ZONE_MAIN);
  const double secondaryHeight = axis.GetLabelAreaHeight(CDeviceAxis::ZONE_SECONDARY_ABOVE);
  // The heights above come from a full rebuild; the sampled ones below must agree with them while
  // the labels are still marked dirty.
  ASSERT_TRUE(axis.IsLabelDirty());
  EXPECT_NEAR(axis.GetRequiredTextHeight(nullptr, CDeviceAxis::ZONE_MAIN), mainHeight, 1e-9);
  EXPECT_NEAR(axis.GetRequiredTextHeight(nullptr, CDeviceAxis::ZONE_SECONDARY_ABOVE), secondaryHeight, 1e-9);
  EXPECT_TRUE(axis.IsLabelDirty());
  EXPECT_FALSE(axis.GetMajorLabels().empty());  // the label lists are built all the same

  // The next secondary date (1 February) hidden by a break is taken at the start of the break's end month.
  CDeviceAxis broken = DayAxis(At(2020, 1, 1), 60, DTU_MONTH);
  const tagBIGDATETIME from = At(2020, 1, 20), to = At(2020, 2, 10);
  broken.AddBreak(&from, &to);
  // Checks the premise: 1 February falls in the first break, index 0. Otherwise the comparison
  // below would pass without touching the hidden date.
  ASSERT_EQ(broken.GetBreakFromDate(At(2020, 2, 1)), 0);
  ASSERT_TRUE(broken.RebuildTicAndLabelInformation(nullptr));
  EXPECT_NEAR(broken.GetRequiredTextHeight(nullptr, CDeviceAxis::ZONE_SECONDARY_ABOVE),
              broken.GetLabelAreaHeight(CDeviceAxis::ZONE_SECONDARY_ABOVE), 1e-9);

  CDeviceAxis bare;
  // An axis that was never given units or a scale reports no height.
  EXPECT_EQ(bare.GetRequiredTextHeight(nullptr, CDeviceAxis::ZONE_MAIN), 0);
}

TEST_F(AxisLabels, MainBoxesKeepClearOfTheEndsAndCentreOnTheirTics) {
  CDeviceAxis axis = DayAxis(At(2020, 1, 1), 4, DTU_NONE);
  ASSERT_TRUE(axis.RebuildTicAndLabelInformation(nullptr));
  const std::vector<CDeviceText>& boxes = axis.GetMajorLabelTexts();
  ASSERT_EQ(boxes.size(), 5u);
  // Box positions count from the axis's left edge. Centred on tic 0, the first box would begin
  // before that edge, so it is pushed in to the 0.1 margin.
  EXPECT_NEAR(boxes[0].left, 0.1, 1e-9);
  for (size_t i = 1; i + 1 < boxes.size(); ++i) {
    EXPECT_NEAR((boxes[i].left + boxes[i].right) / 2, 2.5 * static_cast<double>(i), 1e-9) << i;
  }
  EXPECT_LE(boxes.back().right, axis.right - 0.1 + 1e-9);
}

TEST_F(AxisLabels, AVerticalAxisStacksItsMainBoxesDownwardsAndSizesItsColumns) {
  CDeviceAxis axis;
  axis.SetOrientation(1);
  axis = CTRect<double>(1, 1, 3, 11);
  axis.SetVisibleZones(CDeviceAxis::ZONE_MAIN);
  axis_samples::Dress(axis);
  const tagBIGDATETIME start = At(2020, 1, 1);
  axis.SetUnits(DTU_DAY, DTU_NONE, &start, nullptr, 1, 5);
  axis.SetNumTics(4);
  ASSERT_TRUE(axis.RebuildTicAndLabelInformation(nullptr));
  const std::vector<CDeviceText>& boxes = axis.GetMajorLabelTexts();
  ASSERT_EQ(boxes.size(), 5u);
  EXPECT_NEAR(boxes[0].top, 0, 1e-9);  // no end margin at the top of a column
  // Unlike the row's check, this one includes the last box: it stays centred at 10, the column's
  // full length, and so hangs past the end.
  for (size_t i = 1; i < boxes.size(); ++i) {
    EXPECT_NEAR((boxes[i].top + boxes[i].bottom) / 2, 2.5 * static_cast<double>(i), 1e-9) << i;
  }
  const double width = axis.GetLabelAreaWidth(CDeviceAxis::ZONE_MAIN);
  EXPECT_GT(width, 0);
  EXPECT_EQ(axis.GetLabelAreaWidth(CDeviceAxis::ZONE_LEFT), 0);  // hidden
  const AxisZones& zones = axis.GetZones();
  // The column's zone is the measured text width plus the node's left and right padding, the same
  // sum as in the zone stacking test.
  EXPECT_NEAR(zones.main.Width(), width + axis.GetLabelNode().GetInnerTextPadding().left +
                                      axis.GetLabelNode().GetInnerTextPadding().right, 1e-9);
  EXPECT_NEAR(zones.firstBand.Width(), 0.1, 1e-9);  // the major tics are the taller
}

// Text zones number the label areas above, main, below, left and right from 0 to 4. The tic band
// above has no text of its own and shares the main row's number.
TEST_F(AxisLabels, ZoneTypesMapToTheirTextZones) {
  EXPECT_EQ(CDeviceAxis::ZoneTypeToTextZone(CDeviceAxis::ZONE_SECONDARY_ABOVE), 0);
  EXPECT_EQ(CDeviceAxis::ZoneTypeToTextZone(CDeviceAxis::ZONE_TICS_ABOVE), 1);
  EXPECT_EQ(CDeviceAxis::ZoneTypeToTextZone(CDeviceAxis::ZONE_MAIN), 1);
  EXPECT_EQ(CDeviceAxis::ZoneTypeToTextZone(CDeviceAxis::ZONE_SECONDARY_BELOW), 2);
  EXPECT_EQ(CDeviceAxis::ZoneTypeToTextZone(CDeviceAxis::ZONE_LEFT), 3);
  EXPECT_EQ(CDeviceAxis::ZoneTypeToTextZone(CDeviceAxis::ZONE_RIGHT), 4);
  CDeviceAxis axis;
  // A negative height never shows: the area still reads back as 0.
  axis.SetLabelAreaHeight(-1, CDeviceAxis::ZONE_MAIN);
  EXPECT_EQ(axis.GetLabelAreaHeight(CDeviceAxis::ZONE_MAIN), 0);
}

}  // namespace
