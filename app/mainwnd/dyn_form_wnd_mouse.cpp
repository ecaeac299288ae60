// CDynFormWnd and the mouse over its title bars: the hover highlight, clicks on the buttons and double
// clicks anywhere on a bar.
#include "app/mainwnd/dyn_form_wnd.h"

template <class F>
bool CDynFormWnd::ForEachTitle(F&& f) {
  for (int page = 0; page < m_Pages.Length(); ++page) {
    FormPage& p = m_Pages[page];
    for (int i = 0; i < p.GetCount(); ++i) {
      FormPane& pane = p.GetPane(i);
      // A title of a page not shown is hidden, and its place belongs to the shown page's windows.
      if (!pane.m_pTitle || !pane.m_pTitlePane || !pane.m_pTitle->IsWindowVisible()) continue;
      if (f(*pane.m_pTitle, page, i)) return true;
    }
  }
  return false;
}

CRect CDynFormWnd::TitleRectHere(CFormTitle& title) { return CFormRect(&title).GetWindowRectIn(this); }

bool CDynFormWnd::OnButton(CFormTitle& title, CPoint point) {
  // The button rectangle is measured from the title's own corner, so the point is shifted first:
  // with the bar at (40, 100), a click at (50, 105) is tested as (10, 5).
  const CRect r = TitleRectHere(title);
  return title.GetButtonRect().PtInRect(CPoint(point.x - r.left, point.y - r.top));
}

void CDynFormWnd::OnLButtonDblClk(UINT, CPoint point) {
  ForEachTitle([&](CFormTitle& title, int page, int pane) {
    if (!TitleRectHere(title).PtInRect(point)) return false;
    // Posted, not called, because a toggle attaches and detaches titles and so changes the pane
    // list this loop is still walking.
    PostMessage(WM_FORM_TOGGLE_PANE, static_cast<WPARAM>(page), pane);
    return true;
  });
}

void CDynFormWnd::OnLButtonUp(UINT, CPoint point) {
  ForEachTitle([&](CFormTitle& title, int page, int pane) {
    if (!OnButton(title, point)) return false;
    if (m_pHoverTitle == &title) m_pHoverTitle = nullptr;
    if (GetCapture() == this) ReleaseCapture();
    title.SetHighlight(false);
    PostMessage(WM_FORM_TOGGLE_PANE, static_cast<WPARAM>(page), pane);
    return true;
  });
}

void CDynFormWnd::OnMouseMove(UINT, CPoint point) {
  // The old hover ends before the search, so a title that was hidden or left loses its highlight
  // even when no other button is hit.
  if (m_pHoverTitle && !(m_pHoverTitle->IsWindowVisible() && OnButton(*m_pHoverTitle, point))) EndHover();
  ForEachTitle([&](CFormTitle& title, int, int) {
    if (OnButton(title, point)) Hover(&title);
    return false;
  });
}

void CDynFormWnd::Hover(CFormTitle* title) {
  if (m_pHoverTitle && m_pHoverTitle != title) {
    if (GetCapture() == this) ReleaseCapture();
    m_pHoverTitle->SetHighlight(false);
  }
  m_pHoverTitle = title;
  // Further moves over the same button stop here and do not take the capture again.
  if (title->m_bHighlight) return;
  // With the capture, moves outside this window still arrive, which lets OnMouseMove see the
  // pointer leave the button.
  SetCapture();
  title->SetHighlight(true);
}

// Call only while m_pHoverTitle is set: it is used without a null check.
void CDynFormWnd::EndHover() {
  CFormTitle* title = m_pHoverTitle;
  m_pHoverTitle = nullptr;
  if (GetCapture() == this) ReleaseCapture();
  title->SetHighlight(false);
}
