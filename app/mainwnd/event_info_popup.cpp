// CEventInfoPopup's window, its showing and hiding, and what its window hears.
#include "app/mainwnd/event_info_popup.h"

#include <algorithm>

#include <wx/display.h>
#include <wx/scrolbar.h>

#include "app/mainwnd/event_info_popup_window.h"
#include "app/shell/yarnlog_doc.h"
#include "core/styles/app_style.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/image_target.h"
#include "platform/mfc/cursor.h"
#include "platform/mfc/message_ids.h"
#include "platform/mfc/win_app.h"
#include "platform/mfc/wnd.h"
#include "platform/win/system_metrics.h"

namespace {

constexpr int kTextColor = 38, kBorderColor = 37, kFillColor = 39;
// Marks a popup that has no place on screen; Hide and FollowView test the window rectangle against
// it.
const CRect kNoRect(-1, -1, -1, -1);

// The work area of the display nearest the point, in screen pixels.
CRect WorkAreaNear(CPoint point) {
  int index = wxDisplay::GetFromPoint(wxPoint(point.x, point.y));
  if (index == wxNOT_FOUND) index = 0;
  const wxRect area = wxDisplay(static_cast<unsigned>(index)).GetClientArea();
  // wxRect's right and bottom are the last pixels inside, CRect's lie one past: a 1920 wide
  // display at 0 gives 1919, hence the 1.
  return CRect(area.GetLeft(), area.GetTop(), area.GetRight() + 1, area.GetBottom() + 1);
}

wxWindow* MainWindowOfThread() {
  CWnd* main = AfxGetMainWnd();
  return main ? main->GetWx() : nullptr;
}

}  // namespace

CEventInfoPopup::CEventInfoPopup()
    : m_textColor(GetAppStyle()->getColor(kTextColor)),
      m_borderColor(GetAppStyle()->getColor(kBorderColor)),
      m_fillColor(GetAppStyle()->getColor(kFillColor)),
      // Just below the border colour, so that the smoothed edge blends into colours near the border.
      m_keyColor(m_borderColor - 0x020202) {}

CEventInfoPopup::~CEventInfoPopup() { DestroyPopupWindow(); }

bool CEventInfoPopup::Create() {
  if (!m_pWindow) {
    m_pWindow = new EventInfoPopupWindow(MainWindowOfThread(), *this);
    m_pWindow->SetSize(1, 1, 100, 800);
    m_pWindow->Hide();
    // The popup's own handle counts as a place where the focus may rest, or OnFocusTimer would
    // close it when clicked.
    m_focusWindows.insert(HandleOf(m_pWindow));
  }
  return m_pWindow != nullptr;
}

void CEventInfoPopup::DestroyPopupWindow() {
  if (!m_pWindow) return;
  // The timer and the handles go first, while the windows still exist. The scroll bar is a child
  // and dies with the window, so only its pointer is cleared.
  m_pWindow->StopTimer();
  m_focusWindows.erase(HandleOf(m_pWindow));
  if (m_pScrollBar) m_focusWindows.erase(HandleOf(m_pScrollBar));
  m_pWindow->Destroy();
  m_pWindow = nullptr;
  m_pScrollBar = nullptr;
}

bool CEventInfoPopup::IsShown() const { return m_pWindow && m_pWindow->IsShown(); }

HWND CEventInfoPopup::GetWindow() const { return HandleOf(m_pWindow); }

void CEventInfoPopup::SetPropertyIds(const std::vector<int32_t>& ids) {
  if (ids == m_propertyIds) return;
  m_propertyIds = ids;
  Hide();
}

void CEventInfoPopup::SetEvent(const std::shared_ptr<cEVENT>& event) {
  // Compares pointers, not contents: an event edited in place leaves the popup as it is.
  if (event == m_spEvent) return;
  m_spEvent = event;
  Hide();
}

