// Regions, clipping, mapping modes and device capabilities.
#include <vector>

#include <gtest/gtest.h>

#include "canvas.h"
#include "platform/gdi/mapping.h"
#include "platform/gdi/printer_target.h"
#include "platform/gdi/window_target.h"
#include "tests/support/log_font.h"

namespace {

using gditest::Canvas;

// Two 10 x 10 squares overlap in 5..10 on both axes, so (7, 7) lies in both, (2, 2) in the first
// alone and (12, 12) in the second alone. Only a single rectangle is SIMPLEREGION; the L shape
// RGN_DIFF leaves is complex although its box is still the whole first square.
TEST(Regions, CombineModesGiveGdiResults) {
  struct Case {
    int mode;
    int type;
    RECT box;
    bool inOverlap, inFirstOnly, inSecondOnly;
  } cases[] = {
      {RGN_AND, SIMPLEREGION, {5, 5, 10, 10}, true, false, false},
      {RGN_OR, COMPLEXREGION, {0, 0, 15, 15}, true, true, true},
      {RGN_XOR, COMPLEXREGION, {0, 0, 15, 15}, false, true, true},
      {RGN_DIFF, COMPLEXREGION, {0, 0, 10, 10}, false, true, false},
      {RGN_COPY, SIMPLEREGION, {0, 0, 10, 10}, true, true, false},
  };
  for (const Case& k : cases) {
    CRgn a, b, out;
    a.CreateRectRgn(0, 0, 10, 10);
    b.CreateRectRgn(5, 5, 15, 15);
    // CombineRgn writes into a region that already exists, so the result starts as an empty one.
    out.CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(out.CombineRgn(&a, &b, k.mode), k.type) << k.mode;
    CRect box;
    out.GetRgnBox(&box);
    EXPECT_EQ(box, CRect(k.box)) << k.mode;
    EXPECT_EQ(!!out.PtInRegion(7, 7), k.inOverlap) << k.mode;
    EXPECT_EQ(!!out.PtInRegion(2, 2), k.inFirstOnly) << k.mode;
    EXPECT_EQ(!!out.PtInRegion(12, 12), k.inSecondOnly) << k.mode;
  }
  CRgn a, out;
  a.CreateRectRgn(0, 0, 4, 4);
  out.CreateRectRgn(0, 0, 0, 0);
  // A region minus itself is empty, which is a result of its own and distinct from the ERROR an
  // unknown mode gives.
  EXPECT_EQ(out.CombineRgn(&a, &a, RGN_DIFF), NULLREGION);
  EXPECT_EQ(out.CombineRgn(&a, &a, 9), ERROR);
}

// Pixel 2 has its centre at 2.5, inside the square, and pixel 6 has its centre at 6.5, outside, so
// the box ends at 6 exclusive.
TEST(Regions, PolygonRegionsTakePixelsWhoseCentresAreInside) {
  const POINT square[] = {{2, 2}, {6, 2}, {6, 6}, {2, 6}};
  CRgn r;
  r.CreatePolygonRgn(square, 4, ALTERNATE);
  CRect box;
  EXPECT_EQ(r.GetRgnBox(&box), SIMPLEREGION);
  EXPECT_EQ(box, CRect(2, 2, 6, 6));
  // A five-pointed star: ALTERNATE leaves the centre out, WINDING fills it.
  const POINT star[] = {{50, 0}, {80, 90}, {5, 35}, {95, 35}, {20, 90}};
  CRgn alternate, winding;
  alternate.CreatePolygonRgn(star, 5, ALTERNATE);
  winding.CreatePolygonRgn(star, 5, WINDING);
  // Left of the centre of pixel (50, 50) two edges cross, both running upwards: the crossings are
  // even, so ALTERNATE leaves it out, while the winding of -2 is not zero. Pixel (50, 10) in the
  // top arm has one crossing and is inside.
  EXPECT_FALSE(alternate.PtInRegion(50, 50));
  EXPECT_TRUE(winding.PtInRegion(50, 50));
  EXPECT_TRUE(alternate.PtInRegion(50, 10));
}

// Whether the pixel's centre lies inside, by the crossings of the edges to its left.
bool CentreInside(const std::vector<POINT>& polygon, int x, int y, int fillMode) {
  const double cx = x + 0.5, cy = y + 0.5;
  int winding = 0, crossings = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    // The modulo joins the last point back to the first, so the polygon is closed without
    // repeating a point.
    const POINT a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    const bool down = a.y < b.y;
    const double y0 = down ? a.y : b.y, y1 = down ? b.y : a.y, x0 = down ? a.x : b.x, x1 = down ? b.x : a.x;
    // Skipping level edges also keeps the division below from dividing by zero. A centre ends in
    // .5 and the points are whole numbers, so no centre is level with a corner and a corner shared
    // by two edges is not counted twice.
    if (a.y == b.y || cy < y0 || cy >= y1) continue;
    // An edge running exactly through the centre counts as left of it. In the diamond's top row
    // the edges lie at 9.5 and 10.5, so pixel 9 is inside and pixel 10, with both edges counted,
    // is outside.
    if (x0 + (cy - y0) * (x1 - x0) / (y1 - y0) > cx) continue;
    winding += down ? 1 : -1;
    ++crossings;
  }
  return fillMode == WINDING ? winding != 0 : (crossings & 1) != 0;
}

