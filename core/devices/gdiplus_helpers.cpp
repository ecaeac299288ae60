// The GDI+ helpers behind fills: start-up token, surface preparation, paths, brushes and filling.
#include "core/devices/gdiplus_helpers.h"

#include <algorithm>

#include "platform/gdi/dc.h"

namespace {

bool g_highQuality = false;

Gdiplus::Color Opaque(COLORREF color) {
  Gdiplus::Color opaque;
  opaque.SetFromCOLORREF(color);
  return opaque;
}

Gdiplus::RectF RectOf(const CRect& rect) {
  return Gdiplus::RectF(Gdiplus::REAL(rect.left), Gdiplus::REAL(rect.top), Gdiplus::REAL(rect.Width()),
                        Gdiplus::REAL(rect.Height()));
}

}  // namespace

CGdiPlus::StartupInput CGdiPlus::gdiplusStartupInput;
ULONG_PTR CGdiPlus::gdiplusToken = 0;

void CGdiPlus::Startup() { gdiplusToken = 1; }

void CGdiPlus::Shutdown() { gdiplusToken = 0; }

void CGdiPlus::SetGDIPaintQualityHigh(bool high) { g_highQuality = high; }

void CGdiPlus::Prep(CDC* dc, Gdiplus::Graphics* graphics) {
  if (!dc || !graphics || dc->m_hDC != dc->m_hAttribDC) return;
  const int dpi = ::GetDeviceCaps(dc->m_hAttribDC, LOGPIXELSX);
  if (dpi <= 0) return;
  graphics->SetPageUnit(Gdiplus::UnitDocument);
  graphics->SetPageScale(Gdiplus::REAL(300.0 / dpi));
}

void CGdiPlus::BuildRectanglePath(Gdiplus::GraphicsPath& path, const CRect& rect) { path.AddRectangle(RectOf(rect)); }

void CGdiPlus::BuildRoundedRectanglePath(Gdiplus::GraphicsPath& path, const CRect& rect, int radius) {
  const int r = std::min({rect.Height() / 2, rect.Width() / 2, radius});
  if (r <= 0) {
    BuildRectanglePath(path, rect);
    return;
  }
  const Gdiplus::REAL d = Gdiplus::REAL(2 * r);
  const Gdiplus::REAL l = Gdiplus::REAL(rect.left), t = Gdiplus::REAL(rect.top);
  const Gdiplus::REAL right = Gdiplus::REAL(rect.right), bottom = Gdiplus::REAL(rect.bottom);
  path.AddArc(l, t, d, d, 180, 90);
  path.AddArc(right - d, t, d, d, 270, 90);
  path.AddArc(right - d, bottom - d, d, d, 0, 90);
  path.AddArc(l, bottom - d, d, d, 90, 90);
  path.CloseFigure();
}

Gdiplus::Brush* CGdiPlus::CreateSolidBrush(COLORREF color) { return new Gdiplus::SolidBrush(Opaque(color)); }

Gdiplus::Brush* CGdiPlus::CreateLinearBrush(COLORREF from, COLORREF to, CPoint p1, CPoint p2) {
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
  INT count = 1;
  brush->SetSurroundColors(&outline, &count);
  return brush;
}

void CGdiPlus::DestroyBrush(Gdiplus::Brush*& brush) {
  delete brush;
  brush = nullptr;
}

bool CGdiPlus::GetBrushFromDC(CDC* dc, Gdiplus::SolidBrush& brush) {
  LOGBRUSH description{};
  HGDIOBJ selected = ::GetCurrentObject(dc->m_hAttribDC, OBJ_BRUSH);
  if (!selected || ::GetObjectW(selected, sizeof description, &description) == 0) return false;
  if (description.lbStyle == BS_HOLLOW) return false;
  brush.SetColor(Opaque(description.lbColor));
  return true;
}

void CGdiPlus::FillPath(Gdiplus::Graphics& graphics, Gdiplus::Brush& brush, Gdiplus::GraphicsPath& path, CRect* clip) {
  if (!clip) {
    graphics.FillPath(&brush, &path);
    return;
  }
  Gdiplus::Region saved;
  graphics.GetClip(&saved);
  graphics.IntersectClip(RectOf(*clip));
  graphics.FillPath(&brush, &path);
  graphics.SetClip(&saved);
}

void CGdiPlus::FillPath(CDC* dc, Gdiplus::GraphicsPath& path, CRect& clip, Gdiplus::Brush* brush) {
  if (!dc) return;
  Gdiplus::SolidBrush own(Opaque(0));
  if (!brush) {
    if (!GetBrushFromDC(dc, own)) return;
    brush = &own;
  }
  Gdiplus::Graphics graphics(dc->m_hDC);
  Prep(dc, &graphics);
  const Gdiplus::SmoothingMode found = graphics.GetSmoothingMode();
  if (g_highQuality || (dc->m_hDC == dc->m_hAttribDC && dc->IsPrinting()))
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
  FillPath(graphics, *brush, path, &clip);
  graphics.SetSmoothingMode(found);
}
