// The text field, single-line or multi-line, on the toolkit's text control, and its keys and focus as messages.
#include "platform/mfc/edit.h"

#include <wx/textctrl.h>

#include "platform/mfc/key_state.h"
#include "platform/mfc/wnd_private.h"

VZ_IMPLEMENT_DYNAMIC(CEdit, CCommonControl)

namespace {

wxTextCtrl* Text(const CWnd& wnd) { return static_cast<wxTextCtrl*>(wnd.GetWx()); }

}  // namespace

wxWindow* CEdit::CreateControl(wxWindow* parent, DWORD style, const CRect& rect, int wxId) {
  // Enter and Tab come to the field's own keys rather than moving on or pressing a default button.
  long textStyle = wxTE_PROCESS_ENTER | wxTE_PROCESS_TAB;
  if (!(style & WS_BORDER)) textStyle |= wxBORDER_NONE;
  if (style & ES_READONLY) textStyle |= wxTE_READONLY;
  // A multi-line field wraps its lines and scrolls them vertically.
  if (style & ES_MULTILINE) textStyle |= wxTE_MULTILINE | wxTE_BESTWRAP;
  return new wxTextCtrl(parent, wxId, wxEmptyString, wxPoint(rect.left, rect.top), wxSize(rect.Width(), rect.Height()),
                        textStyle);
}

void CEdit::BindNotifications() {
  wxWindow* field = GetWx();
  auto key = [this](UINT message) {
    return [this, message](wxKeyEvent& e) {
      const mfc_detail::HeldModifiers held(e.ControlDown(), e.ShiftDown(), e.AltDown());
      const UINT code = e.ControlDown() && e.GetKeyCode() == WXK_CANCEL ? 3 : mfc_detail::VirtualKey(e.GetKeyCode());
      LRESULT result = 0;
      // As with characters, a handler that answers non-zero leaves the key to the field too.
      if (!code || !OnWndMsg(message, code, 0, &result) || result != 0) e.Skip();
    };
  };
  // With Alt held a key is a system key.
  field->Bind(wxEVT_KEY_DOWN, [key](wxKeyEvent& e) { key(e.AltDown() ? WM_SYSKEYDOWN : WM_KEYDOWN)(e); });
  field->Bind(wxEVT_KEY_UP, key(WM_KEYUP));
  // A character the field's map takes goes no further unless its handler answers non-zero; any other
  // the field handles itself.
  field->Bind(wxEVT_CHAR, [this](wxKeyEvent& e) {
    const mfc_detail::HeldModifiers held(e.ControlDown(), e.ShiftDown(), e.AltDown());
    const wxChar typed = e.GetUnicodeKey();
    LRESULT result = 0;
    if (typed == WXK_NONE || !OnWndMsg(WM_CHAR, static_cast<WPARAM>(typed), 0, &result) || result != 0) e.Skip();
  });
  field->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& e) {
    e.Skip();
    LRESULT result = 0;
    OnWndMsg(WM_SETFOCUS, 0, 0, &result);
  });
  field->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
    e.Skip();
    LRESULT result = 0;
    // As on Windows, the loss names the window that gains the focus.
    OnWndMsg(WM_KILLFOCUS, reinterpret_cast<WPARAM>(e.GetWindow() ? HandleOf(e.GetWindow()) : nullptr), 0, &result);
    // The handlers above may have destroyed the field: only a live one tells its parent.
    if (!m_hWnd) return;
    if (CWnd* parent = GetParent())
      parent->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID()), static_cast<WORD>(EN_KILLFOCUS)),
                          reinterpret_cast<LPARAM>(m_hWnd));
  });
}

void CEdit::SetSel(int start, int end, BOOL noScroll) {
  if (!m_hWnd) return;
  // Scrolling a one-line field moves its caret, which would drop a selection made before it.
  if (!noScroll) Text(*this)->ShowPosition(end < 0 ? Text(*this)->GetLastPosition() : end);
  Text(*this)->SetSelection(start, end);
}

void CEdit::GetSel(int& start, int& end) const {
  long from = 0, to = 0;
  if (m_hWnd) Text(*this)->GetSelection(&from, &to);
  start = static_cast<int>(from);
  end = static_cast<int>(to);
}
