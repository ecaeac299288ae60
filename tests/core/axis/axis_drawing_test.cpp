// Sample axes of every unit from years to seconds, horizontal and vertical, with and without a break,
// drawn with their shadows on a picture and on a PDF page, compared with stored references and checked
// where the axis geometry puts tic marks, the label box, the break's gap and the shadow.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <utility>

#include "core/axis/device_axis.h"
#include "core/devices/convert_pix.h"
#include "core/foundations/date_settings.h"
#include "core/foundations/local_clock.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/image_target.h"
#include "tests/core/axis/axis_samples.h"
#include "tests/support/pdf_raster.h"
#include "tests/support/pixels.h"
#include "tests/support/reference.h"
#include "tests/support/test_output.h"

namespace {

using axis_samples::At;
using testing_support::Inch;
using testing_support::Px;

constexpr int kWidth = 560, kHeight = 470;
constexpr COLORREF kFill = RGB(255, 236, 160), kOutline = RGB(0, 0, 140), kMajor = RGB(200, 0, 0),
                   kMinor = RGB(0, 140, 0), kGreater = RGB(0, 0, 0), kLesser = RGB(0, 70, 160);

struct UnitSample {
  const char* name;
  DATETIME_UNIT_TYPES unit;
  tagBIGDATETIME start, end;
};

void PrintTo(const UnitSample& sample, std::ostream* out) { *out << sample.name; }

const UnitSample kSamples[] = {
    {"years", DTU_YEAR, At(1900, 1, 1), At(2000, 1, 1)},
    {"months", DTU_MONTH, At(2020, 1, 1), At(2021, 7, 1)},
    {"days", DTU_DAY, At(2021, 3, 1), At(2021, 3, 31)},
    {"hours", DTU_HOUR, At(2021, 3, 1, 0, 0, 0), At(2021, 3, 2, 12, 0, 0)},
    {"minutes", DTU_MINUTE, At(2021, 3, 1, 10, 0, 0), At(2021, 3, 1, 12, 0, 0)},
    {"seconds", DTU_SECOND, At(2021, 3, 1, 10, 0, 0), At(2021, 3, 1, 10, 2, 0)},
};

// The break hides the dates from the first tic to the third: tic 2, whole range 1.5 to 2.5.
constexpr double kBreakFrom = 1, kBreakTo = 3;

// Needs the started library: a look with colours that tell every part apart, and the standard shadow.
void DressInTellingColours(CDeviceAxis& axis) {
  axis_samples::Dress(axis);
  const LOGFONTW greater = testing_support::LogFont({L"Arial", 8, 700});
  const LOGFONTW lesser = testing_support::LogFont({L"Arial", 7});
  axis.SetGreaterFont(&greater);
  axis.SetLesserFont(&lesser);
  axis.SetGreaterFontColor(&kGreater);
  axis.SetLesserFontColor(&kLesser);
  axis.GetMajorTic().SetFGColor(&kMajor);
  axis.GetMinorTic().SetFGColor(&kMinor);
  axis.GetMinorTic().SetVisibility(true);
  CAxisPropertySet set(axis);
  const CFillStyle fill = testing_support::Fill(CFillStyle::FILL_SOLID, kFill);
  set.m_Node.SetFill(&fill);
  set.m_Node.SetFgColor(&kOutline);
  set.m_Node.SetNodeType(NODE_RECTANGLE);
  const CDeviceAxisStyle style(set);
  axis.SetStyle(&style);
}

// Two horizontal axes above two vertical ones; the second of each pair has the sample's break.
struct Sheet {
  std::array<CDeviceAxis, 4> axes;
  static bool HasBreak(size_t i) { return i % 2 == 1; }
  static bool IsVertical(size_t i) { return i >= 2; }

