// CWnd's calls on the controls of a dialog-like window by id: texts, numbers and button checks.
#include <cerrno>
#include <cstdint>
#include <cwchar>
#include <string>

#include "platform/mfc/control_messages.h"
#include "platform/mfc/wnd.h"

// Reaches a control through GetDlgItem, then works on it by message or by its window text. An id
// with no control is tolerated: setters do nothing, getters answer 0 or empty text. Numbers travel
// as decimal text, and the radio-group calls go button by button.
LRESULT CWnd::SendDlgItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam) {
  CWnd* control = GetDlgItem(id);
  return control ? control->SendMessage(message, wParam, lParam) : 0;
}

void CWnd::SetDlgItemText(int id, const wchar_t* value) {
  if (CWnd* control = GetDlgItem(id)) control->SetWindowText(value);
}

int CWnd::GetDlgItemText(int id, CString& value) const {
  CWnd* control = GetDlgItem(id);
  value = control ? control->GetWindowTextString() : CString();
  return value.GetLength();
}

void CWnd::SetDlgItemInt(int id, UINT value, BOOL isSigned) {
  const std::wstring digits = isSigned ? std::to_wstring(static_cast<int>(value)) : std::to_wstring(value);
  SetDlgItemText(id, digits.c_str());
}

UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const {
  // Set first so that each early return reports failure; the 0 returned could also be a typed 0.
  if (translated) *translated = FALSE;
  CString value;
  GetDlgItemText(id, value);
  const wchar_t* start = value.GetString();
  while (*start == L' ' || *start == L'\t') ++start;
  wchar_t* end = nullptr;
  // The conversions set errno on overflow but never clear it, so a stale ERANGE would reject a
  // good number.
  errno = 0;
  const long long number = isSigned ? std::wcstoll(start, &end, 10) : static_cast<long long>(std::wcstoull(start, &end, 10));
  if (end == start || errno == ERANGE) return 0;
  while (*end == L' ' || *end == L'\t') ++end;
  if (*end != L'\0') return 0;
  // wcstoull takes a minus sign and wraps: "-1" is -1 again after the cast and would pass the
  // upper bound, hence the sign test.
  const bool fits = isSigned ? number >= INT32_MIN && number <= INT32_MAX : (start[0] != L'-' && number <= UINT32_MAX);
  if (!fits) return 0;
  if (translated) *translated = TRUE;
  return static_cast<UINT>(number);
}

void CWnd::CheckDlgButton(int id, UINT check) { SendDlgItemMessage(id, BM_SETCHECK, check); }

UINT CWnd::IsDlgButtonChecked(int id) const {
  CWnd* control = GetDlgItem(id);
  return control ? static_cast<UINT>(control->SendMessage(BM_GETCHECK)) : 0;
}

void CWnd::CheckRadioButton(int first, int last, int checked) {
  for (int id = first; id <= last; ++id) CheckDlgButton(id, id == checked ? BST_CHECKED : BST_UNCHECKED);
}

int CWnd::GetCheckedRadioButton(int first, int last) const {
  for (int id = first; id <= last; ++id) {
    // A missing control reads 0, so gaps in the id range are passed over.
    if (IsDlgButtonChecked(id) == BST_CHECKED) return id;
  }
  return 0;
}
