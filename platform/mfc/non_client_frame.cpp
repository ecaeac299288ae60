// The non-client frame of a control: its layout, its painting and its mouse.
#include "platform/mfc/non_client_frame.h"

#include <utility>

#include "platform/mfc/message_ids.h"
#include "platform/mfc/wnd.h"
#include "platform/mfc/wnd_private.h"
#include "platform/wxgdi/window_dc.h"

namespace mfc_detail {

NonClientFrame::NonClientFrame(wxWindow* inner)
    : wxWindow(inner->GetParent(), wxID_ANY, inner->GetPosition(), inner->GetSize(), wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE),
      m_inner(inner) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  // The frame takes the control's place in the tab order and in the drawing order.
  MoveBeforeInTabOrder(inner);
  // A new border leaves the focus where it was, as a frame change does.
  const bool focused = wxWindow::FindFocus() == inner;
  inner->Reparent(this);
  Show(inner->IsShown());
  inner->Show();
  if (focused) inner->SetFocus();
  Bind(wxEVT_PAINT, &NonClientFrame::OnPaint, this);
  for (auto type : {wxEVT_MOTION, wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK}) Bind(type, &NonClientFrame::OnMouse, this);
  const std::pair<wxEventTypeTag<wxMouseEvent>, UINT> clientMouse[] = {
      {wxEVT_MOTION, WM_MOUSEMOVE}, {wxEVT_LEFT_DOWN, WM_LBUTTONDOWN}, {wxEVT_LEFT_UP, WM_LBUTTONUP}};
  for (const auto& [type, message] : clientMouse) {
    inner->Bind(type, [this, message = message](wxMouseEvent& e) {
      e.Skip();
      UINT keys = (e.LeftIsDown() ? MK_LBUTTON : 0) | (e.ShiftDown() ? MK_SHIFT : 0) | (e.ControlDown() ? MK_CONTROL : 0);
      if (CWnd* owner = Owner()) owner->SendMessage(message, keys, MAKELPARAM(e.GetX(), e.GetY()));
    });
  }
}

CWnd* NonClientFrame::Owner() const { return m_inner ? Lookup(m_inner.get()) : nullptr; }

void NonClientFrame::Place(const CRect& windowRect) {
  NCCALCSIZE_PARAMS sizes{};
  sizes.rgrc[0] = windowRect;
  if (CWnd* owner = Owner()) owner->SendMessage(WM_NCCALCSIZE, TRUE, reinterpret_cast<LPARAM>(&sizes));
  CRect client(sizes.rgrc[0]);
  client.IntersectRect(client, windowRect);
  SetSize(windowRect.left, windowRect.top, windowRect.Width(), windowRect.Height());
  if (m_inner) m_inner->SetSize(client.left - windowRect.left, client.top - windowRect.top, client.Width(), client.Height());
  Refresh();
}

void NonClientFrame::OnPaint(wxPaintEvent&) {
  wxgdi::PaintDC paint(this);
  // Behind the border: the parent's background, as a border drawn over nothing would show it.
  const wxColour back = GetParent()->GetBackgroundColour();
  const wxSize size = GetClientSize();
  const RECT all{0, 0, size.x, size.y};
  paint->FillSolidRect(&all, RGB(back.Red(), back.Green(), back.Blue()));
  CWnd* owner = Owner();
  if (!owner) return;
  m_painting = &paint.dc();
  owner->SendMessage(WM_NCPAINT, 1, 0);
  m_painting = nullptr;
}

void NonClientFrame::OnMouse(wxMouseEvent& e) {
  CWnd* owner = Owner();
  if (!owner) return;
  const wxPoint screen = ClientToScreen(e.GetPosition());
  // The window holding the capture hears the mouse over its border as client messages, as anywhere.
  if (CWnd::GetCapture() == owner) {
    CPoint client(screen.x, screen.y);
    owner->ScreenToClient(&client);
    UINT message = WM_MOUSEMOVE;
    if (e.GetEventType() == wxEVT_LEFT_DOWN || e.GetEventType() == wxEVT_LEFT_DCLICK) message = WM_LBUTTONDOWN;
    if (e.GetEventType() == wxEVT_LEFT_UP) message = WM_LBUTTONUP;
    owner->SendMessage(message, MouseFlags(e), MAKELPARAM(client.x, client.y));
    return;
  }
  const LPARAM at = MAKELPARAM(screen.x, screen.y);
  const auto hit = static_cast<WPARAM>(owner->SendMessage(WM_NCHITTEST, 0, at));
  UINT message = WM_NCMOUSEMOVE;
  if (e.GetEventType() == wxEVT_LEFT_DOWN || e.GetEventType() == wxEVT_LEFT_DCLICK) message = WM_NCLBUTTONDOWN;
  if (e.GetEventType() == wxEVT_LEFT_UP) message = WM_NCLBUTTONUP;
  owner->SendMessage(message, hit, at);
}

NonClientFrame* FrameOf(wxWindow* window) {
  return window ? dynamic_cast<NonClientFrame*>(window->GetParent()) : nullptr;
}

wxWindow* LogicalParent(wxWindow* window) {
  if (!window) return nullptr;
  wxWindow* parent = window->GetParent();
  if (dynamic_cast<NonClientFrame*>(parent)) parent = parent->GetParent();
  return parent;
}

}  // namespace mfc_detail
