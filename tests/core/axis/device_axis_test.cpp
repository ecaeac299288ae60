// The axis model: defaults, geometry, zones, scale installation, copying, style and colours.
#include "core/axis/device_axis.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/styles/axis_style.h"
#include "core/styles/object_styles.h"
#include "tests/core/axis/axis_samples.h"
#include "tests/support/started_library.h"

namespace {

using axis_samples::At;
using axis_samples::Dress;

// Drives the axis model through its public calls, on axes built inside each test. A scale made by
// hand takes two steps: SetUnits gives the unit, the units per tic, the minor tics and the true
// start and end, then SetNumTics gives the length in tics. Dates, depth, zones and the wish for a
// rebuild are read back from that state. A rectangle assigned to an axis changes its place and
// leaves the scale alone, so one installed scale can be tried at several places. Copies, styles
// and colour lists are checked by value against the axis they came from.
class Axis : public testing_support::StartedLibrary {};

TEST_F(Axis, StartsWithoutUnitsTicsBreaksOrZonesAndEveryRebuildFlagSet) {
  CDeviceAxis axis;
  EXPECT_EQ(axis.GetType(), CO_AXIS);
  EXPECT_EQ(axis.getType(), KcxTypes::KCX_CDeviceAxis);
  EXPECT_EQ(axis.whoAmI(), L"CDeviceAxis");
  // Written as a number, where later tests use kNoUnit, so a changed value of the constant shows
  // here.
  EXPECT_EQ(axis.GetUnitType(), 0x7FFFFFFFu);
  EXPECT_EQ(axis.GetUnits(), nullptr);
  EXPECT_EQ(axis.GetTrueStartUnit(), nullptr);
  tagBIGDATETIME date;
  // Without a unit there is no date to give, so both calls report failure. The content of the date
  // is not checked, and a caller must look at the result before using it.
  EXPECT_FALSE(axis.GetStartUnit(&date));
  EXPECT_FALSE(axis.GetEndUnit(&date));
  EXPECT_EQ(axis.GetNumTics(), 0);
  EXPECT_EQ(axis.GetBreaks().Length(), 0);
  EXPECT_EQ(axis.GetVisibleZones(), 0u);
  EXPECT_TRUE(axis.IsTicTypeDirty() && axis.IsLabelDirty() && axis.IsBreakCacheDirty());
  EXPECT_EQ(axis.GetLockingFlag(), 3);
  EXPECT_EQ(axis.GetSizingFlag(), 0u);
  EXPECT_EQ(axis.GetLeftCap().style, 0);
  // The two caps start out different, so a right cap of style 1 is the default and no sign that
  // someone set it.
  EXPECT_EQ(axis.GetRightCap().style, 1);
  EXPECT_EQ(axis.GetMaxUnitResolution(), DTU_SECOND);
  // With no installed range to compare with, any range asks for a new scale.
  EXPECT_TRUE(axis.ShouldRebuildAxis(At(2021, 1, 1), At(2022, 1, 1)));
  // Making an axis registers the eight units.
  for (unsigned long type = DTU_YEAR; type <= DTU_SECOND; ++type) {
    // The registry hands out a copy that the caller owns, so the unique_ptr deletes each one at
    // the end of its turn.
    std::unique_ptr<CBaseAxisTic> unit(CBaseAxisTic::GetRegisteredCopy(type));
    EXPECT_NE(unit, nullptr) << type;
  }
}

TEST_F(Axis, SizesPositionsAndOrientation) {
  struct Case {
    const char* what;
    int orientation;
    CTRect<double> before;
    // A plain function pointer, so the lambdas in the table can't capture anything and must work
    // on the axis they are given.
    void (*change)(CDeviceAxis&);
    CTRect<double> after;
  };
  // A negative size is taken as 0 and does not turn the rectangle round: width -2 on left 1 gives
  // right 1, not -1.
  const Case cases[] = {
      {"a negative width is 0", 0, {1, 1, 5, 2}, [](CDeviceAxis& a) { a.SetWidth(-2); }, {1, 1, 1, 2}},
      {"a negative height is 0", 0, {1, 1, 5, 2}, [](CDeviceAxis& a) { a.SetHeight(-2); }, {1, 1, 5, 1}},
      {"a horizontal axis keeps its size", 0, {0, 0, 5, 1}, [](CDeviceAxis& a) { a.SetTopLeft({1, 2}); }, {1, 2, 6, 3}},
      {"a vertical axis takes its height as its bottom", 1, {0, 0, 1, 9}, [](CDeviceAxis& a) { a.SetTopLeft({1, 2}); },
       {1, 2, 2, 9}},
      {"offset", 1, {0, 0, 1, 9}, [](CDeviceAxis& a) { a.Offset(0.5, -1); }, {0.5, -1, 1.5, 8}},
  };
  for (const Case& c : cases) {
    CDeviceAxis axis;
    // The orientation goes in before the change, because SetTopLeft gives a horizontal and a
    // vertical axis different results.
    axis.SetOrientation(c.orientation);
    axis = c.before;
    c.change(axis);
    EXPECT_EQ(CTRect<double>(axis), c.after) << c.what;
    // The same rectangle must come out through a reference to the base class, for code that knows
    // the axis merely as a chart object.
    const CChartObject& object = axis;
    EXPECT_EQ(static_cast<CTRect<double>>(object), c.after) << c.what;
  }
  CDeviceAxis axis;
  axis.SetOrientation(1);
  // The flag follows the orientation: 3 (bits 1 and 2) when horizontal, 12 (bits 4 and 8) when
  // vertical. The two values share no bit.
  EXPECT_EQ(axis.GetLockingFlag(), 12);
  axis.Clear();
  EXPECT_EQ(axis.GetLockingFlag(), 12);  // the orientation survives clearing
  axis.SetOrientation(0);
  EXPECT_EQ(axis.GetLockingFlag(), 3);
}

TEST_F(Axis, AcrossItsLengthAnAxisIsAsDeepAsItsZones) {
  for (int orientation : {0, 1}) {
    const bool vertical = orientation == 1;
    CDeviceAxis axis;
    axis.SetOrientation(orientation);
    // Both rectangles are 8 long and 0.5 deep. The 0.5 never comes back from the getters below:
    // across the axis they answer from the zones, along it from the rectangle.
    axis = CTRect<double>(1, 2, vertical ? 1.5 : 9, vertical ? 10 : 2.5);
    axis.SetVisibleZones(vertical ? CDeviceAxis::ZONE_LEFT | CDeviceAxis::ZONE_MAIN
                                  : CDeviceAxis::ZONE_SECONDARY_ABOVE | CDeviceAxis::ZONE_TICS_BELOW | CDeviceAxis::ZONE_MAIN);
    Dress(axis);
    // Without a unit there are no zones to be deep; along the axis its own length counts.
    EXPECT_EQ(vertical ? axis.GetWidth() : axis.GetHeight(), 0) << orientation;
    EXPECT_EQ(vertical ? axis.GetHeight() : axis.GetWidth(), 8) << orientation;

    const tagBIGDATETIME start = At(2021, 1, 1), end = At(2021, 3, 1);
    // Eight tics of seven days cover 56 of the 59 days from 1 January to 1 March.
    axis.SetUnits(DTU_DAY, DTU_MONTH, &start, &end, 7, 0);
    axis.SetNumTics(8);
    // The depth is read before the flag and the zones. Once it has been returned, the tic types
    // are no longer dirty and the zones hold the sizes it must add up to.
    const double depth = vertical ? axis.GetWidth() : axis.GetHeight();
    EXPECT_FALSE(axis.IsTicTypeDirty()) << orientation;
    const AxisZones& z = axis.GetZones();
    const double band = axis.GetMaxTicHeight();
    EXPECT_EQ(band, 0.1);
    if (vertical) {
      // The vertical axis counts the tic band twice, 0.2 in all, and the horizontal one below
      // counts it once, 0.1.
      EXPECT_NEAR(depth, z.left.Width() + 2 * band + z.main.Width(), 1e-12);
      EXPECT_GT(z.left.Width(), 0);
    } else {
      EXPECT_NEAR(depth, z.above.Height() + band + z.main.Height(), 1e-12);
      EXPECT_GT(z.above.Height(), 0);
    }
    EXPECT_GT(vertical ? z.main.Width() : z.main.Height(), 0) << orientation;
    EXPECT_EQ(vertical ? axis.GetHeight() : axis.GetWidth(), 8) << orientation;

    // The label box goes onto the main zone, laid out again from the axis's place when asked to.
    axis.Offset(vertical ? 2 : 0, vertical ? 0 : 2);
    // With false the label box goes onto the main zone as last laid out, so the move just made
    // does not show in it yet.
    axis.UpdateNode(false);
    EXPECT_EQ(static_cast<const CTRect<double>&>(axis.GetLabelNode()), z.main) << orientation;
    // A copy is needed here, because z refers to the axis's own zones and UpdateNode(true) lays
    // them out again.
    const CTRect<double> before = z.main;
    axis.UpdateNode(true);
    const CTRect<double>& node = axis.GetLabelNode();
    // The box follows the move of 2 across the axis, keeps its position along it and keeps its
    // size.
    EXPECT_NEAR(node.left, before.left + (vertical ? 2 : 0), 1e-12) << orientation;
    EXPECT_NEAR(node.top, before.top + (vertical ? 0 : 2), 1e-12) << orientation;
    EXPECT_NEAR(node.Width(), before.Width(), 1e-12) << orientation;
    EXPECT_NEAR(node.Height(), before.Height(), 1e-12) << orientation;
    axis.Clear();
  }
}

TEST_F(Axis, ZonesAndBordersShowWhenAnyOfTheirBitsIsSet) {
  CDeviceAxis axis;
  // Five zone bits exist, so 0xFF is cut to 0x1F and the three higher bits are dropped.
  axis.SetVisibleZones(0xFF);
  EXPECT_EQ(axis.GetVisibleZones(), 0x1Fu);
  axis.SetVisibleZones(CDeviceAxis::ZONE_TICS_ABOVE);
  EXPECT_TRUE(axis.IsZoneVisible(CDeviceAxis::ZONE_LEFT));  // 3 = 1 | 2
  EXPECT_FALSE(axis.IsZoneVisible(CDeviceAxis::ZONE_RIGHT));
  EXPECT_FALSE(axis.IsZoneVisible(CDeviceAxis::ZONE_MAIN));
  // The 16 is not one of the border bits. It is dropped on the way in, so asking for it below
  // gives false although it was passed.
  axis.SetBorderVisibility(DIR_TOP | DIR_LEFT | 16);
  EXPECT_EQ(axis.GetBorderVisibility(), static_cast<uint32_t>(DIR_TOP | DIR_LEFT));
  EXPECT_TRUE(axis.IsBorderVisible(DIR_LEFT));
  EXPECT_FALSE(axis.IsBorderVisible(DIR_BOTTOM));
  EXPECT_FALSE(axis.IsBorderVisible(static_cast<DIRECTION>(16)));
}

TEST_F(Axis, InstallsAScaleAndKnowsTheDatesItStandsFor) {
  CDeviceAxis axis;
  axis = CTRect<double>(1, 1, 11, 2);
  const tagBIGDATETIME start = At(2021, 3, 10, 8, 30), end = At(2021, 3, 30, 17);
  // The times of day matter in what follows: the true start keeps its 8:30, while the start unit
  // is the first instant of that day.
  axis.SetUnits(DTU_DAY, DTU_MONTH, &start, &end, 2, 5);
  axis.SetNumTics(10.5);
  EXPECT_EQ(axis.GetUnitType(), static_cast<uint32_t>(DTU_DAY));
  EXPECT_EQ(axis.GetSecondaryUnit(), DTU_MONTH);
  EXPECT_EQ(axis.GetMinorTicCount(), 5);
  EXPECT_EQ(axis.GetUnits()->GetUnitsPerTicSpan(), 2);
  EXPECT_EQ(*static_cast<const tagBIGDATETIME*>(axis.GetTrueStartUnit()), start);
  EXPECT_EQ(*axis.GetTrueEndUnit(), end);
  EXPECT_EQ(axis.GetNumVisibleTics(), 10.5);
  // A part of a tic still takes a whole entry, so 10.5 tics need 11. The entries are all hidden
  // here, before any depth or zone has been asked for.
  ASSERT_EQ(axis.GetTicTypes().size(), 11u);
  for (CDeviceAxis::TIC_TYPE type : axis.GetTicTypes()) EXPECT_EQ(type, CDeviceAxis::TIC_HIDDEN);

  tagBIGDATETIME first, last;
  // 10.5 tics of two days are 21 days, which lead from 10 March to 31 March. The end unit is the
  // last instant of that day, later than the true end on the 30th.
  ASSERT_TRUE(axis.GetStartUnit(&first));
  EXPECT_EQ(first, At(2021, 3, 10, 0, 0, 0, 0));
  ASSERT_TRUE(axis.GetEndUnit(&last));  // tic 10.5 of two days each: the 31st
  EXPECT_EQ(last, At(2021, 3, 31, 23, 59, 59, 999));

  struct Built {
    const char* what;
    CTRect<double> rect;
    tagBIGDATETIME first, last;
    bool built;
  };
  // Overlap is enough: the first range runs on to 1 May, while the axis ends on 31 March. The case
  // from 270 to 280 is just 10 wide, so it is the right edge and not the width alone that rules an
  // axis out.
  const Built cases[] = {
      {"laid out, range met", {1, 1, 11, 2}, At(2021, 3, 20), At(2021, 5, 1), true},
      {"the span lies before the axis", {1, 1, 11, 2}, At(2020, 1, 1), At(2021, 3, 9), false},
      {"the span lies after the axis", {1, 1, 11, 2}, At(2021, 4, 1), At(2021, 5, 1), false},
      {"280 inches wide", {0, 1, 280, 2}, At(2021, 3, 20), At(2021, 3, 21), false},
      {"right edge at 280 inches", {270, 1, 280, 2}, At(2021, 3, 20), At(2021, 3, 21), false},
      {"no height", {1, 1, 11, 1}, At(2021, 3, 20), At(2021, 3, 21), false},
  };
  for (const Built& c : cases) {
    // Only the place changes between cases. The scale installed above stays and serves them all.
    axis = c.rect;
    EXPECT_EQ(axis.HaveBuiltAxis(c.first, c.last), c.built) << c.what;
  }

  // An unknown unit type leaves the axis without a unit.
  axis.SetUnits(static_cast<DATETIME_UNIT_TYPES>(9), DTU_NONE, &start, nullptr, 1, 0);
  EXPECT_EQ(axis.GetUnitType(), CDeviceAxis::kNoUnit);
  // The null end passed with this call replaces the end of 30 March from the first installation.
  EXPECT_EQ(axis.GetTrueEndUnit(), nullptr);
  EXPECT_FALSE(axis.HaveBuiltAxis(At(2021, 3, 20), At(2021, 5, 1)));
}

// The charts hand the axis their data range as its first and last instants; the axis asks for a new scale
// only when that range is not the one its scale was installed for, since the number of tics follows the
// exact end, even within the last unit.
TEST_F(Axis, AsksForANewScaleOnlyWhenTheRangeDiffersFromTheOneItWasInstalledFor) {
  const tagBIGDATETIME dayStart = At(2021, 3, 10, 0, 0, 0, 0), dayEnd = At(2021, 3, 30, 23, 59, 59, 999);
  struct Case {
    const char* what;
    DATETIME_UNIT_TYPES unit;
    // The first pair goes to SetUnits, the second is the range asked about afterwards.
    tagBIGDATETIME installedStart, installedEnd, start, end;
    bool rebuild;
  };
  // Missing time parts count as their first instant, for an end too: 30 March without a time
  // equals 30 March 00:00:00.000, not the end of that day. Lying inside the installed range is not
  // enough either: 12 to 20 March within 10 to 30 March still asks for a new scale.
  const Case cases[] = {
      {"days, the same range", DTU_DAY, dayStart, dayEnd, dayStart, dayEnd, false},
      {"months, the same range", DTU_MONTH, At(2020, 1, 15, 0, 0, 0, 0), At(2021, 6, 20, 23, 59, 59, 999),
       At(2020, 1, 15, 0, 0, 0, 0), At(2021, 6, 20, 23, 59, 59, 999), false},
      {"years, the same range", DTU_YEAR, At(2001, 1, 1, 0, 0, 0, 0), At(2009, 12, 31, 23, 59, 59, 999),
       At(2001, 1, 1, 0, 0, 0, 0), At(2009, 12, 31, 23, 59, 59, 999), false},
      {"hours, the same range", DTU_HOUR, At(2021, 3, 10, 8, 30, 0, 0), At(2021, 3, 10, 17, 45, 59, 999),
       At(2021, 3, 10, 8, 30, 0, 0), At(2021, 3, 10, 17, 45, 59, 999), false},
      {"installed without times: their first instants", DTU_DAY, At(2021, 3, 10), At(2021, 3, 30), dayStart,
       At(2021, 3, 30, 0, 0, 0, 0), false},
      {"installed with a part of the time", DTU_DAY, At(2021, 3, 10, 8, 30), At(2021, 3, 30, 17),
       At(2021, 3, 10, 8, 30, 0, 0), At(2021, 3, 30, 17, 0, 0, 0), false},
      {"days, the range inside", DTU_DAY, dayStart, dayEnd, At(2021, 3, 12, 0, 0, 0, 0),
       At(2021, 3, 20, 23, 59, 59, 999), true},
      {"days, the end earlier in the last day", DTU_DAY, dayStart, dayEnd, dayStart, At(2021, 3, 30, 12, 0, 0, 0), true},
      {"months, the end later in the last month", DTU_MONTH, At(2020, 1, 15, 0, 0, 0, 0), At(2021, 6, 20, 23, 59, 59, 999),
       At(2020, 1, 15, 0, 0, 0, 0), At(2021, 6, 28, 23, 59, 59, 999), true},
      {"days, the end past the axis", DTU_DAY, dayStart, dayEnd, dayStart, At(2021, 4, 2, 23, 59, 59, 999), true},
      {"years, the start before the axis", DTU_YEAR, At(2001, 1, 1, 0, 0, 0, 0), At(2009, 12, 31, 23, 59, 59, 999),
       At(1999, 1, 1, 0, 0, 0, 0), At(2009, 12, 31, 23, 59, 59, 999), true},
      {"days, the start later on its day", DTU_DAY, dayStart, dayEnd, At(2021, 3, 10, 8, 30, 0, 0), dayEnd, true},
  };
  for (const Case& c : cases) {
    CDeviceAxis axis;
    axis.SetUnits(c.unit, DTU_NONE, &c.installedStart, &c.installedEnd, 1, 0);
    // Four tics of one day don't reach across 10 to 30 March, yet the same range asks for no
    // rebuild. The dates decide, not the number of tics.
    axis.SetNumTics(4);
    EXPECT_EQ(axis.ShouldRebuildAxis(c.start, c.end), c.rebuild) << c.what;
  }

  CDeviceAxis chosen;
  chosen = CTRect<double>(0, 0, 8, 1);
  // Here the axis picks the scale itself. It must still record the exact range it was given, or
  // each later check with the same data would ask for another rebuild.
  chosen.ApproximateDateScale(&dayStart, &dayEnd, DTU_SECOND, DTU_YEAR);
  EXPECT_FALSE(chosen.ShouldRebuildAxis(dayStart, dayEnd)) << "a scale chosen for the range";

  CDeviceAxis withoutEnd;
  // The start matches, but without a true end there is nothing to compare the range's end with, so
  // the answer is to rebuild.
  withoutEnd.SetUnits(DTU_DAY, DTU_NONE, &dayStart, nullptr, 1, 0);
  EXPECT_TRUE(withoutEnd.ShouldRebuildAxis(dayStart, dayEnd)) << "no true end";
}

TEST_F(Axis, ACopyTakesLookScaleAndPlaceAndAClearedAxisKeepsItsPlace) {
  CDeviceAxis axis;
  Dress(axis);
  axis = CTRect<double>(1, 2, 9, 3);
  axis.SetOrientation(1);
  axis.SetVisibleZones(12);
  axis.SetLeftCap(CAP_TYPE{4}, CAP_STYLE{5});
  axis.SetMaxUnitResolution(DTU_DAY);
  const tagBIGDATETIME start = At(1990, 7, 4, 12), end = At(1999, 1, 1);
  axis.SetUnits(DTU_YEAR, DTU_NONE, &start, &end, 2, 4);
  axis.SetNumTics(4.5);

  // Taken before the axis is cleared, the copy later serves as the record of its place. It needs a
  // unit of its own, since Clear takes the unit away from the axis while the copy lives on.
  const CDeviceAxis copy(axis);
  EXPECT_EQ(CTRect<double>(copy), CTRect<double>(axis));
  EXPECT_EQ(copy.GetOrientation(), 1);
  EXPECT_EQ(copy.GetVisibleZones(), 12u);
  EXPECT_EQ(copy.GetLeftCap().type, 4);
  EXPECT_EQ(copy.GetLeftCap().style, 5);
  EXPECT_EQ(copy.GetMaxUnitResolution(), DTU_DAY);
  EXPECT_EQ(copy.GetUnitType(), static_cast<uint32_t>(DTU_YEAR));
  EXPECT_EQ(*static_cast<const tagBIGDATETIME*>(copy.GetTrueStartUnit()), start);
  EXPECT_NE(copy.GetTrueStartUnit(), axis.GetTrueStartUnit());  // its own unit
  EXPECT_EQ(*copy.GetTrueEndUnit(), end);
  EXPECT_EQ(copy.GetNumTics(), 4.5);
  EXPECT_EQ(copy.GetMinorTicCount(), 4);
  // The casts limit the comparison to the shared look properties. Tics and fill are compared on
  // their own below.
  EXPECT_EQ(static_cast<const CDeviceAxisProperties&>(copy), static_cast<const CDeviceAxisProperties&>(axis));
  EXPECT_EQ(copy.GetMajorTic(), axis.GetMajorTic());
  EXPECT_EQ(copy.GetMinorTic(), axis.GetMinorTic());
  EXPECT_EQ(*copy.GetFill(), *axis.GetFill());

  axis.Clear();
  // After Clear the true end can be there without a unit, so a non-null end does not prove that a
  // scale is installed.
  EXPECT_EQ(axis.GetUnitType(), CDeviceAxis::kNoUnit);
  EXPECT_EQ(axis.GetFill(), nullptr);
  EXPECT_EQ(axis.GetShadow(), nullptr);
  EXPECT_EQ(axis.GetMajorTic().GetFGColor(), nullptr);
  EXPECT_NE(axis.GetGreaterFont(), nullptr);  // fonts survive clearing
  EXPECT_EQ(*axis.GetTrueEndUnit(), end);     // and so does the true end
  EXPECT_EQ(CTRect<double>(axis), CTRect<double>(copy));
}

TEST_F(Axis, StyleAndColoursMoveBetweenAxes) {
  CDeviceAxis axis, other;
  Dress(axis);
  // GetStyle gives an object the caller owns. It stays owned here after SetStyle, which takes no
  // ownership of it.
  std::unique_ptr<CGBaseObjectStyle> style(axis.GetStyle());
  ASSERT_NE(CDeviceAxisStyle::FromStyle(style.get()), nullptr);
  EXPECT_TRUE(style->IsComplete());
  other.SetStyle(style.get());
  EXPECT_EQ(CAxisPropertySet(other), CAxisPropertySet(axis));
  EXPECT_EQ(*other.GetShadow(), *axis.GetShadow());
  EXPECT_EQ(*other.GetFill(), *axis.GetFill());
  EXPECT_EQ(*other.GetLabelNode().GetNodeType(), *axis.GetLabelNode().GetNodeType());

  const CGBackgroundStyle background;
  CDeviceAxis plain;
  // A style of another kind and a null style are both ignored: the axis must still equal a fresh
  // one.
  plain.SetStyle(&background);
  plain.SetStyle(nullptr);
  EXPECT_EQ(CAxisPropertySet(plain), CAxisPropertySet(CDeviceAxis()));

  // Lesser and greater label colours, minor and major tic colours, the node's outline and fill colours.
  ARRAY<COLORREF> colors;
  // The order of the list is a contract between GetColors and SetColors. Both go through the same
  // seven places, so a colour added to one needs the same place in the other.
  axis.GetColors(colors);
  ASSERT_EQ(colors.Length(), 7);
  const COLORREF expected[7] = {axis_samples::kLesserColor, axis_samples::kGreaterColor, axis_samples::kMinorColor,
                                axis_samples::kMajorColor,  axis_samples::kOutlineColor, axis_samples::kFillColor,
                                CFillStyle::kNoColor};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(colors[i], expected[i]) << i;
  ARRAY<COLORREF> scheme;
  // This first colour belongs to nobody. It shows that reading starts at the index given and not
  // at 0.
  scheme.Insert(0xABCDEF);
  for (COLORREF c : {0x1u, 0x2u, 0x3u, 0x4u, 0x5u, 0x6u, 0xFFFFFFFFu}) scheme.Insert(c);
  // Starting at index 1 and using seven colours, the call returns 8, the index where the next
  // object would go on reading.
  EXPECT_EQ(plain.SetColors(scheme, 1), 8);
  EXPECT_EQ(*plain.GetLesserFontColor(), 0x1u);
  EXPECT_EQ(*plain.GetGreaterFontColor(), 0x2u);
  EXPECT_EQ(*plain.GetMinorTic().GetFGColor(), 0x3u);
  EXPECT_EQ(*plain.GetMajorTic().GetFGColor(), 0x4u);
  EXPECT_EQ(*plain.GetLabelNode().GetFgColor(), 0x5u);
  // ASSERT and not EXPECT, because the next line dereferences the fill.
  ASSERT_NE(plain.GetFill(), nullptr);
  EXPECT_EQ(plain.GetFill()->m_Color1, 0x6u);
}

}  // namespace