// Compares every pixel with the plain crossing count above. The star and the overlapping squares
// have parts wound twice, where the two fill modes must differ.
TEST(Regions, PolygonRegionsHoldExactlyThePixelsWhoseCentresAreInside) {
  const std::vector<std::vector<POINT>> polygons = {
      {{3, 4}, {40, 4}, {40, 300}, {3, 300}},                                  // a tall rectangle
      {{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30}},  // a U of vertical edges
      {{5, 0}, {25, 0}, {35, 40}, {0, 40}},                                    // slanted and vertical together
      {{50, 0}, {80, 90}, {5, 35}, {95, 35}, {20, 90}},                        // a star crossing itself
      {{0, 0}, {20, 0}, {20, 20}, {0, 20}, {0, 5}, {30, 5}, {30, 25}, {0, 25}},  // overlapping squares
      {{10, 0}, {20, 10}, {10, 20}, {0, 10}},                                  // a diamond
  };
  for (size_t p = 0; p < polygons.size(); ++p) {
    for (const int mode : {ALTERNATE, WINDING}) {
      const std::vector<POINT>& polygon = polygons[p];
      CRgn r;
      ASSERT_TRUE(r.CreatePolygonRgn(polygon.data(), static_cast<int>(polygon.size()), mode));
      int wrong = 0;
      // The scan starts at -2 and runs past the largest coordinates, 95 across and 300 down, so
      // stray pixels outside a polygon are counted too.
      for (int y = -2; y < 305; ++y) {
        for (int x = -2; x < 100; ++x) wrong += !!r.PtInRegion(x, y) != CentreInside(polygon, x, y, mode);
      }
      EXPECT_EQ(wrong, 0) << "polygon " << p << " mode " << mode;
    }
  }
}

// The corners lie 4000000000 apart, more than 32 bits hold as a signed difference. The rows must
// stay within 2^20 of the origin, yet the middle of the triangle must remain covered.
TEST(Regions, HugeCoordinatesStayBounded) {
  const POINT vast[] = {{-2000000000, -2000000000}, {2000000000, -2000000000}, {0, 2000000000}};
  CRgn r;
  ASSERT_TRUE(r.CreatePolygonRgn(vast, 3, ALTERNATE));
  CRect box;
  r.GetRgnBox(&box);
  EXPECT_GE(box.top, -(1 << 20));
  EXPECT_LE(box.bottom, 1 << 20);
  EXPECT_TRUE(r.PtInRegion(0, 0));
}

TEST(Regions, OffsetMovesEveryPixel) {
  CRgn r;
  r.CreateRectRgn(0, 0, 3, 3);
  EXPECT_EQ(r.OffsetRgn(10, -1), SIMPLEREGION);
  EXPECT_TRUE(r.PtInRegion(10, -1));
  EXPECT_FALSE(r.PtInRegion(0, 0));
}

// Follows one context through its clip states, each step building on the one before, so the order
// of the calls matters.
TEST(Clipping, CombinesWithTheWholeDeviceAndReportsTheBox) {
  Canvas c(100, 80);
  CRect box;
  EXPECT_EQ(c.dc.GetClipBox(&box), SIMPLEREGION);
  EXPECT_EQ(box, CRect(0, 0, 100, 80));
  CRgn got;
  got.CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(GetClipRgn(c.dc, got), 0);  // no clip region of its own yet
  CRgn hole;
  hole.CreateRectRgn(10, 10, 20, 20);
  // With no clip region set, the difference is taken from the whole device, which is why (5, 5) is
  // inside afterwards.
  EXPECT_EQ(c.dc.SelectClipRgn(&hole, RGN_DIFF), COMPLEXREGION);
  EXPECT_EQ(GetClipRgn(c.dc, got), 1);
  EXPECT_FALSE(got.PtInRegion(15, 15));
  EXPECT_TRUE(got.PtInRegion(5, 5));
  // This rectangle lies wholly within the hole cut above, so nothing is left to draw on.
  EXPECT_EQ(c.dc.IntersectClipRect(12, 12, 18, 18), NULLREGION);
  EXPECT_EQ(c.dc.GetClipBox(&box), NULLREGION);
  // A null region with the default copy mode removes the clip and the whole device is back; with
  // any other mode, as on the next line, there is nothing to combine and the call fails.
  EXPECT_EQ(c.dc.SelectClipRgn(nullptr), SIMPLEREGION);
  EXPECT_EQ(ExtSelectClipRgn(c.dc, nullptr, RGN_AND), ERROR);
}

