// CDynFormWnd: its pages, the shown page, titles, the layout pass, notifications and keys.
#include "app/mainwnd/dyn_form_wnd.h"

#include <algorithm>

#include <wx/window.h>

#include "platform/mfc/key_state.h"
#include "platform/mfc/message_map.h"

VZ_IMPLEMENT_DYNCREATE(CDynFormWnd, CWnd)

const CMessageMap* CDynFormWnd::GetThisMessageMap() {
  static const CMessageMap map{CWnd::GetThisMessageMap(),
                               {
                                   msgmap::Size(&CDynFormWnd::OnSize),
                                   msgmap::Message(WM_SETFOCUS, &CDynFormWnd::OnSetFocus),
                                   msgmap::Mouse(WM_LBUTTONDBLCLK, &CDynFormWnd::OnLButtonDblClk),
                                   msgmap::Mouse(WM_LBUTTONUP, &CDynFormWnd::OnLButtonUp),
                                   msgmap::Mouse(WM_MOUSEMOVE, &CDynFormWnd::OnMouseMove),
                                   msgmap::Message(WM_FORM_TOGGLE_PANE, &CDynFormWnd::OnTogglePane),
                               }};
  return &map;
}

// The titles go before the window: each destroys its own child window while the parent still stands.
CDynFormWnd::~CDynFormWnd() { m_titles.clear(); }

int CDynFormWnd::AddPage() { return m_Pages.Insert(FormPage()); }

FormPage* CDynFormWnd::GetActivePage() {
  if (m_nActivePage < 0 || m_nActivePage >= m_Pages.Length()) return nullptr;
  return &m_Pages[m_nActivePage];
}

int CDynFormWnd::SetActivePage(int index) {
  if (index < 0 || index >= m_Pages.Length()) return -1;
  if (index == m_nActivePage) return index;
  if (FormPage* old = GetActivePage()) old->ShowPanes(false);
  m_nActivePage = index;
  m_Pages[index].ShowPanes(true);
  CRect client;
  GetClientRect(&client);
  SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
  Invalidate(TRUE);
  return index;
}

int CDynFormWnd::AddTitle(const wchar_t* text, int collapseSide, int page, int pane) {
  if (page < 0 || page >= m_Pages.Length()) return -1;
  FormPage& p = m_Pages[page];
  if (pane < 0 || pane >= p.GetCount()) return -1;
  auto title = std::make_unique<CFormTitle>();
  title->m_nCollapseSide = collapseSide;
  if (!title->Create(text, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 20), this, 0xFFFF)) return -1;
  const int index = p.AttachTitle(title.get(), p.GetPane(pane), kFormSideTopBar);
  if (index < 0) return -1;  // the title's window goes with its object
  m_titles.push_back(std::move(title));
  return index;
}

void CDynFormWnd::TogglePane(int page, int pane) {
  if (page < 0 || page >= m_Pages.Length() || pane < 0 || pane >= m_Pages[page].GetCount()) return;
  FormPane& p = m_Pages[page].GetPane(pane);
  if (p.m_nFlags & kFormPaneCollapsed) ExpandPane(p);
  else if (p.m_pTitle) CollapsePane(p, p.m_pTitle->m_nCollapseSide, false);
  // Once more, for windows that answered the first pass with a size of their own.
  RecalcLayout();
  RecalcLayout();
}

bool CDynFormWnd::IsPaneCollapsed(int page, int pane) {
  if (page < 0 || page >= m_Pages.Length() || pane < 0 || pane >= m_Pages[page].GetCount()) return false;
  return (m_Pages[page].GetPane(pane).m_nFlags & kFormPaneCollapsed) != 0;
}

void CDynFormWnd::RecalcLayout() {
  if (m_bInLayout) return;
  m_bInLayout = true;
  FormPage* page = GetActivePage();
  std::vector<std::pair<CWnd*, CRect>> moves;
  for (int i = 0; page && i < page->GetCount(); ++i) {
    FormPane& pane = page->GetPane(i);
    CWnd* wnd = pane.m_Rect.GetWindow();
    if (!(pane.m_nFlags & kFormPanePlaced) || !wnd) continue;
    moves.emplace_back(wnd, pane.m_Rect.GetRect(this));
  }
  // Every rectangle is resolved against the old places before any window moves; a side that ended
  // before it began gives an empty window, never a size the toolkit reads as "keep the current one".
  for (auto& [wnd, r] : moves) wnd->MoveWindow(r.left, r.top, std::max<LONG>(r.Width(), 0), std::max<LONG>(r.Height(), 0));
  m_bInLayout = false;
}

bool CDynFormWnd::HasFocusInActivePage() {
  FormPage* page = GetActivePage();
  wxWindow* focus = wxWindow::FindFocus();
  return page && focus && page->ContainsWindow(HandleOf(focus));
}

void CDynFormWnd::OnSize(UINT, int, int) { RecalcLayout(); }

LRESULT CDynFormWnd::OnSetFocus(WPARAM, LPARAM) {
  FormPage* page = GetActivePage();
  CWnd* first = page && page->GetCount() > 0 ? page->GetPane(0).m_Rect.GetWindow() : nullptr;
  if (first && first->m_hWnd) first->SetFocus();
  return 0;
}

LRESULT CDynFormWnd::OnTogglePane(WPARAM page, LPARAM pane) {
  m_bToggling = true;
  TogglePane(static_cast<int>(page), static_cast<int>(pane));
  m_bToggling = false;
  UpdateWindow();
  return 0;
}

BOOL CDynFormWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  FormPage* page = GetActivePage();
  if (!header || !page) return CWnd::OnNotify(wParam, lParam, result);
  bool handled = false;
  for (int i = 0; i < page->GetCount(); ++i) {
    CWnd* wnd = page->GetPane(i).m_Rect.GetWindow();
    if (!wnd || !wnd->m_hWnd || wnd->m_hWnd == header->hwndFrom) continue;
    const LRESULT answer = wnd->SendMessage(WM_NOTIFY, wParam, lParam);
    // The first answer that takes the notification is the one given back.
    if (answer != -1 && !handled) {
      *result = answer;
      handled = true;
    }
  }
  return handled ? TRUE : CWnd::OnNotify(wParam, lParam, result);
}

BOOL CDynFormWnd::PreTranslateMessage(MSG* msg) {
  // Only Tab and Shift+Tab: Enter and Escape belong to the pane windows (the grid ends an edit with
  // Enter), never to a default button this window does not have; Ctrl+Tab is the main window's key.
  if (msg && msg->message == WM_KEYDOWN && msg->wParam == VK_TAB && GetKeyState(VK_CONTROL) >= 0 &&
      IsDialogMessage(msg)) {
    return TRUE;
  }
  return m_bToggling;
}
