// GDI's pixel rules for rectangles, fills, lines, pens and mapping.
#include <gtest/gtest.h>

#include <vector>

#include "canvas.h"
#include "platform/gdi/frame_control.h"
#include "platform/win/system_metrics.h"

namespace {

using gditest::Canvas;
using gditest::Column;
using gditest::Row;

// Row and Column give one character per pixel from the first bound up to but not including the
// second, '#' for ink. Read from 8, ten marks after two dots are pixels 10 to 19, so the frame's
// last pixel lies one short of the given 20.
TEST(PixelRules, RectangleWithOnePixelPenCoversLeftToRightMinusOne) {
  Canvas c;
  CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
  c.dc.SelectObject(&pen);
  c.dc.SelectStockObject(NULL_BRUSH);
  c.dc.Rectangle(10, 10, 20, 20);
  EXPECT_EQ(Row(*c.target, 10, 8, 22), "..##########..");
  EXPECT_EQ(Row(*c.target, 15, 8, 22), "..#........#..");
  EXPECT_EQ(Row(*c.target, 19, 8, 22), "..##########..");
  EXPECT_EQ(Row(*c.target, 20, 8, 22), "..............");
  EXPECT_EQ(Column(*c.target, 10, 8, 22), "..##########..");
}

TEST(PixelRules, FilledShapesExcludeRightAndBottomEdges) {
  struct Case {
    const char* name;
    int pen;  // stock pen
    // Row and column 12 cross the inside of the shape. Pen and brush are both black in the first
    // case, so frame and fill join into 10 to 19; without a pen the fill ends at 18.
    std::string row12, column12;
  } cases[] = {
      // With a pen the brush fills inside the frame; with the null pen it covers one pixel less.
      {"black pen", BLACK_PEN, "..##########..", "..##########.."},
      {"null pen", NULL_PEN, "..#########...", "..#########..."},
  };
  for (const Case& k : cases) {
    Canvas c;
    c.dc.SelectStockObject(k.pen);
    c.dc.SelectStockObject(BLACK_BRUSH);
    c.dc.Rectangle(10, 10, 20, 20);
    EXPECT_EQ(Row(*c.target, 12, 8, 22), k.row12) << k.name;
    EXPECT_EQ(Column(*c.target, 12, 8, 22), k.column12) << k.name;
  }
}

TEST(PixelRules, FillRectAndFillSolidRectCoverHalfOpenRectangle) {
  Canvas c;
  CBrush brush(RGB(200, 0, 0));
  // Covers x from 5 to 8 and y from 5 to 6, which is why row 7 is empty.
  const CRect r(5, 5, 9, 7);
  c.dc.FillRect(&r, &brush);
  // Takes a width and height where FillRect takes edges: 3 x 2 from (20, 5) reaches x = 22 and y =
  // 6.
  c.dc.FillSolidRect(20, 5, 3, 2, RGB(0, 0, 200));
  EXPECT_EQ(Row(*c.target, 5, 3, 11), "..####..");
  EXPECT_EQ(Row(*c.target, 7, 3, 11), "........");
  EXPECT_EQ(c.target->Pixel(20, 6), RGB(0, 0, 200));
  EXPECT_EQ(Row(*c.target, 6, 19, 24), ".###.");
  EXPECT_EQ(c.dc.GetBkColor(), RGB(0, 0, 200));  // FillSolidRect leaves its colour behind
}

TEST(PixelRules, Draw3dRectFramesInsideWithTheBottomRightOwningItsCorners) {
  Canvas c(12, 12);
  // The last column inside is 7 and the last row is 8. The second colour is drawn along both, over
  // their full length, so it also takes the top-right and bottom-left corners.
  const RECT r{2, 3, 8, 9};
  c.dc.Draw3dRect(&r, RGB(0, 0, 0), RGB(0, 0, 255));
  const COLORREF dark = RGB(0, 0, 0), light = RGB(0, 0, 255), paper = RGB(255, 255, 255);
  EXPECT_EQ(c.target->Pixel(2, 3), dark);
  EXPECT_EQ(c.target->Pixel(6, 3), dark);
  EXPECT_EQ(c.target->Pixel(7, 3), light);  // top-right corner
  EXPECT_EQ(c.target->Pixel(2, 8), light);  // bottom-left corner
  EXPECT_EQ(c.target->Pixel(7, 8), light);
  EXPECT_EQ(c.target->Pixel(4, 5), paper);  // the inside is left alone
  EXPECT_EQ(c.target->Pixel(8, 5), paper);  // nothing outside
  EXPECT_EQ(c.target->Pixel(4, 9), paper);
}

TEST(PixelRules, LineToOmitsItsEndPixel) {
  struct Case {
    POINT from, to;
    int checkX, checkY;  // the end pixel, which stays white
    // The count is the longer of the two distances: from (30, 5) to (22, 9) is 8 across and 4
    // down, so 8 pixels.
    int drawn;           // pixels drawn in all
  } cases[] = {
      {{5, 5}, {15, 5}, 15, 5, 10},
      {{15, 8}, {5, 8}, 5, 8, 10},
      {{5, 10}, {5, 20}, 5, 20, 10},
      {{20, 20}, {30, 30}, 30, 30, 10},
      {{30, 5}, {22, 9}, 22, 9, 8},
  };
  for (const Case& k : cases) {
    Canvas c;
    c.dc.MoveTo(k.from.x, k.from.y);
    c.dc.LineTo(k.to.x, k.to.y);
    EXPECT_EQ(c.target->Pixel(k.checkX, k.checkY), RGB(255, 255, 255));
    EXPECT_EQ(c.target->Pixel(k.from.x, k.from.y), RGB(0, 0, 0));
    // Counting every pixel also catches stray ink that the two single checks would miss.
    int drawn = 0;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 40; ++x) drawn += c.target->Pixel(x, y) != RGB(255, 255, 255);
    EXPECT_EQ(drawn, k.drawn) << k.from.x << "," << k.from.y;
    // The position moves to the end even though that pixel is not drawn, so a following LineTo
    // starts there and fills it in.
    EXPECT_EQ(c.dc.GetCurrentPosition(), CPoint(k.to));
  }
}