  // The sample's scale chosen for each axis by its own length, then the break added.
  void Lay(const UnitSample& sample) {
    const CTRect<double> places[] = {
        {Inch(10), Inch(10), Inch(540), Inch(11)},
        {Inch(10), Inch(100), Inch(540), Inch(101)},
        {Inch(10), Inch(200), Inch(11), Inch(450)},
        {Inch(280), Inch(200), Inch(281), Inch(450)},
    };
    const uint32_t zones[] = {
        CDeviceAxis::ZONE_SECONDARY_ABOVE | CDeviceAxis::ZONE_TICS_ABOVE | CDeviceAxis::ZONE_MAIN | CDeviceAxis::ZONE_TICS_BELOW,
        CDeviceAxis::ZONE_TICS_ABOVE | CDeviceAxis::ZONE_MAIN | CDeviceAxis::ZONE_TICS_BELOW | CDeviceAxis::ZONE_SECONDARY_BELOW,
        CDeviceAxis::ZONE_LEFT | CDeviceAxis::ZONE_MAIN,
        CDeviceAxis::ZONE_LEFT | CDeviceAxis::ZONE_MAIN,
    };
    for (size_t i = 0; i < axes.size(); ++i) {
      CDeviceAxis& axis = axes[i];
      axis.SetOrientation(IsVertical(i) ? 1 : 0);
      axis = places[i];
      axis.SetVisibleZones(zones[i]);
      DressInTellingColours(axis);
      axis.ApproximateDateScale(&sample.start, &sample.end, sample.unit, sample.unit);
      if (!HasBreak(i)) continue;
      tagBIGDATETIME from, to;
      ASSERT_TRUE(axis.GetUnits()->TicToUnit(kBreakFrom, &from) && axis.GetUnits()->TicToUnit(kBreakTo, &to));
      axis.AddBreak(&from, &to);
    }
  }
  ~Sheet() {
    for (CDeviceAxis& axis : axes) axis.Clear();
  }