TEST(Clipping, ClipBoxIsInLogicalUnits) {
  Canvas c(100, 80);
  c.dc.SetMapMode(MM_ANISOTROPIC);
  c.dc.SetWindowExt(1, 1);
  c.dc.SetViewportExt(2, 2);
  c.dc.SetWindowOrg(10, 0);
  CRect box;
  c.dc.GetClipBox(&box);
  // Device x 0..100 becomes 0 / 2 + 10 = 10 to 100 / 2 + 10 = 60, and y 0..80 becomes 0..40.
  EXPECT_EQ(box, CRect(10, 0, 60, 40));
  c.dc.IntersectClipRect(10, 0, 20, 10);  // logical: device pixels 0..20 x 0..20
  // The fill would reach device pixel 180 across and 200 down, so only the clip can stop the ink
  // at 20.
  c.dc.FillSolidRect(0, 0, 100, 100, RGB(0, 0, 0));
  EXPECT_EQ(gditest::InkBox(*c.target).right, 20);
  EXPECT_EQ(gditest::InkBox(*c.target).bottom, 20);
}

TEST(Clipping, WindowPaintRegionBoundsEverything) {
  gdi::ImageTarget backing(60, 40);
  cairo_rectangle(backing.Context(), 0, 0, 30, 40);  // the paint event asks for the left half only
  cairo_clip(backing.Context());
  CDC dc;
  dc.CreateOnTarget(std::make_shared<gdi::WindowTarget>(backing.Context(), 60, 40));
  CRect box;
  EXPECT_EQ(dc.GetClipBox(&box), SIMPLEREGION);
  EXPECT_EQ(box, CRect(0, 0, 30, 40));
  CRgn everything;
  everything.CreateRectRgn(0, 0, 60, 40);
  dc.SelectClipRgn(&everything);  // cannot widen past the paint region
  dc.FillSolidRect(0, 0, 60, 40, RGB(0, 0, 0));
  // Column 29 is the last one in the paint region; column 30 keeps the white of the picture.
  EXPECT_EQ(backing.Pixel(29, 5), RGB(0, 0, 0));
  EXPECT_EQ(backing.Pixel(30, 5), RGB(255, 255, 255));
}

TEST(Mapping, LogicalAndDeviceRoundTrip) {
  struct Case {
    int mode;
    SIZE window, viewport;
    POINT windowOrg, viewportOrg;
    POINT logical, device;
  } cases[] = {
      {MM_TEXT, {5, 5}, {9, 9}, {0, 0}, {0, 0}, {7, 8}, {7, 8}},  // extents ignored
      {MM_TEXT, {1, 1}, {1, 1}, {10, 20}, {3, 4}, {15, 25}, {8, 9}},
      {MM_ANISOTROPIC, {1, 1}, {2, 2}, {0, 0}, {0, 0}, {5, 7}, {10, 14}},
      {MM_ANISOTROPIC, {2, 2}, {1, 1}, {0, 0}, {0, 0}, {5, 7}, {3, 4}},  // halves round away from zero
      {MM_ANISOTROPIC, {96, 96}, {600, 600}, {0, 0}, {0, 0}, {96, 48}, {600, 300}},
      {MM_ANISOTROPIC, {100, -100}, {100, 100}, {0, 0}, {0, 50}, {10, 10}, {10, 40}},  // y up
  };
  for (const Case& k : cases) {
    gdi::Mapping m;
    ASSERT_TRUE(m.SetMode(k.mode));
    m.SetWindowExt(k.window);
    m.SetViewportExt(k.viewport);
    m.windowOrg = k.windowOrg;
    m.viewportOrg = k.viewportOrg;
    const POINT d = m.ToDevice(k.logical);
    EXPECT_EQ(d.x, k.device.x);
    EXPECT_EQ(d.y, k.device.y);
  }
  gdi::Mapping m;
  EXPECT_FALSE(m.SetMode(7));  // MM_ISOTROPIC: a mode this layer does not give
  EXPECT_FALSE(m.SetMode(9));
  m.SetMode(MM_ANISOTROPIC);
  // A zero window extent would be a divisor, so it is refused as a whole and the former extent of
  // 1 stays.
  EXPECT_FALSE(m.SetWindowExt({0, 5}));
  EXPECT_EQ(m.windowExt.cx, 1);
}

