// Data exchange between a dialog's members and its controls: the DDX_ helpers read or fill one control
// each, the DDV_ checks refuse a value with their message and put the focus back on the field.
#pragma once

#include "platform/mfc/wnd.h"

class CDataExchange {
 public:
  // What Fail throws; UpdateData catches it.
  struct Failure {};

  CDataExchange(CWnd* dialog, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

  // The control of the id, remembered as the field a failed check returns to; null when the dialog
  // has none.
  CWnd* PrepareCtrl(int id);
  CWnd* PrepareEditCtrl(int id);
  // After a check's message: the focus goes back to the last prepared field (an edit's text
  // selected), and the exchange stops.
  [[noreturn]] void Fail();
  CWnd* LastControl() const { return m_pLastControl; }

  BOOL m_bSaveAndValidate;
  CWnd* m_pDlgWnd;

 private:
  CWnd* m_pLastControl = nullptr;
  bool m_bLastIsEdit = false;
};

// Texts: the control's text as it is. Numbers: decimal text; reading a text that is no such number
// shows the framework's message and fails.
void DDX_Text(CDataExchange* dx, int id, CString& value);
void DDX_Text(CDataExchange* dx, int id, int& value);
void DDX_Text(CDataExchange* dx, int id, UINT& value);
// A check box: 0 unchecked, 1 checked, 2 indeterminate.
void DDX_Check(CDataExchange* dx, int id, int& value);
// A radio group from its first button (the id) to the button before the next group: the index of the
// checked button, -1 when none is.
void DDX_Radio(CDataExchange* dx, int id, int& value);
// Combo and list boxes: the selected item's index (-1 none), or its text. Filling by text selects the
// first item that begins with it (Exact: that equals it), without regard to case; a combo box with an
// edit shows the text even when no item matches.
void DDX_CBIndex(CDataExchange* dx, int id, int& index);
void DDX_CBString(CDataExchange* dx, int id, CString& value);
void DDX_CBStringExact(CDataExchange* dx, int id, CString& value);
void DDX_LBIndex(CDataExchange* dx, int id, int& index);
void DDX_LBString(CDataExchange* dx, int id, CString& value);
// Binds the control to the object (the program's own class) once.
void DDX_Control(CDataExchange* dx, int id, CWnd& control);

// Checks, after the DDX_ call of the same field; filling the controls, DDV_MaxChars limits the edit.
void DDV_MaxChars(CDataExchange* dx, const CString& value, int maxChars);
void DDV_MinMaxInt(CDataExchange* dx, int value, int minimum, int maximum);
void DDV_MinMaxUInt(CDataExchange* dx, UINT value, UINT minimum, UINT maximum);
