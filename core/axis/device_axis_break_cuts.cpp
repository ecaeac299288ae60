// CDeviceAxis: the outlines of the gaps breaks cut into the label node, and the zig-zag edges drawn along
// them.
#include <cmath>
#include <utility>
#include <vector>

#include "core/axis/device_axis.h"
#include "core/devices/convert_pix.h"
#include "core/devices/gdiplus_helpers.h"
#include "platform/gdi/dc.h"
#include "platform/gdiplus/graphics_path.h"
#include "platform/gdiplus/pen.h"

namespace {

// Turns one break into a closed outline in device pixels and uses it twice: as a figure in a
// clipping path and as the source of the zig-zag edges. The inner overload lays out the shape in
// inches from two axis positions, and the outer one finds those positions, rejects gaps that need
// no drawing and converts the points. Clip building and line drawing both start from the outer
// overload, so cut and edges share the same corners. An empty point array is the signal that there
// is nothing to do.
constexpr double kCutHalfWidth = 0.1;   // inches: half the gap, how far a zig-zag reaches along the axis
constexpr double kCutRise = 0.05;       // inches: how far a zig-zag's corners lie from the middle
constexpr double kAlongTolerance = 0.01;  // pixels

}  // namespace

// Walks the gap as a loop: zig-zag at a, step out past the near edge, along to b, zig-zag back,
// step out past the far edge, return to the start. Points are appended, so the caller must clear
// the array. With a = 2, near = 0.01, far = 0.49 and mid = 0.25, the first zig-zag runs (2, 0.49),
// (2.1, 0.3), (2, 0.2), (2.1, 0.01).
void CDeviceAxis::BuildBreakPolyPoints(double a, double b, double penWidth, ARRAY<CTPoint<double>>& points) const {
  const bool vertical = IsVertical();
  const double e = penWidth / 2, pixel = ConvertPix::PixToInch(1.0, nullptr, ConvertPix::AXIS_X), c = penWidth;
  const CTRect<double>& node = m_LabelNode;
  const double far = (vertical ? node.right : node.bottom) - e - pixel;
  const double near = (vertical ? node.left : node.top) + e;
  const double mid = (near + far) / 2;
  const std::pair<double, double> outline[] = {
      {a, far}, {a + kCutHalfWidth, mid + kCutRise}, {a, mid - kCutRise}, {a + kCutHalfWidth, near},
      {a + kCutHalfWidth, near - c}, {b, near - c}, {b, near}, {b - kCutHalfWidth, mid - kCutRise},
      {b, mid + kCutRise}, {b - kCutHalfWidth, far}, {b - kCutHalfWidth, far + c}, {a, far + c}, {a, far}};
  for (const auto& [along, across] : outline) {
    points.Insert(vertical ? CTPoint<double>(across, along) : CTPoint<double>(along, across));
  }
}

// Leaves the array empty for a null break, an invalid whole-tic span or a gap outside the visible
// range.
void CDeviceAxis::BuildBreakPolyPoints(CDC* dc, const CTRect<double>&, const CTRect<double>& pageRect,
                                       const CTRect<double>& visibleRect, ARRAY<CTPoint<double>>& points,
                                       const CBreak* gap) const {
  points.Clear();
  if (gap == nullptr) return;
  double wholeStart, wholeEnd;
  gap->GetRangeAsWhole(wholeStart, wholeEnd);
  if (!CBreak::IsValidBreakSpan(wholeStart, wholeEnd, m_dNumTics)) return;
  const bool vertical = IsVertical();
  const double a = vertical ? GetYPosFromTic(wholeStart) : GetXPosFromTic(wholeStart);
  const double b = vertical ? GetYPosFromTic(wholeEnd) : GetXPosFromTic(wholeEnd);
  // A printer's page starts at its own corner: only a view's part of the page is moved to the origin.
  const bool printing = dc != nullptr && dc->IsPrinting();
  const CTPoint<double> corner = printing ? CTPoint<double>(0, 0) : CTPoint<double>(pageRect.left, pageRect.top);
  const double shift = vertical ? -corner.y : -corner.x;
  const double low = vertical ? visibleRect.top : visibleRect.left, high = vertical ? visibleRect.bottom : visibleRect.right;
  // a and b are page positions while low and high count from the moved origin, hence the shift:
  // with a page left of 8.5, a gap at 9 to 9.3 is tested as 0.5 to 0.8.
  if (b + shift < low || a + shift > high) return;
  const CPenStyle* pen = m_LabelNode.GetFgStyle();
  // Without a pen style the width is 0, so the outline is still built but does not reach beyond
  // the node's edges.
  BuildBreakPolyPoints(a, b, pen ? pen->m_dWidth : 0, points);
  for (int32_t i = 0; i < points.Length(); ++i) {
    CTPoint<double> inches(points[i].x - corner.x, points[i].y - corner.y);
    ConvertPix::InchToPix(dc, inches, points[i]);
  }
}

