// Scroll sizes, the scroll position and the scroll bars.
#include "platform/mfc/scroll_view.h"

#include <algorithm>

#include <wx/window.h>

#include "platform/gdi/dc.h"
#include "platform/gdi/image_target.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/print_info.h"

// Keeps a scroll offset in device pixels and turns scroll messages, resizes and direct requests
// into changes of it. SetScrollSizes converts logical sizes to pixels once, and the scrolling code
// then works on those pixel sizes. Bar messages pass from OnHScroll or OnVScroll through OnScroll,
// which computes a distance, to OnScrollBy, which clamps it, stores the offset, updates the bars
// and invalidates the window. OnPrepareDC applies the offset when the view is drawn, so drawing
// code can keep using document coordinates.
VZ_IMPLEMENT_DYNAMIC(CScrollView, CView)

const SIZE CScrollView::sizeDefault = {0, 0};

const CMessageMap* CScrollView::GetThisMessageMap() {
  static const CMessageMap map{CView::GetThisMessageMap(),
                               {
                                   msgmap::Size(&CScrollView::OnSize),
                                   msgmap::Message(WM_HSCROLL, &CScrollView::OnHScroll),
                                   msgmap::Message(WM_VSCROLL, &CScrollView::OnVScroll),
                               }};
  return &map;
}

namespace {

// A logical size in device pixels of the screen under the mapping mode.
// Converts a size on a one-pixel screen DC under the mapping mode, so no window is needed.
template <typename Convert>
CSize Converted(int mapMode, SIZE size, Convert convert) {
  CDC dc;
  dc.CreateOnTarget(std::make_shared<gdi::ImageTarget>(1, 1));
  dc.SetMapMode(mapMode);
  CSize converted(size);
  convert(dc, &converted);
  return converted;
}

CSize ToDevice(int mapMode, SIZE logical) {
  CSize size = Converted(mapMode, logical, [](CDC& dc, CSize* s) { dc.LPtoDP(s); });
  // Mapping modes whose y axis points up can give a negative height; sizes and offsets here are
  // kept as positive pixel counts.
  return {std::abs(size.cx), std::abs(size.cy)};
}

CSize ToLogical(int mapMode, SIZE device) {
  return Converted(mapMode, device, [](CDC& dc, CSize* s) { dc.DPtoLP(s); });
}

}  // namespace

BOOL CScrollView::PreCreateWindow(CREATESTRUCT& cs) {
  cs.style |= WS_HSCROLL | WS_VSCROLL;
  return TRUE;
}

// One non-zero member is enough for a page or line to be taken as given, so a page of {100, 0}
// leaves the vertical page at 0. With the defaults, a total of 2000 pixels gives a page of 200 and
// a line of 20.
void CScrollView::SetScrollSizes(int mapMode, SIZE total, const SIZE& page, const SIZE& line) {
  m_nMapMode = mapMode;
  m_totalLog = total;
  m_totalDev = ToDevice(mapMode, total);
  m_pageDev = page.cx || page.cy ? ToDevice(mapMode, page) : CSize(m_totalDev.cx / 10, m_totalDev.cy / 10);
  m_lineDev = line.cx || line.cy ? ToDevice(mapMode, line) : CSize(m_pageDev.cx / 10, m_pageDev.cy / 10);
  UpdateBars();
}

void CScrollView::GetDeviceScrollSizes(int& mapMode, SIZE& total, SIZE& page, SIZE& line) const {
  mapMode = m_nMapMode;
  total = m_totalDev;
  page = m_pageDev;
  line = m_lineDev;
}

CPoint CScrollView::GetScrollPosition() const {
  CSize logical = ToLogical(m_nMapMode, CSize(m_ptScroll.x, m_ptScroll.y));
  return {logical.cx, logical.cy};
}

void CScrollView::ScrollToPosition(POINT logical) {
  CSize device = ToDevice(m_nMapMode, CSize(logical.x, logical.y));
  OnScrollBy(CSize(device.cx - m_ptScroll.x, device.cy - m_ptScroll.y), TRUE);
}

void CScrollView::OnPrepareDC(CDC* dc, CPrintInfo* info) {
  dc->SetMapMode(m_nMapMode);
  // Pages are printed from the document's origin; only the screen scrolls.
  if (!info || !info->m_bPreview) {
    // The viewport origin is in device units, so the pixel offset needs no conversion: at offset
    // 40, document pixel 40 falls on the window's left edge.
    if (!dc->IsPrinting()) dc->SetViewportOrg(-m_ptScroll.x, -m_ptScroll.y);
  }
  CView::OnPrepareDC(dc, info);
}

