// GDI+ on a CDC: paths, gradients, pens, matrices, clipping and bitmaps.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "../gdi/canvas.h"
#include "tests/support/reference.h"
#include "platform/gdi/pdf_target.h"
#include "platform/gdi/printer_target.h"
#include "platform/gdiplus/gdiplus.h"

namespace {

using namespace Gdiplus;
using gditest::Canvas;

// Counts the pixels where two pictures differ.
int Differences(const gdi::ImageTarget& a, const gdi::ImageTarget& b) {
  // The loops run over the size of a, so b must be at least as large, and 0 means equal only
  // within that area.
  int n = 0;
  for (int y = 0; y < a.Caps().height; ++y)
    for (int x = 0; x < a.Caps().width; ++x) n += a.Pixel(x, y) != b.Pixel(x, y);
  return n;
}

// The chart mapping of a zoom or a printer: logical units are screen pixels scaled by num / den.
void Zoom(CDC& dc, int num, int den) {
  // The mode comes first because the extents have no effect in a fixed mode. Zoom(dc, 600, 96)
  // makes each logical unit 6.25 device pixels.
  dc.SetMapMode(MM_ANISOTROPIC);
  dc.SetWindowExt(den, den);
  dc.SetViewportExt(num, num);
}

// Draws the same rectangles with GDI's Rectangle and with a GDI+ path fill, at three scales, and
// expects no pixel to differ. Pen and brush are both black on the GDI side, so outline and
// interior together form one solid block to compare with the fill.
TEST(GdiplusOnCdc, PathRectangleCoversTheGdiRectanglesPixels) {
  struct Case {
    const char* what;
    int num, den, dpi;
  } cases[] = {{"100 %", 1, 1, 96}, {"50 %", 1, 2, 96}, {"600-dpi page", 600, 96, 600}};
  const RECT rects[] = {{10, 10, 20, 20}, {11, 13, 37, 29}, {3, 5, 4, 6}, {21, 7, 58, 41}};
  for (const Case& k : cases) {
    // The rectangles reach no further than 58 units, so 80 leave room. The sizes come to 90, 50
    // and, for the 600-dpi page, 80 * 600 / 96 + 10 = 510 pixels.
    const int size = 80 * k.num / k.den + 10;
    // At 96 dpi the image is the target itself. Otherwise a printer target reporting 600 dpi draws
    // through the image's context, so the page's pixels can still be read from the image.
    auto page = [&](std::shared_ptr<gdi::ImageTarget> image) -> std::shared_ptr<gdi::Target> {
      if (k.dpi == 96) return image;
      gdi::DeviceCaps caps;
      caps.width = caps.physicalWidth = size;
      caps.height = caps.physicalHeight = size;
      caps.dpiX = caps.dpiY = k.dpi;
      return std::make_shared<gdi::PrinterTarget>(image->Context(), caps, k.dpi);
    };
    auto gdiImage = std::make_shared<gdi::ImageTarget>(size, size), plusImage = std::make_shared<gdi::ImageTarget>(size, size);
    auto gdiPage = page(gdiImage), plusPage = page(plusImage);
    CDC gdiDc, plusDc;
    gdiDc.CreateOnTarget(gdiPage);
    plusDc.CreateOnTarget(plusPage);
    Zoom(gdiDc, k.num, k.den);
    Zoom(plusDc, k.num, k.den);
    CBrush black(RGB(0, 0, 0));
    gdiDc.SelectStockObject(BLACK_PEN);
    gdiDc.SelectObject(&black);
    Graphics g(plusDc.m_hDC);
    // As the chart's drawing helpers prepare it: document units at the context's resolution.
    g.SetPageUnit(UnitDocument);
    // A document unit is 1/300 inch, so this scale makes one page unit one pixel at the reported
    // resolution: 300 / 600 = 0.5 units, which is 1/600 inch.
    g.SetPageScale(300.0f / plusDc.GetDeviceCaps(LOGPIXELSX));
    SolidBrush brush(Color(0, 0, 0));
    for (const RECT& r : rects) {
      gdiDc.Rectangle(&r);
      GraphicsPath path;
      path.AddRectangle(RectF(REAL(r.left), REAL(r.top), REAL(r.right - r.left), REAL(r.bottom - r.top)));
      EXPECT_EQ(g.FillPath(&brush, &path), Ok);
    }
    EXPECT_EQ(Differences(*gdiImage, *plusImage), 0) << k.what;
    // Two blank pictures would also differ by 0, so some ink is required.
    EXPECT_GT(gditest::InkBox(*gdiImage).right, 0);
  }
}

TEST(GdiplusOnCdc, DrawsOnAPdfPage) {
  CDC dc;
  dc.CreateOnTarget(std::make_shared<gdi::PdfTarget>(gditest::OutputPath("gdiplus.pdf"), 2, 2, 600));
  Zoom(dc, 600, 96);
  Graphics g(dc.m_hDC);
  SolidBrush brush(Color(200, 0, 0));
  EXPECT_EQ(g.FillRectangle(&brush, 10, 10, 50, 50), Ok);
  EXPECT_EQ(g.GetDpiX(), 600);
}

TEST(Gradients, LinearRunsFromFirstToSecondColour) {
  for (WrapMode wrap : {WrapModeTile, WrapModeClamp}) {
    Bitmap picture(100, 50);
    Graphics g(&picture);
    LinearGradientBrush brush(PointF(0, 0), PointF(100, 0), Color(255, 0, 0), Color(0, 0, 255));
    brush.SetWrapMode(wrap);
    g.FillRectangle(&brush, 0, 0, 100, 50);
    Color first, last;
    picture.GetPixel(0, 25, &first);
    // Sampled at its centre, pixel 99 lies at 99.5 of 100, where about 0.5 % of the red remains:
    // 255 * 0.005 is roughly 1.3, within the tolerance of 2.
    picture.GetPixel(99, 25, &last);
    EXPECT_NEAR(first.GetR(), 255, 2);
    EXPECT_NEAR(first.GetB(), 0, 2);
    EXPECT_NEAR(last.GetR(), 0, 2);
    EXPECT_NEAR(last.GetB(), 255, 2);
  }
  // Tiling starts over beyond the second point.
  Bitmap wide(200, 10);
  Graphics g(&wide);
  // No wrap mode is set, so this also relies on tiling being the default. Clamping would leave x
  // 100 blue.
  LinearGradientBrush tiled(PointF(0, 0), PointF(100, 0), Color(255, 0, 0), Color(0, 0, 255));
  g.FillRectangle(&tiled, 0, 0, 200, 10);
  Color again;
  wide.GetPixel(100, 5, &again);
  EXPECT_NEAR(again.GetR(), 255, 3);
}

TEST(Gradients, PathGradientHasCentreAndSurroundColours) {
  Bitmap picture(101, 101);
  Graphics g(&picture);
  GraphicsPath circle;
  circle.AddEllipse(RectF(0, 0, 100, 100));
  PathGradientBrush brush(&circle);
  brush.SetCenterColor(Color(255, 255, 255));
  brush.SetCenterPoint(PointF(50, 50));
  Color surround(0, 0, 128);
  INT one = 1;
  EXPECT_EQ(brush.SetSurroundColors(&surround, &one), Ok);
  g.FillPath(&brush, &circle);
  Color centre, edge;
  picture.GetPixel(50, 50, &centre);
  // This pixel lies 1 to 1.5 units inside a radius of 50, so red has already risen to between 5
  // and 8, which the tolerance of 12 takes in.
  picture.GetPixel(50, 1, &edge);
  EXPECT_NEAR(centre.GetR(), 255, 8);
  EXPECT_NEAR(edge.GetR(), 0, 12);
  EXPECT_NEAR(edge.GetB(), 128, 12);
  INT tooMany = 100000;
  // The pointer leads to a single colour, so the count has to be rejected before any colours are
  // read.
  EXPECT_EQ(brush.SetSurroundColors(&surround, &tooMany), InvalidParameter);
}

// Draws dashes at the upper left, caps at the upper right and joins along the bottom, then
// compares the whole picture with a stored one. Moving or adding a shape therefore calls for a new
// reference picture.
TEST(Pens, DashesCapsAndJoinsMatchTheirReference) {
  Bitmap picture(200, 120);
  Graphics g(&picture);
  SolidBrush white(Color(255, 255, 255));
  // A new bitmap is transparent, so the white fill gives the antialiased edges an opaque ground to
  // blend with.
  g.FillRectangle(&white, 0, 0, 200, 120);
  g.SetSmoothingMode(SmoothingModeAntiAlias);
  const DashStyle dashes[] = {DashStyleSolid, DashStyleDash, DashStyleDot, DashStyleDashDot, DashStyleDashDotDot};
  for (int i = 0; i < 5; ++i) {
    Pen pen(Color(0, 0, 0), 2);
    pen.SetDashStyle(dashes[i]);
    g.DrawLine(&pen, 10.0f, 10.0f + 10 * i, 110.0f, 10.0f + 10 * i);
  }
  const LineCap caps[] = {LineCapFlat, LineCapRound, LineCapSquare};
  for (int i = 0; i < 3; ++i) {
    Pen pen(Color(0, 90, 160), 10);
    // At a width of 10, round and square caps reach 5 pixels past each end, so those lines cover
    // 135 to 185 while the flat one stops at 140 and 180.
    pen.SetLineCap(caps[i], caps[i], DashCapFlat);
    g.DrawLine(&pen, 140.0f, 15.0f + 20 * i, 180.0f, 15.0f + 20 * i);
  }
  const LineJoin joins[] = {LineJoinMiter, LineJoinBevel, LineJoinRound};
  for (int i = 0; i < 3; ++i) {
    Pen pen(Color(160, 40, 0), 8);
    pen.SetLineJoin(joins[i]);
    const PointF zig[] = {{15.0f + 60 * i, 110}, {35.0f + 60 * i, 70}, {55.0f + 60 * i, 110}};
    g.DrawLines(&pen, zig, 3);
  }
  gdi::ImageTarget copy(200, 120);
  // The comparison takes an ImageTarget, so the bitmap's surface is painted onto one first.
  cairo_set_source_surface(copy.Context(), picture.Surface(), 0, 0);
  cairo_paint(copy.Context());
  EXPECT_LT(testing_support::DifferenceFromReference(copy, "pens.png"), 0.005);
}

TEST(Matrices, RotateAtTranslateAndScale) {
  // The last two cases differ only in order. Prepending, the default, moves (0, 0) to (1, 1) and
  // then scales it to (2, 3); appending scales first, which leaves (0, 0), and then moves it to
  // (1, 1). In the first case the point 10 to the right of the centre turns to 10 below it, as y
  // grows downwards.
  struct Case {
    const char* what;
    Matrix m;
    PointF in, out;
  } cases[] = {
      {"rotate 90 at (10, 10)", [] { Matrix m; m.RotateAt(90, PointF(10, 10)); return m; }(), {20, 10}, {10, 20}},
      {"translate then scale (prepend)", [] { Matrix m; m.Scale(2, 3); m.Translate(1, 1); return m; }(), {0, 0}, {2, 3}},
      {"translate then scale (append)", [] { Matrix m; m.Scale(2, 3); m.Translate(1, 1, MatrixOrderAppend); return m; }(), {0, 0}, {1, 1}},
  };
  for (Case& k : cases) {
    PointF p = k.in;
    k.m.TransformPoints(&p);
    EXPECT_NEAR(p.X, k.out.X, 1e-4) << k.what;
    EXPECT_NEAR(p.Y, k.out.Y, 1e-4) << k.what;
  }
  // The determinant is 0 * 0 - 0 * 0 = 0, so no inverse exists and Invert must report that.
  Matrix singular(0, 0, 0, 0, 1, 1);
  EXPECT_EQ(singular.Invert(), InvalidParameter);
}

TEST(Paths, FiguresConnectFlattenAndTransform) {
  GraphicsPath path;
  path.AddLine(0, 0, 10, 0);
  path.AddLine(20, 0, 20, 10);  // joins the open figure with a line from (10, 0)
  // Each AddLine brings two points. The joining line adds none, because it ends at the start of
  // the second line.
  EXPECT_EQ(path.GetPointCount(), 4);
  path.AddRectangle(RectF(0, 20, 5, 5));  // a figure of its own
  BYTE types[8];
  path.GetPathTypes(types, 8);
  // The open figure holds points 0 to 3 and the rectangle 4 to 7, so 4 starts a figure and 7
  // carries the closing flag.
  EXPECT_EQ(types[4], PathPointTypeStart);
  EXPECT_EQ(types[7], PathPointTypeLine | PathPointTypeCloseSubpath);

  GraphicsPath arc;
  arc.AddArc(RectF(0, 0, 100, 100), 0, 90);
  PointF last;
  arc.GetLastPoint(&last);
  // Angles start at the positive x axis and run clockwise on the screen, so 90 degrees lead from
  // (100, 50) to (50, 100).
  EXPECT_NEAR(last.X, 50, 1e-3);
  EXPECT_NEAR(last.Y, 100, 1e-3);
  arc.Flatten(nullptr, 0.25f);
  std::vector<BYTE> flat(size_t(arc.GetPointCount()));
  arc.GetPathTypes(flat.data(), arc.GetPointCount());
  // The low three bits hold the point type; the mask drops flags such as the one that closes a
  // figure.
  for (size_t i = 1; i < flat.size(); ++i) EXPECT_EQ(flat[i] & 7, PathPointTypeLine);
  EXPECT_GT(flat.size(), 4u);

  Matrix shift;
  shift.Translate(5, 5);
  GraphicsPath joined;
  joined.AddLine(0, 0, 1, 0);
  joined.AddPath(&path, TRUE);
  joined.Transform(&shift);
  RectF bounds;
  joined.GetBounds(&bounds);
  EXPECT_NEAR(bounds.X, 5, 1e-4);
  // The rectangle's lower edge at 20 + 5 = 25 moves down by 5.
  EXPECT_NEAR(bounds.GetBottom(), 30, 1e-4);
}

TEST(Clipping, RegionsClipAndBecomeGdiRegions) {
  Canvas c(60, 60);
  Graphics g(c.dc.m_hDC);
  GraphicsPath hole;
  hole.AddRectangle(RectF(20, 20, 20, 20));
  Region outside;
  Region cut(&hole);
  // A new Region is infinite, so excluding the square leaves everything except it.
  EXPECT_EQ(outside.Exclude(&cut), Ok);
  EXPECT_EQ(g.SetClip(&outside), Ok);
  SolidBrush black(Color(0, 0, 0));
  g.FillRectangle(&black, 0, 0, 60, 60);
  EXPECT_EQ(c.target->Pixel(10, 10), RGB(0, 0, 0));
  EXPECT_EQ(c.target->Pixel(30, 30), RGB(255, 255, 255));
  Region got;
  g.GetClip(&got);
  EXPECT_FALSE(got.IsInfinite(&g));
  HRGN gdiRegion = cut.GetHRGN(&g);
  CRect box;
  GetRgnBox(gdiRegion, &box);
  EXPECT_EQ(box, CRect(20, 20, 40, 40));
  // The caller owns the handle from GetHRGN and has to delete it.
  DeleteObject(gdiRegion);
  Region infinite;
  EXPECT_EQ(infinite.GetHRGN(&g), nullptr);
  g.ResetClip();
  Region none;
  g.GetClip(&none);
  EXPECT_TRUE(none.IsInfinite(&g));
}

TEST(Bitmaps, StraightAlphaAtTheEdgesAndDibsBothWays) {
  Bitmap picture(4, 2);
  EXPECT_EQ(picture.SetPixel(1, 1, Color(128, 200, 100, 50)), Ok);
  Color back;
  picture.GetPixel(1, 1, &back);
  EXPECT_EQ(back.GetA(), 128);
  EXPECT_NEAR(back.GetR(), 200, 2);
  BitmapData data;
  ASSERT_EQ(picture.LockBits(nullptr, ImageLockModeRead | ImageLockModeWrite, PixelFormat32bppARGB, &data), Ok);
  // The refused second lock is given the same data, which must come through unchanged because
  // Scan0 is read from it next.
  EXPECT_EQ(picture.LockBits(nullptr, ImageLockModeRead, PixelFormat32bppARGB, &data), WrongState);
  auto* pixels = static_cast<uint32_t*>(data.Scan0);
  // Row 1, column 1 of a picture 4 pixels wide; the index holds only while rows follow each other
  // without padding.
  EXPECT_EQ(pixels[1 * 4 + 1] >> 24, 128u);
  pixels[0] = 0xFF00FF00;
  picture.UnlockBits(&data);
  picture.GetPixel(0, 0, &back);
  EXPECT_EQ(back.GetValue(), 0xFF00FF00u);
  // Starts inside the 4 x 2 picture but runs to x 8 and y 6, and is refused, not trimmed.
  Rect outside(3, 1, 5, 5);
  EXPECT_EQ(picture.LockBits(&outside, ImageLockModeRead, PixelFormat32bppARGB, &data), InvalidParameter);

  HBITMAP dib = nullptr;
  ASSERT_EQ(picture.GetHBITMAP(Color(255, 255, 255), &dib), Ok);
  Bitmap again(dib, nullptr);
  again.GetPixel(0, 0, &back);
  EXPECT_EQ(back.GetValue(), 0xFF00FF00u);
  again.GetPixel(3, 0, &back);  // transparent pixels took the background
  EXPECT_EQ(back.GetValue(), 0xFFFFFFFFu);
  EXPECT_EQ(again.GetHorizontalResolution(), 96);
  DeleteObject(dib);
  Bitmap bad(0, 5);
  EXPECT_EQ(bad.GetLastStatus(), InvalidParameter);
}

}  // namespace