// Adds one figure to the path and keeps what the path already holds; a gap without points adds
// nothing.
void CDeviceAxis::BuildBreakClipRegion(CDC* dc, const CTRect<double>& rect, const CTRect<double>& pageRect,
                                       const CTRect<double>& visibleRect, Gdiplus::GraphicsPath& path,
                                       const CBreak* gap) const {
  ARRAY<CTPoint<double>> points;
  BuildBreakPolyPoints(dc, rect, pageRect, visibleRect, points, gap);
  if (points.Length() == 0) return;
  CTRect<double> edges;
  ConvertPix::InchToPix(dc, rect, edges);
  const bool vertical = IsVertical();
  std::vector<Gdiplus::PointF> corners;
  for (int32_t i = 0; i < points.Length(); ++i) {
    CTPoint<double> p = points[i];
    // Across the node, points on its edges go a pixel beyond them so that no sliver of the box stays.
    double& across = vertical ? p.x : p.y;
    const double nearEdge = vertical ? edges.left : edges.top, farEdge = vertical ? edges.right : edges.bottom;
    // The test comes after conversion because its tolerance is half a pixel: with the near edge at
    // 40, a point at 40.3 moves to 39.3. Only the local copy changes.
    if (std::fabs(across - nearEdge) <= 0.5) across -= 1;
    else if (std::fabs(across - farEdge) <= 0.5) across += 1;
    corners.emplace_back(static_cast<Gdiplus::REAL>(p.x), static_cast<Gdiplus::REAL>(p.y));
  }
  // A new figure keeps this outline from being joined by a line to one added earlier.
  path.StartFigure();
  path.AddLines(corners.data(), static_cast<INT>(corners.size()));
  path.CloseFigure();
}

void CDeviceAxis::DrawBreakLines(CDC* dc, const CTRect<double>& rect, const CTRect<double>& pageRect,
                                 const CTRect<double>& visibleRect, const CBreak* gap) const {
  ARRAY<CTPoint<double>> points;
  BuildBreakPolyPoints(dc, rect, pageRect, visibleRect, points, gap);
  const CPenStyle* style = m_LabelNode.GetFgStyle();
  const COLORREF* color = m_LabelNode.GetFgColor();
  // No style or a no-pen style suppresses the edges only; the clip figure does not depend on this
  // test.
  if (points.Length() == 0 || style == nullptr || style->m_nStyle == CPenStyle::kNoPen) return;
  const COLORREF ink = color ? *color : RGB(0, 0, 0);
  double width = 0;
  ConvertPix::InchToPix(dc, ConvertPix::AXIS_X, style->m_dWidth, width);
  Gdiplus::Pen pen(Gdiplus::Color(GetRValue(ink), GetGValue(ink), GetBValue(ink)), static_cast<Gdiplus::REAL>(width));
  pen.SetDashStyle(CGdiPlus::PenStyleToDashStyle(style->m_nStyle));
  CRect clip = ConvertPix::InchToPix(visibleRect, dc);
  const bool vertical = IsVertical();
  Gdiplus::GraphicsPath run;
  const auto flush = [&]() {
    if (run.GetPointCount() > 0) CGdiPlus::DrawPath(dc, run, clip, &pen);
    // Without the reset, the next run would be connected to this one and this one drawn again.
    run.Reset();
  };
  // Only the cuts are drawn: a step along the axis (the short edges beyond the box) ends a run.
  const int32_t n = points.Length();
  for (int32_t i = 0; i < n; ++i) {
    const CTPoint<double>& p = points[i];
    // The outline's last point repeats its first, so the wrapped pair has no length and ends the
    // run.
    const CTPoint<double>& q = points[(i + 1) % n];
    const double acrossChange = vertical ? q.x - p.x : q.y - p.y;
    // With a 2-pixel pen, the step from near to near - c changes by 2 and stays in the run; the
    // following edge to b changes by 0 and flushes it.
    if (std::fabs(acrossChange) <= kAlongTolerance) {
      flush();
      continue;
    }
    run.AddLine(static_cast<Gdiplus::REAL>(p.x), static_cast<Gdiplus::REAL>(p.y), static_cast<Gdiplus::REAL>(q.x),
                static_cast<Gdiplus::REAL>(q.y));
  }
  flush();
}
