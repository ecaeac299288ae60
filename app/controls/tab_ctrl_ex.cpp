// CTabCtrlEx: adding pages, the display area they are shown in, the tabs that switch them, the keys
// that step through them and the Tab walk inside a page.
#include "app/controls/tab_ctrl_ex.h"

#include <wx/window.h>

#include "platform/mfc/control_notify.h"
#include "platform/mfc/key_state.h"
#include "platform/mfc/message_map.h"
#include "platform/win/system_metrics.h"

// Keeps the page windows and their captions in two parallel arrays beside the control's tabs. A
// tab click, Ctrl+PageUp and Ctrl+PageDown end in SetActivePage(int), which hides the old page,
// places the new one and records its index. ShowPageTab can delete a tab and put it back while the
// pages keep their indexes, so TabOfPage and PageOfTab translate between the two by comparing
// captions.
VZ_IMPLEMENT_DYNAMIC(CTabCtrlEx, CTabCtrl)

const CMessageMap* CTabCtrlEx::GetThisMessageMap() {
  static const CMessageMap map{CTabCtrl::GetThisMessageMap(),
                               {
                                   msgmap::NotifyReflect(TCN_SELCHANGE, &CTabCtrlEx::OnSelChange),
                                   msgmap::NotifyReflect(TCN_SELCHANGING, &CTabCtrlEx::OnSelChanging),
                               }};
  return &map;
}

namespace {

constexpr int kDeleteTabMode = 2;
constexpr int kTabTextSize = 256;

// Shown itself and in every window up to (not including) the top of the walk.
bool ShownBelow(const wxWindow* window, const wxWindow* top) {
  for (const wxWindow* w = window; w && w != top; w = w->GetParent()) {
    if (!w->IsShown()) return false;
  }
  return true;
}

// Every descendant of the window, each before its own children, in creation order.
void CollectDescendants(wxWindow* window, std::vector<wxWindow*>& out) {
  for (wxWindow* child : window->GetChildren()) {
    // A top-level child is a window of its own, so it and its contents stay out of the Tab walk.
    if (child->IsTopLevel()) continue;
    out.push_back(child);
    CollectDescendants(child, out);
  }
}

}  // namespace

int CTabCtrlEx::AddPage(CWnd* page) {
  CString caption;
  page->GetWindowText(caption);
  m_pageNames.Insert(caption);
  TCITEMW item{};
  item.mask = TCIF_TEXT | TCIF_PARAM;
  item.pszText = const_cast<wchar_t*>(caption.GetString());
  item.lParam = 0;
  InsertItem(m_nPageCount, &item);
  if (page->GetStyle() & (WS_CAPTION | WS_SYSMENU)) {
    CRect client;
    // Measured while the caption is still there, so the page keeps its content size once the frame
    // is gone: a 200 x 100 client area becomes a 201 x 101 window.
    page->GetClientRect(&client);
    page->ModifyStyle(WS_CAPTION | WS_SYSMENU, 0);
    page->SetWindowPos(nullptr, 0, 0, client.Width() + 1, client.Height() + 1, SWP_NOMOVE);
  }
  m_pages.push_back(page);
  ++m_nPageCount;
  page->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_HIDEWINDOW);
  return m_nPageCount - 1;
}

BOOL CTabCtrlEx::SetActivePage(int index) {
  if (m_nPageCount == 0) return FALSE;
  if (index < 0 || index >= m_nPageCount) index = 0;
  if (CWnd* active = GetActivePage()) active->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_HIDEWINDOW);
  CWnd* page = m_pages[static_cast<size_t>(index)];
  const int tab = TabOfPage(index);
  CRect area;
  GetClientRect(&area);
  CRect tabRect;
  // With a 300 x 200 client area, tabs 20 high and a frame of 3, the page covers (3, 23) to (297,
  // 197).
  if (GetItemRect(tab, &tabRect)) area.top += tabRect.Height();
  area.DeflateRect(GetSystemMetrics(SM_CXDLGFRAME), GetSystemMetrics(SM_CYDLGFRAME));
  CPoint topLeft = area.TopLeft(), bottomRight = area.BottomRight();
  // The page's parent need not be this control, so the corners go through screen coordinates into
  // the parent's own.
  ClientToScreen(&topLeft);
  ClientToScreen(&bottomRight);
  if (CWnd* parent = page->GetParent()) {
    parent->ScreenToClient(&topLeft);
    parent->ScreenToClient(&bottomRight);
  }
  // SWP_FRAMECHANGED has the frame worked out again, which a page needs after AddPage has changed
  // its style.
  page->SetWindowPos(nullptr, topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y,
                     SWP_NOZORDER | SWP_FRAMECHANGED | SWP_SHOWWINDOW);
  page->EnableWindow(TRUE);
  SetCurSel(tab);
  m_nActivePage = index;
  return TRUE;
}

BOOL CTabCtrlEx::SetActivePage(CWnd* page) {
  int index = 0;
  for (int i = 0; i < m_nPageCount; ++i) {
    // Compares window handles, so a different CWnd object for the same window still finds the
    // page.
    if (page && m_pages[static_cast<size_t>(i)]->m_hWnd == page->m_hWnd) {
      index = i;
      break;
    }
  }
  return SetActivePage(index);
}

CWnd* CTabCtrlEx::GetActivePage() const { return GetPage(m_nActivePage); }

