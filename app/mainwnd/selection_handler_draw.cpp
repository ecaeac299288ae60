// The selection handler's marks: dotted outlines with square handles, drawn in exclusive-or.
#include "app/mainwnd/selection_handler.h"

#include "core/devices/drawing_primitives.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/saved_dc.h"

// Recomputes the mark rectangles from the drag's points and combines their outlines and handles
// with the screen, so that a second drawing of the same rectangles erases them. DrawTracking
// collects old and new marks in one list, which DrawTrackRects paints in one pass. Shown marks
// must be erased before the groups, mode or sides change, or the recomputed rectangles no longer
// match those on the screen.
void CSelectionHandler::DrawTracking(CDC* dc, SelectionView* view, CPoint point, bool eraseOnly) {
  std::vector<CRect> rects;
  {
    const ScopedSavedDC saved(dc);
    m_ptCurrent = point;
    if (m_bMarksShown) ComputeRects(dc, view, m_ptLastDrawn, rects);
    // The new point comes last because ComputeRects stores the limited offset, which must end up
    // being this point's.
    if (!eraseOnly) ComputeRects(dc, view, point, rects);
    m_ptLastDrawn = point;
  }
  DrawTrackRects(dc, rects);
  m_ptLastDrawn = m_ptCurrent;
}

void CSelectionHandler::DrawMarks(CDC* dc, SelectionView* view) {
  std::vector<CRect> rects;
  {
    const ScopedSavedDC saved(dc);
    ComputeRects(dc, view, m_ptLastDrawn, rects);
  }
  DrawTrackRects(dc, rects);
}

void CSelectionHandler::DrawTrackRects(CDC* dc, const std::vector<CRect>& rects) const {
  const CRect surface(0, 0, dc->GetDeviceCaps(HORZRES), dc->GetDeviceCaps(VERTRES));
  const ScopedSavedDC saved(dc);
  // Equal extents make one logical unit one device pixel, the unit the rectangles already have.
  dc->SetViewportExt(dc->GetWindowExt());
  CPen dotted(PS_DOT, 1, RGB(0, 0, 0));
  CPen white(PS_SOLID, 1, RGB(255, 255, 255));
  CPen* previousPen = dc->SelectObject(&dotted);
  const int previousRop = dc->SetROP2(R2_XORPEN);
  std::vector<CRect> handles;
  for (CRect rect : rects) {
    rect.NormalizeRect();
    CRect reach = rect;  // the outline and the handles
    // A right handle starts at right + 1 and is 6 wide, so it ends 7 beyond the rectangle.
    reach.InflateRect(kHandleSize + 1, kHandleSize + 1);
    if (!reach.IntersectRect(&reach, &surface)) continue;
    // Exclusive-or combines every pixel of the clip box, so each mark's own box keeps that work small.
    const ScopedSavedDC mark(dc);
    dc->IntersectClipRect(&reach);
    dc->SelectObject(&dotted);
    dc->SetViewportOrg(0, 0);
    CRect outline = rect;
    outline.InflateRect(1, 1);
    DrawOutlineRect(outline, &surface, dc, static_cast<DIRECTION>(DIR_TOP | DIR_RIGHT | DIR_BOTTOM | DIR_LEFT));
    handles.clear();
    ComputeHandles(CSize(kHandleSize, kHandleSize), rect, handles);
    dc->SelectObject(&white);
    dc->SetViewportOrg(0, 0);
    for (const CRect& handle : handles) DrawRectangle(handle, &surface, dc);
  }
  dc->SetROP2(previousRop);
  // Both pens are destroyed before the saved context is restored, so neither may still be selected
  // by then.
  dc->SelectObject(previousPen);
}
