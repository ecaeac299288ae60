// The rich text field's keys, characters, clicks, focus and changes as messages to its own map.
#include <wx/textctrl.h>

#include "platform/mfc/control_messages.h"
#include "platform/mfc/rich_edit_ctrl.h"
#include "platform/mfc/wnd_private.h"

namespace {

UINT ClickFlags(const wxMouseEvent& e) {
  UINT flags = 0;
  if (e.LeftIsDown()) flags |= MK_LBUTTON;
  if (e.RightIsDown()) flags |= MK_RBUTTON;
  if (e.ShiftDown()) flags |= MK_SHIFT;
  if (e.ControlDown()) flags |= MK_CONTROL;
  return flags;
}

}  // namespace

bool CRichEditCtrl::Deliver(UINT message, WPARAM wParam, LPARAM lParam) {
  m_bDefaultWanted = false;
  LRESULT result = 0;
  const bool taken = OnWndMsg(message, wParam, lParam, &result) != FALSE;
  return !taken || m_bDefaultWanted;
}

void CRichEditCtrl::AfterDefault(std::function<void()> work) {
  m_bDefaultWanted = true;
  if (m_hWnd) GetWx()->CallAfter(std::move(work));
}

void CRichEditCtrl::BindNotifications() {
  wxWindow* field = GetWx();
  field->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& e) {
    const UINT key = mfc_detail::VirtualKey(e.GetKeyCode());
    const bool runDefault = !key || Deliver(WM_KEYDOWN, key, 0);
    // A one-line field never takes a line break.
    if (runDefault && !(m_bSingleLine && key == VK_RETURN)) e.Skip();
  });
  field->Bind(wxEVT_KEY_UP, [this](wxKeyEvent& e) {
    const UINT key = mfc_detail::VirtualKey(e.GetKeyCode());
    if (!key || Deliver(WM_KEYUP, key, 0)) e.Skip();
  });
  field->Bind(wxEVT_CHAR, [this](wxKeyEvent& e) {
    const wxChar typed = e.GetUnicodeKey();
    if (typed == WXK_NONE || (m_bSingleLine && (typed == '\r' || typed == '\n'))) {
      e.Skip(typed == WXK_NONE);
      return;
    }
    if (Deliver(WM_CHAR, static_cast<WPARAM>(typed), 0)) e.Skip();
  });
  auto click = [this](UINT message) {
    return [this, message](wxMouseEvent& e) {
      if (Deliver(message, ClickFlags(e), MAKELPARAM(e.GetX(), e.GetY()))) e.Skip();
    };
  };
  field->Bind(wxEVT_LEFT_DOWN, click(WM_LBUTTONDOWN));
  field->Bind(wxEVT_RIGHT_DOWN, click(WM_RBUTTONDOWN));
  field->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& e) {
    e.Skip();  // the toolkit must always see the focus come
    Deliver(WM_SETFOCUS, 0, 0);
  });
  field->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
    e.Skip();
    Deliver(WM_KILLFOCUS, 0, 0);
  });
  field->Bind(wxEVT_TEXT, [this](wxCommandEvent& e) {
    e.Skip();  // the parent hears it after the field itself
    LRESULT result = 0;
    OnWndMsg(OCM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID()), static_cast<WORD>(EN_CHANGE)),
             reinterpret_cast<LPARAM>(m_hWnd), &result);
  });
}
