// The rich text field's keys, characters, clicks, focus and changes as messages to its own map.
#include <wx/textctrl.h>

#include "platform/mfc/control_messages.h"
#include "platform/mfc/key_state.h"
#include "platform/mfc/rich_edit_ctrl.h"
#include "platform/mfc/wnd_private.h"

namespace {

// The field's object now: a dialog's field may have been taken over by the program's class since the
// events were bound.
CRichEditCtrl* Owner(wxWindow* field) { return dynamic_cast<CRichEditCtrl*>(mfc_detail::Lookup(field)); }

// A one-line field is the toolkit's multi-line field without wrapping or a vertical scroll bar.
bool IsOneLine(const wxWindow* field) { return field->HasFlag(wxTE_DONTWRAP) && field->HasFlag(wxTE_NO_VSCROLL); }

// The field's parent hears the focus come and go, as WM_COMMAND with the field's id and handle; a field
// whose object is gone (or a handler destroyed) tells nobody.
void TellParent(wxWindow* field, UINT code) {
  CRichEditCtrl* owner = Owner(field);
  if (!owner || !owner->m_hWnd) return;
  if (CWnd* parent = owner->GetParent())
    parent->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(owner->GetDlgCtrlID()), static_cast<WORD>(code)),
                        reinterpret_cast<LPARAM>(owner->m_hWnd));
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
  // Each event goes to the object that holds the field when it comes; none left, the toolkit has it.
  auto deliver = [field](UINT message, WPARAM wParam, LPARAM lParam) {
    CRichEditCtrl* owner = Owner(field);
    return !owner || owner->Deliver(message, wParam, lParam);
  };
  field->Bind(wxEVT_KEY_DOWN, [field, deliver](wxKeyEvent& e) {
    // GetKeyState answers for this key while it is handled; with Alt held it is a system key.
    const mfc_detail::HeldModifiers held(e.ControlDown(), e.ShiftDown(), e.AltDown());
    const UINT key = mfc_detail::VirtualKey(e.GetKeyCode());
    const bool runDefault = !key || deliver(e.AltDown() ? WM_SYSKEYDOWN : WM_KEYDOWN, key, 0);
    // A one-line field never takes a line break.
    if (runDefault && !(IsOneLine(field) && key == VK_RETURN)) e.Skip();
  });
  field->Bind(wxEVT_KEY_UP, [deliver](wxKeyEvent& e) {
    const UINT key = mfc_detail::VirtualKey(e.GetKeyCode());
    if (!key || deliver(WM_KEYUP, key, 0)) e.Skip();
  });
  field->Bind(wxEVT_CHAR, [field, deliver](wxKeyEvent& e) {
    const mfc_detail::HeldModifiers held(e.ControlDown(), e.ShiftDown(), e.AltDown());
    const wxChar typed = e.GetUnicodeKey();
    if (typed == WXK_NONE || (IsOneLine(field) && (typed == '\r' || typed == '\n'))) {
      e.Skip(typed == WXK_NONE);
      return;
    }
    if (!deliver(WM_CHAR, static_cast<WPARAM>(typed), 0)) return;
    // The field's own insertion keeps to the text limit.
    CRichEditCtrl* owner = Owner(field);
    if (owner && typed >= 0x20 && owner->IsFull()) return;
    e.Skip();
  });
  auto click = [deliver](UINT message) {
    return [deliver, message](wxMouseEvent& e) {
      if (deliver(message, mfc_detail::MouseFlags(e), MAKELPARAM(e.GetX(), e.GetY()))) e.Skip();
    };
  };
  field->Bind(wxEVT_LEFT_DOWN, click(WM_LBUTTONDOWN));
  field->Bind(wxEVT_RIGHT_DOWN, click(WM_RBUTTONDOWN));
  field->Bind(wxEVT_SET_FOCUS, [field, deliver](wxFocusEvent& e) {
    e.Skip();  // the toolkit must always see the focus come
    deliver(WM_SETFOCUS, 0, 0);
    TellParent(field, EN_SETFOCUS);
  });
  // As on Windows, the loss names the window that gains the focus (null for none of the program's).
  field->Bind(wxEVT_KILL_FOCUS, [field, deliver](wxFocusEvent& e) {
    e.Skip();
    deliver(WM_KILLFOCUS, reinterpret_cast<WPARAM>(e.GetWindow() ? HandleOf(e.GetWindow()) : nullptr), 0);
    TellParent(field, EN_KILLFOCUS);
  });
  field->Bind(wxEVT_TEXT, [field](wxCommandEvent& e) {
    e.Skip();  // the parent hears it after the field itself
    CRichEditCtrl* owner = Owner(field);
    if (!owner) return;
    LRESULT result = 0;
    owner->OnWndMsg(OCM_COMMAND, MAKEWPARAM(static_cast<WORD>(owner->GetDlgCtrlID()), static_cast<WORD>(EN_CHANGE)),
                    reinterpret_cast<LPARAM>(owner->m_hWnd), &result);
  });
}