CWnd* CTabCtrlEx::GetPage(int index) const {
  return index >= 0 && index < m_nPageCount ? m_pages[static_cast<size_t>(index)] : nullptr;
}

void CTabCtrlEx::RemoveAllPages() {
  for (CWnd* page : m_pages) page->ShowWindow(SW_HIDE);
  m_pages.clear();
  m_pageNames.destroy();
  m_nPageCount = 0;
  // With -1 GetActivePage answers null, so the next SetActivePage has no old page to hide.
  m_nActivePage = -1;
  DeleteAllItems();
}

CString CTabCtrlEx::TabText(int tab) const {
  wchar_t text[kTabTextSize] = {};
  TCITEMW item{};
  item.mask = TCIF_TEXT;
  item.pszText = text;
  item.cchTextMax = kTabTextSize;
  return GetItem(tab, &item) ? CString(text) : CString();
}

int CTabCtrlEx::TabOfPage(int page) const {
  const CString& name = m_pageNames[page];
  // The page's own position is tried first, which keeps pages with equal captions apart while no
  // tab is missing. With pages A, B, C and B's tab deleted, page 2 fails this test and the search
  // finds C at tab 1.
  if (page < GetItemCount() && TabText(page) == name) return page;
  for (int tab = 0; tab < GetItemCount(); ++tab) {
    if (TabText(tab) == name) return tab;
  }
  return -1;
}

int CTabCtrlEx::PageOfTab(int tab) const {
  const CString text = TabText(tab);
  if (tab < m_nPageCount && m_pageNames[tab] == text) return tab;
  for (int page = 0; page < m_nPageCount; ++page) {
    if (m_pageNames[page] == text) return page;
  }
  // When no caption agrees the tab's position is the answer, and SetActivePage turns one past the
  // last page into page 0.
  return tab;
}

void CTabCtrlEx::ShowPageTab(int mode, int pageId) {
  int page = 0;
  while (page < m_nPageCount && m_pages[static_cast<size_t>(page)]->GetDlgCtrlID() != pageId) ++page;
  if (page == m_nPageCount) return;
  const CString& name = m_pageNames[page];
  int tab = 0;
  while (tab < GetItemCount() && TabText(tab) != name) ++tab;
  const bool found = tab < GetItemCount();
  if (mode == kDeleteTabMode) {
    // Only the tab goes. The caption stays in m_pageNames, from which a later call puts the tab
    // back.
    if (found) DeleteItem(tab);
  } else if (!found) {
    InsertItem(page, name);
  }
}

CWnd* CTabCtrlEx::FindTabStopWindow(CWnd* parent, BOOL backwards) {
  if (!parent || !parent->m_hWnd) return nullptr;
  CWnd* focus = GetFocus();
  wxWindow* focusWindow = focus ? focus->GetWx() : nullptr;
  std::vector<wxWindow*> windows;
  CollectDescendants(parent->GetWx(), windows);
  // Forwards this holds the first tab stop, the answer when none follows the focus; backwards it
  // holds the latest one seen. With stops A, B, C, going forwards from C gives A, and going
  // backwards from A runs to the end and gives C. The focus window itself is never a candidate, so
  // a lone stop that has the focus gives null.
  CWnd* remembered = nullptr;
  bool passedFocus = false;
  for (wxWindow* window : windows) {
    CWnd* wnd = FromHandle(HandleOf(window));
    if (window == focusWindow) {
      if (backwards && remembered) return remembered;
      passedFocus = true;
      continue;
    }
    // Windows inside the focus window are passed over, so Tab leaves a control made of several
    // windows instead of entering its parts.
    const bool candidate = (wnd->GetStyle() & WS_TABSTOP) && window->IsEnabled() &&
                           ShownBelow(window, parent->GetWx()) && !(focus && focus->IsChild(wnd));
    if (!candidate) continue;
    if (backwards) {
      remembered = wnd;
    } else if (passedFocus) {
      return wnd;
    } else if (!remembered) {
      remembered = wnd;
    }
  }
  return remembered;
}

BOOL CTabCtrlEx::PreTranslateMessage(MSG* msg) {
  const bool paging = msg->message == WM_KEYDOWN && (msg->wParam == VK_PRIOR || msg->wParam == VK_NEXT);
  // GetKeyState is negative while the key is down, so without Ctrl the message goes on to the base
  // class.
  if (!paging || GetKeyState(VK_CONTROL) >= 0 || m_nPageCount == 0) return CTabCtrl::PreTranslateMessage(msg);
  // Steps through pages, not tabs. With three pages, Next from page 2 gives 3 and wraps to 0, and
  // Prior from page 0 gives -1 and wraps to 2.
  int next = m_nActivePage + (msg->wParam == VK_NEXT ? 1 : -1);
  if (next < 0) next = m_nPageCount - 1;
  if (next >= m_nPageCount) next = 0;
  SetActivePage(next);
  return TRUE;
}

void CTabCtrlEx::OnSelChange(NMHDR*, LRESULT* result) {
  SetActivePage(PageOfTab(GetCurSel()));
  *result = 0;
}

// A result of 0 lets the tab change go ahead; a nonzero one would prevent it.
void CTabCtrlEx::OnSelChanging(NMHDR*, LRESULT* result) { *result = 0; }
