// The data exchange helpers and checks, and the framework's messages for refused entries.
#include "platform/mfc/data_exchange.h"

#include <map>
#include <string>

#include <wx/radiobut.h>
#include <wx/textentry.h>

#include "platform/mfc/control_factory.h"
#include "platform/mfc/control_messages.h"
#include "platform/mfc/resources.h"
#include "platform/mfc/win_app.h"
#include "platform/ui/message_box.h"

namespace {

// The deliverable's own text of a framework prompt, else the framework's.
CString Prompt(UINT id) {
  static const std::map<UINT, const wchar_t*> kDefaults = {
      {AFX_IDP_PARSE_INT, L"Enter a whole number."},
      {AFX_IDP_PARSE_UINT, L"Enter a whole number that is not negative."},
      {AFX_IDP_PARSE_INT_RANGE, L"Enter a whole number from %1 to %2."},
      {AFX_IDP_PARSE_STRING_SIZE, L"Enter no more than %1 characters."}};
  CString text;
  // A string resource under the same id takes precedence over the built-in text.
  if (LoadStringResource(text, id)) return text;
  auto it = kDefaults.find(id);
  return it == kDefaults.end() ? CString() : CString(it->second);
}

// The prompt with %1 and %2 replaced by the values.
void Refuse(CDataExchange* dx, UINT id, const std::wstring& first = {}, const std::wstring& second = {}) {
  std::wstring message = Prompt(id).str();
  for (const auto& [mark, value] : {std::pair{L"%1", &first}, std::pair{L"%2", &second}}) {
    // The search resumes behind the inserted value, so a mark inside the value is not replaced
    // again. With 1 and 10 the range prompt reads "Enter a whole number from 1 to 10."
    for (size_t at = message.find(mark); at != std::wstring::npos; at = message.find(mark, at + value->size())) {
      message.replace(at, 2, *value);
    }
  }
  AfxMessageBox(message.c_str(), MB_OK | MB_ICONWARNING, id);
  // Fail throws, so Refuse does not return and callers need no path for a refused value. The
  // message comes first for the same reason.
  dx->Fail();
}

// The edit flag decides whether a later Fail also selects the control's text.
CWnd* Control(CDataExchange* dx, int id, bool edit) { return edit ? dx->PrepareEditCtrl(id) : dx->PrepareCtrl(id); }

// Moves a number between the field and a variable, for both the signed and the unsigned DDX_Text.
// A missing control leaves the variable alone.
template <class Number>
void ExchangeNumber(CDataExchange* dx, int id, Number& value, BOOL isSigned, UINT refusal) {
  CWnd* control = Control(dx, id, true);
  if (!control) return;
  if (!dx->m_bSaveAndValidate) {
    dx->m_pDlgWnd->SetDlgItemInt(id, static_cast<UINT>(value), isSigned);
    return;
  }
  BOOL translated = FALSE;
  const UINT read = dx->m_pDlgWnd->GetDlgItemInt(id, &translated, isSigned);
  // Refuse throws here, so an entry that is no number leaves the old value untouched.
  if (!translated) Refuse(dx, refusal);
  // The number travels as a UINT in both directions: -5 is carried as 0xFFFFFFFB and the cast to
  // int gives -5 back.
  value = static_cast<Number>(read);
}

bool IsRadioWindow(wxWindow* window) { return dynamic_cast<wxRadioButton*>(window) != nullptr; }

// A control with a permanent CWnd is asked for its style. Others have the style recorded when the
// template made them, or 0.
DWORD StyleOf(wxWindow* window) {
  CWnd* wnd = CWnd::FromHandlePermanent(HandleOf(window));
  return wnd ? wnd->GetStyle() : TemplateStyleOf(window);
}

// Items by text: exact or by beginning, as the combo and list boxes find them. A control that keeps a
// text of its own (a combo box with an edit) is read and filled by that text.
void ExchangeItemText(CDataExchange* dx, CWnd* control, CString& value, UINT find, UINT select, UINT length, UINT get,
                      bool keepsText) {
  if (dx->m_bSaveAndValidate) {
    // The caller passes only the setting message; it also tells which kind of box this is, and so
    // which message reads the selection.
    const int index = static_cast<int>(control->SendMessage(select == CB_SETCURSEL ? CB_GETCURSEL : LB_GETCURSEL));
    if (keepsText || index < 0) {
      value = keepsText ? control->GetWindowTextString() : CString();
      return;
    }
    // One more than the length, for the null that the control writes: "Blue" needs 5 characters.
    std::wstring item(static_cast<size_t>(control->SendMessage(length, static_cast<WPARAM>(index))) + 1, L'\0');
    control->SendMessage(get, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item.data()));
    value = CString(item.c_str());
    return;
  }
  // Start -1 makes the search begin at the first item. A miss gives -1, which the next message
  // turns into no selection.
  const LRESULT found = control->SendMessage(find, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.GetString()));
  control->SendMessage(select, static_cast<WPARAM>(found));
  // Must follow the selection, which changes the edit's text. With "Re" and an item "Red", the box
  // would otherwise show "Red" instead of the value.
  if (keepsText) control->SetWindowText(value);
}