void CEventInfoPopup::Show(CPoint point, const CRect& anchor, bool pinned, CPoint viewScroll, HWND ownerView,
                           std::function<void()> onHide) {
  m_onHide = std::move(onHide);
  // The window that has the focus now is remembered, so the focus timer leaves the popup open
  // while the focus stays there.
  if (CWnd* focus = CWnd::GetFocus()) m_focusWindows.insert(focus->m_hWnd);
  m_ptViewScroll = viewScroll;
  m_hOwnerView = ownerView;
  if (!m_pWindow) return;
  if (!m_pWindow->IsShown() || (pinned && !m_bPinned)) {
    m_rcAnchor = anchor;
    m_ptAnchor = point;
    CDC dc;
    // A one-pixel target is enough, since this context only measures text.
    dc.CreateOnTarget(std::make_shared<gdi::ImageTarget>(1, 1));
    const HGDIOBJ previousFont = m_hFont ? ::SelectObject(dc.GetSafeHdc(), m_hFont) : nullptr;
    const CRect work = WorkAreaNear(point);
    // Text may take 45% of the work area each way: 1920 by 1080 allows 864 by 486.
    const int widthLimit = (work.Width() / 2) * 9 / 10;
    const int heightLimit = (work.Height() / 2) * 9 / 10;
    BuildLines();
    CSize text = MeasureLines(dc, widthLimit);
    if (previousFont) ::SelectObject(dc.GetSafeHdc(), previousFont);
    if (m_lines.empty()) return;
    // Text 700 high against a limit of 486 shows 486 and scrolls over the remaining 214.
    if (text.cy > heightLimit) {
      m_bHasScrollBar = true;
      m_nScrollRange = text.cy - heightLimit;
      m_nScrollPos = 0;
      text.cy = heightLimit;
    }
    const int width = text.cx + 2 * kMargin;
    const int height = text.cy + 2 * kMargin + kTailHeight;
    // The point sits kMargin inside the left edge, or inside the right edge when the bubble would
    // run off the display. At x 1900 with width 300 and a work area ending at 1920, left becomes
    // 1612 and the right edge 1912.
    int left = point.x - kMargin;
    if (point.x + width - kMargin > work.right) left = point.x - (width - kMargin);
    int top = 0;
    // A bubble that does not fit above the point hangs below it; its text then starts at 27, the
    // margin of 12 plus the tail's 15.
    if (point.y - height < 0) {
      top = point.y;
      m_nTextTop = kTailTextTop;
    } else {
      top = point.y - height;
      m_nTextTop = kMargin;
    }
    m_rcWindow = CRect(left, top, left + width, top + height);
    m_rcText = CRect(kMargin, m_nTextTop, kMargin + text.cx, m_nTextTop + text.cy);
    // Must run after the text rectangle is set, which it reads, and before PlaceWindow, because it
    // may widen m_rcWindow.
    PlaceScrollBarAndCloseBox(m_bHasScrollBar, pinned);
    PlaceWindow(true);
    RenderPicture();
  }
  m_pWindow->StartTimer(kFocusPeriod);
}

void CEventInfoPopup::PlaceWindow(bool show) {
  if (!m_pWindow) return;
  if (!show) {
    m_pWindow->Hide();
    return;
  }
  m_pWindow->SetSize(m_rcWindow.left, m_rcWindow.top, m_rcWindow.Width(), m_rcWindow.Height());
  m_pWindow->Show();
}

void CEventInfoPopup::PlaceScrollBarAndCloseBox(bool hasScrollBar, bool pinned) {
  const int c = ::GetSystemMetrics(SM_CYHSCROLL);
  // The extra column holds a half-width gap, the bar or close box, and the rest as spare: with c
  // at 16, the bar spans 8 to 24 past the text and the window grows by 32.
  if (hasScrollBar || pinned) m_rcWindow.right += 2 * c;
  if (hasScrollBar && m_pWindow) {
    if (!m_pScrollBar) {
      m_pScrollBar = new wxScrollBar(m_pWindow, kScrollBarId, wxDefaultPosition, wxDefaultSize, wxSB_VERTICAL);
      m_focusWindows.insert(HandleOf(m_pScrollBar));
    }
    // Starts two units down to clear the close box, which takes the first.
    const int top = m_rcText.top + 2 * c;
    m_pScrollBar->SetSize(m_rcText.right + c / 2, top, c, std::max(0, m_rcText.bottom - top));
    // A thumb of 1 in a range one larger makes m_nScrollRange the last reachable position: 214
    // gives a range of 215 and positions 0 to 214.
    m_pScrollBar->SetScrollbar(0, 1, m_nScrollRange + 1, std::max(1, m_nScrollRange / 10));
    m_pScrollBar->Show();
  } else if (m_pScrollBar) {
    m_pScrollBar->Hide();
  }
  if (pinned) {
    m_bPinned = true;
    m_rcCloseBox = CRect(m_rcText.right + c / 2, m_rcText.top, m_rcText.right + c / 2 + c, m_rcText.top + c);
  }
}

void CEventInfoPopup::Hide() {
  // Already hidden, so a repeated call does nothing and the window is not touched.
  if (m_rcWindow == kNoRect) return;
  if (m_onHide) {
    // The action is moved out and the member emptied before the call, so a Hide made from inside
    // it cannot run it twice.
    auto onHide = std::move(m_onHide);
    m_onHide = nullptr;
    onHide();
  }
  if (m_pWindow) m_pWindow->StopTimer();
  m_rcText = kNoRect;
  m_rcWindow = kNoRect;
  PlaceWindow(false);
  m_nShownObjectId = -1;
  m_ptAnchor = CPoint(kNoPoint, kNoPoint);
}

// Hide leaves these fields alone, so closing a pinned popup for good takes both calls.
void CEventInfoPopup::ClearPinnedState() {
  m_bHasScrollBar = false;
  m_bPinned = false;
  m_nScrollRange = 0;
  m_nScrollPos = 0;
}

