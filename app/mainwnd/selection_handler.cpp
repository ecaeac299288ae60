// The selection handler's state, the tracked rectangles and handles, its hit tests and its offsets.
#include "app/mainwnd/selection_handler.h"

#include <algorithm>

#include "core/devices/convert_pix.h"
#include "platform/gdi/dc.h"

namespace {

double ZoomOf(SelectionView* view) { return view ? view->GetZoom() : 0; }

// Expects logical units, so callers run DPtoLP on device values first.
CTPoint<double> LogicalToInches(CDC* dc, LONG x, LONG y) {
  CTPoint<double> inches;
  ConvertPix::PixToInch(dc, CTPoint<double>(x, y), inches);
  return inches;
}

// A rectangle in inches as whole logical pixels; right and bottom are the last pixels inside.
CRect ToLogicalPixels(CDC* dc, const CTRect<double>& inches) {
  CRect rect(ConvertPix::InchToPix(inches.left, dc, ConvertPix::AXIS_X),
             ConvertPix::InchToPix(inches.top, dc, ConvertPix::AXIS_Y),
             ConvertPix::InchToPix(inches.right, dc, ConvertPix::AXIS_X),
             ConvertPix::InchToPix(inches.bottom, dc, ConvertPix::AXIS_Y));
  // A right edge at 100 becomes 99, the last pixel inside; an edge at 0 or below stays as it is.
  if (rect.right > 0) --rect.right;
  if (rect.bottom > 0) --rect.bottom;
  return rect;
}

}  // namespace

void CSelectionHandler::Reset() {
  m_Groups.Clear();
  // All five bits together make 31, the neutral start for ComputeRects, which only takes bits
  // away. ClearGroups leaves a narrowed value in place; Reset brings the bits back.
  m_nAllowed = kLeft | kRight | kTop | kBottom | kCornersOnly;
  m_ptStart = m_ptCurrent = m_ptLastDrawn = m_ptOffset = CPoint(0, 0);
  m_nMode = kNone;
  m_nEdges = 0;
  m_bMarksShown = false;
}

void CSelectionHandler::GetAllObjects(ARRAY<BINDING_OBJ*>& objects) const {
  objects.Clear();
  for (int32_t g = 0; g < m_Groups.Length(); ++g) objects.Concat(m_Groups[g].m_Objects);
}

int CSelectionHandler::BeginTracking(CDC* dc, SelectionView* view, CPoint point, int mode) {
  // Start and last drawn point must agree before the hit test below, so that ComputeRects proposes
  // no offset and the handles are tested where the objects lie.
  m_ptStart = m_ptLastDrawn = point;
  m_bMarksShown = false;
  m_nMode = mode;
  if (mode != kResize) return mode;
  // A miss gives 0, and ComputeRects then holds both axes of the resize still.
  m_nEdges = HitTestHandles(dc, view, point);
  return m_nEdges;
}

void CSelectionHandler::ShowTracking(CDC* dc, SelectionView* view, CPoint point) {
  // Has to come before the flag is set: DrawTracking reads it to decide whether old marks need
  // erasing, and on a first drawing there are none.
  DrawTracking(dc, view, point, false);
  m_bMarksShown = true;
}

void CSelectionHandler::EndTracking(CDC* dc, SelectionView* view, CPoint point) {
  // Erasing recomputes the old rectangles from the start and last drawn points, so it must precede
  // their reset. Callers that need the drag's offset read it before this method clears it.
  if (m_bMarksShown) DrawTracking(dc, view, point, true);
  m_ptOffset = CPoint(0, 0);
  m_ptStart = m_ptCurrent = m_ptLastDrawn = point;
  m_bMarksShown = false;
}

// Takes device points, lets the objects limit the drag in inches, shifts the rectangles in logical
// pixels and returns device ones. The first loop finishes before any rectangle is built, so every
// group moves by the same amount, the one the strictest objects left. Even a hit test through here
// updates m_nAllowed and m_ptOffset.
void CSelectionHandler::ComputeRects(CDC* dc, SelectionView* view, CPoint point, std::vector<CRect>& rects) {
  CPoint from = m_ptStart, to = point;
  dc->DPtoLP(&from);
  dc->DPtoLP(&to);
  CTPoint<double> offset = LogicalToInches(dc, to.x - from.x, to.y - from.y);
  const bool left = m_nEdges & kLeft, right = m_nEdges & kRight;
  const bool top = m_nEdges & kTop, bottom = m_nEdges & kBottom;
  if (m_nMode == kResize) {
    // A side handle moves one axis only: pulling the right one by (12, 5) counts as (12, 0).
    if (!left && !right) offset.x = 0;
    if (!top && !bottom) offset.y = 0;
  }
  for (int32_t g = 0; g < m_Groups.Length(); ++g) {
    const RectGroup& group = m_Groups[g];
    // Groups permitting 3 and 6 leave 31 & 3 & 6 = 2, the right side only.
    m_nAllowed &= group.GetSizeRequest();
    if (m_nMode == kResize) {
      // The objects see growth as a positive offset, so a moving left or top side counts backwards.
      if (left) offset.x = -offset.x;
      if (top) offset.y = -offset.y;
      group.ConstrainResize(offset);
      // The sign goes back after each group, so the next one and the pixel conversion see the true
      // direction: a left side pulled by -2 goes in as 2, may be cut to 1 and comes out as -1.
      if (left) offset.x = -offset.x;
      if (top) offset.y = -offset.y;
    } else if (m_nMode == kMove) {
      group.ConstrainMove(offset);
    }
  }
  const CPoint limited = ConvertPix::InchToPix(offset, dc);
  CSize device(limited.x, limited.y);
  dc->LPtoDP(&device);
  m_ptOffset = CPoint(device.cx, device.cy);

  const int grow = static_cast<int>(ZoomOf(view) / 2);
  for (int32_t g = 0; g < m_Groups.Length(); ++g) {
    CRect rect = ToLogicalPixels(dc, m_Groups[g].GetBounds());
    switch (m_nMode) {
      case kResize:
        if (left) rect.left += limited.x;
        else if (right) rect.right += limited.x;
        if (top) rect.top += limited.y;
        else if (bottom) rect.bottom += limited.y;
        break;
      case kMove: rect.OffsetRect(limited.x, limited.y); break;
      case kMarksOnly: break;
      // Without a mode no rectangle is appended, so both hit tests miss until BeginTracking has
      // set one.
      default: return;
    }
    // The extra 1 makes up for the pixel that ToLogicalPixels takes off right and bottom.
    rect.InflateRect(grow, grow, grow + 1, grow + 1);
    dc->LPtoDP(&rect);
    rects.push_back(rect);
  }
}