  void Draw(CDC* dc) {
    const CRect page(0, 0, kWidth, kHeight);
    const CTRect<double> area = ConvertPix::PixToInch(page, dc);
    for (CDeviceAxis& axis : axes) {
      axis.GetShadow()->Draw(dc, axis, area, area);
      axis.Draw(dc, &page, &page);
    }
  }
};

bool IsWhite(COLORREF c) { return GetRValue(c) > 235 && GetGValue(c) > 235 && GetBValue(c) > 235; }
bool IsFill(COLORREF c) {
  return std::abs(GetRValue(c) - GetRValue(kFill)) < 30 && std::abs(GetGValue(c) - GetGValue(kFill)) < 30 &&
         std::abs(GetBValue(c) - GetBValue(kFill)) < 40;
}
bool IsMajorInk(COLORREF c) { return GetRValue(c) > GetGValue(c) + 60 && GetRValue(c) > GetBValue(c) + 60; }
bool IsMinorInk(COLORREF c) { return GetGValue(c) > GetRValue(c) + 40 && GetGValue(c) > GetBValue(c) + 40; }
bool IsDark(COLORREF c) { return GetRValue(c) < 150 && GetGValue(c) < 150; }
bool IsText(COLORREF c) { return GetRValue(c) < 110 && GetGValue(c) < 110 && GetBValue(c) < 110; }
bool IsLesserText(COLORREF c) { return GetBValue(c) > GetRValue(c) + 60; }

int CountInRect(const gdi::ImageTarget& picture, const CTRect<double>& zone, bool (*test)(COLORREF)) {
  int count = 0;
  for (int y = Px(zone.top); y < Px(zone.bottom); ++y)
    for (int x = Px(zone.left); x < Px(zone.right); ++x) count += test(picture.Pixel(x, y)) ? 1 : 0;
  return count;
}

// The first entry of the list that is a major (minor) mark past the first tic, away from the break.
const CTicOutputInfo* Entry(const CDeviceAxis& axis, bool minor) {
  const ARRAY<CTicOutputInfo>& list = axis.GetTicInfo();
  for (int32_t i = 1; i + 1 < list.Length(); ++i) {
    if (list[i].minor == minor && list[i].tic >= 1) return &list[i];
  }
  return nullptr;
}

void ExpectGeometry(const gdi::ImageTarget& picture, const Sheet& sheet, const UnitSample& sample,
                    const std::string& what) {
  // Years have no secondary row.
  const int secondaryInk = sample.unit == DTU_YEAR ? 0 : 10;
  for (size_t i = 0; i < sheet.axes.size(); ++i) {
    const CDeviceAxis& axis = sheet.axes[i];
    const AxisZones& z = axis.GetZones();
    const std::string name = what + " axis " + std::to_string(i);
    const CTicOutputInfo* major = Entry(axis, false);
    const CTicOutputInfo* minor = Entry(axis, true);
    ASSERT_TRUE(major && minor) << name;
    const int majorPx = Px(axis.GetMajorTic().GetHeight()), minorPx = static_cast<int>(majorPx * 0.66);
    EXPECT_GT(CountInRect(picture, z.main, IsText), 20)
        << name << ": main labels";
    if (!Sheet::IsVertical(i)) {
      const int x = Px(major->x), mx = Px(minor->x);
      EXPECT_TRUE(IsFill(picture.Pixel(Px(z.main.left) + 3, Px(z.main.top) + 3))) << name << ": label box";
      // Each mark reaches from the box out by its length; under the box it is hidden.
      EXPECT_TRUE(IsMajorInk(picture.Pixel(x, Px(z.ticsBelow.top) + 3))) << name << ": major mark below";
      EXPECT_TRUE(IsMajorInk(picture.Pixel(x, Px(z.ticsAbove.bottom) - 3))) << name << ": major mark above";
      EXPECT_TRUE(IsFill(picture.Pixel(x, Px(z.main.top) + 1))) << name << ": mark under the box";
      EXPECT_TRUE(IsMajorInk(picture.Pixel(x, Px(z.ticsBelow.top) + majorPx - 2))) << name << ": major length";
      EXPECT_TRUE(IsMinorInk(picture.Pixel(mx, Px(z.ticsBelow.top) + 2))) << name << ": minor mark";
      EXPECT_FALSE(IsMinorInk(picture.Pixel(mx, Px(z.ticsBelow.top) + minorPx + 2))) << name << ": minor length";
      const CTRect<double>& secondary = i == 0 ? z.above : z.below;
      EXPECT_GE(CountInRect(picture, secondary, IsLesserText), secondaryInk)
          << name << ": secondary labels";
    } else {
      const int y = Px(major->y);
      EXPECT_TRUE(IsFill(picture.Pixel(Px(z.main.left) + 3, Px(z.main.top) + 3))) << name << ": label box";
      EXPECT_TRUE(IsMajorInk(picture.Pixel(Px(z.main.left) - 3, y))) << name << ": mark left of the box";
      EXPECT_TRUE(IsMajorInk(picture.Pixel(Px(z.main.right) + 2, y))) << name << ": mirrored mark";
      EXPECT_GE(CountInRect(picture, z.left, IsLesserText), secondaryInk)
          << name << ": secondary labels";
      // The box's shadow falls below and right of it, past the last mark.
      const COLORREF shadow = picture.Pixel(Px(z.main.right) + 3, Px(z.main.bottom) + 6);
      EXPECT_LT(GetRValue(shadow), 235) << name << ": shadow";
      EXPECT_GT(GetRValue(shadow), 100) << name << ": shadow";
    }
    if (!Sheet::HasBreak(i)) continue;
    // The gap: 0.2 inch of neither box nor marks, its cuts in the outline colour crossing the box's
    // middle a twentieth of an inch inside it.
    double wholeStart, wholeEnd;
    axis.GetBreaks()[0].GetRangeAsWhole(wholeStart, wholeEnd);
    if (Sheet::IsVertical(i)) {
      const double a = axis.GetYPosFromTic(wholeStart);
      EXPECT_TRUE(IsWhite(picture.Pixel(Px((z.main.left + z.main.right) / 2), Px(a + 0.1)))) << name << ": gap in the box";
      EXPECT_TRUE(IsFill(picture.Pixel(Px(z.main.left) + 3, Px(a - 0.06)))) << name << ": box before the gap";
      continue;
    }
    const double a = axis.GetXPosFromTic(wholeStart);
    const int middle = Px((z.main.top + z.main.bottom) / 2);
    EXPECT_TRUE(IsWhite(picture.Pixel(Px(a + 0.1), middle))) << name << ": gap in the box";
    const COLORREF band = picture.Pixel(Px(a + 0.1), Px(z.ticsBelow.top) + 3);
    EXPECT_TRUE(!IsMajorInk(band) && !IsMinorInk(band)) << name << ": no marks in the gap";
    int cut = 0;
    for (int d = -3; d <= 3; ++d) cut += IsDark(picture.Pixel(Px(a + 0.05) + d, middle)) ? 1 : 0;
    EXPECT_GT(cut, 0) << name << ": zig-zag cut";
  }
}

class DrawnAxes : public testing_support::StartedLibrary {
 protected:
  void SetUp() override {
    StartedLibrary::SetUp();
    ApplyDllDateFormat(L"d MMM yyyy");
  }
  ScopedLocalClock m_Clock{LocalDateTime{2024, 6, 15, 9, 30, 0, 0}};
};

class AxisDrawing : public DrawnAxes, public testing::WithParamInterface<UnitSample> {};

TEST_P(AxisDrawing, OnAPictureMatchesItsReferenceAndItsGeometry) {
  const UnitSample& sample = GetParam();
  Sheet sheet;
  ASSERT_NO_FATAL_FAILURE(sheet.Lay(sample));
  gdi::ImageTarget picture(kWidth, kHeight);
  {
    CDC dc;
    dc.CreateOnTarget(std::shared_ptr<gdi::Target>(&picture, [](gdi::Target*) {}));
    sheet.Draw(&dc);
  }
  ExpectGeometry(picture, sheet, sample, sample.name);
  EXPECT_LT(testing_support::DifferenceFromReference(picture, std::string(sample.name) + ".png", "axis"), 0.002);
}

TEST_P(AxisDrawing, OnAPdfPageRastersToTheSameAxes) {
  const UnitSample& sample = GetParam();
  Sheet sheet;
  ASSERT_NO_FATAL_FAILURE(sheet.Lay(sample));
  const auto picture = testing_support::RasterOfPdf(std::string("axis_") + sample.name, kWidth, kHeight,
                                                    [&](CDC* dc) { sheet.Draw(dc); });
  ASSERT_TRUE(picture);
  ExpectGeometry(*picture, sheet, sample, std::string(sample.name) + " (PDF)");
  // The reference is made from the picture alone; the page's smooth edges differ from its hard ones.
  unsetenv("VZ_UPDATE_REFERENCES");
  EXPECT_LT(testing_support::DifferenceFromReference(*picture, std::string(sample.name) + ".png", "axis"), 0.08);
}

// A view scrolled along the page shows what the whole page shows there: marks, box, gap and labels.
TEST_P(AxisDrawing, AScrolledViewShowsItsPartOfTheWholePage) {
  Sheet sheet;
  ASSERT_NO_FATAL_FAILURE(sheet.Lay(GetParam()));
  CDeviceAxis& axis = sheet.axes[1];  // the horizontal one with the break, 100 pixels down
  constexpr int kLeft = 40, kTop = 90, kShown = 300, kDepth = 100;
  const CRect page(0, 0, kWidth, kTop + kDepth), shown(kLeft, kTop, kLeft + kShown, kTop + kDepth);
  gdi::ImageTarget whole(page.Width(), page.Height()), part(kShown, kDepth);
  for (auto [picture, clip] : {std::pair{&whole, page}, std::pair{&part, shown}}) {
    CDC dc;
    dc.CreateOnTarget(std::shared_ptr<gdi::Target>(picture, [](gdi::Target*) {}));
    axis.Draw(&dc, &page, &clip);
  }
  part.WritePng(testing_support::OutputPath(std::string("axis_scrolled_") + GetParam().name + ".png"));
  // A label cut by the view's left edge may land a pixel off, whole pixels being truncated toward zero:
  // its columns are left out.
  int cutLabelEnd = 0;
  for (const CDeviceText& text : axis.GetMajorLabelTexts()) {
    if (Px(text.left + axis.left) < kLeft && Px(text.right + axis.left) >= kLeft) cutLabelEnd = Px(text.right + axis.left) + 1;
  }
  int different = 0;
  for (int y = 0; y < kDepth; ++y)
    for (int x = std::max(0, cutLabelEnd - kLeft); x < kShown; ++x) {
      different += part.Pixel(x, y) != whole.Pixel(x + kLeft, y + kTop) ? 1 : 0;
    }
  EXPECT_EQ(different, 0) << GetParam().name;
  // The part is not blank: it holds the gap, the box and marks of both kinds.
  double wholeStart, wholeEnd;
  axis.GetBreaks()[0].GetRangeAsWhole(wholeStart, wholeEnd);
  const CTRect<double>& box = axis.GetZones().main;
  EXPECT_TRUE(IsWhite(part.Pixel(Px(axis.GetXPosFromTic(wholeStart) + 0.1) - kLeft, Px((box.top + box.bottom) / 2) - kTop)))
      << GetParam().name;
  const CTRect<double> all(0, 0, Inch(kShown), Inch(kDepth));
  EXPECT_GT(CountInRect(part, all, IsFill), 1000) << GetParam().name;
  EXPECT_GT(CountInRect(part, all, IsMajorInk), 10) << GetParam().name;
  EXPECT_GT(CountInRect(part, all, IsMinorInk), 10) << GetParam().name;
}

// The gap's outline in pixels as the label box is drawn with it.
class OutlinedAxis : public CDeviceAxis {
 public:
  using CDeviceAxis::BuildBreakPolyPoints;
};

// On a view the outline moves with the part of the page shown; a printer's page keeps its own corner.
TEST_F(DrawnAxes, ABreakOutlineMovesWithTheViewButNotOnPaper) {
  Sheet sheet;
  ASSERT_NO_FATAL_FAILURE(sheet.Lay(kSamples[2]));
  OutlinedAxis axis;
  static_cast<CDeviceAxis&>(axis) = sheet.axes[1];
  axis.UpdateNode(true);
  gdi::ImageTarget picture(kWidth, kHeight);
  CDC dc;
  dc.CreateOnTarget(std::shared_ptr<gdi::Target>(&picture, [](gdi::Target*) {}));
  const CTRect<double> page(Inch(40), Inch(90), Inch(340), Inch(190)), visible(0, 0, Inch(300), Inch(100));
  ARRAY<CTPoint<double>> onScreen, onPaper;
  axis.BuildBreakPolyPoints(&dc, axis.GetZones().main, page, visible, onScreen, &axis.GetBreaks()[0]);
  dc.m_bPrinting = TRUE;
  axis.BuildBreakPolyPoints(&dc, axis.GetZones().main, page, visible, onPaper, &axis.GetBreaks()[0]);
  ASSERT_EQ(onScreen.Length(), 13);
  ASSERT_EQ(onPaper.Length(), 13);
  for (int32_t i = 0; i < 13; ++i) {
    EXPECT_NEAR(onPaper[i].x - onScreen[i].x, 40, 1e-6) << i;
    EXPECT_NEAR(onPaper[i].y - onScreen[i].y, 90, 1e-6) << i;
  }
}

// A major set that is not shown still draws its marks; the minor marks of a hidden set are not listed.
TEST_F(DrawnAxes, HiddenTicSetsKeepTheirMajorMarks) {
  Sheet sheet;
  ASSERT_NO_FATAL_FAILURE(sheet.Lay(kSamples[2]));
  CDeviceAxis& axis = sheet.axes[0];
  axis.GetMajorTic().SetVisibility(false);
  axis.GetMinorTic().SetVisibility(false);
  gdi::ImageTarget picture(kWidth, kHeight);
  {
    CDC dc;
    dc.CreateOnTarget(std::shared_ptr<gdi::Target>(&picture, [](gdi::Target*) {}));
    const CRect page(0, 0, kWidth, kHeight);
    axis.Draw(&dc, &page, &page);
  }
  const ARRAY<CTicOutputInfo>& list = axis.GetTicInfo();
  for (int32_t i = 0; i < list.Length(); ++i) EXPECT_FALSE(list[i].minor) << i;
  const CTicOutputInfo* major = Entry(axis, false);
  ASSERT_NE(major, nullptr);
  EXPECT_TRUE(IsMajorInk(picture.Pixel(Px(major->x), Px(axis.GetZones().ticsBelow.top) + 3)));
  EXPECT_EQ(CountInRect(picture, axis.GetZones().ticsBelow, IsMinorInk), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryUnit, AxisDrawing, testing::ValuesIn(kSamples),
                         [](const testing::TestParamInfo<UnitSample>& info) { return std::string(info.param.name); });

}  // namespace
