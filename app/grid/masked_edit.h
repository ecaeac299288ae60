// CUGTLMaskedEdit: the event grid's text editor, multi-line (ES_WANTRETURN) or single-line: the cell's
// mask, the sources' checks of each typed character, Tab, Return, Escape and the arrows steering the
// grid, and the finished text handed to the grid when the focus goes.
#pragma once

#include "app/controls/rich_edit_with_popup.h"
#include "app/grid/cell_editor.h"

class CUGTLMaskedEdit : public CRichEditWithPopup, public UGCellEditor {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  CUGTLMaskedEdit() = default;

  CWnd& EditorWindow() override { return *this; }
  void GetSelection(long& start, long& end) const override { GetSel(start, end); }
  void SetSelection(long start, long end) override { SetSel(start, end); }
  void ReplaceSelection(const wchar_t* text) override { ReplaceSel(text, TRUE); }
  void LimitLength(long chars) override { LimitText(chars); }

  bool IsMultiLine() const { return (GetStyle() & ES_WANTRETURN) != 0; }
  // The field asks for the height its text needs (multi-line editor only): the editor grows or shrinks
  // within the data area, never below the cell's content or the least editor height, and the row
  // follows when the fitting row height differs.
  void OnRequestResize(int requestedHeight);

 protected:
  // A key the editor steers by; kDefault leaves it to the field.
  virtual KeyAnswer SteerKey(UINT key);
  virtual Verify CharVerify() const { return Verify::kSourceAndGrid; }
  // Before the text goes to the grid: the window gaining the focus (null for none of the program's).
  virtual void BeforeFinish(CWnd* gaining) {}
  // The character goes in at the caret; line breaks as the field keeps them.
  void InsertCharacter(wchar_t ch);

  int OnCreate(LPCREATESTRUCT create);
  LRESULT OnSetFocus(WPARAM, LPARAM);
  LRESULT OnKillFocus(WPARAM gaining, LPARAM);
  void OnKeyDown(UINT key, UINT repeats, UINT flags);
  LRESULT OnChar(WPARAM ch, LPARAM);
  LRESULT OnSysKeyDown(WPARAM key, LPARAM);
  LRESULT OnReflectedCommand(WPARAM wParam, LPARAM lParam);
  LRESULT OnRetakeFocus(WPARAM, LPARAM);

 private:
  // The height the text needs at the field's width, word-wrapped in its font.
  int TextHeightAtWidth();
};
