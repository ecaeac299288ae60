// CFormRect: resolving each side of a window's rectangle from its attachments, in the container's pixels.
#include <cmath>
#include <functional>

#include <wx/toplevel.h>
#include <wx/window.h>

#include "app/mainwnd/form_geometry.h"
#include "platform/mfc/wnd.h"

namespace {

// Cut toward zero to a whole pixel; a value past the pixel range (or NaN) cannot be a place on screen.
int Whole(double value) {
  if (!(std::fabs(value) < 2147483647.0)) return 0;
  return static_cast<int>(value);
}

}  // namespace

CFormRect::CFormRect(const CFormRect& other)
    : m_Left(other.m_Left), m_Right(other.m_Right), m_Top(other.m_Top), m_Bottom(other.m_Bottom),
      m_pWnd(other.m_pWnd) {}

CFormRect& CFormRect::operator=(const CFormRect& other) {
  m_pWnd = other.m_pWnd;
  m_Left = other.m_Left;
  m_Right = other.m_Right;
  m_Top = other.m_Top;
  m_Bottom = other.m_Bottom;
  return *this;
}

void CFormRect::SetWindow(CWnd* wnd) {
  m_nOneShot = 0;
  m_pWnd = wnd;
  m_Left = FormAttachment(kFormEdgeLeft, nullptr);
  m_Right = FormAttachment(kFormEdgeRight, nullptr);
  m_Top = FormAttachment(kFormEdgeTop, nullptr);
  m_Bottom = FormAttachment(kFormEdgeBottom, nullptr);
}

namespace {

// A window's place in the client coordinates of its top-level window, from the places of the window and
// its parents: the toolkit has no screen coordinates for the windows of a top-level window not yet shown,
// and the main window lays out its pages before it is first shown.
wxPoint PlaceInTopLevel(const wxWindow* window, bool clientArea) {
  wxPoint p = clientArea ? window->GetClientAreaOrigin() : wxPoint(0, 0);
  for (const wxWindow* w = window; w && !w->IsTopLevel(); w = w->GetParent()) {
    p += w->GetPosition();
    if (w->GetParent() && !w->GetParent()->IsTopLevel()) p += w->GetParent()->GetClientAreaOrigin();
  }
  return p;
}

}  // namespace

CRect CFormRect::GetWindowRectIn(CWnd* container) const {
  if (!m_pWnd || !m_pWnd->m_hWnd) return CRect(0, 0, 0, 0);
  CWnd* into = container && container->m_hWnd ? container : m_pWnd;
  const wxWindow* top = wxGetTopLevelParent(m_pWnd->GetWx());
  if (top && !top->IsShown() && top == wxGetTopLevelParent(into->GetWx())) {
    const wxPoint at = PlaceInTopLevel(m_pWnd->GetWx(), false) - PlaceInTopLevel(into->GetWx(), true);
    const wxSize size = m_pWnd->GetWx()->GetSize();
    return CRect(at.x, at.y, at.x + size.x, at.y + size.y);
  }
  CRect r;
  m_pWnd->GetWindowRect(&r);
  CPoint topLeft = r.TopLeft(), bottomRight = r.BottomRight();
  into->ScreenToClient(&topLeft);
  into->ScreenToClient(&bottomRight);
  return CRect(topLeft, bottomRight);
}

int CFormRect::GetLeft(CWnd* container) { return ResolveSide(kFormOneShotLeft, container); }
int CFormRect::GetRight(CWnd* container) { return ResolveSide(kFormOneShotRight, container); }
int CFormRect::GetTop(CWnd* container) { return ResolveSide(kFormOneShotTop, container); }
int CFormRect::GetBottom(CWnd* container) { return ResolveSide(kFormOneShotBottom, container); }
int CFormRect::GetWidth(CWnd* container) { return std::abs(GetLeft(container) - GetRight(container)); }
int CFormRect::GetHeight(CWnd* container) { return std::abs(GetBottom(container) - GetTop(container)); }

CRect CFormRect::GetRect(CWnd* container) {
  const int left = GetLeft(container), top = GetTop(container);
  const int right = GetRight(container), bottom = GetBottom(container);
  return CRect(left, top, right, bottom);
}

// Guards one side against coming back to itself: the inner query answers 0 and marks the side, and the
// outer one then answers 0 as well. Each side can be on the way once, so the depth stays bounded.
int CFormRect::ResolveSide(UINT side, CWnd* container) {
  if (m_nOneShot & side) {
    m_nOneShot &= ~side;
    return 0;
  }
  if (m_nResolving & side) {
    m_nLooped |= side;
    return 0;
  }
  m_nResolving |= side;
  const int value = ResolveAttachment(side, container);
  m_nResolving &= ~side;
  if (m_nLooped & side) {
    m_nLooped &= ~side;
    return 0;
  }
  return value;
}

int CFormRect::ResolveAttachment(UINT side, CWnd* container) {
  const bool horizontal = side == kFormOneShotLeft || side == kFormOneShotRight;
  const FormAttachment& a = side == kFormOneShotLeft    ? m_Left
                            : side == kFormOneShotRight ? m_Right
                            : side == kFormOneShotTop   ? m_Top
                                                     : m_Bottom;
  const FormPosition& p = a.m_Position;
  CFormRect* t = a.m_pTarget;
  if (!t) {
    const CRect own = GetWindowRectIn(container);
    return Whole(horizontal ? p.Resolve(own.left, own.right) : p.Resolve(own.top, own.bottom));
  }
  const auto nearSide = [&] { return horizontal ? t->GetLeft(container) : t->GetTop(container); };
  const auto farSide = [&] { return horizontal ? t->GetRight(container) : t->GetBottom(container); };
  const auto extent = [&] { return horizontal ? t->GetWidth(container) : t->GetHeight(container); };
  switch (p.GetKind()) {
    case FormPosition::kEdge:
      switch (p.GetEdge()) {
        case kFormEdgeTop: return t->GetTop(container);
        case kFormEdgeBottom: return t->GetBottom(container);
        case kFormEdgeLeft: return t->GetLeft(container);
        case kFormEdgeRight: return t->GetRight(container);
        case kFormEdgeCentre: return Whole(nearSide() + extent() * 0.5);
        default: return 0;
      }
    case FormPosition::kProportional: {
      const double part = p.GetRatio() * static_cast<double>(extent());
      return Whole(p.IsFromFarEdge() ? nearSide() + extent() - part : nearSide() + part);
    }
    case FormPosition::kAbsolute:
      return Whole(p.IsFromFarEdge() ? farSide() - p.GetOffset() : nearSide() + p.GetOffset());
    default: return 0;
  }
}

bool CFormRect::operator==(const CFormRect& other) const {
  return m_pWnd == other.m_pWnd && m_Left == other.m_Left && m_Right == other.m_Right && m_Top == other.m_Top &&
         m_Bottom == other.m_Bottom;
}

// The window first, then left, top, right and bottom.
bool CFormRect::operator<(const CFormRect& other) const {
  if (m_pWnd != other.m_pWnd) return std::less<const CWnd*>()(m_pWnd, other.m_pWnd);
  const FormAttachment* mine[] = {&m_Left, &m_Top, &m_Right, &m_Bottom};
  const FormAttachment* theirs[] = {&other.m_Left, &other.m_Top, &other.m_Right, &other.m_Bottom};
  for (int i = 0; i < 4; ++i) {
    if (*mine[i] < *theirs[i]) return true;
    if (*theirs[i] < *mine[i]) return false;
  }
  return false;
}
