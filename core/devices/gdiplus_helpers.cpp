// The GDI+ helpers' start-up token, quality flag, surface preparation, paths and brushes.
#include "core/devices/gdiplus_helpers.h"

#include <algorithm>
#include <cmath>

#include "core/devices/gdiplus_private.h"
#include "platform/gdi/dc.h"

using devices::Opaque;
using devices::RectOf;

namespace {
// Keeps the process-wide quality flag and start-up token, and supplies the surface set-up, paths
// and brushes that the drawing helpers share. The flag is written by SetGDIPaintQualityHigh and
// read through devices::HighQualityPainting, so a change affects whatever asks afterwards. Path
// builders append to the caller's path and fall back to a plain rectangle when rounding or
// slanting is impossible. Brush makers return heap objects that end in DestroyBrush.
bool g_highQuality = false;
}  // namespace

namespace devices {
bool HighQualityPainting() { return g_highQuality; }
}  // namespace devices

CGdiPlus::StartupInput CGdiPlus::gdiplusStartupInput;
ULONG_PTR CGdiPlus::gdiplusToken = 0;

void CGdiPlus::Startup() { gdiplusToken = 1; }

void CGdiPlus::Shutdown() { gdiplusToken = 0; }

void CGdiPlus::SetGDIPaintQualityHigh(bool high) { g_highQuality = high; }

void CGdiPlus::Prep(CDC* dc, Gdiplus::Graphics* graphics) {
  if (!dc || !graphics || dc->m_hDC != dc->m_hAttribDC) return;
  const int dpi = ::GetDeviceCaps(dc->m_hAttribDC, LOGPIXELSX);
  // A failed query would otherwise divide by zero or give a negative scale.
  if (dpi <= 0) return;
  graphics->SetPageUnit(Gdiplus::UnitDocument);
  // A document unit is 1/300 inch: at 96 dpi the scale is 3.125, and 3.125 / 300 inch is 1/96
  // inch, one pixel.
  graphics->SetPageScale(Gdiplus::REAL(300.0 / dpi));
}

void CGdiPlus::BuildRectanglePath(Gdiplus::GraphicsPath& path, const CRect& rect) { path.AddRectangle(RectOf(rect)); }

void CGdiPlus::BuildRoundedRectanglePath(Gdiplus::GraphicsPath& path, const CRect& rect, int radius) {
  // A 40 by 10 rectangle with radius 8 gets 5. A side under 2 pixels gives 0 and takes the
  // sharp-cornered path, as an arc needs a size.
  const int r = std::min({rect.Height() / 2, rect.Width() / 2, radius});
  if (r <= 0) {
    BuildRectanglePath(path, rect);
    return;
  }
  const Gdiplus::REAL d = Gdiplus::REAL(2 * r);
  const Gdiplus::REAL l = Gdiplus::REAL(rect.left), t = Gdiplus::REAL(rect.top);
  const Gdiplus::REAL right = Gdiplus::REAL(rect.right), bottom = Gdiplus::REAL(rect.bottom);
  // The arcs run clockwise from the left end of the top edge; GDI+ joins each to the one before
  // with a straight line, which forms the sides.
  path.AddArc(l, t, d, d, 180, 90);
  path.AddArc(right - d, t, d, d, 270, 90);
  path.AddArc(right - d, bottom - d, d, d, 0, 90);
  path.AddArc(l, bottom - d, d, d, 90, 90);
  path.CloseFigure();
}

