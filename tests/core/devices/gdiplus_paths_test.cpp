// The GDI+ helpers' shapes cover GDI's pixels at every zoom and resolution; their paths, brushes,
// surface preparation and lines keep their geometry.
#include "core/devices/gdiplus_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/gdi/image_target.h"
#include "platform/gdi/printer_target.h"
#include "tests/platform/gdi/canvas.h"

namespace {

using Gdiplus::GraphicsPath;

// A page whose logical units are screen pixels shown at num / den of their size, on a device of dpi.
struct Page {
  Page(int size, int num, int den, int dpi) : image(std::make_shared<gdi::ImageTarget>(size, size)) {
    // A 96-dpi page draws straight on the image; any other resolution goes through a printer
    // target that reports that dpi and draws on the image's context.
    if (dpi == 96) {
      dc.CreateOnTarget(image);
    } else {
      gdi::DeviceCaps caps;
      caps.width = caps.physicalWidth = caps.height = caps.physicalHeight = size;
      caps.dpiX = caps.dpiY = dpi;
      caps.printer = true;
      dc.CreateOnTarget(std::make_shared<gdi::PrinterTarget>(image->Context(), caps, dpi));
    }
    // The extents below only take effect in a scalable mapping mode; the default MM_TEXT ignores
    // them. With num 1 and den 2, logical 10 lands on pixel 5.
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(den, den);
    dc.SetViewportExt(num, num);
  }
  std::shared_ptr<gdi::ImageTarget> image;
  CDC dc;
};

// The share of the ink of either picture that the other lacks.
double InkDifference(const gdi::ImageTarget& a, const gdi::ImageTarget& b) {
  // Ink counts pixels that are not white in either picture, so a missing pixel and an extra one
  // weigh the same. The loops run over the first picture's size, so both must be equally large.
  int ink = 0, different = 0;
  for (int y = 0; y < a.Caps().height; ++y)
    for (int x = 0; x < a.Caps().width; ++x) {
      const bool inkA = a.Pixel(x, y) != RGB(255, 255, 255), inkB = b.Pixel(x, y) != RGB(255, 255, 255);
      ink += inkA || inkB;
      different += inkA != inkB;
    }
  // Two blank pictures count as wholly different, so a shape that is drawn on neither page fails
  // the comparison instead of passing as a perfect match.
  return ink ? double(different) / ink : 1;
}

// The path's outline as the integer points a GDI polygon takes (logical units).
std::vector<POINT> PolygonOf(const GraphicsPath& path) {
  // Flattening replaces curves by line segments in place, so it works on a copy; the caller still
  // fills the original path with its curves.
  GraphicsPath flat(path);
  flat.Flatten();
  std::vector<Gdiplus::PointF> points(static_cast<size_t>(flat.GetPointCount()));
  flat.GetPathPoints(points.data(), flat.GetPointCount());
  std::vector<POINT> out;
  for (const auto& p : points) out.push_back({LONG(std::lround(p.X)), LONG(std::lround(p.Y))});
  return out;
}

// Each path is drawn twice on equal pages, once as a GDI polygon of its rounded points and once
// through FillPath, and the two sets of inked pixels are compared. Upright rectangles must match
// exactly. Curves and slanted sides may differ by 4 % of the ink, since the polygon's corners are
// rounded to whole logical units while the path keeps its fractions.
TEST(GdiPlusShapes, CoverTheGdiPolygonsOfTheirPointsAtEveryZoomAndResolution) {
  struct Mapping {
    const char* what;
    int num, den, dpi;
  } mappings[] = {{"100 %", 1, 1, 96}, {"50 %", 1, 2, 96}, {"600-dpi page", 600, 96, 600}};
  const CGdiPlus::SIDECORNER leaning{4, 60}, steep{6, 75};
  struct Shape {
    const char* what;
    double tolerance;  // a slanted or curved edge may fall on the other side of a pixel centre
    std::function<void(GraphicsPath&)> build;
  } shapes[] = {
      {"rectangle", 0, [](GraphicsPath& p) { CGdiPlus::BuildRectanglePath(p, CRect(10, 10, 50, 40)); }},
      {"odd rectangle", 0, [](GraphicsPath& p) { CGdiPlus::BuildRectanglePath(p, CRect(11, 13, 37, 29)); }},
      {"rounded rectangle", 0.04, [](GraphicsPath& p) { CGdiPlus::BuildRoundedRectanglePath(p, CRect(10, 10, 70, 50), 9); }},
      {"tab", 0.04,
       [&](GraphicsPath& p) {
         CGdiPlus::BuildRectPath(p, CRect(10, 10, 74, 40), leaning, steep);
         p.CloseFigure();
       }},
  };
  for (const Mapping& m : mappings)
    for (const Shape& s : shapes) {
      // The shapes reach at most 74 units, so 80 scaled units and a small margin hold them at
      // every mapping: 84, 44 and 504 pixels.
      const int size = 80 * m.num / m.den + 4;
      Page gdiPage(size, m.num, m.den, m.dpi), plusPage(size, m.num, m.den, m.dpi);
      GraphicsPath path;
      s.build(path);
      const std::vector<POINT> polygon = PolygonOf(path);
      CBrush black(RGB(0, 0, 0));
      // Without the null pen the polygon would also get an outline, making it larger than the
      // plain fill it is compared with.
      gdiPage.dc.SelectStockObject(NULL_PEN);
      gdiPage.dc.SelectObject(&black);
      gdiPage.dc.Polygon(polygon.data(), int(polygon.size()));
      plusPage.dc.SelectObject(&black);
      CRect clip(0, 0, 1000, 1000);
      CGdiPlus::FillPath(&plusPage.dc, path, clip, nullptr);
      EXPECT_LE(InkDifference(*gdiPage.image, *plusPage.image), s.tolerance) << s.what << " at " << m.what;
      EXPECT_GT(gditest::InkBox(*plusPage.image).right, 0) << s.what << " at " << m.what;
    }
}

// A document unit is 1/300 inch, so the scale is 300 / dpi: 3.125 at 96 dpi, where one drawing
// unit becomes 3.125 / 300 = 1/96 inch, and 0.5 at 600 dpi.
TEST(GdiPlusShapes, PrepSetsAndKeepsTheUnitThatMakesOneDrawingUnitOneDevicePixel) {
  Page screen(10, 1, 1, 96), printer(10, 1, 1, 600), preview(10, 1, 1, 300);
  struct Case {
    const char* what;
    CDC* dc;
    Gdiplus::Unit unit;
    float scale;
  } cases[] = {{"screen", &screen.dc, Gdiplus::UnitDocument, 300.0f / 96}, {"600-dpi page", &printer.dc, Gdiplus::UnitDocument, 0.5f}};
  for (const Case& c : cases) {
    Gdiplus::Graphics graphics(c.dc->m_hDC);
    CGdiPlus::Prep(c.dc, &graphics);
    EXPECT_EQ(graphics.GetPageUnit(), c.unit) << c.what;
    EXPECT_FLOAT_EQ(graphics.GetPageScale(), c.scale) << c.what;
  }
  // A print preview draws on its own context and measures on the printer: nothing is changed.
  CDC previewDc;
  previewDc.m_hDC = preview.dc.m_hDC;
  previewDc.m_hAttribDC = printer.dc.m_hDC;
  Gdiplus::Graphics graphics(previewDc.m_hDC);
  CGdiPlus::Prep(&previewDc, &graphics);
  // The unit is the telling check here: a 300-dpi context that was prepared would also have the
  // scale 300 / 300 = 1.
  EXPECT_EQ(graphics.GetPageUnit(), Gdiplus::UnitDisplay);
  EXPECT_FLOAT_EQ(graphics.GetPageScale(), 1.0f);
  // The handles are borrowed from the two pages, which release them; clearing them keeps this
  // context's destructor from doing so too.
  previewDc.m_hDC = previewDc.m_hAttribDC = nullptr;
}

std::vector<Gdiplus::PointF> Points(const GraphicsPath& path) {
  // The points are taken without flattening, so an arc shows as extra control points and the
  // number of points tells whether corners were rounded.
  std::vector<Gdiplus::PointF> points(static_cast<size_t>(path.GetPointCount()));
  path.GetPathPoints(points.data(), path.GetPointCount());
  return points;
}

TEST(GdiPlusPaths, RoundedCornersAreHeldToHalfTheShorterSide) {
  GraphicsPath path;
  // The asked radius of 14 is more than the height of 10 can hold twice, so it is cut to 10 / 2 =
  // 5. Uncut arcs would reach beyond the rectangle and the bounds would be higher than 10.
  CGdiPlus::BuildRoundedRectanglePath(path, CRect(0, 0, 100, 10), 14);
  Gdiplus::RectF bounds;
  path.GetBounds(&bounds);
  EXPECT_FLOAT_EQ(bounds.Height, 10);
  const std::vector<Gdiplus::PointF> points = Points(path);
  ASSERT_FALSE(points.empty());
  EXPECT_FLOAT_EQ(points.front().X, 0);
  EXPECT_FLOAT_EQ(points.front().Y, 5);  // the top-left arc starts radius 5 down, not 14
}

TEST(GdiPlusPaths, ATabLeansItsSidesAtTheirAngles) {
  GraphicsPath path;
  // Each side is given as a corner radius and an angle in degrees, the left side first. Its top is
  // moved inwards by height / tan(angle), which is 0 at 90 degrees, so the right side stays
  // upright at x = 100.
  CGdiPlus::BuildRectPath(path, CRect(0, 0, 100, 30), {0, 60}, {0, 90});
  const std::vector<Gdiplus::PointF> points = Points(path);
  ASSERT_EQ(points.size(), 5u);  // the zero radii add no arcs: a quadrilateral, back at its start
  EXPECT_FLOAT_EQ(points[0].X, 0);
  EXPECT_FLOAT_EQ(points[0].Y, 30);
  EXPECT_NEAR(points[1].X, 30 / std::tan(M_PI / 3), 1e-3);  // 17.3 pixels right of the bottom-left corner
  EXPECT_NEAR(points[1].Y, 0, 1e-4);
  EXPECT_NEAR(points[2].X, 100, 1e-4);
  EXPECT_NEAR(points[3].X, 100, 1e-4);
  EXPECT_FLOAT_EQ(points[3].Y, 30);
  EXPECT_FLOAT_EQ(points[4].X, 0);
  EXPECT_FLOAT_EQ(points[4].Y, 30);

  // Upright sides make the rectangle; a side lying flat, as a damaged style may hold, falls back to it.
  for (double angle : {90.0, 0.0}) {
    GraphicsPath square;
    // The changing angle belongs to the left side. At 0 degrees its tangent is 0, so height /
    // tan(angle) has no finite value to lean by; the bounds must still be those of the plain
    // rectangle.
    CGdiPlus::BuildRectPath(square, CRect(5, 6, 25, 16), {0, angle}, {2, 90});
    Gdiplus::RectF bounds;
    square.GetBounds(&bounds);
    EXPECT_NEAR(bounds.X, 5, 1e-4) << angle;
    EXPECT_NEAR(bounds.Y, 6, 1e-4) << angle;
    EXPECT_NEAR(bounds.Width, 20, 1e-4) << angle;
    EXPECT_NEAR(bounds.Height, 10, 1e-4) << angle;
  }
}

// GDI+ repeats a linear gradient beyond its ends, so a pixel right at an end could take the
// opposite colour without this margin. The ends move along one axis only: (3, 7)-(40, 9) becomes
// (2, 7)-(41, 9), with y kept although it differs too.
TEST(GdiPlusBrushes, ALinearBrushReachesAPixelBeyondEachEnd) {
  struct Case {
    CPoint p1, p2;
    double x1, y1, x2, y2;
  } cases[] = {{{10, 5}, {10, 50}, 10, 4, 10, 51}, {{3, 7}, {40, 9}, 2, 7, 41, 9}};
  for (const Case& c : cases) {
    Gdiplus::Brush* brush = CGdiPlus::CreateLinearBrush(RGB(0, 0, 0), RGB(255, 255, 255), c.p1, c.p2);
    cairo_pattern_t* pattern = brush->Pattern();
    double x1, y1, x2, y2;
    ASSERT_EQ(cairo_pattern_get_linear_points(pattern, &x1, &y1, &x2, &y2), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(x1, c.x1);
    EXPECT_EQ(y1, c.y1);
    EXPECT_EQ(x2, c.x2);
    EXPECT_EQ(y2, c.y2);
    // The test drops the pattern reference it was given before the brush itself goes.
    cairo_pattern_destroy(pattern);
    CGdiPlus::DestroyBrush(brush);
    // The pointer is passed by reference and set to null, so the caller keeps no dangling brush.
    EXPECT_EQ(brush, nullptr);
  }
}

TEST(GdiPlusLines, AnUprightLineOnAnEvenColumnMovesRightAtExactlyHalfSize) {
  // Gives the leftmost device column that an upright line at logical x leaves ink in, at num / den
  // of full size.
  const auto column = [](int num, int den, int x) {
    Page page(40, num, den, 96);
    CGdiPlus::DrawLine(&page.dc, x, 0, x, 60);
    return gditest::InkBox(*page.image).left;
  };
  // At full size neither even nor odd columns are moved.
  EXPECT_EQ(column(1, 1, 10), 10);
  EXPECT_EQ(column(1, 1, 11), 11);
  // At half size 10 is drawn as 11, between the pixels of 10 and 12.
  EXPECT_EQ(column(1, 2, 10), column(1, 2, 11));
  // 12 is drawn as 13, which halves to 6.5 and falls in pixel 6; 14 likewise becomes 7.5 and falls
  // in pixel 7. Neighbouring even columns thus stay apart.
  EXPECT_EQ(column(1, 2, 12), 6);
  EXPECT_EQ(column(1, 2, 14), 7);
  EXPECT_NE(column(1, 2, 10), column(1, 2, 14));
}

// With CLR_INVALID as background the gaps are left alone and show the white canvas. Dark and gap
// pixels must add up to all 40, so no pixel may hold a blended colour.
TEST(GdiPlusLines, DashedPensDrawTheirGapsInAValidBackgroundColour) {
  struct Case {
    COLORREF background;
    COLORREF gap;
  } cases[] = {{RGB(255, 0, 0), RGB(255, 0, 0)}, {CLR_INVALID, RGB(255, 255, 255)}};
  for (const Case& c : cases) {
    gditest::Canvas canvas(40, 10);
    CPen dashed(PS_DASH, 1, RGB(0, 0, 0));
    canvas.dc.SelectObject(&dashed);
    canvas.dc.SetBkColor(c.background);
    CGdiPlus::DrawLine(&canvas.dc, 0, 5, 40, 5);
    int dark = 0, gaps = 0;
    for (int x = 0; x < 40; ++x) {
      dark += canvas.target->Pixel(x, 5) == RGB(0, 0, 0);
      gaps += canvas.target->Pixel(x, 5) == c.gap;
    }
    EXPECT_GT(dark, 5);
    EXPECT_GT(gaps, 5);
    EXPECT_EQ(dark + gaps, 40);
  }
  gditest::Canvas canvas(20, 10);
  canvas.dc.SelectStockObject(NULL_PEN);
  CGdiPlus::DrawLine(&canvas.dc, 0, 5, 20, 5);
  EXPECT_EQ(gditest::InkBox(*canvas.target).right, 0);  // the null pen draws nothing
}

}  // namespace
