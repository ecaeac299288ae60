// Sizing the picture by dragging the marquee's gripper: the marquee keeps the picture's proportions,
// the grid follows when the picture needs another sheet, and the scale is final at the release.
#include <cstdlib>

#include "libs/pagequilt/tile_print_preview.h"
#include "platform/mfc/window_dc.h"

namespace {

// Set when the preview moved the pointer itself, so that the move this causes is skipped; one for the
// process, whichever preview moved it.
bool g_ignoreNextMove = false;
constexpr int kGripperCentre = 5;

}  // namespace

void CTilePrintPreview::OnLButtonDown(UINT, CPoint point) {
  PositionMarquee(m_rectMarquee);
  m_rectDragStart = m_rectMarquee;
  m_ptLast = point;
  if (!IsMouseOverGripper(point)) return;  // a click elsewhere does nothing
  m_bDragging = true;
  SetCapture();
  SetCursor(m_hGripCursor);
}

void CTilePrintPreview::OnMouseMove(UINT, CPoint point) {
  HCURSOR wanted = m_bDragging || IsMouseOverGripper(point) ? m_hGripCursor : m_hArrowCursor;
  if (GetCursor() != wanted) SetCursor(wanted);
  const int dx = point.x - m_ptLast.x, dy = point.y - m_ptLast.y;
  if (!m_bDragging || g_ignoreNextMove || (std::abs(dx) <= 1 && std::abs(dy) <= 1)) {
    g_ignoreNextMove = false;
    return;
  }
  // The picture's proportions decide the height; with "Center" it grows on both sides.
  const CRect old = m_rectMarquee;
  const int right = old.right + dx;
  const int bottom = old.top + static_cast<int>((right - old.left) / ImageAspect());
  CRect grown(old.left, old.top, right, bottom);
  if (m_bCentered) {
    const int h = (right - old.right) / 2, v = (bottom - old.bottom) / 2;
    grown = CRect(old.left - h, old.top - v, old.right + h, old.bottom + v);
  }
  if (grown.Width() > 1 && grown.Height() > 1) {
    CClientDC dc(this);
    DrawMarquee(&dc, old.TopLeft(), old.BottomRight());
    m_rectMarquee = grown;
    DrawMarquee(&dc, grown.TopLeft(), grown.BottomRight());
  }
  double scale = m_dUserScale;
  CalcUserScale(scale);
  if (nTilesWide(&scale) * nTilesHigh(&scale) != nTilesWide() * nTilesHigh()) {
    m_dUserScale = scale;
    FlushPageScale();
    Invalidate(TRUE);
  }
  if (!IsMouseOverGripper(point)) {
    // The pointer goes to the gripper's centre, where the display lets a program move it.
    const CPoint centre(m_rectMarquee.right + kGripperCentre, m_rectMarquee.bottom + kGripperCentre);
    CPoint screen = centre;
    ClientToScreen(&screen);
    if (SetCursorPos(screen.x, screen.y)) {
      g_ignoreNextMove = true;
      point = centre;
    }
  }
  m_ptLast = point;
}

void CTilePrintPreview::OnLButtonUp(UINT, CPoint) {
  if (!m_bDragging) return;
  ReleaseCapture();
  m_bDragging = false;
  CalcUserScale(m_dUserScale);
  FlushPageScale();
  {
    // Shown before the repaint is asked for, so that the repaint draws everything anew.
    CClientDC dc(this);
    DrawMarquee(&dc, m_rectMarquee.TopLeft(), m_rectMarquee.BottomRight());
  }
  Invalidate(TRUE);
}

void CTilePrintPreview::OnRButtonUp(UINT, CPoint) {}