void CEventInfoPopup::FollowView(CPoint viewScroll) {
  if (m_bPinned && m_rcWindow != kNoRect) {
    // The popup moves by the change in the content origin: from y 300 to 250 it goes up 50.
    const CSize by = viewScroll - m_ptViewScroll;
    m_rcWindow.OffsetRect(by);
    m_ptAnchor.Offset(by);
    CWnd* owner = CWnd::FromHandle(m_hOwnerView);
    CRect view;
    if (owner) {
      owner->GetClientRect(&view);
      // CRect is four LONGs in a row, so each corner can be converted in place as a POINT.
      owner->ClientToScreen(reinterpret_cast<LPPOINT>(&view.left));
      owner->ClientToScreen(reinterpret_cast<LPPOINT>(&view.right));
    }
    // Hidden this way, the popup keeps m_rcWindow and its hide action, and it returns once the
    // anchor point is back in view.
    PlaceWindow(owner && view.PtInRect(m_ptAnchor));
  }
  // Updated for unpinned popups too, so the next difference covers only the latest move.
  m_ptViewScroll = viewScroll;
}

void CEventInfoPopup::OnMouseMove(CPoint point) {
  if (m_lines.empty() || !m_pWindow) return;
  if (HitTestLink(point) < m_lines.size()) {
    m_pWindow->SetCursor(wxCursor(wxCURSOR_HAND));
  } else {
    m_pWindow->SetCursor(wxCursor(wxCURSOR_ARROW));
    // Leaving the link cancels a press: this value is past every line index.
    m_nPressedLine = m_lines.size() + 1;
  }
}

void CEventInfoPopup::OnLButtonDown(CPoint point) {
  if (m_bPinned && m_rcCloseBox.PtInRect(point)) {
    ClearPinnedState();
    Hide();
  }
  if (!m_lines.empty()) m_nPressedLine = HitTestLink(point);
}

void CEventInfoPopup::OnLButtonUp(CPoint point) {
  if (m_lines.empty()) return;
  const size_t hit = HitTestLink(point);
  // The range check is needed because a miss and a cancelled press have the same value and would
  // compare equal.
  if (hit < m_lines.size() && hit == m_nPressedLine) {
    // Copied before Hide, whose action is outside code, so opening the file does not depend on
    // m_lines afterwards.
    const std::wstring target = m_lines[hit].link;
    Hide();
    if (m_pDocument) m_pDocument->OpenLinkedFile(target.c_str());
  }
  m_nPressedLine = m_lines.size() + 1;
}

void CEventInfoPopup::OnMouseLeave(CPoint cursor) {
  // Both rectangles are in screen pixels, like the cursor. The anchor counts as inside, so moving
  // from the popup back to its event keeps it open.
  if (m_bPinned || m_rcWindow.PtInRect(cursor) || m_rcAnchor.PtInRect(cursor)) return;
  Hide();
}

// One page per call whatever the size of delta; the position is read only for thumb tracking.
void CEventInfoPopup::OnMouseWheel(int delta) { OnVScroll(delta > 0 ? SB_PAGEUP : SB_PAGEDOWN, 0); }

void CEventInfoPopup::OnVScroll(int code, int position) {
  int next = m_nScrollPos;
  switch (code) {
    case SB_LINEUP: next -= 1; break;
    case SB_LINEDOWN: next += 1; break;
    case SB_PAGEUP: next -= m_nScrollRange / 10; break;
    case SB_PAGEDOWN: next += m_nScrollRange / 10; break;
    case SB_THUMBTRACK: next = position; break;
    case SB_TOP: next = 0; break;
    case SB_BOTTOM: next = m_nScrollRange; break;
    default: break;
  }
  // The inner max keeps the upper bound from falling below 0, which std::clamp requires.
  next = std::clamp(next, 0, std::max(0, m_nScrollRange));
  // Set before the early return, so the thumb matches the clamped position even when nothing
  // scrolls.
  if (m_pScrollBar) m_pScrollBar->SetThumbPosition(next);
  if (next == m_nScrollPos) return;
  m_nScrollPos = next;
  if (!m_picture) return;
  CDC dc;
  // Draws into the existing picture: only the text is redone, not the bubble or close box.
  dc.CreateOnTarget(m_picture);
  DrawText(dc);
  PresentPicture();
}

void CEventInfoPopup::OnFocusTimer() {
  CWnd* focus = CWnd::GetFocus();
  // Focus in any remembered window keeps the popup; focus elsewhere closes even a pinned one.
  if (focus && m_focusWindows.count(focus->m_hWnd)) return;
  // Without a window manager the popup takes no focus when the pointer enters it: no focus at all
  // with the pointer over it is the user at work in it, not the application left.
  CPoint pointer;
  if (!focus && ::GetCursorPos(&pointer) && m_rcWindow.PtInRect(pointer)) return;
  ClearPinnedState();
  Hide();
}
