// FormPane and FormPage: the panes of one page, a pane filling its page, finding them, and laying title
// bars along their sides.
#include <functional>

#include <wx/window.h>

#include "app/mainwnd/dyn_form_wnd.h"

// Holds the panes of one page and rewires the attachments between their rectangles. AttachTitle
// adds a pane for the bar, hands it the outer attachment of the chosen side and hangs the pane on
// the bar; DetachTitle hands that attachment back. Both call RetargetAttachments so that panes
// aimed at that side follow the change. Targets and title links are plain addresses of elements in
// m_Panes, so this relies on elements staying where they are while others come and go.
bool FormPane::operator==(const FormPane& other) const {
  return m_Rect == other.m_Rect && m_pTitlePane == other.m_pTitlePane && m_nFlags == other.m_nFlags;
}

// Both directions are tested because rectangles whose attachments differ in kind are neither less
// nor equal; such panes fall through to the title address and the flags.
bool FormPane::operator<(const FormPane& other) const {
  if (m_Rect < other.m_Rect) return true;
  if (other.m_Rect < m_Rect) return false;
  if (m_pTitlePane != other.m_pTitlePane) return std::less<const FormPane*>()(m_pTitlePane, other.m_pTitlePane);
  return m_nFlags < other.m_nFlags;
}

int FormPage::IndexOf(const FormPane& pane) const {
  for (int i = 0; i < m_Panes.Length(); ++i) {
    if (m_Panes[i] == pane) return i;
  }
  return -1;
}

int FormPage::AddPane(const FormPane& pane) {
  const int existing = IndexOf(pane);
  // A pane equal to one already held is not inserted again; the caller gets the index of the
  // existing one.
  return existing >= 0 ? existing : m_Panes.Insert(pane);
}

int FormPage::RemoveAt(int index) { return m_Panes.Remove(index); }

namespace {
// Looks for the window among the descendants, comparing addresses only.
bool Within(const wxWindow* window, const wxWindow* sought) {
  for (const wxWindow* child : window->GetChildren()) {
    if (child == sought || Within(child, sought)) return true;
  }
  return false;
}
}  // namespace

bool FormPage::ContainsWindow(HWND window) const {
  if (!window) return false;
  const wxWindow* sought = WxWindowOf(window);
  for (int i = 0; i < m_Panes.Length(); ++i) {
    const CWnd* wnd = m_Panes[i].m_Rect.GetWindow();
    if (!wnd || !wnd->m_hWnd) continue;
    // Within looks only at descendants, so the pane's own window is compared first.
    if (wnd->GetWx() == sought || Within(wnd->GetWx(), sought)) return true;
  }
  return false;
}

void FormPage::ShowPanes(bool show) {
  for (int i = 0; i < m_Panes.Length(); ++i) {
    if (CWnd* wnd = m_Panes[i].m_Rect.GetWindow()) wnd->ShowWindow(show ? SW_SHOW : SW_HIDE);
  }
}

int FormPage::IndexOfWindow(const CWnd* window) const {
  for (int i = 0; i < m_Panes.Length(); ++i) {
    // A null window matches the first pane that has none.
    if (m_Panes[i].m_Rect.GetWindow() == window) return i;
  }
  return -1;
}

void FormPage::RestoreSaved(FormPane& pane) {
  // A title pane that never saved anything keeps what places it.
  if (pane.m_pTitlePane && pane.m_pTitlePane->m_SavedRect.GetWindow()) {
    pane.m_pTitlePane->m_Rect = pane.m_pTitlePane->m_SavedRect;
  }
  pane.m_Rect = pane.m_SavedRect;
  if (pane.m_pTitle) pane.m_pTitle->m_bExpanded = true;
  pane.m_nFlags &= ~kFormPaneCollapsed;
}

