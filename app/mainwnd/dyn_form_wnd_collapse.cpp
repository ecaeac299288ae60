// CDynFormWnd: collapsing a pane to a strip of its title's thickness, with the panes stacked on it, and
// expanding it back to its saved attachments.
#include <algorithm>

#include "app/mainwnd/dyn_form_wnd.h"

namespace {

int Opposite(int side) {
  switch (side) {
    case kFormSideTopBar: return kFormSideBottomBar;
    case kFormSideBottomBar: return kFormSideTopBar;
    case kFormSideLeftBar: return kFormSideRightBar;
    case kFormSideRightBar: return kFormSideLeftBar;
    default: return 0;
  }
}

const FormAttachment& Toward(const CFormRect& r, int side) {
  switch (side) {
    case kFormSideTopBar: return r.m_Top;
    case kFormSideBottomBar: return r.m_Bottom;
    case kFormSideLeftBar: return r.m_Left;
    default: return r.m_Right;
  }
}

// Whether following the attachments toward the side from one title bar reaches the other; the walk stops
// at a rectangle that targets itself or nothing, and never goes round a loop.
bool Reaches(const CFormRect* from, const CFormRect* sought, int side, int bound) {
  for (const CFormRect* r = from; bound-- > 0;) {
    const CFormRect* next = Toward(*r, side).m_pTarget;
    if (!next || next == r) return false;
    if (next == sought) return true;
    r = next;
  }
  return false;
}

// The title bar's extent across the side it sits on.
int ThicknessAcross(CFormTitle& title, int side) {
  CRect r;
  title.GetWindowRect(&r);
  return side == kFormSideTopBar || side == kFormSideBottomBar ? r.Height() : r.Width();
}

}  // namespace

void CDynFormWnd::CollapsePane(FormPane& pane, int side, bool withoutTitle) {
  FormPage* page = GetActivePage();
  if (!page || !page->Holds(pane)) return;
  if (pane.m_nFlags & kFormPaneCollapsed) {
    pane.m_nFlags &= ~kFormPaneCollapseAgain;
    ExpandPane(pane);
    RecalcLayout();
    pane.m_nFlags |= kFormPaneCollapseAgain;
  } else {
    pane.m_nFlags &= ~kFormPaneCollapseAgain;
  }
  m_collapsing.push_back(&pane);
  const int o = Opposite(side);
  if (pane.m_pTitlePane) {
    for (int i = 0; i < page->GetCount(); ++i) {
      FormPane& other = page->GetPane(i);
      if (&other == &pane || !other.m_pTitle || !other.m_pTitlePane ||
          std::find(m_collapsing.begin(), m_collapsing.end(), &other) != m_collapsing.end()) {
        continue;
      }
      if (Reaches(&other.m_pTitlePane->m_Rect, &pane.m_pTitlePane->m_Rect, o, page->GetCount())) {
        CollapsePane(other, other.m_pTitle->m_nCollapseSide, true);
      }
    }
  }
  m_collapsing.pop_back();
  RecalcLayout();
  int x = 0;
  if (pane.m_pTitle) {
    if (!withoutTitle && pane.m_pTitlePane) x = ThicknessAcross(*pane.m_pTitle, pane.m_nSide);
    page->DetachTitle(pane);
  }
  pane.m_SavedRect = pane.m_Rect;
  CFormRect& r = pane.m_Rect;
  switch (side) {
    case kFormSideTopBar: r.m_Bottom = FormAttachment(FormPosition(double(x), false), &r); break;
    case kFormSideBottomBar: r.m_Top = FormAttachment(FormPosition(double(x), true), &r); break;
    case kFormSideLeftBar: r.m_Right = FormAttachment(FormPosition(double(x), false), &r); break;
    case kFormSideRightBar: r.m_Left = FormAttachment(FormPosition(double(x), true), &r); break;
    default: break;
  }
  if (pane.m_pTitle) {
    if (!withoutTitle) page->AttachTitle(pane.m_pTitle, pane, o);
    pane.m_pTitle->m_bExpanded = false;
  }
  pane.m_nFlags |= kFormPaneCollapsed;
}

void CDynFormWnd::ExpandPane(FormPane& pane) {
  FormPage* page = GetActivePage();
  if (!page || !page->Holds(pane)) return;
  int x = -1;
  if (pane.m_pTitle && pane.m_pTitlePane) {
    x = ThicknessAcross(*pane.m_pTitle, pane.m_nSide);
    page->DetachTitle(pane);
  }
  pane.m_Rect = pane.m_SavedRect;
  if (pane.m_pTitle && x >= 0) {
    pane.m_pTitle->m_bExpanded = true;
    page->AttachTitle(pane.m_pTitle, pane, pane.m_nPrevSide);
  }
  pane.m_nFlags &= ~kFormPaneCollapsed;
  // The panes that went down with this one come back with it.
  for (int i = 0; i < page->GetCount(); ++i) {
    FormPane& other = page->GetPane(i);
    if (&other == &pane || !other.m_pTitle || other.m_pTitle->m_bExpanded || other.m_pTitlePane) continue;
    page->AttachTitle(other.m_pTitle, other, other.m_nSide);
    ExpandPane(other);
  }
  if (pane.m_pTitle && (pane.m_nFlags & kFormPaneCollapseAgain)) {
    CollapsePane(pane, pane.m_pTitle->m_nCollapseSide, false);
  }
}