// An inch is 254, 2540, 100, 1000 or 1440 units depending on the mode, and maps to dpi pixels with
// the sign of y turned.
TEST(Mapping, LengthModesMapTheirUnitAtTheDeviceResolutionWithYUp) {
  struct Case {
    int mode;
    int dpi;
    POINT logical, device;
  } cases[] = {
      {MM_LOMETRIC, 96, {254, -254}, {96, 96}},      // 0.1 mm
      {MM_HIMETRIC, 96, {2540, 1270}, {96, -48}},    // 0.01 mm; positive y is above the origin
      {MM_LOENGLISH, 96, {100, -50}, {96, 48}},      // 0.01 inch
      {MM_HIENGLISH, 600, {1000, -500}, {600, 300}},  // 0.001 inch
      {MM_TWIPS, 96, {1440, -720}, {96, 48}},
      {MM_TWIPS, 96, {-8, 0}, {-1, 0}},  // over half a pixel rounds away from zero
      {MM_LOMETRIC, 300, {10, -10}, {12, 12}},  // 11.81 px
  };
  for (const Case& k : cases) {
    gdi::Mapping m;
    ASSERT_TRUE(m.SetMode(k.mode, k.dpi, k.dpi)) << k.mode;
    EXPECT_FALSE(m.SetWindowExt({0, 1}));
    EXPECT_TRUE(m.SetWindowExt({7, 7}));  // taken as a call, but the unit stays fixed
    const POINT d = m.ToDevice(k.logical);
    EXPECT_EQ(d.x, k.device.x) << k.mode << " at " << k.dpi;
    EXPECT_EQ(d.y, k.device.y) << k.mode << " at " << k.dpi;
    const POINT back = m.ToLogical(k.device);
    // Rounding to whole pixels loses part of the value, so the way back is only near: -8 twips
    // become pixel -1, which is -15 twips, 7 off and within 1440 / 96 = 15.
    EXPECT_NEAR(back.x, k.logical.x, 1440.0 / k.dpi) << k.mode;
  }
}

// Going through MM_TEXT resets the scale to one to one, so the same switch to MM_ANISOTROPIC gives
// -96 the first time and 100 the second.
TEST(Mapping, LengthModeKeepsItsExtentsIntoAnisotropicAndTextDropsThem) {
  gdi::Mapping m;
  m.SetMode(MM_LOENGLISH, 96, 96);
  m.SetMode(MM_ANISOTROPIC);
  EXPECT_EQ(m.ToDevice({100, 100}).y, -96);  // starts from the English unit, y still up
  m.SetMode(MM_TEXT);
  m.SetMode(MM_ANISOTROPIC);
  EXPECT_EQ(m.ToDevice({100, 100}).y, 100);
}

TEST(Mapping, LengthModeDrawsUpwardsFromABottomOrigin) {
  // A 1 x 0.5 inch box in hundredths of an inch, 0.1 inch in from the bottom-left corner of the picture.
  Canvas c(160, 100);
  EXPECT_EQ(c.dc.SetMapMode(MM_LOENGLISH), MM_TEXT);
  EXPECT_EQ(c.dc.GetMapMode(), MM_LOENGLISH);
  // The origin moves to the bottom edge, because positive y now leads upwards and would otherwise
  // leave the picture.
  c.dc.SetViewportOrg(0, 100);
  CBrush black(RGB(0, 0, 0));
  const CRect box(10, 60, 110, 10);  // top above bottom, as y grows upwards
  c.dc.FillRect(&box, &black);
  // At 96 dpi x 10 and 110 become 9.6 and 105.6, rounded to 10 and 106; y 60 and 10 become 100 -
  // 58 = 42 and 100 - 10 = 90.
  EXPECT_EQ(CRect(gditest::InkBox(*c.target)), CRect(10, 42, 106, 90));
  CPoint p(10, 10);
  c.dc.LPtoDP(&p);
  EXPECT_EQ(p, CPoint(10, 90));
}

