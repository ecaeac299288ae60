// The clipped GDI drawing primitives.
#include "core/devices/drawing_primitives.h"

#include <algorithm>

#include "core/devices/convert_pix.h"
#include "core/devices/drawing_private.h"
#include "core/devices/gdiplus_helpers.h"
#include "platform/gdi/dc.h"

using devices::Meets;
using devices::ZeroWindowOrigin;

namespace {

// Moves the shape into the visible area's coordinates; false when it does not meet that area.
bool IntoVisible(CRect& rect, const CRect* visible) {
  // Without a visible area the coordinates stay as they are. With one whose corner is (100, 50), a
  // shape at (130, 70) moves to (30, 20). A shape that does not meet it is left unmoved.
  if (!visible) return true;
  if (!Meets(rect, *visible)) return false;
  rect.OffsetRect(-visible->left, -visible->top);
  return true;
}

// An edge outside the visible area goes a full inch beyond it, so no edge of a cut shape shows.
void PushEdgesOut(CRect& rect, const CRect* visible, CDC* dc) {
  // Call this after IntoVisible, since it takes the visible area to start at (0, 0). At 96 dpi and
  // a width of 800, a left edge of -3 becomes -96 and a right edge of 5000 becomes 896, while an
  // edge lying exactly on the border stays and is drawn.
  if (!visible) return;
  const int dx = dc->GetDeviceCaps(LOGPIXELSX), dy = dc->GetDeviceCaps(LOGPIXELSY);
  if (rect.left < 0) rect.left = -dx;
  if (rect.top < 0) rect.top = -dy;
  if (rect.right > visible->Width()) rect.right = visible->Width() + dx;
  if (rect.bottom > visible->Height()) rect.bottom = visible->Height() + dy;
}

// Draws the rectangle with the window origin at zero, clamped into the clip box grown by an inch, when
// it meets that box.
template <class Draw>
void DrawClampedRect(CRect rect, CDC* dc, Draw draw) {
  // This object must outlive the call to draw, because the shifted coordinates are right only
  // while the origin is zero.
  ZeroWindowOrigin zero(dc);
  if (!zero.CanDraw()) return;
  rect.OffsetRect(-zero.Origin().x, -zero.Origin().y);
  CRect grown = zero.Clip();
  grown.InflateRect(dc->GetDeviceCaps(LOGPIXELSX), dc->GetDeviceCaps(LOGPIXELSY));
  if (!Meets(rect, grown)) return;
  // The clamped edges land an inch outside the clip box, where they cannot be seen. With a box
  // from 0 to 800 at 96 dpi, a rectangle from -50000 to 400 is drawn from -96 to 400.
  rect.left = std::clamp(rect.left, grown.left, grown.right);
  rect.right = std::clamp(rect.right, grown.left, grown.right);
  rect.top = std::clamp(rect.top, grown.top, grown.bottom);
  rect.bottom = std::clamp(rect.bottom, grown.top, grown.bottom);
  draw(rect);
}

// The structure starts zeroed, so a context without a current pen gives width 0.
LONG PenWidth(CDC* dc) {
  LOGPEN pen{};
  CPen* current = dc->GetCurrentPen();
  if (current) current->GetLogPen(&pen);
  return pen.lopnWidth.x;
}

// Without a current brush the zeroed structure gives 0, which is black.
COLORREF BrushColor(CDC* dc) {
  LOGBRUSH brush{};
  CBrush* current = dc->GetCurrentBrush();
  if (current) current->GetLogBrush(&brush);
  return brush.lbColor;
}

}  // namespace