void ExchangeComboText(CDataExchange* dx, int id, CString& value, UINT find) {
  CWnd* control = Control(dx, id, false);
  if (!control) return;
  // A drop-down list has no edit, so its text can only be that of an item.
  const bool hasEdit = (StyleOf(control->GetWx()) & CBS_TYPEMASK) != CBS_DROPDOWNLIST;
  ExchangeItemText(dx, control, value, find, CB_SETCURSEL, CB_GETLBTEXTLEN, CB_GETLBTEXT, hasEdit);
}

}  // namespace

// Remembers the control for Fail and for checks that follow, so a DDV_ call belongs right after
// the DDX_ call of its field. Without a dialog the result is null.
CWnd* CDataExchange::PrepareCtrl(int id) {
  m_pLastControl = m_pDlgWnd ? m_pDlgWnd->GetDlgItem(id) : nullptr;
  m_bLastIsEdit = false;
  return m_pLastControl;
}

CWnd* CDataExchange::PrepareEditCtrl(int id) {
  CWnd* control = PrepareCtrl(id);
  // Set after PrepareCtrl, which clears the flag.
  m_bLastIsEdit = control != nullptr;
  return control;
}

// Ends the exchange by throwing Failure, which the code that started it has to catch. When saving,
// the focus first returns to the last prepared control.
void CDataExchange::Fail() {
  if (m_bSaveAndValidate && m_pLastControl && m_pLastControl->m_hWnd) {
    m_pLastControl->SetFocus();
    // Selects the whole entry, so that typing replaces it.
    if (m_bLastIsEdit) m_pLastControl->SendMessage(EM_SETSEL, 0, -1);
  }
  throw Failure{};
}

void DDX_Text(CDataExchange* dx, int id, CString& value) {
  CWnd* control = Control(dx, id, true);
  if (!control) return;
  if (dx->m_bSaveAndValidate) value = control->GetWindowTextString();
  else control->SetWindowText(value);
}

void DDX_Text(CDataExchange* dx, int id, int& value) { ExchangeNumber(dx, id, value, TRUE, AFX_IDP_PARSE_INT); }
void DDX_Text(CDataExchange* dx, int id, UINT& value) { ExchangeNumber(dx, id, value, FALSE, AFX_IDP_PARSE_UINT); }

// The value is the check state itself: 0 unchecked, 1 checked, 2 undetermined.
void DDX_Check(CDataExchange* dx, int id, int& value) {
  CWnd* control = Control(dx, id, false);
  if (!control) return;
  if (dx->m_bSaveAndValidate) value = static_cast<int>(control->SendMessage(BM_GETCHECK));
  else control->SendMessage(BM_SETCHECK, static_cast<WPARAM>(value));
}