// Logical y 5 falls on device row 10. Width 0 stays one pixel at any scale, width 1 becomes two
// rows, 9 and 10, and width 2 becomes four, 8 to 11.
TEST(Mapping, PenWidthsScaleButCosmeticPensDoNot) {
  struct Case {
    int width;
    std::string column;  // at x = 20, y 6..14, a line along y = 10 at 2:1
  } cases[] = {{0, "....#...."}, {1, "...##...."}, {2, "..####..."}};  // even widths straddle the pixel's top edge
  for (const Case& k : cases) {
    Canvas c;
    c.dc.SetMapMode(MM_ANISOTROPIC);
    c.dc.SetViewportExt(2, 2);
    CPen pen(PS_SOLID, k.width, RGB(0, 0, 0));
    c.dc.SelectObject(&pen);
    c.dc.MoveTo(2, 5);
    c.dc.LineTo(18, 5);
    EXPECT_EQ(gditest::Column(*c.target, 20, 6, 15), k.column) << k.width;
  }
}

TEST(DeviceCaps, TargetsReportTheirResolutionAndPage) {
  Canvas screen(200, 100);
  EXPECT_EQ(screen.dc.GetDeviceCaps(LOGPIXELSX), 96);
  EXPECT_EQ(screen.dc.GetDeviceCaps(HORZRES), 200);
  EXPECT_EQ(screen.dc.GetDeviceCaps(PHYSICALWIDTH), 0);  // not a printer
  EXPECT_EQ(screen.dc.GetDeviceCaps(SIZEPALETTE), 0);
  EXPECT_EQ(screen.dc.GetDeviceCaps(BITSPIXEL), 32);
  gdi::ImageTarget sheet(10, 10);
  gdi::DeviceCaps caps;
  // A page of 8.5 x 11 inches at 600 dpi: 150 + 4800 + 150 = 5100 across and 300 + 6000 + 300 =
  // 6600 down. The figures come from here, not from the 10 x 10 picture, which only lends its
  // cairo context.
  caps.width = 4800;
  caps.height = 6000;
  caps.dpiX = caps.dpiY = 600;
  caps.physicalWidth = 5100;
  caps.physicalHeight = 6600;
  caps.physicalOffsetX = 150;
  caps.physicalOffsetY = 300;
  CDC printer;
  printer.CreateOnTarget(std::make_shared<gdi::PrinterTarget>(sheet.Context(), caps, 72));
  EXPECT_EQ(printer.GetDeviceCaps(TECHNOLOGY), DT_RASPRINTER);
  EXPECT_EQ(printer.GetDeviceCaps(LOGPIXELSY), 600);
  EXPECT_EQ(printer.GetDeviceCaps(PHYSICALWIDTH), 5100);
  EXPECT_EQ(printer.GetDeviceCaps(PHYSICALOFFSETY), 300);
  EXPECT_EQ(printer.GetDeviceCaps(VERTRES), 6000);
  CDC memory;
  memory.CreateCompatibleDC(&printer);
  // The memory context takes its resolution from the printer it was made to match, not the 96 dpi
  // of a screen.
  EXPECT_EQ(memory.GetDeviceCaps(LOGPIXELSX), 600);
}

TEST(TwoHandles, MeasuringAsksTheAttributeContextDrawingGoesToTheOutput) {
  // A print preview: drawing on the screen picture, measuring on the printer's context.
  Canvas screen(100, 40);
  Canvas printer(10, 10);
  CDC preview;
  preview.SetOutputDC(screen.dc.m_hDC);
  preview.SetAttribDC(printer.dc.m_hDC);
  const LOGFONTW big = testing_support::LogFont({.face = L"Arial", .height = -30});
  CFont font;
  font.CreateFontIndirect(&big);
  preview.SelectObject(&font);  // into both
  preview.SetTextColor(RGB(0, 0, 255));
  TEXTMETRICW tm{};
  preview.GetTextMetrics(&tm);
  // A negative height asks for the size of the characters without internal leading, so the full
  // line height comes out above 30.
  EXPECT_GT(tm.tmHeight, 30);
  preview.TextOut(0, 0, L"I", 1);
  EXPECT_NE(gditest::InkBox(*screen.target).right, 0);
  EXPECT_EQ(gditest::InkBox(*printer.target).right, 0);
  EXPECT_EQ(GetTextColor(screen.dc.m_hDC), RGB(0, 0, 255));
  // Both handles belong to the canvases, so the preview lets go of them before it is destroyed.
  preview.ReleaseOutputDC();
  preview.ReleaseAttribDC();
}

}  // namespace
