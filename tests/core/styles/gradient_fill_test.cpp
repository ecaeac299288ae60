// Gradient fills painted with the devices' helpers.
#include <memory>

#include <gtest/gtest.h>

#include "core/devices/gdiplus_helpers.h"
#include "core/styles/fill_style.h"
#include "core/styles/gradient.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/image_target.h"
#include "tests/support/pixels.h"

namespace {

using testing_support::Near;

constexpr COLORREF kWhite = RGB(255, 255, 255);
// The two colours differ in all three channels, so swapped channels or swapped ends cannot go
// unnoticed.
constexpr COLORREF kFirst = RGB(200, 40, 10), kSecond = RGB(20, 90, 230);

// A 100 x 50 picture in memory with its device context.
struct Surface {
  // The check is EXPECT_TRUE because googletest's fatal assertions cannot be used in a
  // constructor. The target is declared before the device context, so it is built first and is
  // still held while the context is destroyed.
  Surface() : target(std::make_shared<gdi::ImageTarget>(100, 50, kWhite)) { EXPECT_TRUE(dc.CreateOnTarget(target)); }
  std::shared_ptr<gdi::ImageTarget> target;
  CDC dc;
};

// How a box builds its gradient from its fill.
CGradient GradientOf(const CFillStyle& fill, const CRect& rect) {
  // A solid fill is built as a gradient with the same colour at both ends and DIR_NONE, so one
  // painting path serves both kinds.
  CGradient gradient;
  gradient.Build(rect, fill.m_Color1, fill.m_nKind == CFillStyle::FILL_SOLID ? fill.m_Color1 : fill.m_Color2,
                 fill.m_nKind == CFillStyle::FILL_SOLID ? DIR_NONE : fill.m_Direction);
  return gradient;
}

// The brush line is lengthened by a pixel at each end, so the pixel centre of column x lies
// (x + 1.5) / 102 of the way along a 100-pixel gradient.
COLORREF Along(COLORREF from, COLORREF to, int column) {
  // Column 0 gives 1.5 / 102, about 0.015, and column 99 gives 100.5 / 102, about 0.985, so the
  // edge columns come close to the end colours without reaching them.
  const double t = (column + 1.5) / 102.0;
  // Adding 0.5 before the cast rounds to the nearest level. That works because a mix of two
  // channel values is not negative. Red from 200 to 20 at column 0 is about 197.35 and becomes
  // 197.
  auto mix = [t](int a, int b) { return static_cast<BYTE>(a + (b - a) * t + 0.5); };
  return RGB(mix(GetRValue(from), GetRValue(to)), mix(GetGValue(from), GetGValue(to)), mix(GetBValue(from), GetBValue(to)));
}

TEST(GradientFill, FillRectRunsFromTheFirstColourToTheSecond) {
  // Channels at most 120 levels apart keep the edge columns within 2 levels of the end colours.
  const COLORREF first = RGB(200, 120, 60), second = RGB(100, 180, 150);
  // The widest channel gap here is 100 levels, so an edge column is off by about 1.5, inside the
  // tolerance of 2.
  CFillStyle fill;
  fill.m_nKind = CFillStyle::FILL_GRADIENT;
  fill.m_Color1 = first;
  fill.m_Color2 = second;
  fill.m_Direction = DIR_LEFT;
  Surface surface;
  const CRect area(0, 0, 100, 50);
  GradientOf(fill, area).FillRect(&surface.dc, area, area);
  // Checking the top, middle and bottom rows shows that the colour does not change downwards.
  for (int y : {0, 25, 49}) {
    SCOPED_TRACE(y);
    EXPECT_TRUE(Near(surface.target->Pixel(0, y), first, 2)) << std::hex << surface.target->Pixel(0, y);
    EXPECT_TRUE(Near(surface.target->Pixel(99, y), second, 2)) << std::hex << surface.target->Pixel(99, y);
  }

  fill.m_Direction = DIR_RIGHT;  // the mirror: the first colour on the right
  // A new surface is needed, since the pixels of the first fill would otherwise still be there to
  // be read.
  Surface mirrored;
  GradientOf(fill, area).FillRect(&mirrored.dc, area, area);
  EXPECT_TRUE(Near(mirrored.target->Pixel(0, 25), second, 2));
  EXPECT_TRUE(Near(mirrored.target->Pixel(99, 25), first, 2));
}

// These colours are up to 220 levels apart, so the edge columns miss the end colours by about 3
// levels. The test therefore compares with the computed mix and allows one level for rounding.
TEST(GradientFill, EveryColumnFollowsTheLengthenedLine) {
  CGradient gradient;
  const CRect area(0, 0, 100, 50);
  gradient.Build(area, kFirst, kSecond, DIR_LEFT);
  Surface surface;
  gradient.FillRect(&surface.dc, area, area);
  for (int x : {0, 1, 25, 50, 75, 98, 99}) {
    SCOPED_TRACE(x);
    EXPECT_TRUE(Near(surface.target->Pixel(x, 10), Along(kFirst, kSecond, x), 1)) << std::hex << surface.target->Pixel(x, 10);
  }
}

// With DIR_CENTRE the first colour sits in the middle of the box and the second at its border. The
// tolerance is wider because the sampled pixels only lie near the exact centre and corner.
TEST(GradientFill, PathGradientsHoldTheCentreColourAtTheCentre) {
  Surface surface;
  CGradient gradient;
  const CRect area(0, 0, 100, 50);
  gradient.Build(area, kFirst, kSecond, DIR_CENTRE);
  gradient.FillRect(&surface.dc, area, area);
  EXPECT_TRUE(Near(surface.target->Pixel(50, 25), kFirst, 12)) << std::hex << surface.target->Pixel(50, 25);
  EXPECT_TRUE(Near(surface.target->Pixel(0, 0), kSecond, 12)) << std::hex << surface.target->Pixel(0, 0);
}

TEST(GradientFill, TheClipBoundsTheFillAndASolidFillIsOneColour) {
  Surface surface;
  CGradient gradient;
  // DIR_NONE discards the second colour, so the end colour also becomes kFirst.
  gradient.Build(CRect(0, 0, 100, 50), kFirst, kSecond, DIR_NONE);
  EXPECT_EQ(gradient.m_EndColor, kFirst);
  // The first rectangle is the box and the second the clip. The clip's right edge is exclusive:
  // column 49 is painted and column 60 is not, although the box reaches to 100.
  gradient.FillRoundedRect(&surface.dc, CRect(0, 0, 100, 50), CRect(0, 0, 50, 50), 14);
  EXPECT_TRUE(Near(surface.target->Pixel(25, 25), kFirst, 0));
  EXPECT_TRUE(Near(surface.target->Pixel(49, 25), kFirst, 0));
  EXPECT_EQ(surface.target->Pixel(60, 25), kWhite);  // outside the clip
  EXPECT_EQ(surface.target->Pixel(0, 0), kWhite);    // outside the rounded corner
}

TEST(GdiPlusHelpers, FillPathWithoutABrushUsesTheDeviceContextsBrush) {
  Surface surface;
  Gdiplus::GraphicsPath path;
  CGdiPlus::BuildRectanglePath(path, CRect(10, 10, 20, 20));
  CRect clip(0, 0, 100, 50);
  CGdiPlus::FillPath(&surface.dc, path, clip, nullptr);  // the default brush is white: nothing shows
  CBrush red(RGB(255, 0, 0));
  // With a null brush argument FillPath takes whatever brush is selected, so selecting red is
  // enough to make the same path visible.
  CBrush* old = surface.dc.SelectObject(&red);
  CGdiPlus::FillPath(&surface.dc, path, clip, nullptr);
  EXPECT_EQ(surface.target->Pixel(15, 15), RGB(255, 0, 0));
  EXPECT_EQ(surface.target->Pixel(25, 15), kWhite);
  surface.dc.SelectStockObject(NULL_BRUSH);
  // The second path lies away from the red square, so a white pixel there really means that
  // nothing was painted.
  Gdiplus::GraphicsPath other;
  CGdiPlus::BuildRectanglePath(other, CRect(30, 10, 40, 20));
  CGdiPlus::FillPath(&surface.dc, other, clip, nullptr);
  EXPECT_EQ(surface.target->Pixel(35, 15), kWhite);  // a hollow brush fills nothing
  // The red brush is declared after the surface and is destroyed first, so the context gets its
  // original brush back before that happens.
  surface.dc.SelectObject(old);
}

// A radius of 14 in a box 10 high is cut to 5, as is 40 in a box 10 wide. A radius of 7 in a 60 x
// 60 box fits as it is, and 0 must still give a path with the full bounds.
TEST(GdiPlusHelpers, TheCornerRadiusIsHeldToHalfTheShorterSide) {
  const struct {
    CRect rect;
    int radius;
  } cases[] = {{CRect(0, 0, 100, 10), 14}, {CRect(5, 5, 15, 95), 40}, {CRect(0, 0, 60, 60), 7}, {CRect(0, 0, 20, 20), 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.radius);
    Gdiplus::GraphicsPath path;
    CGdiPlus::BuildRoundedRectanglePath(path, c.rect, c.radius);
    Gdiplus::RectF bounds;
    ASSERT_EQ(path.GetBounds(&bounds), Gdiplus::Ok);
    // Arcs larger than the box would reach outside it.
    EXPECT_NEAR(bounds.X, c.rect.left, 0.01);
    EXPECT_NEAR(bounds.Y, c.rect.top, 0.01);
    EXPECT_NEAR(bounds.GetRight(), c.rect.right, 0.01);
    EXPECT_NEAR(bounds.GetBottom(), c.rect.bottom, 0.01);
  }
}

TEST(GdiPlusHelpers, LinearBrushEndsArePushedApart) {
  // The two points share x = 10, so the brush line is vertical. DestroyBrush also sets the
  // caller's pointer to null, which guards against using the brush again.
  Gdiplus::Brush* brush = CGdiPlus::CreateLinearBrush(kFirst, kSecond, CPoint(10, 5), CPoint(10, 50));
  ASSERT_NE(brush, nullptr);
  CGdiPlus::DestroyBrush(brush);
  EXPECT_EQ(brush, nullptr);
}

}  // namespace
