// CComboCompletion: the keys that allow completing and the completion of the edit's text.
#include "app/controls/combo_completion.h"

#include "platform/mfc/message_map.h"

const CMessageMap* CComboCompletion::GetThisMessageMap() {
  static const CMessageMap map{CComboBox::GetThisMessageMap(),
                               {msgmap::ControlReflect(CBN_EDITUPDATE, &CComboCompletion::OnEditUpdate)}};
  return &map;
}

BOOL CComboCompletion::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_KEYDOWN) m_bCompleteNow = msg->wParam == VK_DELETE || msg->wParam == VK_BACK ? 0 : 1;
  return CComboBox::PreTranslateMessage(msg);
}

void CComboCompletion::OnEditUpdate() {
  if (!m_bCompleteNow) return;
  const CString typed = GetWindowTextString();
  const int length = typed.GetLength();
  const DWORD selection = GetEditSel();
  const int start = LOWORD(selection), end = HIWORD(selection);
  if (SelectString(-1, typed) == CB_ERR) {
    SetWindowText(typed);
    if (selection) SetEditSel(start, end);
  }
  // An earlier selection that ends before the typed text's end stays.
  if (selection && end < length) return;
  SetEditSel(length, -1);
}