int FormPage::AttachTitle(CFormTitle* title, FormPane& pane, int side) {
  // The pane must be an element of this page; otherwise nothing changes and the answer is -1.
  if (!title || !Holds(pane)) return -1;
  FormPane made;
  made.m_Rect.SetWindow(title);
  made.m_nFlags = kFormPanePlaced;
  const int index = AddPane(made);
  FormPane& titlePane = m_Panes[index];
  pane.m_pTitlePane = &titlePane;
  CFormRect& q = pane.m_Rect;
  CFormRect& t = titlePane.m_Rect;
  if (side == kFormSideTopBar || side == kFormSideBottomBar) {
    // Along its length the bar copies the pane's own two sides, so it follows when the pane is
    // resized.
    t.m_Left = FormAttachment(kFormEdgeLeft, &q);
    t.m_Right = FormAttachment(kFormEdgeRight, &q);
  } else {
    t.m_Top = FormAttachment(kFormEdgeTop, &q);
    t.m_Bottom = FormAttachment(kFormEdgeBottom, &q);
  }
  const double b = FormTitleThickness(*title);
  switch (side) {
    case kFormSideTopBar:
      t.m_Bottom = FormAttachment(FormPosition(b, false), &t);
      // The bar must take the pane's old top before the next line replaces it, or the two would
      // refer to each other and resolve to 0. With the old top at 0 and a thickness of 20, the bar
      // covers 0 to 20 and the pane starts at 20.
      t.m_Top = q.m_Top;
      q.m_Top = FormAttachment(kFormEdgeBottom, &t);
      break;
    case kFormSideBottomBar:
      // Measured back from the bar's own far side: a bottom at 300 and a thickness of 20 put the
      // bar's top, and then the pane's bottom, at 280.
      t.m_Top = FormAttachment(FormPosition(b, true), &t);
      t.m_Bottom = q.m_Bottom;
      q.m_Bottom = FormAttachment(kFormEdgeTop, &t);
      break;
    case kFormSideLeftBar:
      t.m_Right = FormAttachment(FormPosition(b, false), &t);
      t.m_Left = q.m_Left;
      q.m_Left = FormAttachment(kFormEdgeRight, &t);
      break;
    case kFormSideRightBar:
      t.m_Left = FormAttachment(FormPosition(b, true), &t);
      t.m_Right = q.m_Right;
      q.m_Right = FormAttachment(kFormEdgeLeft, &t);
      break;
    default: break;
  }
  // The side codes equal the edge codes (top 1, bottom 2, left 4, right 8), so the side also names
  // the edge to look for.
  RetargetAttachments(side, &q, &t);
  pane.m_nPrevSide = pane.m_nSide;
  pane.m_nSide = side;
  pane.m_pTitle = title;
  title->ShowWindow(SW_SHOW);
  title->m_nSide = side;
  return index;
}

CFormTitle* FormPage::DetachTitle(FormPane& pane) {
  FormPane* titlePane = pane.m_pTitlePane;
  const int index = titlePane ? m_Panes.Offset(titlePane) : -1;
  if (index < 0) return nullptr;
  CFormRect& q = pane.m_Rect;
  CFormRect& t = titlePane->m_Rect;
  switch (pane.m_nSide) {
    case kFormSideTopBar: q.m_Top = t.m_Top; break;
    case kFormSideBottomBar: q.m_Bottom = t.m_Bottom; break;
    case kFormSideLeftBar: q.m_Left = t.m_Left; break;
    case kFormSideRightBar: q.m_Right = t.m_Right; break;
    default: break;
  }
  // This has to come before the removal below, or neighbours would keep targets inside the removed
  // pane.
  RetargetAttachments(pane.m_nSide, &t, &q);
  pane.m_pTitlePane = nullptr;
  m_Panes.Remove(index);
  if (pane.m_pTitle) pane.m_pTitle->ShowWindow(SW_HIDE);
  // The title is hidden but not destroyed, and the pane keeps its pointer to it.
  return pane.m_pTitle;
}

namespace {
// Whether an attachment places something against side c of its target.
bool Faces(const FormAttachment& a, int c) {
  const FormPosition& p = a.m_Position;
  if (p.GetKind() == FormPosition::kEdge) return p.GetEdge() == c;
  // Ratios and offsets store near or far as left or right on both axes, so a near one counts as
  // facing both top and left.
  const bool nearSide = c == kFormEdgeTop || c == kFormEdgeLeft;
  const bool farSide = c == kFormEdgeBottom || c == kFormEdgeRight;
  return p.IsFromFarEdge() ? farSide : nearSide;
}
}  // namespace

void FormPage::RetargetAttachments(int side, CFormRect* from, CFormRect* to) {
  for (int i = 0; i < m_Panes.Length(); ++i) {
    CFormRect& r = m_Panes[i].m_Rect;
    for (FormAttachment* a : {&r.m_Left, &r.m_Right, &r.m_Top, &r.m_Bottom}) {
      if (a->m_pTarget == from && Faces(*a, side)) a->m_pTarget = to;
    }
  }
}

int FormTitleThickness(CFormTitle& title) {
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  if (title.GetFont()) dc.SelectObject(title.GetFont());
  // The 4 extra pixels are those FormTitleButtonRect takes off again: text 16 high gives a bar of
  // 20 and a button of 16.
  return dc.GetTextExtent(L"ABC123", 6).cy + 4;
}

FormPane FullPagePane(CWnd* window, CFormRect& page) {
  FormPane pane;
  pane.m_Rect.SetWindow(window);
  // The page rectangle is referenced, not copied, so it must outlive the pane.
  pane.m_Rect.m_Left = FormAttachment(kFormEdgeLeft, &page);
  pane.m_Rect.m_Right = FormAttachment(kFormEdgeRight, &page);
  pane.m_Rect.m_Top = FormAttachment(kFormEdgeTop, &page);
  pane.m_Rect.m_Bottom = FormAttachment(kFormEdgeBottom, &page);
  pane.m_nFlags = kFormPanePlaced;
  return pane;
}
