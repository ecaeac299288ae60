// The owner-drawn button's painting through its parent and its push-button behaviour.
#include "platform/mfc/owner_draw_button.h"

#include <wx/dcclient.h>

#include "platform/gdi/dc.h"
#include "platform/mfc/control_notify.h"
#include "platform/mfc/non_client_frame.h"
#include "platform/mfc/wnd_private.h"
#include "platform/wxgdi/window_dc.h"

namespace mfc_detail {

OwnerDrawButton::OwnerDrawButton(wxWindow* parent, const wxString& label, const wxPoint& at, const wxSize& size)
    : wxControl(parent, wxID_ANY, at, size, wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE) {
  SetLabel(label);
  // The owner paints every pixel.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &OwnerDrawButton::OnPaint, this);
  Bind(wxEVT_LEFT_DOWN, &OwnerDrawButton::OnLeftDown, this);
  Bind(wxEVT_LEFT_DCLICK, &OwnerDrawButton::OnLeftDown, this);
  Bind(wxEVT_LEFT_UP, &OwnerDrawButton::OnLeftUp, this);
  Bind(wxEVT_MOTION, &OwnerDrawButton::OnMotion, this);
  Bind(wxEVT_MOUSE_CAPTURE_LOST, &OwnerDrawButton::OnCaptureLost, this);
  Bind(wxEVT_KEY_UP, &OwnerDrawButton::OnKeyUp, this);
  Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& e) { Refresh(); e.Skip(); });
  Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) { Refresh(); e.Skip(); });
}

void OwnerDrawButton::OnPaint(wxPaintEvent&) {
  wxgdi::PaintDC paint(this);
  const wxSize size = GetClientSize();
  DRAWITEMSTRUCT item{};
  item.CtlType = ODT_BUTTON;
  item.CtlID = IdOfWx(GetId());
  item.itemAction = ODA_DRAWENTIRE;
  item.itemState = (m_bPressed && m_bInside ? ODS_SELECTED : 0) | (HasFocus() ? ODS_FOCUS : 0) |
                   (IsEnabled() ? 0 : ODS_DISABLED);
  item.hwndItem = HandleOf(this);
  item.rcItem = {0, 0, size.x, size.y};
  CWnd* parent = Lookup(LogicalParent(this));
  // The owner draws on a picture in memory, whose pixels the bitwise block operations can read (a
  // window's cannot), and the picture then goes to the screen.
  CDC buffer;
  CBitmap picture;
  if (!parent || size.x <= 0 || size.y <= 0 || !buffer.CreateCompatibleDC(paint.operator->()) ||
      !picture.CreateCompatibleBitmap(paint.operator->(), size.x, size.y)) {
    const wxColour face = GetParent()->GetBackgroundColour();
    paint->FillSolidRect(&item.rcItem, RGB(face.Red(), face.Green(), face.Blue()));
    return;
  }
  CBitmap* old = buffer.SelectObject(&picture);
  buffer.SelectObject(paint->GetCurrentFont());
  item.hDC = buffer.m_hDC;
  parent->SendMessage(WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
  paint->BitBlt(0, 0, size.x, size.y, &buffer, 0, 0, SRCCOPY);
  buffer.SelectObject(old);
}

void OwnerDrawButton::OnLeftDown(wxMouseEvent& e) {
  if (AcceptsFocus()) SetFocus();
  m_bPressed = m_bInside = true;
  if (!HasCapture()) CaptureMouse();
  Refresh();
  e.Skip();
}

void OwnerDrawButton::OnMotion(wxMouseEvent& e) {
  e.Skip();
  if (!m_bPressed) return;
  const bool inside = wxRect(GetClientSize()).Contains(e.GetPosition());
  if (inside == m_bInside) return;
  m_bInside = inside;
  Refresh();
}

void OwnerDrawButton::OnLeftUp(wxMouseEvent& e) {
  e.Skip();
  if (!m_bPressed) return;
  const bool click = wxRect(GetClientSize()).Contains(e.GetPosition());
  m_bPressed = m_bInside = false;
  if (HasCapture()) ReleaseMouse();
  Refresh();
  if (click) SendClick();
  // The button's object hears the release once the default handling (the click) is done.
  if (CWnd* own = Lookup(this)) own->SendMessage(WM_LBUTTONUP, MouseFlags(e), MAKELPARAM(e.GetX(), e.GetY()));
}

void OwnerDrawButton::OnCaptureLost(wxMouseCaptureLostEvent&) {
  m_bPressed = m_bInside = false;
  Refresh();
}

// Space releases a focused button as a click, as a push button's does.
void OwnerDrawButton::OnKeyUp(wxKeyEvent& e) {
  if (e.GetKeyCode() != WXK_SPACE || !IsEnabled()) {
    e.Skip();
    return;
  }
  SendClick();
}

void OwnerDrawButton::SendClick() {
  wxCommandEvent click(wxEVT_BUTTON, GetId());
  click.SetEventObject(this);
  ProcessWindowEvent(click);
}

}  // namespace mfc_detail
