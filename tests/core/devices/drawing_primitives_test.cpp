// The clipped drawing primitives: what each draws, where the visible rectangle and the clip box cut it,
// and the side cases of their ends, edges and heads.
#include "core/devices/drawing_primitives.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/gdi/dc.h"
#include "tests/platform/gdi/canvas.h"
#include "tests/support/reference.h"

namespace {

using gditest::Canvas;
using gditest::Column;
using gditest::Row;

const COLORREF kRed = RGB(255, 0, 0);

// Each end is clamped by itself, so a clamped diagonal gets a new slope instead of being cut. From
// (-10, 0) to (30, 10) the true line crosses x = 0 at y = 2.5 and leaves row 0 empty; clamped to
// (0, 0)-(20, 10) it takes two pixels in every row, hence the "##". The first end is painted and
// the second left out, so 12 to 4 covers columns 5 to 12.
TEST(DrawLine, EndsAreClampedIntoTheClipBoxAndTheOriginComesBack) {
  struct Case {
    const char* what;
    std::function<void(CDC&)> prepare;
    int x1, y1, x2, y2;
    int row;
    std::string pixels;  // of that row, x from 0 to 20
  } cases[] = {
      {"plain, the end left out", [](CDC&) {}, 2, 5, 10, 5, 5, "..########.........."},
      {"far beyond both edges", [](CDC&) {}, -2000000000, 5, 2000000000, 5, 5, "####################"},
      {"drawn right to left", [](CDC&) {}, 12, 5, 4, 5, 5, ".....########......."},
      {"in a clip box", [](CDC& dc) { dc.IntersectClipRect(5, 0, 15, 20); }, 0, 5, 20, 5, 5, ".....##########....."},
      {"the window origin is taken off",
       [](CDC& dc) { dc.SetWindowOrg(100, 0); }, 103, 5, 106, 5, 5, "...###.............."},
      {"a diagonal's ends are clamped on their own", [](CDC&) {}, -10, 0, 30, 10, 0, "##.................."},
      {"an empty clip region draws nothing",
       [](CDC& dc) { dc.IntersectClipRect(5, 5, 5, 5); }, 0, 5, 20, 5, 5, "...................."},
  };
  for (const Case& c : cases) {
    Canvas canvas(20, 20);
    c.prepare(canvas.dc);
    // Read after the case's own preparation, because one case moves the window origin to 100. The
    // line may shift the origin while it draws, but it has to put back the value it found here.
    const CPoint origin = canvas.dc.GetWindowOrg();
    DrawLine(c.x1, c.y1, c.x2, c.y2, &canvas.dc);
    EXPECT_EQ(Row(*canvas.target, c.row, 0, 20), c.pixels) << c.what;
    EXPECT_EQ(canvas.dc.GetWindowOrg(), origin) << c.what;
  }
}

// The default background mode is opaque, so the gaps of a styled pen are filled with the
// background colour. A line from 0 to 20 leaves out its end and so covers the whole 20-pixel row.
// Black and red adding up to 20 shows that no pixel stayed white, while the loose lower limits
// leave the exact dash lengths open.
TEST(DrawLine, DottedLinesDrawThePensDashesOverTheBackground) {
  Canvas canvas(20, 4);
  CPen dotted(PS_DOT, 1, RGB(0, 0, 0));
  canvas.dc.SelectObject(&dotted);
  canvas.dc.SetBkColor(kRed);
  DrawDottedLine(0, 1, 20, 1, &canvas.dc);
  int black = 0, red = 0;
  for (int x = 0; x < 20; ++x) {
    black += canvas.target->Pixel(x, 1) == RGB(0, 0, 0);
    red += canvas.target->Pixel(x, 1) == kRed;
  }
  EXPECT_GT(black, 4);
  EXPECT_GT(red, 4);
  EXPECT_EQ(black + red, 20);
}

// The sides run clockwise, and each leaves its last pixel to the side that starts there: the top
// covers x 5 to 19, the right side y 5 to 14, the bottom x 20 down to 6 and the left side y 15 up
// to 6. Together they close the outline without drawing a corner twice. The right and bottom sides
// lie on 20 and 15 themselves, not one pixel before them.
TEST(DrawOutlineRect, DrawsTheNamedSidesOnly) {
  Canvas canvas(25, 20);
  DrawOutlineRect(CRect(5, 5, 20, 15), nullptr, &canvas.dc, DIRECTION(DIR_TOP | DIR_BOTTOM));
  EXPECT_EQ(Row(*canvas.target, 5, 0, 25), ".....###############.....");
  EXPECT_EQ(Row(*canvas.target, 15, 0, 25), "......###############....");
  EXPECT_EQ(Column(*canvas.target, 5, 6, 15), ".........");
  EXPECT_EQ(Column(*canvas.target, 20, 6, 15), ".........");
  Canvas sides(25, 20);
  DrawOutlineRect(CRect(5, 5, 20, 15), nullptr, &sides.dc, DIRECTION(DIR_LEFT | DIR_RIGHT));
  EXPECT_EQ(Row(*sides.target, 10, 0, 25), ".....#..............#....");
  EXPECT_EQ(Column(*sides.target, 5, 0, 20), "......##########....");  // bottom to top, the top end left out
  EXPECT_EQ(Column(*sides.target, 20, 0, 20), ".....##########.....");
}

// Coordinates are shifted by the visible rectangle's corner, so 110 lands in column 10. An edge
// beyond the visible area is moved outwards and not drawn at the border: the outline ending at 145
// shows nothing at column 45, and its top runs on to column 49. A shape that does not meet the
// visible rectangle draws nothing at all, even where the canvas would have room for it.
TEST(VisibleRectangles, CutShapesLoseTheEdgesBeyondTheVisibleArea) {
  // The chart shows (100, 100)-(140, 140) on a context wider than that.
  const CRect visible(100, 100, 140, 140);
  struct Case {
    const char* what;
    std::function<void(CDC*)> draw;
    int row;
    std::string pixels;  // x from 0 to 50
  } cases[] = {
      {"outline inside", [&](CDC* dc) { DrawOutlineRect(CRect(110, 110, 130, 130), &visible, dc, DIRECTION(15)); }, 20,
       "..........#...................#..................."},
      {"outline whose right edge is beyond", [&](CDC* dc) { DrawOutlineRect(CRect(110, 110, 145, 130), &visible, dc, DIRECTION(15)); },
       20, "..........#......................................."},
      {"outline beyond, its top runs on", [&](CDC* dc) { DrawOutlineRect(CRect(110, 110, 145, 130), &visible, dc, DIRECTION(15)); },
       10, "..........########################################"},
      {"outline not meeting the visible area",
       [&](CDC* dc) { DrawOutlineRect(CRect(0, 0, 60, 60), &visible, dc, DIRECTION(15)); }, 0,
       ".................................................."},
      {"rectangle whose left edge is before", [&](CDC* dc) { DrawRectangle(CRect(90, 110, 120, 130), &visible, dc); }, 20,
       "####################.............................."},
      {"rounded rectangle not meeting", [&](CDC* dc) { DrawRoundRect(CRect(0, 0, 50, 50), {4, 4}, &visible, dc); }, 20,
       ".................................................."},
      {"a dot keeps its edges", [&](CDC* dc) { DrawDot(CRect(95, 110, 105, 130), &visible, dc); }, 20,
       "#####............................................."},
  };
  for (const Case& c : cases) {
    // Ten pixels wider and higher than the 40 x 40 visible area, so that ink beyond its edge, such
    // as the outline's long top, shows up in the row.
    Canvas canvas(50, 50);
    CBrush red(kRed);
    canvas.dc.SelectObject(&red);
    c.draw(&canvas.dc);
    EXPECT_EQ(Row(*canvas.target, c.row, 0, 50), c.pixels) << c.what;
  }
}

// The raw edges are 4000000000 apart, more than a 32-bit int holds, so they have to be pulled in
// before a width is taken from them. They must stop outside the clip box, not on it, or the pen
// would draw a false black side at column 0 or 29. The top edge at y = 5 is within the box and
// keeps its outline.
TEST(DrawRectangle, FarEdgesAreHeldAnInchOutsideTheClipBox) {
  Canvas canvas(30, 30);
  CBrush red(kRed);
  canvas.dc.SelectObject(&red);
  DrawRectangle(CRect(-2000000000, 5, 2000000000, 15), nullptr, &canvas.dc);
  EXPECT_EQ(canvas.target->Pixel(0, 10), kRed);  // the left edge lies outside: brush, not pen
  EXPECT_EQ(canvas.target->Pixel(29, 10), kRed);
  EXPECT_EQ(canvas.target->Pixel(10, 5), RGB(0, 0, 0));
  Canvas rounded(30, 30);
  rounded.dc.SelectObject(&red);
  DrawRoundRect(CRect(5, 5, 25, 25), {6, 6}, nullptr, &rounded.dc);
  EXPECT_EQ(rounded.target->Pixel(5, 5), RGB(255, 255, 255));  // the corner is rounded off
  EXPECT_EQ(rounded.target->Pixel(15, 15), kRed);
}

TEST(DrawTriangle, FillsWithTheBrushAndOutlinesWithThePen) {
  Canvas canvas(30, 30);
  CBrush red(kRed);
  canvas.dc.SelectObject(&red);
  // The tip points down. At y = 20 the left side has reached x = 12.5, so (5, 20) is outside,
  // while (15, 10) is well within the fill.
  DrawTriangle(CPoint(5, 5), CPoint(25, 5), CPoint(15, 25), &canvas.dc);
  EXPECT_EQ(canvas.target->Pixel(15, 10), kRed);
  EXPECT_EQ(canvas.target->Pixel(10, 5), RGB(0, 0, 0));
  EXPECT_EQ(canvas.target->Pixel(5, 20), RGB(255, 255, 255));
  Canvas far(30, 30);
  // All three corners lie far beyond the 30 x 30 canvas, so neither fill nor outline may leave a
  // mark; the box of a picture without ink has a right edge of 0.
  DrawTriangle(CPoint(5000, 5000), CPoint(5020, 5000), CPoint(5010, 5020), &far.dc);
  EXPECT_EQ(gditest::InkBox(*far.target).right, 0);
}

// The shaft is shortened by a head's 4 pixels at both ends whether or not a head is drawn there:
// for x 5 to 35 it covers 9 to 30, and with one head it still starts at 9. Without a visible
// rectangle no head appears, even when both are asked for. A left head whose place is before the
// visible area is dropped, and the shaft then starts at column 0.
TEST(DrawArrow, TheShaftTakesTheBrushColourAndHeadsNeedAVisibleRectangle) {
  // Heads are 0.05 inch: 4 pixels at 96 dpi.
  struct Case {
    const char* what;
    CRect rect;
    bool withVisible, bothEnds;
    std::string middle;  // row 15, x 0..40
    bool rightHead, leftHead;
  } cases[] = {
      {"no visible rectangle: the shaft alone", {5, 10, 35, 20}, false, true, ".........######################.........", false, false},
      // A head's tip is its outline's first pixel; the filled region stops short of it, as GDI fills.
      {"one head", {5, 10, 35, 20}, true, false, ".........#########################.#....", true, false},
      {"both heads", {5, 10, 35, 20}, true, true, ".....#############################.#....", true, true},
      {"starting before the visible area", {-20, 10, 35, 20}, true, true, "##################################.#....", true, false},
  };
  for (const Case& c : cases) {
    Canvas canvas(40, 30);
    CBrush red(kRed);
    canvas.dc.SelectObject(&red);
    const CRect visible(0, 0, 40, 30);
    DrawArrow(c.rect, c.withVisible ? &visible : nullptr, &canvas.dc, c.bothEnds);
    EXPECT_EQ(Row(*canvas.target, 15, 0, 40), c.middle) << c.what;
    // Column 12 belongs to the shaft in all four cases, so its colour shows that the shaft is
    // painted in the brush's red and not in the pen's black.
    EXPECT_EQ(canvas.target->Pixel(12, 15), kRed) << c.what;
    // Row 12 is three rows above the middle, clear of the shaft, so ink there can only belong to a
    // head. Columns 32 and 8 mirror each other about x = 20, the middle of the 5 to 35 rectangle.
    EXPECT_EQ(canvas.target->Pixel(32, 12) != RGB(255, 255, 255), c.rightHead) << c.what;
    EXPECT_EQ(canvas.target->Pixel(8, 12) != RGB(255, 255, 255), c.leftHead) << c.what;
    EXPECT_EQ(canvas.dc.GetCurrentPen()->m_hObject, GetStockObject(BLACK_PEN)) << c.what;  // the pen comes back
  }
}

// All shapes share one context with no reset between the calls, so a pen, brush or origin left
// changed by one would show in the next. The visible rectangle starts at (0, 0), which keeps the
// coordinates unshifted.
TEST(DrawingPrimitives, DrawAsTheReferenceShows) {
  Canvas canvas(64, 40);
  CBrush red(kRed);
  canvas.dc.SelectObject(&red);
  const CRect visible(0, 0, 64, 40);
  DrawRectangle(CRect(2, 2, 20, 14), &visible, &canvas.dc);
  DrawRoundRect(CRect(24, 2, 42, 14), {8, 8}, &visible, &canvas.dc);
  DrawDot(CRect(46, 2, 60, 14), &visible, &canvas.dc);
  DrawTriangle(CPoint(2, 36), CPoint(20, 36), CPoint(11, 18), &canvas.dc);
  DrawArrow(CRect(24, 20, 60, 30), &visible, &canvas.dc, true);
  DrawOutlineRect(CRect(24, 32, 60, 38), &visible, &canvas.dc, DIRECTION(DIR_TOP | DIR_LEFT));
  EXPECT_LT(testing_support::DifferenceFromReference(*canvas.target, "drawing_primitives.png"), 0.01);
}

}  // namespace
