// Scrolling a window one step while the pointer lies near or beyond its top or bottom edge.
#include "app/mainwnd/scroll_near_edge.h"

#include "platform/mfc/cursor.h"
#include "platform/mfc/scroll_view.h"

namespace {
constexpr int kMargin = 20;
}  // namespace

void ScrollNearEdge(EdgeScroll& scroll) {
  if (!scroll.m_pWnd || !scroll.m_pWnd->GetSafeHwnd()) return;
  CPoint cursor;
  if (!GetCursorPos(&cursor)) return;
  CRect window;
  scroll.m_pWnd->GetWindowRect(&window);
  if (cursor.y >= window.bottom - kMargin) {
    if (scroll.m_pWnd->OnScrollBy(CSize(0, 1))) ++scroll.m_nSteps;
  } else if (cursor.y <= window.top - kMargin) {
    if (scroll.m_pWnd->OnScrollBy(CSize(0, -1))) --scroll.m_nSteps;
  }
}
