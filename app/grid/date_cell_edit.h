// CUGDateEdit: the event grid's date editor: a date edit that takes the cell's mask, checks each typed
// character with the grid, steers the grid by its keys, grows with its text and hands the plain text to
// the grid when the focus goes anywhere but its own month calendar.
#pragma once

#include "app/controls/date_edit.h"
#include "app/grid/cell_editor.h"

class CUGDateEdit : public CDateEdit, public UGCellEditor {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  CWnd& EditorWindow() override { return *this; }
  void GetSelection(long& start, long& end) const override;
  void SetSelection(long start, long end) override { SetSel(static_cast<int>(start), static_cast<int>(end), TRUE); }
  void ReplaceSelection(const wchar_t* text) override;
  void LimitLength(long chars) override;
  void BeforeMaskApplied() override { GrowToText(false); }

 private:
  int OnCreate(LPCREATESTRUCT create);
  LRESULT OnSetFocus(WPARAM, LPARAM);
  LRESULT OnKillFocus(WPARAM gaining, LPARAM);
  LRESULT OnKeyDown(WPARAM key, LPARAM);
  LRESULT OnChar(WPARAM ch, LPARAM);
  LRESULT OnRetakeFocus(WPARAM, LPARAM);
};
