// CListBox: a dialog's list box (sorted, single or multiple selection), its items, their data and the
// selection, all asked through the list box messages the control answers.
#pragma once

#include "platform/mfc/control_messages.h"  // LB_ERR and the LB_ messages
#include "platform/mfc/dialog_template.h"   // the LBS_ styles
#include "platform/mfc/wnd.h"
#include "platform/win/cstring.h"

class CListBox : public CWnd {
  VZ_DECLARE_DYNAMIC(CListBox)

 public:
  using CWnd::Create;
  // Makes a list box at run time, a child of parent at rect (its client pixels), with the LBS_ and
  // window styles (WS_BORDER, WS_VSCROLL) a dialog's list box takes. Its focus, keys and button-up
  // reach its own map first.
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

  // The new item's index (its sorted place in a sorted list), LB_ERR on failure.
  int AddString(const wchar_t* text);
  int InsertString(int index, const wchar_t* text);  // -1: at the end
  int DeleteString(UINT index);                      // the items left, LB_ERR for no such item
  void ResetContent();
  int GetCount() const;
  int GetTextLen(int index) const;  // LB_ERR for no such item
  void GetText(int index, CString& text) const;
  // The first item after start (-1: from the first, wrapping round) equal to the text, or (FindString)
  // beginning with it, case ignored; LB_ERR when there is none.
  int FindStringExact(int start, const wchar_t* text) const;
  int FindString(int start, const wchar_t* text) const;
  int SetItemData(int index, DWORD_PTR data);
  DWORD_PTR GetItemData(int index) const;
  // The single selection; LB_ERR without one.
  int GetCurSel() const;
  int SetCurSel(int index);
  // Lists of multiple selection: an item's state, setting it (index -1: every item), and the selected
  // items in index order (at most maxItems of them; answers how many were written).
  int GetSel(int index) const;
  int SetSel(int index, BOOL select = TRUE);
  int GetSelCount() const;
  int GetSelItems(int maxItems, int* items) const;
  // Scrolls the item to the top of the list; LB_ERR for no such item.
  int SetTopIndex(int index) { return static_cast<int>(Ask(LB_SETTOPINDEX, static_cast<WPARAM>(index))); }
  // The width in pixels the list scrolls across horizontally; 0 until it is set.
  void SetHorizontalExtent(int width) { Ask(LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(width)); }
  int GetHorizontalExtent() const { return static_cast<int>(Ask(LB_GETHORIZONTALEXTENT)); }

 private:
  void BindOwnMessages();
  LRESULT Ask(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
    return const_cast<CListBox*>(this)->SendMessage(message, wParam, lParam);
  }
};
