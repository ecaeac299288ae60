// The GDI+ helpers that draw and fill with the device context's pen and brush: paths, shapes, lines and
// gradients.
#include "core/devices/gdiplus_helpers.h"

#include "core/devices/drawing_private.h"
#include "core/devices/gdiplus_private.h"

using devices::Opaque;
using devices::RectOf;
using devices::SmoothingRule;

// Draws with GDI+ on the output handle while taking pen, brush, mapping and resolution from the
// attribute handle. The outline helpers build a path and pass it to the context form of DrawPath
// without a pen, which fetches the selected one, prepares a Graphics, applies the smoothing rule
// and calls the Graphics form. Filling runs the same way through FillPath. Clip rectangles are
// applied to the Graphics and undone there. DrawLine and Gradient prepare their own Graphics and
// do not use the smoothing rule.
Gdiplus::DashStyle CGdiPlus::PenStyleToDashStyle(unsigned style) {
  switch (style) {
    case PS_DASH: return Gdiplus::DashStyleDash;
    case PS_DOT: return Gdiplus::DashStyleDot;
    case PS_DASHDOT: return Gdiplus::DashStyleDashDot;
    case PS_DASHDOTDOT: return Gdiplus::DashStyleDashDotDot;
    default: return Gdiplus::DashStyleSolid;
  }
}

// The caller must pass a context, as dc is not checked here. The pen is modified only once the
// selected one has been read and found visible, so on false it keeps its earlier settings.
bool CGdiPlus::GetPenFromDC(CDC* dc, Gdiplus::Pen& pen) {
  LOGPEN description{};
  HGDIOBJ selected = ::GetCurrentObject(dc->m_hAttribDC, OBJ_PEN);
  if (!selected || ::GetObjectW(selected, sizeof description, &description) == 0) return false;
  if ((description.lopnStyle & PS_STYLE_MASK) == PS_NULL) return false;
  pen.SetColor(Opaque(description.lopnColor));
  pen.SetWidth(Gdiplus::REAL(description.lopnWidth.x));
  pen.SetDashStyle(PenStyleToDashStyle(description.lopnStyle & PS_STYLE_MASK));
  return true;
}

bool CGdiPlus::GetBrushFromDC(CDC* dc, Gdiplus::SolidBrush& brush) {
  LOGBRUSH description{};
  HGDIOBJ selected = ::GetCurrentObject(dc->m_hAttribDC, OBJ_BRUSH);
  if (!selected || ::GetObjectW(selected, sizeof description, &description) == 0) return false;
  // Other styles are all reduced to their colour, so a hatched brush fills as a solid one.
  if (description.lbStyle == BS_HOLLOW) return false;
  brush.SetColor(Opaque(description.lbColor));
  return true;
}

