// The in-cell editors' shared state and steering.
#include "app/grid/cell_editor.h"

#include <algorithm>
#include <string>

#include "platform/gdi/dc.h"
#include "platform/gridkit/ug_ctrl.h"
#include "platform/gridkit/ug_data_source.h"
#include "platform/mfc/key_state.h"
#include "platform/mfc/wnd.h"

// Steers an in-cell editor between its window, an input mask and the owning grid. TakeGrid finds
// the grid on which most of the other steps depend, and BeginEdit resets the state for a new edit.
// Typed characters pass the mask and then the grid's checks, while m_bInserting lets the editor's
// own insertions through. Leaving keys record a target or a cancel and move the focus to the grid;
// Finish hands the text and that record over. If the grid refuses, a posted message leads back to
// RetakeFocus.
long UGCellEditor::CaretPosition() const {
  long start = 0, end = 0;
  GetSelection(start, end);
  return end;
}

// While the flag is set, CheckTyped accepts everything and the mask is not reapplied. The former
// value is restored, not false, so a call made during another insertion leaves that one protected.
void UGCellEditor::InsertAsTyped(wchar_t c) {
  const wchar_t text[2] = {c, 0};
  const bool before = m_bInserting;
  m_bInserting = true;
  ReplaceSelection(text);
  m_bInserting = before;
}

// The cast gives null when the parent is not a grid, and the other methods test for that.
void UGCellEditor::TakeGrid() { m_ctrl = dynamic_cast<CUGCtrl*>(EditorWindow().GetParent()); }

// A negative edit column means no cell is under edit, so the current column is used: edit column
// -1 with current column 4 gives 4.
int UGCellEditor::EditedCol() const {
  if (!m_ctrl) return -1;
  return m_ctrl->GetEditCol() >= 0 ? m_ctrl->GetEditCol() : m_ctrl->GetCurrentCol();
}

long UGCellEditor::EditedRow() const {
  if (!m_ctrl) return -1;
  return m_ctrl->GetEditRow() >= 0 ? m_ctrl->GetEditRow() : m_ctrl->GetCurrentRow();
}

// Without a grid the mask is set from an empty string.
void UGCellEditor::SetMaskFromCell() {
  m_mask.Set(m_ctrl ? m_ctrl->GetEditCell()->GetMask() : CString());
  if (!m_mask.IsActive()) return;
  LimitLength(m_mask.LengthLimit());
  ApplyMaskToText();
}

void UGCellEditor::ApplyMaskToText() {
  if (!m_mask.IsActive() || m_bInserting) return;
  const CString text = EditorWindow().GetWindowTextString();
  if (text.IsEmpty()) return;
  BeforeMaskApplied();
  long start = 0, end = 0;
  GetSelection(start, end);
  const std::wstring masked = m_mask.Apply(std::wstring(text.GetString()));
  // Replacing the text can set off the editor's own change handling; the flag stops that from
  // applying the mask again.
  m_bInserting = true;
  SetSelection(0, -1);
  ReplaceSelection(masked.c_str());
  // Replacing everything moved the caret, so the earlier selection is put back.
  SetSelection(start, end);
  m_bInserting = false;
  GrowHook();
}

// The mask gets a copy of the character, but the data source and the grid get its address, so the
// grid sees whatever the source left in it. The first refusal ends the check.
bool UGCellEditor::CheckTyped(UINT& ch, Verify verify) {
  if (m_bInserting) return true;
  if (!m_mask.CheckTyped(*this, static_cast<wchar_t>(ch))) return false;
  if (!m_ctrl) return true;
  const int col = EditedCol();
  const long row = EditedRow();
  CWnd* editor = &EditorWindow();
  if (verify == Verify::kSourceAndGrid) {
    CUGDataSource* source = m_ctrl->SourceOf(col);
    if (source && !source->OnEditVerify(col, row, editor, &ch)) return false;
  }
  return m_ctrl->OnEditVerify(col, row, editor, &ch) != 0;
}

// Both heights start equal, and GrowTo changes only the current one.
void UGCellEditor::BeginEdit(int clientHeight) {
  m_nInitialHeight = m_nCurrentHeight = clientHeight + 4;
  m_nCancel = 0;
  m_nContinue = 0;
}

UGCellEditor::KeyAnswer UGCellEditor::SteerCommonKey(UINT key, bool multiLine) {
  const bool ctrl = (GetKeyState(VK_CONTROL) & 0x8000) != 0, shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
  const int col = EditedCol();
  const long row = EditedRow();
  switch (key) {
    case VK_TAB:
      if (ctrl) return KeyAnswer::kDefault;
      LeaveTowards(shift ? col - 1 : col + 1, row);
      return KeyAnswer::kHandled;
    case VK_RETURN:
      if (ctrl || shift) return multiLine ? KeyAnswer::kDefault : KeyAnswer::kHandled;
      LeaveTowards(col, row + 1);
      return KeyAnswer::kHandled;
    case VK_ESCAPE: CancelEdit(); return KeyAnswer::kHandled;
    case VK_UP:
    case VK_DOWN:
      // In a multi-line or grown editor the arrows move between lines of text instead of cells.
      if (multiLine || HasGrown()) return KeyAnswer::kDefault;
      LeaveTowards(col, key == VK_UP ? row - 1 : row + 1);
      return KeyAnswer::kHandled;
    default: return KeyAnswer::kDefault;
  }
}