void DrawLine(int x1, int y1, int x2, int y2, CDC* dc, bool dotted) {
  if (!dc) return;
  ZeroWindowOrigin zero(dc);
  if (!zero.CanDraw()) return;
  x1 -= zero.Origin().x, x2 -= zero.Origin().x;
  y1 -= zero.Origin().y, y2 -= zero.Origin().y;
  const CRect& clip = zero.Clip();
  const CRect box(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
  // A line whose bounding box misses the clip box keeps its ends, as clamping would pull it onto
  // the box's edge and make it visible.
  if (Meets(box, clip)) {
    // The references pick which end to clamp without swapping the ends. The direction matters
    // because LineTo leaves out the last pixel. When both ends are equal, the references still
    // name two different variables.
    int& leftX = x1 <= x2 ? x1 : x2;
    int& rightX = x1 <= x2 ? x2 : x1;
    leftX = std::max<int>(leftX, clip.left);
    rightX = std::min<int>(rightX, clip.right);
    int& topY = y1 <= y2 ? y1 : y2;
    int& bottomY = y1 <= y2 ? y2 : y1;
    topY = std::max<int>(topY, clip.top);
    bottomY = std::min<int>(bottomY, clip.bottom);
  }
  if (dotted) {
    CGdiPlus::DrawLine(dc, x1, y1, x2, y2);
    return;
  }
  dc->MoveTo(x1, y1);
  dc->LineTo(x2, y2);
}

void DrawDottedLine(int x1, int y1, int x2, int y2, CDC* dc) { DrawLine(x1, y1, x2, y2, dc, true); }

void DrawOutlineRect(CRect rect, const CRect* visible, CDC* dc, DIRECTION sides) {
  if (!dc || !IntoVisible(rect, visible)) return;
  PushEdgesOut(rect, visible, dc);
  // Each side starts on the corner where the one before it ended, which fills the pixel LineTo
  // leaves out there.
  if (sides & DIR_TOP) DrawLine(rect.left, rect.top, rect.right, rect.top, dc);
  if (sides & DIR_RIGHT) DrawLine(rect.right, rect.top, rect.right, rect.bottom, dc);
  if (sides & DIR_BOTTOM) DrawLine(rect.right, rect.bottom, rect.left, rect.bottom, dc);
  if (sides & DIR_LEFT) DrawLine(rect.left, rect.bottom, rect.left, rect.top, dc);
}

void DrawRectangle(CRect rect, const CRect* visible, CDC* dc) {
  if (!dc || !IntoVisible(rect, visible)) return;
  PushEdgesOut(rect, visible, dc);
  DrawClampedRect(rect, dc, [dc](const CRect& r) { dc->Rectangle(&r); });
}

void DrawRoundRect(CRect rect, POINT corner, const CRect* visible, CDC* dc) {
  if (!dc || !IntoVisible(rect, visible)) return;
  PushEdgesOut(rect, visible, dc);
  DrawClampedRect(rect, dc, [dc, corner](const CRect& r) { dc->RoundRect(&r, corner); });
}

void DrawDot(CRect rect, const CRect* visible, CDC* dc) {
  if (!dc || !IntoVisible(rect, visible)) return;
  ZeroWindowOrigin zero(dc);
  if (!zero.CanDraw()) return;
  rect.OffsetRect(-zero.Origin().x, -zero.Origin().y);
  // Moving an edge would change the curve of the ellipse, so it is passed whole and the context's
  // clipping cuts it.
  if (Meets(rect, zero.Clip())) dc->Ellipse(&rect);
}

void DrawTriangle(CPoint a, CPoint b, CPoint c, CDC* dc) {
  if (!dc) return;
  ZeroWindowOrigin zero(dc);
  if (!zero.CanDraw()) return;
  const CPoint& o = zero.Origin();
  POINT points[3] = {{a.x - o.x, a.y - o.y}, {b.x - o.x, b.y - o.y}, {c.x - o.x, c.y - o.y}};
  const CRect box(std::min({points[0].x, points[1].x, points[2].x}), std::min({points[0].y, points[1].y, points[2].y}),
                  std::max({points[0].x, points[1].x, points[2].x}), std::max({points[0].y, points[1].y, points[2].y}));
  // The clip box is grown by the triangle's own size, so this test drops only triangles well away
  // from it; nearer ones are left to the context's clipping.
  CRect reach = zero.Clip();
  reach.InflateRect(box.Width(), box.Height());
  if (!Meets(box, reach)) return;
  CRgn region;
  region.CreatePolygonRgn(points, 3, ALTERNATE);
  dc->FillRgn(&region, dc->GetCurrentBrush());
  for (int i = 0; i < 3; ++i) {
    const POINT& from = points[i];
    const POINT& to = points[(i + 1) % 3];
    // The points already have the old origin taken off. DrawLine sets the origin to zero again and
    // finds zero there, so nothing is subtracted twice. The modulo joins the last point to the
    // first.
    DrawLine(from.x, from.y, to.x, to.y, dc);
  }
}

void DrawArrow(CRect rect, const CRect* visible, CDC* dc, bool bothEnds) {
  if (!dc) return;
  const CSize head = ConvertPix::InchToPix(CTSize<double>(0.05, 0.05), dc);
  const int hx = head.cx, hy = head.cy;
  int y = rect.top + (rect.bottom - rect.top) / 2;
  int start = rect.left, end = rect.right;
  if (visible) {
    if (!Meets(rect, *visible)) return;
    y -= visible->top;
    const int left = rect.left - visible->left;
    // A start too far left is pulled in so that the shaft still begins just outside the view: with
    // a head of 5 and a pen of 1, a left of -100 becomes -6, and the shaft starts at -1. On the
    // other side the shaft ends at the view's right edge at the latest.
    start = left <= -hx ? -(PenWidth(dc) + hx) : left;
    end = std::min<int>(rect.right - visible->left, visible->Width() + hx);
  }
  // Width and colour are read from the caller's pen and brush, so this has to come before the new
  // pen is selected.
  CPen shaft(PS_SOLID, PenWidth(dc), BrushColor(dc));
  CPen* previous = dc->SelectObject(&shaft);
  DrawLine(start + hx, y, end - hx, y, dc);
  // The caller's pen goes back before the heads, which are outlined with it, and before the shaft
  // pen is destroyed, since GDI objects should not be deleted while selected.
  dc->SelectObject(previous);
  if (!visible) return;
  // The tests use the unclamped rectangle. When one passes, the matching end was not pulled in
  // above, so a head is drawn only at the arrow's true end.
  if (rect.right - hx < visible->right && visible->left < rect.right)
    DrawTriangle(CPoint(end, y), CPoint(end - hx, y - hy), CPoint(end - hx, y + hy), dc);
  if (bothEnds && visible->left < rect.left + hx && rect.left < visible->right)
    DrawTriangle(CPoint(start, y), CPoint(start + hx, y - hy), CPoint(start + hx, y + hy), dc);
}
