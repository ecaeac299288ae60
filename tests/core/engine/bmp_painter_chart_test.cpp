// Charts rendered into pictures: the rectangle's pixel size, what lands where, thumbnails reduced or not,
// and failures reported.
#include <gtest/gtest.h>

#include "core/devices/bmp_painter.h"
#include "core/engine/report_engine.h"
#include "platform/gdi/dc.h"
#include "tests/support/picture_bytes.h"
#include "tests/support/started_library.h"

namespace {

using testing_support::PixelOf;

// A chart of the given size in inches: a light blue background and a red square at (1, 0.25)-(1.5, 0.75)
// inches, each drawn relative to the visible area's top-left (the drawing origin).
class SquareChart : public CReportEngine {
 public:
  explicit SquareChart(double width, double height)
      : CReportEngine(KcxTypes::KCX_CGVuvaZova, nullptr, KcxTypes::KCX_TIMELINE), m_Rect(0, 0, width, height) {}
  // The painter falls back on this rectangle when it is asked for an empty one: a chart of 3 x 2
  // inches then gives 288 x 192 pixels.
  CTRect<double> GetChartRect() override { return m_Rect; }
  // The visible area arrives in pixels, 96 to the inch. Subtracting its corner moves the chart so
  // that the wanted part starts at (0, 0): with a corner at (48, 12) the fill begins at (-48, -12)
  // and the surplus falls outside the picture.
  void PaintBackground(CDC* dc, CRect*, CRect* visible) override {
    dc->FillSolidRect(-visible->left, -visible->top, int(m_Rect.right * 96), int(m_Rect.bottom * 96), RGB(200, 220, 255));
  }
  // In pixels the square starts at (96, 24) and is 48 wide and high, so it covers columns 96 to
  // 143 and rows 24 to 71. The pixel checks below rest on these limits.
  void PaintForeground(CDC* dc, CRect*, CRect* visible) override {
    dc->FillSolidRect(96 - visible->left, 24 - visible->top, 48, 48, RGB(255, 0, 0));
  }

