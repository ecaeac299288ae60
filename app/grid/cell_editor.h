// UGCellEditor: what every in-cell editor of the grid shares: the edit's state (cancel, continue and the
// cell to continue at, the two heights), the cell's mask, the checks a typed character passes, leaving
// towards another cell, and handing the finished text to the grid.
#pragma once

#include "app/grid/edit_mask.h"
#include "platform/win/rect.h"
#include "platform/win/cstring.h"
#include "platform/win/types.h"

class CUGCtrl;
class CWnd;

// What the multi-line editor asks of its grid about heights; a grid that is no host answers its default
// row height and its cell area's bottom.
class UGEditorHost {
 public:
  virtual ~UGEditorHost() = default;
  // The height the grid wants for the cell's content.
  virtual int ContentRowHeight(int col, long row) = 0;
  // The row height that fits an editor of the height.
  virtual int FittingRowHeight(int editorHeight) = 0;
  // The bottom of the data area, in the cell area's pixels.
  virtual int DataAreaBottom() = 0;
};

// The message an editor posts itself to take the focus back after the grid refused its text.
inline constexpr UINT kUGRetakeFocusMessage = 0x0400 + 0x299;

class UGCellEditor : public UGMaskedText {
 public:
  // Which of the grid's verifications a typed character goes through, after the mask.
  enum class Verify { kSourceAndGrid, kGridOnly };

  // The steering keys' answer: handled (the key goes no further) or left to the field.
  enum class KeyAnswer { kHandled, kDefault };

  virtual ~UGCellEditor() = default;

  // The editor's window; its parent is the grid.
  virtual CWnd& EditorWindow() = 0;
  // The field's selection and replacing it (the caret when empty), in characters.
  virtual void GetSelection(long& start, long& end) const = 0;
  virtual void SetSelection(long start, long end) = 0;
  virtual void ReplaceSelection(const wchar_t* text) = 0;
  // The text limit of the field (0: none).
  virtual void LimitLength(long chars) = 0;
  // Runs after the mask rewrote the text, and at each focus gain.
  virtual void GrowHook() {}
  // Runs before the mask rewrites the text.
  virtual void BeforeMaskApplied() {}

  // UGMaskedText.
  void DeleteSelection() override { ReplaceSelection(L""); }
  long CaretPosition() const override;
  void InsertAsTyped(wchar_t c) override;

  // Taken at creation: the editor's parent.
  void TakeGrid();
  CUGCtrl* Grid() const { return m_ctrl; }
  // The edited cell, or the current one where the grid edits none.
  int EditedCol() const;
  long EditedRow() const;

  // From the edited cell's mask, then the mask applied to the text already in the field.
  void SetMaskFromCell();
  // The mask over the whole text, the selection kept, then the grow hook.
  void ApplyMaskToText();
  // A typed character (which the sources may change): false when it is to be dropped.
  bool CheckTyped(UINT& ch, Verify verify);

  // The per-edit state, cleared at each focus gain (the heights from the field's client height).
  void BeginEdit(int clientHeight);
  // The keys every editor steers by: Tab (not with Ctrl) to the next or (Shift) previous column, Return
  // alone to the next row, Escape to cancel, Up and Down to the next row up or down while a one-line
  // editor has not grown. Return with Ctrl or Shift is left to a multi-line editor and does nothing in
  // the others.
  KeyAnswer SteerCommonKey(UINT key, bool multiLine);
  // Continue at the cell: the grid takes the focus, which makes the editor finish.
  void LeaveTowards(int col, long row);
  void CancelEdit();
  // The window text to the grid's EditCtrlFinished; refused, the editor takes the focus back once the
  // grid's own handling (a message box, say) is over. Answers whether the grid took it.
  bool Finish();
  // The refusal's second half: the edited cell current again, the mouse captured and released, the
  // focus back in the editor.
  void RetakeFocus();

  bool IsInserting() const { return m_bInserting; }
  bool HasGrown() const { return m_nCurrentHeight != m_nInitialHeight; }
  int InitialHeight() const { return m_nInitialHeight; }
  int CurrentHeight() const { return m_nCurrentHeight; }
  void SetCurrentHeight(int height) { m_nCurrentHeight = height; }
  const UGEditMask& Mask() const { return m_mask; }

  // The window text as the grid takes it: line breaks as "\r\n".
  CString FinishedText();

  // The editor's window rectangle and its grid's cell area, in the cell area's pixels.
  CRect WindowInCellArea() const;
  CRect CellArea() const;
  // The rectangle the measured text needs, word-wrapped in the editor's font, from 2 pixels into the
  // window to the cell area's right edge.
  CRect MeasureInCellArea(const CString& text, const CRect& window, const CRect& area);
  // The editor to the rectangle (cell area pixels) when it differs from where it is; its height
  // becomes the current one.
  void GrowTo(const CRect& window, const CRect& grown);
  // The date editor's rule: the text (with "\n\n" for an editor that takes Return) and room for more,
  // measured; never shrinking, never past the cell area.
  void GrowToText(bool takesReturn);

 protected:
  bool m_bInserting = false;
  UGEditMask m_mask;
  int m_nInitialHeight = 0;
  int m_nCurrentHeight = 0;
  int m_nCancel = 0;
  int m_nContinue = 0;
  int m_nContinueCol = 0;
  long m_nContinueRow = 0;
  CUGCtrl* m_ctrl = nullptr;
  // The edited cell, kept for the refusal's second half.
  int m_nRefusedCol = -1;
  long m_nRefusedRow = -1;
};

// Where the grown editor goes: the measured rectangle cut at the area (its last pixel inside), never
// smaller than the window.
CRect UGGrownRect(const CRect& window, const CRect& measured, const CRect& area);

// Line breaks as "\r\n" (a lone "\n" or "\r" becomes one pair; pairs stay).
CString UGWithCarriageReturns(const CString& text);
// Line breaks as the field keeps them, "\n".
CString UGWithLineFeeds(const CString& text);