TEST(PixelRules, PolylineDrawsSharedCornersOnce) {
  Canvas c;
  const POINT pts[] = {{5, 5}, {10, 5}, {10, 10}};
  c.dc.Polyline(pts, 3);
  // The first segment leaves out its end at (10, 5), but the second starts there, so the row has
  // six pixels without a gap. The column has five, as the last point (10, 10) stays white.
  EXPECT_EQ(Row(*c.target, 5, 4, 12), ".######.");
  EXPECT_EQ(Column(*c.target, 10, 4, 12), ".#####..");
}

TEST(PixelRules, CosmeticDashesHaveOpaqueGapsOnlyInOpaqueMode) {
  struct Case {
    int mode;
    COLORREF gap;
  } cases[] = {{OPAQUE, RGB(0, 255, 0)}, {TRANSPARENT, RGB(255, 255, 255)}};
  for (const Case& k : cases) {
    Canvas c(60, 10);
    // Width 0 still draws a line one pixel wide.
    CPen pen(PS_DOT, 0, RGB(0, 0, 0));
    c.dc.SelectObject(&pen);
    c.dc.SetBkMode(k.mode);
    c.dc.SetBkColor(RGB(0, 255, 0));
    c.dc.MoveTo(0, 2);
    c.dc.LineTo(12, 2);
    // Dots and gaps are three pixels each: 0 to 2 black, 3 to 5 gap, 6 to 8 black, 9 to 11 gap.
    // Pixel 12 is the line's end and stays white in both modes.
    for (int x = 0; x < 12; ++x) EXPECT_EQ(c.target->Pixel(x, 2), (x / 3) % 2 ? k.gap : RGB(0, 0, 0)) << x;
    EXPECT_EQ(c.target->Pixel(12, 2), RGB(255, 255, 255));
  }
}

TEST(PixelRules, WidePensAreCentredOnTheLine) {
  struct Case {
    int width;
    std::string column;  // x = 10, y from 6 to 14, line along y = 10
  } cases[] = {{3, "...###..."}, {5, "..#####.."}};
  for (const Case& k : cases) {
    Canvas c;
    CPen pen(PS_SOLID, k.width, RGB(0, 0, 0));
    c.dc.SelectObject(&pen);
    c.dc.MoveTo(5, 10);
    c.dc.LineTo(30, 10);
    // The column is read at x = 15, well away from the ends at 5 and 30, so the shape of the
    // line's caps cannot matter. A width of 3 covers y from 9 to 11, a width of 5 from 8 to 12.
    EXPECT_EQ(Column(*c.target, 15, 6, 15), k.column) << k.width;
  }
}