void CGdiPlus::BuildRectPath(Gdiplus::GraphicsPath& path, const CRect& rect, const SIDECORNER& left,
                             const SIDECORNER& right) {
  // The angles in radians with the shading's own value of pi.
  constexpr double kPi = 3.14159265;
  const double l = rect.left, t = rect.top, r = rect.right, b = rect.bottom, w = r - l, h = b - t;
  const double aL = left.angle * kPi / 180, aR = right.angle * kPi / 180;
  // Limits the radius by the width so both corners fit: an upright side allows a quarter of it, 10
  // for a width of 40, and a 60 degree side allows a third.
  const double eL = std::min(left.radius, w / (4 - 2 * std::cos(aL)));
  const double eR = std::min(right.radius, w / (4 - 2 * std::cos(aR)));
  // Where the top edge starts and ends: each side leans up at its angle and turns into its corner arc.
  const double u = l + (h - eL) / std::tan(aL) + eL / std::sin(aL);
  // For an upright side the tangent term practically vanishes and the sine is 1, so right 100 with
  // radius 4 puts the end of the top edge at 96.
  const double v = r - ((h - eR) / std::tan(aR) + eR / std::sin(aR));
  // A side lying flat (an angle of 0 or 180 degrees, as a damaged style may hold) has no top edge.
  if (!std::isfinite(u) || !std::isfinite(v) || !std::isfinite(eL) || !std::isfinite(eR)) {
    BuildRectanglePath(path, rect);
    return;
  }
  using Gdiplus::REAL;
  // Ends where the side touches the corner circle centred at (u, t + eL), so line and arc meet
  // without a kink.
  path.AddLine(REAL(l), REAL(b), REAL(u - std::sin(aL) * eL), REAL(t + eL - std::cos(aL) * eL));
  // The sweep equals the side's angle and finishes at 270, the top of the circle: an upright side
  // runs from 180 to 270.
  if (eL > 0) path.AddArc(REAL(u - eL), REAL(t), REAL(2 * eL), REAL(2 * eL), REAL(270 - left.angle), REAL(left.angle));
  path.AddLine(REAL(u), REAL(t), REAL(v), REAL(t));
  if (eR > 0) path.AddArc(REAL(v - eR), REAL(t), REAL(2 * eR), REAL(2 * eR), 270, REAL(right.angle));
  path.AddLine(REAL(v + std::sin(aR) * eR), REAL(t + eR - std::cos(aR) * eR), REAL(r), REAL(b));
  path.AddLine(REAL(r), REAL(b), REAL(l), REAL(b));
}

Gdiplus::Brush* CGdiPlus::CreateSolidBrush(COLORREF color) { return new Gdiplus::SolidBrush(Opaque(color)); }

Gdiplus::Brush* CGdiPlus::CreateLinearBrush(COLORREF from, COLORREF to, CPoint p1, CPoint p2) {
  // Widening assumes p1 lies above or left of p2: y from 0 to 20 becomes -1 to 21, while reversed
  // points would move closer. Equal points come through here and end two pixels apart, which
  // avoids a zero-length gradient.
  if (p1.x == p2.x) {
    p1.y -= 1;
    p2.y += 1;
  } else {
    p1.x -= 1;
    p2.x += 1;
  }
  auto* brush = new Gdiplus::LinearGradientBrush(Gdiplus::PointF(Gdiplus::REAL(p1.x), Gdiplus::REAL(p1.y)),
                                                 Gdiplus::PointF(Gdiplus::REAL(p2.x), Gdiplus::REAL(p2.y)),
                                                 Opaque(from), Opaque(to));
  brush->SetWrapMode(Gdiplus::WrapModeTile);
  return brush;
}

Gdiplus::Brush* CGdiPlus::CreatePathBrush(Gdiplus::GraphicsPath& path, COLORREF centre, COLORREF surround,
                                          CPoint centrePoint) {
  auto* brush = new Gdiplus::PathGradientBrush(&path);
  brush->SetCenterPoint(Gdiplus::PointF(Gdiplus::REAL(centrePoint.x), Gdiplus::REAL(centrePoint.y)));
  brush->SetCenterColor(Opaque(centre));
  const Gdiplus::Color outline = Opaque(surround);
  // SetSurroundColors takes the count by pointer and writes back the number used, so it needs a
  // variable.
  INT count = 1;
  brush->SetSurroundColors(&outline, &count);
  return brush;
}

void CGdiPlus::DestroyBrush(Gdiplus::Brush*& brush) {
  delete brush;
  // Clears the caller's own pointer, so a second call deletes null, which does nothing.
  brush = nullptr;
}