BOOL CScrollView::OnScrollBy(CSize sizeScroll, BOOL doScroll) {
  CRect client;
  GetClientRect(&client);
  // The furthest offset puts the end of the content at the window's edge: a total of 1000 in a
  // client width of 300 gives 700, so 650 moved by 100 stops at 700. Content that fits gives 0.
  const int maxX = std::max(0, m_totalDev.cx - client.Width());
  const int maxY = std::max(0, m_totalDev.cy - client.Height());
  CPoint next(std::clamp(static_cast<int>(m_ptScroll.x + sizeScroll.cx), 0, maxX),
              std::clamp(static_cast<int>(m_ptScroll.y + sizeScroll.cy), 0, maxY));
  if (next == m_ptScroll) return FALSE;
  // With doScroll FALSE this is a query: the answer tells whether the position would move, and
  // nothing changes.
  if (doScroll) {
    m_ptScroll = next;
    UpdateBars();
    Invalidate(FALSE);
  }
  return TRUE;
}

// The scroll code's low byte is the horizontal request, its high byte the vertical one; 0xFF is none.
BOOL CScrollView::OnScroll(UINT scrollCode, UINT pos, BOOL doScroll) {
  const bool horizontal = (scrollCode & 0xFF) != 0xFF;
  const UINT code = horizontal ? scrollCode & 0xFF : (scrollCode >> 8) & 0xFF;
  const int page = horizontal ? m_pageDev.cx : m_pageDev.cy;
  const int line = std::max(1, static_cast<int>(horizontal ? m_lineDev.cx : m_lineDev.cy));
  const int current = horizontal ? m_ptScroll.x : m_ptScroll.y;
  int delta = 0;
  switch (code) {
    case SB_LINEUP: delta = -line; break;
    case SB_LINEDOWN: delta = line; break;
    case SB_PAGEUP: delta = -page; break;
    case SB_PAGEDOWN: delta = page; break;
    case SB_TOP: delta = -current; break;
    // This overshoots by the client size, and OnScrollBy clamps it to the last valid offset.
    case SB_BOTTOM: delta = (horizontal ? m_totalDev.cx : m_totalDev.cy) - current; break;
    case SB_THUMBTRACK: case SB_THUMBPOSITION: delta = static_cast<int>(pos) - current; break;
    default: return FALSE;
  }
  return OnScrollBy(horizontal ? CSize(delta, 0) : CSize(0, delta), doScroll);
}

LRESULT CScrollView::OnHScroll(WPARAM wParam, LPARAM) {
  // Packs the code for OnScroll with the other axis set to none: SB_LINEDOWN (1) becomes 0xFF01
  // here and 0x01FF in OnVScroll.
  OnScroll(0xFF00u | (LOWORD(wParam) & 0xFFu), HIWORD(wParam));
  return 0;
}

LRESULT CScrollView::OnVScroll(WPARAM wParam, LPARAM) {
  OnScroll(((LOWORD(wParam) & 0xFFu) << 8) | 0xFFu, HIWORD(wParam));
  return 0;
}

void CScrollView::OnSize(UINT, int, int) {
  // A bigger window may show the end of the range: the position moves back within it.
  OnScrollBy(CSize(0, 0), TRUE);
  // OnScrollBy returns early when the position stays put, yet the thumb size depends on the new
  // client size.
  UpdateBars();
}

void CScrollView::UpdateBars() {
  // Sizes may be set before the window exists; they are stored, and a later call sets the bars.
  if (!m_hWnd) return;
  CRect client;
  GetClientRect(&client);
  wxWindow* window = GetWx();
  // The client size is the thumb and the total the range, so the bar ends at the same offset as
  // OnScrollBy's limit. A range of 0 leaves nothing to scroll.
  window->SetScrollbar(wxHORIZONTAL, m_ptScroll.x, client.Width(), m_totalDev.cx > client.Width() ? m_totalDev.cx : 0);
  window->SetScrollbar(wxVERTICAL, m_ptScroll.y, client.Height(), m_totalDev.cy > client.Height() ? m_totalDev.cy : 0);
}