TEST(PixelRules, AnisotropicTwoToOneDoublesARectangle) {
  Canvas c(60, 60);
  // The mode comes first, because extents set in a fixed mapping mode are ignored.
  c.dc.SetMapMode(MM_ANISOTROPIC);
  c.dc.SetWindowExt(1, 1);
  c.dc.SetViewportExt(2, 2);
  c.dc.SelectStockObject(NULL_PEN);
  c.dc.SelectStockObject(BLACK_BRUSH);
  CBrush black(RGB(0, 0, 0));
  // Two device pixels per logical unit turn x 5..15 into 10..30 and y 5..10 into 10..20, with the
  // right and bottom edges still left out.
  const CRect r(5, 5, 15, 10);
  c.dc.FillRect(&r, &black);
  EXPECT_EQ(gditest::InkBox(*c.target).left, 10);
  EXPECT_EQ(gditest::InkBox(*c.target).right, 30);
  EXPECT_EQ(gditest::InkBox(*c.target).top, 10);
  EXPECT_EQ(gditest::InkBox(*c.target).bottom, 20);
}

TEST(PixelRules, PolygonFillMatchesItsRegion) {
  const POINT triangle[] = {{2, 2}, {30, 4}, {10, 28}};
  Canvas c;
  // The null pen leaves only the fill, which is the part a region of the same points must match.
  c.dc.SelectStockObject(NULL_PEN);
  c.dc.SelectStockObject(BLACK_BRUSH);
  c.dc.Polygon(triangle, 3);
  CRgn rgn;
  rgn.CreatePolygonRgn(triangle, 3, ALTERNATE);
  int mismatches = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) mismatches += (c.target->Pixel(x, y) == RGB(0, 0, 0)) != !!rgn.PtInRegion(x, y);
  EXPECT_EQ(mismatches, 0);
}

TEST(PixelRules, HatchBrushFollowsTheBrushOrigin) {
  Canvas c(20, 20);
  CBrush hatch(HS_VERTICAL, RGB(0, 0, 0));
  c.dc.SetBkMode(TRANSPARENT);
  const CRect all(0, 0, 20, 20);
  // Hatches repeat every 8 pixels, so the 16 pixels read here hold two vertical lines.
  c.dc.FillRect(&all, &hatch);
  const std::string unshifted = Row(*c.target, 3, 0, 16);
  Canvas d(20, 20);
  d.dc.SetBkMode(TRANSPARENT);
  d.dc.SetBrushOrg(2, 0);
  d.dc.FillRect(&all, &hatch);
  EXPECT_EQ(std::count(unshifted.begin(), unshifted.end(), '#'), 2);
  // With the origin moved right by 2, reading from 2 to 18 must give the same pattern as 0 to 16
  // did before.
  EXPECT_EQ(Row(*d.target, 3, 2, 18), unshifted);
}

TEST(FrameControls, ComboDropButtonRaisedPushedAndInactive) {
  const COLORREF face = GetSysColor(COLOR_BTNFACE), text = GetSysColor(COLOR_BTNTEXT), shadow = GetSysColor(COLOR_BTNSHADOW);
  struct Pixel {
    int x, y;
    COLORREF colour;
  };
  // A 17 x 20 button at (2, 2): the arrow has rows of 7, 5, 3 and 1 pixels from (7..13, 10) to (10, 13).
  struct Case {
    UINT state;
    // A sample of pixels that tells the states apart. Pushed, the arrow moves one pixel right and
    // down, its tip from (10, 13) to (11, 14), and the outer edge is all shadow; inactive, the
    // arrow takes the shadow colour.
    std::vector<Pixel> pixels;
  } cases[] = {
      {0,
       {{2, 2, GetSysColor(COLOR_3DLIGHT)}, {18, 21, GetSysColor(COLOR_3DDKSHADOW)}, {3, 3, GetSysColor(COLOR_BTNHIGHLIGHT)},
        {17, 20, shadow}, {4, 4, face}, {7, 10, text}, {13, 10, text}, {6, 10, face}, {14, 10, face}, {10, 13, text},
        {9, 13, face}, {10, 14, face}, {1, 1, RGB(255, 255, 255)}}},
      {DFCS_PUSHED, {{2, 2, shadow}, {18, 21, shadow}, {3, 3, face}, {7, 10, face}, {8, 11, text}, {11, 14, text}, {9, 13, face}, {10, 14, face}}},
      {DFCS_INACTIVE, {{7, 10, shadow}, {10, 13, shadow}}},
  };
  for (const Case& k : cases) {
    Canvas c(21, 24);
    RECT r{2, 2, 19, 22};
    ASSERT_TRUE(DrawFrameControl(c.dc.m_hDC, &r, DFC_SCROLL, DFCS_SCROLLCOMBOBOX | k.state));
    for (const Pixel& p : k.pixels) EXPECT_EQ(c.target->Pixel(p.x, p.y), p.colour) << k.state << ": " << p.x << "," << p.y;
  }
  Canvas untouched(21, 24);
  RECT r{2, 2, 19, 22};
  // A kind or a scroll state that is not drawn must answer false and leave the canvas as it was.
  EXPECT_FALSE(DrawFrameControl(untouched.dc.m_hDC, &r, 2, DFCS_SCROLLCOMBOBOX));
  EXPECT_FALSE(DrawFrameControl(untouched.dc.m_hDC, &r, DFC_SCROLL, 0x0001));
  EXPECT_EQ(untouched.target->Pixel(10, 10), RGB(255, 255, 255));
}