// Exchanges a group of radio buttons as the zero-based position of the checked one; id names the
// first. With value 1 and three buttons, only the second is checked.
void DDX_Radio(CDataExchange* dx, int id, int& value) {
  CWnd* first = Control(dx, id, false);
  if (!first) return;
  // Stays -1 when no button of the group is checked.
  if (dx->m_bSaveAndValidate) value = -1;
  int index = 0;
  // The group is a run of neighbouring siblings, so any other control between two buttons ends it,
  // and the order of the siblings fixes the numbers.
  for (wxWindow* w = first->GetWx(); w && IsRadioWindow(w); w = w->GetNextSibling(), ++index) {
    // WS_GROUP starts the next group. The first button usually carries it too, hence the test of
    // index.
    if (index > 0 && (StyleOf(w) & WS_GROUP)) break;
    CWnd* button = CWnd::FromHandle(HandleOf(w));
    if (!dx->m_bSaveAndValidate) {
      button->SendMessage(BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED);
    } else if (button->SendMessage(BM_GETCHECK) == BST_CHECKED) {
      value = index;
    }
  }
}

// An index of -1 stands for no selection in both directions.
void DDX_CBIndex(CDataExchange* dx, int id, int& index) {
  CWnd* control = Control(dx, id, false);
  if (!control) return;
  if (dx->m_bSaveAndValidate) index = static_cast<int>(control->SendMessage(CB_GETCURSEL));
  else control->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(index));
}

void DDX_LBIndex(CDataExchange* dx, int id, int& index) {
  CWnd* control = Control(dx, id, false);
  if (!control) return;
  if (dx->m_bSaveAndValidate) index = static_cast<int>(control->SendMessage(LB_GETCURSEL));
  else control->SendMessage(LB_SETCURSEL, static_cast<WPARAM>(index));
}

// Finds by beginning: in a drop-down list, "Re" can select "Red", and the next save then reads
// "Red" back. DDX_CBStringExact asks for the whole text, still without regard to case.
void DDX_CBString(CDataExchange* dx, int id, CString& value) { ExchangeComboText(dx, id, value, CB_FINDSTRING); }
void DDX_CBStringExact(CDataExchange* dx, int id, CString& value) { ExchangeComboText(dx, id, value, CB_FINDSTRINGEXACT); }

void DDX_LBString(CDataExchange* dx, int id, CString& value) {
  CWnd* control = Control(dx, id, false);
  if (control) ExchangeItemText(dx, control, value, LB_FINDSTRING, LB_SETCURSEL, LB_GETTEXTLEN, LB_GETTEXT, false);
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
  // A control already attached is left alone, so repeated exchanges attach it once, in whichever
  // direction the first one runs.
  if (control.m_hWnd || !dx->m_pDlgWnd) return;
  control.SubclassDlgItem(static_cast<UINT>(id), dx->m_pDlgWnd);
}

void DDV_MaxChars(CDataExchange* dx, const CString& value, int maxChars) {
  if (!dx->m_bSaveAndValidate) {
    // The field the DDX_ call prepared takes no more than that.
    if (CWnd* field = dx->LastControl()) field->SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(maxChars));
    return;
  }
  // The limit itself is allowed: with 20, a text of 20 characters passes and one of 21 is refused.
  if (value.GetLength() > maxChars) Refuse(dx, AFX_IDP_PARSE_STRING_SIZE, std::to_wstring(maxChars));
}

void DDV_MinMaxInt(CDataExchange* dx, int value, int minimum, int maximum) {
  // Both ends belong to the range. Values are checked only when saving, so a variable outside it
  // can still be shown.
  if (!dx->m_bSaveAndValidate || (value >= minimum && value <= maximum)) return;
  Refuse(dx, AFX_IDP_PARSE_INT_RANGE, std::to_wstring(minimum), std::to_wstring(maximum));
}

// Compares unsigned, so that a value such as 3000000000 is not taken for a negative number.
void DDV_MinMaxUInt(CDataExchange* dx, UINT value, UINT minimum, UINT maximum) {
  if (!dx->m_bSaveAndValidate || (value >= minimum && value <= maximum)) return;
  Refuse(dx, AFX_IDP_PARSE_INT_RANGE, std::to_wstring(minimum), std::to_wstring(maximum));
}