void CGdiPlus::DrawPath(Gdiplus::Graphics& graphics, Gdiplus::Pen& pen, Gdiplus::GraphicsPath& path, CRect& clip) {
  // IntersectClip narrows whatever clipping the caller's Graphics already has, so that clipping is
  // kept and set again afterwards; otherwise later drawing on the same Graphics would stay
  // confined to this rectangle.
  Gdiplus::Region saved;
  graphics.GetClip(&saved);
  graphics.IntersectClip(RectOf(clip));
  graphics.DrawPath(&pen, &path);
  graphics.SetClip(&saved);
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

void CGdiPlus::DrawPath(CDC* dc, Gdiplus::GraphicsPath& path, CRect& clip, Gdiplus::Pen* pen) {
  if (!dc) return;
  // Declared outside the if because pen may point to it until the drawing is done.
  Gdiplus::Pen own(Opaque(0));
  if (!pen) {
    if (!GetPenFromDC(dc, own)) return;
    pen = &own;
  }
  Gdiplus::Graphics graphics(dc->m_hDC);
  Prep(dc, &graphics);
  SmoothingRule smoothing(dc, graphics);
  DrawPath(graphics, *pen, path, clip);
}

void CGdiPlus::FillPath(CDC* dc, Gdiplus::GraphicsPath& path, CRect& clip, Gdiplus::Brush* brush) {
  if (!dc) return;
  Gdiplus::SolidBrush own(Opaque(0));
  if (!brush) {
    // A hollow brush ends the call before a Graphics is made.
    if (!GetBrushFromDC(dc, own)) return;
    brush = &own;
  }
  Gdiplus::Graphics graphics(dc->m_hDC);
  Prep(dc, &graphics);
  SmoothingRule smoothing(dc, graphics);
  FillPath(graphics, *brush, path, &clip);
}

void CGdiPlus::DrawRect(CDC* dc, CRect& rect, CRect& clip) {
  Gdiplus::GraphicsPath path;
  BuildRectanglePath(path, rect);
  DrawPath(dc, path, clip, nullptr);
}

void CGdiPlus::DrawRect(CDC* dc, CRect& rect, CRect& clip, const SIDECORNER& left, const SIDECORNER& right) {
  Gdiplus::GraphicsPath path;
  BuildRectPath(path, rect, left, right);
  DrawPath(dc, path, clip, nullptr);
}

void CGdiPlus::DrawRoundedRect(CDC* dc, CRect& rect, CRect& clip, int radius) {
  Gdiplus::GraphicsPath path;
  BuildRoundedRectanglePath(path, rect, radius);
  DrawPath(dc, path, clip, nullptr);
}

void CGdiPlus::FillRect(CDC*, CRect&, CRect&, const SIDECORNER&, const SIDECORNER&) {}

void CGdiPlus::FillEllipse(CDC* dc, CRect& ellipse, CRect& clip, Gdiplus::Brush& brush) {
  if (!dc) return;
  Gdiplus::Graphics graphics(dc->m_hDC);
  Prep(dc, &graphics);
  SmoothingRule smoothing(dc, graphics);
  Gdiplus::GraphicsPath path;
  path.AddEllipse(RectOf(ellipse));
  FillPath(graphics, brush, path, &clip);
}

void CGdiPlus::PaintBubble(CDC* dc, CRect& rect, COLORREF color) {
  Gdiplus::GraphicsPath path;
  path.AddEllipse(RectOf(rect));
  // For a rectangle from (0, 0) to (100, 80) the highlight sits at (25, 20).
  const CPoint centre(LONG(rect.left + rect.Width() * 0.25), LONG(rect.top + rect.Height() * 0.25));
  Gdiplus::Brush* brush = CreatePathBrush(path, RGB(255, 255, 255), color, centre);
  // A path gradient paints only within its own path, so the ellipse filled must come from the same
  // rectangle as the one the brush was made from.
  FillEllipse(dc, rect, rect, *brush);
  DestroyBrush(brush);
}

void CGdiPlus::DrawLine(CDC* dc, int x1, int y1, int x2, int y2) {
  if (!dc) return;
  Gdiplus::Pen pen(Opaque(0));
  if (!GetPenFromDC(dc, pen)) return;
  Gdiplus::Graphics graphics(dc->m_hDC);
  Prep(dc, &graphics);
  // The zoom is the viewport extent over the window extent: 1 over 2 gives 0.5, and a line at x =
  // 4 moves to 5. Both sizes start at zero, so a failed query skips the adjustment rather than
  // dividing by 0.
  if (x1 == x2) {
    SIZE viewport{}, window{};
    ::GetViewportExtEx(dc->m_hAttribDC, &viewport);
    ::GetWindowExtEx(dc->m_hAttribDC, &window);
    // At exactly half size an upright line on an even x falls between two screen pixels.
    if (window.cx != 0 && float(viewport.cx) / float(window.cx) == 0.5f && x1 % 2 == 0) x1 = x2 = x1 + 1;
  }
  const COLORREF background = ::GetBkColor(dc->m_hAttribDC);
  // The gaps are a solid line of the same width drawn first; the dashes then cover part of it. In
  // the other order the background would hide the dashes.
  if (background != CLR_INVALID && pen.GetDashStyle() != Gdiplus::DashStyleSolid) {
    Gdiplus::Pen gaps(Opaque(background), pen.GetWidth());
    graphics.DrawLine(&gaps, Gdiplus::REAL(x1), Gdiplus::REAL(y1), Gdiplus::REAL(x2), Gdiplus::REAL(y2));
  }
  graphics.DrawLine(&pen, Gdiplus::REAL(x1), Gdiplus::REAL(y1), Gdiplus::REAL(x2), Gdiplus::REAL(y2));
}

void CGdiPlus::Gradient(CDC* dc, const CRect& rect, const CRect* clip, const CPoint& p1, const CPoint& p2,
                        COLORREF from, COLORREF to) {
  if (!dc) return;
  const int dx = ::GetDeviceCaps(dc->m_hAttribDC, LOGPIXELSX), dy = ::GetDeviceCaps(dc->m_hAttribDC, LOGPIXELSY);
  CRect area = rect;
  if (clip) {
    // Nothing to paint when the two do not meet; the edge adjustments below rely on some overlap.
    if (!devices::Meets(rect, *clip)) return;
    // Edges beyond the clip go a full inch outside it, so no gradient edge shows inside.
    area.OffsetRect(-clip->left, -clip->top);
    // After the shift the clip spans 0 to its width. At 96 dpi, with a clip from 100 to 300 and a
    // rectangle from 50 to 400, the shifted edges -50 and 300 become -96 and 296.
    if (area.left < 0) area.left = -dx;
    if (area.top < 0) area.top = -dy;
    if (area.right > clip->Width()) area.right = clip->Width() + dx;
    if (area.bottom > clip->Height()) area.bottom = clip->Height() + dy;
  }
  devices::ZeroWindowOrigin zero(dc);
  CRect box = zero.Clip();
  if (box.IsRectEmpty()) return;
  // Bounds the fill to the visible area plus an inch on each side, so a very large rectangle does
  // not give GDI+ a huge area to fill.
  box.InflateRect(dx, dy);
  const CPoint& o = zero.Origin();
  // The area and both gradient points lose the same origin, which keeps the colours in place
  // relative to the rectangle.
  area.OffsetRect(-o.x, -o.y);
  CRect fill;
  if (!fill.IntersectRect(&area, &box)) return;
  Gdiplus::Graphics graphics(dc->m_hDC);
  Prep(dc, &graphics);
  // The points take the origin shift but not the shift by the clip's corner that the area had, so
  // with a clip they must already be relative to that corner.
  Gdiplus::LinearGradientBrush brush(Gdiplus::PointF(Gdiplus::REAL(p1.x - o.x), Gdiplus::REAL(p1.y - o.y)),
                                     Gdiplus::PointF(Gdiplus::REAL(p2.x - o.x), Gdiplus::REAL(p2.y - o.y)),
                                     Opaque(from), Opaque(to));
  graphics.FillRectangle(&brush, RectOf(fill));
}
