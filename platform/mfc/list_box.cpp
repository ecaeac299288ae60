// The list box's calls as the list box messages.
#include "platform/mfc/list_box.h"

#include <wx/window.h>

#include "platform/mfc/control_factory.h"
#include "platform/mfc/key_state.h"
#include "platform/mfc/wnd_private.h"

// Turns each list box call into one LB_ message sent through Ask to the control's own window, so
// the items, their data and the selection live in the control and this object keeps no copy.
// Create is the run-time way in: it makes the control, attaches it and only then binds events.
// From there BindOwnMessages carries the toolkit's focus, key and button-up events the other way,
// into OnWndMsg as window messages.
VZ_IMPLEMENT_DYNAMIC(CListBox, CWnd)

BOOL CListBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  wxWindow* parentWx = parent ? parent->GetWx() : nullptr;
  // An object holds one window at a time, so a second Create fails, as does one without a parent
  // window.
  if (m_hWnd || !parentWx) return FALSE;
  const DialogItemTemplate item{kListBoxClass, static_cast<int>(id), L"", style};
  wxWindow* control = CreateTemplateControl(parentWx, item, CRect(rect), parentWx->GetFont());
  if (!control) return FALSE;
  // Attach comes before the binding: BindOwnMessages reaches the control through GetWx.
  Attach(HandleOf(control));
  BindEvents(false);
  BindOwnMessages();
  return TRUE;
}

void CListBox::BindOwnMessages() {
  wxWindow* list = GetWx();
  // The focus and the button-up always reach the toolkit too; a key the map takes goes no further
  // unless its handler answers non-zero.
  list->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& e) {
    e.Skip();
    LRESULT result = 0;
    OnWndMsg(WM_SETFOCUS, 0, 0, &result);
  });
  list->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
    e.Skip();
    LRESULT result = 0;
    // The window gaining the focus may be unknown, and wParam is then null.
    OnWndMsg(WM_KILLFOCUS, reinterpret_cast<WPARAM>(e.GetWindow() ? HandleOf(e.GetWindow()) : nullptr), 0, &result);
  });
  list->Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& e) {
    e.Skip();
    LRESULT result = 0;
    OnWndMsg(WM_LBUTTONUP, mfc_detail::MouseFlags(e), MAKELPARAM(e.GetX(), e.GetY()), &result);
  });
  list->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& e) {
    // Must live until OnWndMsg returns: a handler that calls GetKeyState gets this event's
    // modifiers through it.
    const mfc_detail::HeldModifiers held(e.ControlDown(), e.ShiftDown(), e.AltDown());
    const UINT key = mfc_detail::VirtualKey(e.GetKeyCode());
    LRESULT result = 0;
    // The toolkit gets the key when it has no virtual key, when the map has no entry for it, or
    // when the handler answers non-zero.
    if (!key || !OnWndMsg(WM_KEYDOWN, key, 0, &result) || result != 0) e.Skip();
  });
}

int CListBox::AddString(const wchar_t* text) { return static_cast<int>(Ask(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text))); }

int CListBox::InsertString(int index, const wchar_t* text) {
  // An index of -1 travels as the largest WPARAM value.
  return static_cast<int>(Ask(LB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text)));
}

int CListBox::DeleteString(UINT index) { return static_cast<int>(Ask(LB_DELETESTRING, index)); }
void CListBox::ResetContent() { Ask(LB_RESETCONTENT); }
int CListBox::GetCount() const { return static_cast<int>(Ask(LB_GETCOUNT)); }
int CListBox::GetTextLen(int index) const { return static_cast<int>(Ask(LB_GETTEXTLEN, static_cast<WPARAM>(index))); }

void CListBox::GetText(int index, CString& text) const {
  const int length = GetTextLen(index);
  // A negative length is LB_ERR, so a missing item gives an empty text.
  if (length < 0) {
    text.Empty();
    return;
  }
  // One more than the length, for the terminator: "abc" has length 3 and needs 4 characters.
  std::wstring buffer(static_cast<size_t>(length) + 1, L'\0');
  Ask(LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer.data()));
  text = buffer.c_str();
}

int CListBox::FindStringExact(int start, const wchar_t* text) const {
  return static_cast<int>(Ask(LB_FINDSTRINGEXACT, static_cast<WPARAM>(start), reinterpret_cast<LPARAM>(text)));
}

int CListBox::FindString(int start, const wchar_t* text) const {
  return static_cast<int>(Ask(LB_FINDSTRING, static_cast<WPARAM>(start), reinterpret_cast<LPARAM>(text)));
}

int CListBox::SetItemData(int index, DWORD_PTR data) {
  return static_cast<int>(Ask(LB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data)));
}

// An LB_ERR reply comes back as a value with all bits set, the same as an item whose data is -1.
DWORD_PTR CListBox::GetItemData(int index) const { return static_cast<DWORD_PTR>(Ask(LB_GETITEMDATA, static_cast<WPARAM>(index))); }
int CListBox::GetCurSel() const { return static_cast<int>(Ask(LB_GETCURSEL)); }
int CListBox::SetCurSel(int index) { return static_cast<int>(Ask(LB_SETCURSEL, static_cast<WPARAM>(index))); }
int CListBox::GetSel(int index) const { return static_cast<int>(Ask(LB_GETSEL, static_cast<WPARAM>(index))); }
// The state goes in wParam and the index in lParam, the reverse of the other item calls.
int CListBox::SetSel(int index, BOOL select) { return static_cast<int>(Ask(LB_SETSEL, select, index)); }
int CListBox::GetSelCount() const { return static_cast<int>(Ask(LB_GETSELCOUNT)); }

// The array must have room for maxItems entries.
int CListBox::GetSelItems(int maxItems, int* items) const {
  return static_cast<int>(Ask(LB_GETSELITEMS, static_cast<WPARAM>(maxItems), reinterpret_cast<LPARAM>(items)));
}
