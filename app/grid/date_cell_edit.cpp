// The date editor's messages.
#include "app/grid/date_cell_edit.h"

#include "platform/mfc/control_messages.h"
#include "platform/mfc/key_state.h"
#include "platform/mfc/message_map.h"

const CMessageMap* CUGDateEdit::GetThisMessageMap() {
  using T = CUGDateEdit;
  static const CMessageMap map{
      CDateEdit::GetThisMessageMap(),
      {msgmap::Create(&T::OnCreate), msgmap::Message(WM_SETFOCUS, &T::OnSetFocus),
       msgmap::Message(WM_KILLFOCUS, &T::OnKillFocus), msgmap::Message(WM_KEYDOWN, &T::OnKeyDown),
       msgmap::Message(WM_CHAR, &T::OnChar), msgmap::Message(kUGRetakeFocusMessage, &T::OnRetakeFocus)}};
  return &map;
}

void CUGDateEdit::GetSelection(long& start, long& end) const {
  int s = 0, e = 0;
  GetSel(s, e);
  start = s;
  end = e;
}

void CUGDateEdit::ReplaceSelection(const wchar_t* text) {
  SendMessage(EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text));
}

void CUGDateEdit::LimitLength(long chars) { SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(chars)); }

int CUGDateEdit::OnCreate(LPCREATESTRUCT create) {
  if (CDateEdit::OnCreate(create) == -1) return -1;
  TakeGrid();
  return 0;
}

LRESULT CUGDateEdit::OnSetFocus(WPARAM, LPARAM) {
  SetShowRecurring(1);
  CRect client;
  GetClientRect(&client);
  BeginEdit(client.Height());
  GrowToText(false);
  SetMaskFromCell();
  // The caret where the grid left it, scrolled into view.
  long start = 0, end = 0;
  GetSelection(start, end);
  SetSel(static_cast<int>(start), static_cast<int>(end), FALSE);
  return 0;
}

LRESULT CUGDateEdit::OnKillFocus(WPARAM gaining, LPARAM) {
  // The month calendar is the editor's own: the edit goes on while it is open.
  CMonthPicker& picker = GetPicker();
  if (picker.m_hWnd && gaining && reinterpret_cast<HWND>(gaining) == picker.m_hWnd) return 0;
  Finish();
  return 0;
}

LRESULT CUGDateEdit::OnRetakeFocus(WPARAM, LPARAM) {
  RetakeFocus();
  return 0;
}

LRESULT CUGDateEdit::OnKeyDown(WPARAM key, LPARAM) {
  // Non-zero: the field's own handling follows.
  return SteerCommonKey(static_cast<UINT>(key), false) == KeyAnswer::kDefault ? 1 : 0;
}

LRESULT CUGDateEdit::OnChar(WPARAM wParam, LPARAM) {
  UINT ch = static_cast<UINT>(wParam);
  // Backspace is the field's own editing key; the field handles it.
  if (ch == VK_BACK) return 1;
  if (!CheckTyped(ch, Verify::kGridOnly)) return 0;
  if (ch == L'\n' || ch == VK_RETURN || ch == VK_ESCAPE) return 0;
  if (ch == VK_TAB && !(GetKeyState(VK_CONTROL) & 0x8000)) return 0;
  if (ch < 0x20) return 1;
  const wchar_t text[2] = {static_cast<wchar_t>(ch), 0};
  ReplaceSelection(text);
  return 0;
}