 private:
  CTRect<double> m_Rect;
};

// Frees the bitmap when the variable leaves its scope, including when a failed ASSERT returns
// early from a test.
struct Picture : _BITMAPHANDLE {
  ~Picture() { L_FreeBitmap(this); }
};

// A chart holds pooled looks in its frame objects.
class ChartPictures : public testing_support::StartedLibrary {};
using ChartThumbnails = ChartPictures;

TEST_F(ChartPictures, TheRectangleDecidesThePixelSize) {
  SquareChart chart(3, 2);
  BmpPainter painter(&chart);
  struct Case {
    CTRect<double> rect;
    int width, height;
  } cases[] = {
      {CTRect<double>(0, 0, 2, 1), 192, 96},
      {CTRect<double>(0, 0, 0, 0), 288, 192},  // empty: the chart's own rectangle
      {CTRect<double>(0.5, 0.25, 1.999, 1.004), 144, 72},  // left and top truncated, right and bottom rounded
  };
  // In the last case the left and top edges are 0.5 * 96 = 48 and 0.25 * 96 = 24. The right edge,
  // 1.999 * 96 = 191.9, rounds up to 192 and the bottom, 1.004 * 96 = 96.4, rounds down to 96.
  // That leaves 144 x 72; truncating the right edge would give a width of 143.
  for (const Case& c : cases) {
    Picture picture;
    ASSERT_EQ(painter.draw(&picture, c.rect), BmpPainter::kDrawn);
    EXPECT_EQ(picture.m_nWidth, c.width);
    EXPECT_EQ(picture.m_nHeight, c.height);
    EXPECT_EQ(picture.m_nXResolution, 96);
  }
}

TEST_F(ChartPictures, ThePartOfTheChartLandsAtThePicturesOrigin) {
  SquareChart chart(3, 2);
  BmpPainter painter(&chart);
  Picture whole, part;
  ASSERT_EQ(painter.draw(&whole, CTRect<double>(0, 0, 0, 0)), BmpPainter::kDrawn);
  // PixelOf gives red in the high byte, so the background RGB(200, 220, 255) reads as 0xC8DCFF.
  EXPECT_EQ(PixelOf(whole, 10, 10), 0xC8DCFFu);
  // The next three checks pin the square's edges: its first pixel, its last one, and the one
  // diagonally past its corner.
  EXPECT_EQ(PixelOf(whole, 96, 24), 0xFF0000u);
  EXPECT_EQ(PixelOf(whole, 143, 71), 0xFF0000u);
  EXPECT_EQ(PixelOf(whole, 144, 72), 0xC8DCFFu);
  // This part starts at pixel (0.5 * 96, 0.125 * 96) = (48, 12), so the square's corner moves from
  // (96, 24) to (48, 12), and (47, 11) is still background.
  ASSERT_EQ(painter.draw(&part, CTRect<double>(0.5, 0.125, 2, 2)), BmpPainter::kDrawn);
  EXPECT_EQ(PixelOf(part, 48, 12), 0xFF0000u);
  EXPECT_EQ(PixelOf(part, 47, 11), 0xC8DCFFu);
}

TEST_F(ChartPictures, WithoutARectangleOrChartNoPictureIsMade) {
  // Both the requested rectangle and the chart's own are empty, so the fallback finds no size
  // either.
  SquareChart empty(0, 0);
  BmpPainter painter(&empty);
  Picture picture;
  EXPECT_EQ(painter.draw(&picture, CTRect<double>(0, 0, 0, 0)), BmpPainter::kNoDrawingBitmap);
  EXPECT_EQ(picture.m_hBitmap, nullptr);
  // A painter without a chart must fail even though the rectangle is a proper one.
  BmpPainter nothing;
  EXPECT_EQ(nothing.draw(&picture, CTRect<double>(0, 0, 1, 1)), BmpPainter::kNoDrawingBitmap);
}

TEST_F(ChartThumbnails, ReducedByTheScaleAtMostKeepingProportions) {
  struct Case {
    const char* what;
    double chartW, chartH, scale;
    // A thumbnail of 2 x 1 inches has 192 x 96 pixels. With the 4 x 2 chart halved, the square
    // covers columns 48 to 71 and rows 12 to 35, so (55, 25) is red. The 1.5 x 0.75 chart takes up
    // 144 x 72 pixels, so (160, 20) lies to its right and stays white.
    POINT red, blue, white;  // pixels of the 192 x 96 thumbnail
  } cases[] = {
      {"scale 1, larger chart: its corner at full size", 4, 2, 1, {100, 50}, {20, 20}, {-1, -1}},
      {"scale 2, twice as large: halved", 4, 2, 2, {55, 25}, {20, 20}, {-1, -1}},
      {"a smaller chart at its own size, top-left", 1.5, 0.75, 1, {110, 50}, {20, 20}, {160, 20}},
  };
  for (const Case& c : cases) {
    SquareChart chart(c.chartW, c.chartH);
    BmpPainter painter(&chart);
    Picture thumb;
    ASSERT_TRUE(painter.drawThumbnail(&thumb, 2, 1, c.scale)) << c.what;
    EXPECT_EQ(thumb.m_nWidth, 192) << c.what;
    EXPECT_EQ(thumb.m_nHeight, 96) << c.what;
    EXPECT_EQ(PixelOf(thumb, c.red.x, c.red.y), 0xFF0000u) << c.what;
    EXPECT_EQ(PixelOf(thumb, c.blue.x, c.blue.y), 0xC8DCFFu) << c.what;
    // A negative x marks a case in which the chart fills the whole thumbnail and leaves no white
    // to look for.
    if (c.white.x >= 0) {
      EXPECT_EQ(PixelOf(thumb, c.white.x, c.white.y), 0xFFFFFFu) << c.what;
    }
  }
  SquareChart chart(4, 2);
  BmpPainter painter(&chart);
  Picture none;
  // A width of zero is refused before any bitmap is left in the handle.
  EXPECT_FALSE(painter.drawThumbnail(&none, 0, 1, 1));
  EXPECT_EQ(none.m_hBitmap, nullptr);
}

}  // namespace