// Handles lie outside the rectangle, whose right and bottom pixels count as inside, hence the + 1.
// For size 6, left 10, top 20 and bottom 40 the left middle handle spans x 4 to 10 and y 27 to 33.
void CSelectionHandler::ComputeHandles(CSize handle, const CRect& rect, std::vector<CRect>& handles) const {
  const int w = handle.cx, h = handle.cy;
  const int L = rect.left, T = rect.top, R = rect.right, B = rect.bottom;
  const int middleY = T + (B - T) / 2 - h / 2, middleX = L + (R - L) / 2 - w / 2;
  const bool middles = !(m_nAllowed & kCornersOnly);
  auto add = [&](bool offered, int x, int y) {
    if (offered) handles.emplace_back(x, y, x + w, y + h);
  };
  // One permitted side is enough, so kLeft alone still offers both left corners.
  auto has = [this](int sides) { return (m_nAllowed & sides) != 0; };
  add(middles && has(kLeft), L - w, middleY);
  add(middles && has(kTop), middleX, T - h);
  add(middles && has(kBottom), middleX, B + 1);
  add(middles && has(kRight), R + 1, middleY);
  add(has(kLeft | kTop), L - w, T - h);
  add(has(kLeft | kBottom), L - w, B + 1);
  add(has(kRight | kTop), R + 1, T - h);
  add(has(kRight | kBottom), R + 1, B + 1);
}

int CSelectionHandler::HitTestHandles(CDC* dc, SelectionView* view, CPoint point) {
  if (m_Groups.Length() == 0) return 0;
  std::vector<CRect> rects;
  ComputeRects(dc, view, m_ptLastDrawn, rects);
  point.Offset(dc->GetViewportOrg());
  for (CRect rect : rects) {
    rect.NormalizeRect();
    std::vector<CRect> handles;
    ComputeHandles(CSize(kHandleSize, kHandleSize), rect, handles);
    for (const CRect& handle : handles) {
      if (!handle.PtInRect(point)) continue;
      int sides = 0;
      // Reads the sides back from the edges that touch, so it must match the placing in
      // ComputeHandles. The top-left handle gives 1 | 4 = 5. Where handles overlap on a small
      // rectangle, the first in the list wins, an edge middle before a corner.
      if (handle.right == rect.left) sides |= kLeft;
      else if (handle.left == rect.right + 1) sides |= kRight;
      if (handle.bottom == rect.top) sides |= kTop;
      else if (handle.top == rect.bottom + 1) sides |= kBottom;
      return sides;
    }
  }
  return 0;
}

bool CSelectionHandler::HitTestRects(CDC* dc, SelectionView* view, CPoint point) {
  std::vector<CRect> rects;
  ComputeRects(dc, view, m_ptLastDrawn, rects);
  for (CRect rect : rects) {
    rect.NormalizeRect();
    if (rect.PtInRect(point)) return true;
  }
  return false;
}

bool CSelectionHandler::ContainsPoint(const CTPoint<double>& point) const {
  for (int32_t g = 0; g < m_Groups.Length(); ++g) {
    const CTRect<double> bounds = m_Groups[g].GetBounds();
    if (point.x >= bounds.left && point.x < bounds.right && point.y >= bounds.top && point.y < bounds.bottom)
      return true;
  }
  return false;
}

// Converted as a size because it is a distance, not a position.
CTPoint<double> CSelectionHandler::GetOffsetInches(CDC* dc) const {
  CSize logical(m_ptOffset.x, m_ptOffset.y);
  dc->DPtoLP(&logical);
  return LogicalToInches(dc, logical.cx, logical.cy);
}

// Takes the smaller value per axis, so the drag's direction does not matter: from (50, 10) to (20,
// 40) the corner is (20, 10), and GetTrackBottomRight finds (50, 40). DrawTracking is what
// advances m_ptCurrent during a drag.
CTPoint<double> CSelectionHandler::GetTrackTopLeft(CDC* dc) const {
  CPoint corner(std::min(m_ptStart.x, m_ptCurrent.x), std::min(m_ptStart.y, m_ptCurrent.y));
  dc->DPtoLP(&corner);
  return LogicalToInches(dc, corner.x, corner.y);
}

CTPoint<double> CSelectionHandler::GetTrackBottomRight(CDC* dc) const {
  CPoint corner(std::max(m_ptStart.x, m_ptCurrent.x), std::max(m_ptStart.y, m_ptCurrent.y));
  dc->DPtoLP(&corner);
  return LogicalToInches(dc, corner.x, corner.y);
}
