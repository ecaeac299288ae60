// CComboBox: a combo box control of a dialog (its edit and its list), bound with SubclassDlgItem. It
// hears its own CBN_EDITUPDATE (after the user's keys changed the text), CBN_DROPDOWN and CBN_CLOSEUP
// before its parent does. An owner-drawn one (CBS_OWNERDRAWFIXED) draws its items through DrawItem and
// hears its own CBN_SELCHANGE too.
#pragma once

#include "platform/mfc/control_messages.h"
#include "platform/mfc/control_notify.h"
#include "platform/mfc/dialog_template.h"  // the CBS_ styles
#include "platform/mfc/wnd.h"

class CComboBox : public CWnd {
  VZ_DECLARE_DYNAMIC(CComboBox)
  VZ_DECLARE_MESSAGE_MAP()

 public:
  using CWnd::Create;
  // Makes the control as a child of parent at rect (parent client pixels, the closed box's height the
  // toolkit's own) in the parent's font; WM_CREATE follows.
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

  // An owner-drawn control's item (ODT_COMBOBOX; itemID -1 for the closed box without a selection),
  // drawn on rcItem, which starts at 0, 0 of its own picture.
  virtual void DrawItem(LPDRAWITEMSTRUCT item) {}
  // itemHeight comes in as the toolkit's height of a line of text.
  virtual void MeasureItem(LPMEASUREITEMSTRUCT item) {}
  virtual int CompareItem(LPCOMPAREITEMSTRUCT item) { return 0; }

  // Item indexes, or CB_ERR. A start of -1 searches from the top; searches compare the item's beginning
  // (exact: the whole item) without regard to case.
  int AddString(const wchar_t* text) { return Ask(CB_ADDSTRING, 0, text); }
  int InsertString(int index, const wchar_t* text) { return Ask(CB_INSERTSTRING, index, text); }
  int DeleteString(UINT index) { return Ask(CB_DELETESTRING, index, nullptr); }
  void ResetContent() { SendMessage(CB_RESETCONTENT); }
  int GetCount() const { return Ask(CB_GETCOUNT, 0, nullptr); }
  int GetCurSel() const { return Ask(CB_GETCURSEL, 0, nullptr); }
  int SetCurSel(int index) { return Ask(CB_SETCURSEL, index, nullptr); }
  void GetLBText(int index, CString& text) const;
  int FindString(int start, const wchar_t* text) const { return Ask(CB_FINDSTRING, start, text); }
  int FindStringExact(int start, const wchar_t* text) const { return Ask(CB_FINDSTRINGEXACT, start, text); }
  // Selects the first item from start that begins with the text and shows it in the edit.
  int SelectString(int start, const wchar_t* text) { return Ask(CB_SELECTSTRING, start, text); }
  DWORD_PTR GetItemData(int index) const;
  int SetItemData(int index, DWORD_PTR data);
  // The edit's selection: the start in the low word, the end in the high word.
  DWORD GetEditSel() const;
  // An end of -1 is the end of the text.
  BOOL SetEditSel(int start, int end);
  // The width of the open list in pixels; a plain box's list is sized by the toolkit, so this is only
  // kept, an owner-drawn one's list is at least this wide.
  int SetDroppedWidth(UINT width);
  int GetDroppedWidth() const { return m_nDroppedWidth; }
  // Whether the list is open.
  BOOL GetDroppedState() const { return m_bDropped; }

 protected:
  // A class that hears these notices itself calls these first.
  void OnDropDown() { m_bDropped = TRUE; }
  void OnCloseUp() { m_bDropped = FALSE; }

 private:
  int Ask(UINT message, WPARAM index, const wchar_t* text) const {
    return static_cast<int>(const_cast<CComboBox*>(this)->SendMessage(message, index, reinterpret_cast<LPARAM>(text)));
  }

  int m_nDroppedWidth = 0;
  BOOL m_bDropped = FALSE;
};