// The target must be stored before the focus moves, because SetFocus delivers the focus loss to
// the editor before it returns.
void UGCellEditor::LeaveTowards(int col, long row) {
  m_nContinue = 1;
  m_nContinueCol = col;
  m_nContinueRow = row;
  if (m_ctrl) m_ctrl->GetGridWnd()->SetFocus();
}

void UGCellEditor::CancelEdit() {
  m_nCancel = 1;
  m_nContinue = 0;
  if (m_ctrl) m_ctrl->GetGridWnd()->SetFocus();
}

CString UGCellEditor::FinishedText() { return UGWithCarriageReturns(EditorWindow().GetWindowTextString()); }

bool UGCellEditor::Finish() {
  if (!m_ctrl || !m_ctrl->IsEditing()) return true;
  // The cell is noted before the grid is asked, since its handling may move the current cell.
  m_nRefusedCol = EditedCol();
  m_nRefusedRow = EditedRow();
  const CString text = FinishedText();
  if (m_ctrl->EditCtrlFinished(text.GetString(), m_nCancel, m_nContinue, m_nContinueCol, m_nContinueRow)) return true;
  // Whatever the grid showed about the refusal has been answered by the time this arrives.
  EditorWindow().PostMessage(kUGRetakeFocusMessage);
  return false;
}

// The message arrives later, so the edit may have ended meanwhile and is tested again.
void UGCellEditor::RetakeFocus() {
  if (!m_ctrl || !m_ctrl->IsEditing()) return;
  m_ctrl->GotoCell(m_nRefusedCol, m_nRefusedRow);
  CWnd& editor = EditorWindow();
  // Taking and releasing the capture ends any mouse capture another window of this thread still
  // holds.
  editor.SetCapture();
  ReleaseCapture();
  editor.SetFocus();
}

// Without a grid the result stays in screen coordinates.
CRect UGCellEditor::WindowInCellArea() const {
  CRect window;
  CWnd& editor = const_cast<UGCellEditor*>(this)->EditorWindow();
  editor.GetWindowRect(&window);
  if (!m_ctrl) return window;
  CPoint corner = window.TopLeft();
  m_ctrl->GetGridWnd()->ScreenToClient(&corner);
  return CRect(corner, window.Size());
}

CRect UGCellEditor::CellArea() const {
  CRect area(0, 0, 0, 0);
  if (m_ctrl) m_ctrl->GetGridWnd()->GetClientRect(&area);
  return area;
}

// DT_CALCRECT measures without drawing, wrapping at the cell area's right edge; DT_NOPREFIX makes
// an ampersand count as a character.
CRect UGCellEditor::MeasureInCellArea(const CString& text, const CRect& window, const CRect& area) {
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  CFont* font = EditorWindow().GetFont();
  CFont* old = font ? dc.SelectObject(font) : nullptr;
  CRect measured(window.left + 2, window.top, area.right, window.top);
  dc.DrawText(text.GetString(), text.GetLength(), &measured, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
  if (old) dc.SelectObject(old);
  return measured;
}

void UGCellEditor::GrowTo(const CRect& window, const CRect& grown) {
  if (grown == window || !m_ctrl) return;
  // From the cell area's pixels to those of the editor's parent, the grid.
  CPoint corner = grown.TopLeft();
  m_ctrl->GetGridWnd()->ClientToScreen(&corner);
  EditorWindow().GetParent()->ScreenToClient(&corner);
  EditorWindow().MoveWindow(corner.x, corner.y, grown.Width(), grown.Height(), TRUE);
  m_nCurrentHeight = grown.Height();
}

// The added text reserves room beyond what is already typed, including further lines if the editor
// takes Return.
void UGCellEditor::GrowToText(bool takesReturn) {
  if (!m_ctrl) return;
  CString text = EditorWindow().GetWindowTextString();
  if (takesReturn) text += L"\n\n";
  text += L" X X";
  const CRect window = WindowInCellArea();
  const CRect area = CellArea();
  GrowTo(window, UGGrownRect(window, MeasureInCellArea(text, window, area), area));
}

// The top left corner stays and the editor never shrinks. With a window bottom of 40, a measured
// bottom of 75 and an area bottom of 60, the result is max(min(75, 59), 40) = 59.
CRect UGGrownRect(const CRect& window, const CRect& measured, const CRect& area) {
  const int bottom = std::max<int>(std::min<int>(measured.bottom, area.bottom - 1), window.bottom);
  const int right = std::max<int>(std::min<int>(measured.right, area.right - 1), window.right);
  return CRect(window.left, window.top, right, bottom);
}

// A pair is consumed as one break, so existing pairs are not doubled: "a\nb\r\nc" becomes
// "a\r\nb\r\nc".
CString UGWithCarriageReturns(const CString& text) {
  std::wstring out;
  const std::wstring in = text.GetString();
  for (size_t i = 0; i < in.size(); ++i) {
    if (in[i] == L'\r') {
      out += L"\r\n";
      if (i + 1 < in.size() && in[i + 1] == L'\n') ++i;
    } else if (in[i] == L'\n') {
      out += L"\r\n";
    } else {
      out += in[i];
    }
  }
  return CString(out.c_str());
}

// A pair or a lone carriage return becomes one line feed; a lone line feed is copied as it is.
CString UGWithLineFeeds(const CString& text) {
  std::wstring out;
  const std::wstring in = text.GetString();
  for (size_t i = 0; i < in.size(); ++i) {
    if (in[i] == L'\r') {
      out += L'\n';
      if (i + 1 < in.size() && in[i + 1] == L'\n') ++i;
    } else {
      out += in[i];
    }
  }
  return CString(out.c_str());
}