TEST(FrameControls, CheckBoxSunkenTickedAndGreyed) {
  // The ground is green, so an untouched pixel cannot be mistaken for the box's face or edges.
  const COLORREF window = GetSysColor(COLOR_WINDOW), face = GetSysColor(COLOR_BTNFACE), ink = GetSysColor(COLOR_WINDOWTEXT),
                 shadow = GetSysColor(COLOR_BTNSHADOW), ground = RGB(0, 200, 0);
  struct Pixel {
    int x, y;
    COLORREF colour;
  };
  // An 18 x 22 rectangle at (2, 2): a 12-pixel box from (2, 7) to (14, 19), its face (4, 9) to (12, 17);
  // the tick's short arm starts at (5, 12..14), turns at (7, 14..16) and ends at (10, 11..13).
  struct Case {
    UINT state;
    // The box is centred vertically: 2 + (22 - 12) / 2 = 7. The pixel (7, 15) lies on the tick, so
    // it tells ticked from empty: window or face colour when empty, shadow when ticked but
    // inactive.
    std::vector<Pixel> pixels;
  } cases[] = {
      {0,
       {{2, 7, shadow}, {13, 18, GetSysColor(COLOR_BTNHIGHLIGHT)}, {3, 8, GetSysColor(COLOR_3DDKSHADOW)},
        {12, 17, GetSysColor(COLOR_3DLIGHT)}, {7, 15, window}, {5, 9, window}, {2, 6, ground}}},
      {DFCS_CHECKED, {{5, 12, ink}, {5, 14, ink}, {5, 15, window}, {7, 16, ink}, {10, 11, ink}, {10, 10, window}, {5, 9, window}}},
      {DFCS_CHECKED | DFCS_INACTIVE, {{5, 9, face}, {7, 15, shadow}, {10, 12, shadow}}},
      {DFCS_INACTIVE, {{5, 9, face}, {7, 15, face}}},
  };
  for (const Case& k : cases) {
    Canvas c(24, 26, ground);
    RECT r{2, 2, 20, 24};
    ASSERT_TRUE(DrawFrameControl(c.dc.m_hDC, &r, DFC_BUTTON, DFCS_BUTTONCHECK | k.state));
    for (const Pixel& p : k.pixels) EXPECT_EQ(c.target->Pixel(p.x, p.y), p.colour) << k.state << ": " << p.x << "," << p.y;
    // Right of the box and below it, the rectangle keeps what was there.
    EXPECT_EQ(c.target->Pixel(16, 12), ground);
    EXPECT_EQ(c.target->Pixel(8, 20), ground);
  }
  // A rectangle no larger than the gap draws nothing.
  Canvas small(10, 10);
  // The 18-pixel rectangle above gives a 12-pixel box, so 6 pixels are kept free; a width of 6
  // leaves nothing for a box. The call still answers true.
  RECT tiny{0, 0, 6, 20};
  EXPECT_TRUE(DrawFrameControl(small.dc.m_hDC, &tiny, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED));
  EXPECT_EQ(small.target->Pixel(0, 5), RGB(255, 255, 255));
}

}  // namespace
