// CUGCtrl: the in-cell edit: starting it through the sources' and the grid's answers, placing and
// focusing the editor, and finishing or continuing it.
#include "platform/gridkit/ug_ctrl.h"
#include "platform/mfc/message_ids.h"

// Carries one in-cell edit at a time from opening to closing. StartEdit reads the cell and asks
// the column's source, then the grid, for an editor; a refusal or no editor gives 1, a started
// edit 0. EditCtrlFinished puts the result to the same two and closes through EndEditNoNotify,
// which also drops an edit still open when another starts. m_editor, m_editCol and m_editRow
// describe the running edit.
int CUGCtrl::StartEdit(int col, long row, int key) {
  if (col < 0 || col >= GetNumberCols() || row < 0 || row >= GetNumberRows()) return 1;
  if (IsEditing()) EndEditNoNotify();
  GetCell(col, row, &m_editCell);
  m_editCol = col;
  m_editRow = row;
  CWnd* editor = nullptr;
  if (!SourceOf(col)->OnEditStart(col, row, &editor) || !OnEditStart(col, row, &editor) || !editor) {
    m_editCol = -1;
    m_editRow = -1;
    return 1;
  }
  // Scrolling comes before measuring, as it changes where the cell lies.
  ScrollIntoView(col, row);
  CRect rect;
  GetCellRect(col, row, &rect);
  TypeOf(m_editCell)->GetEditArea(&rect);
  // From the cell area's pixels to those of the editor's parent.
  CPoint corner = rect.TopLeft();
  GetGridWnd()->ClientToScreen(&corner);
  if (CWnd* parent = editor->GetParent()) parent->ScreenToClient(&corner);
  rect.OffsetRect(corner.x - rect.left, corner.y - rect.top);
  m_editor = editor;
  editor->SetWindowText(m_editCell.GetText());
  if (CFont* font = m_editCell.GetFont() ? m_editCell.GetFont() : GetDefaultFont())
    editor->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font->m_hObject), FALSE);
  editor->MoveWindow(&rect);
  editor->ShowWindow(SW_SHOW);
  editor->SetFocus();
  if (key > 0) editor->SendMessage(WM_CHAR, static_cast<WPARAM>(key), 0);
  return 0;
}

int CUGCtrl::EditCtrlFinished(const wchar_t* string, BOOL cancelFlag, BOOL continueFlag, int continueCol,
                              long continueRow) {
  if (!IsEditing()) return 1;
  const int col = m_editCol;
  const long row = m_editRow;
  CWnd* editor = m_editor;
  // The grid is asked only if the source accepts; a refusal by either keeps the edit open, and 0
  // says so.
  if (!SourceOf(col)->OnEditFinish(col, row, editor, string, cancelFlag) ||
      !OnEditFinish(col, row, editor, string, cancelFlag)) {
    editor->SetFocus();
    return 0;
  }
  // Clears the edit fields, hence the copies of the column and row above.
  EndEditNoNotify();
  GetGridWnd()->SetFocus();
  RedrawCell(col, row);
  if (!continueFlag) return 1;
  int nextCol = continueCol;
  long nextRow = continueRow;
  if (!SourceOf(col)->OnEditContinue(col, row, &nextCol, &nextRow) || !OnEditContinue(col, row, &nextCol, &nextRow))
    return 1;
  if (GotoCell(nextCol, nextRow) == 0) StartEdit(nextCol, nextRow, 0);
  return 1;
}

void CUGCtrl::EndEditNoNotify() {
  if (!m_editor) return;
  CWnd* editor = m_editor;
  // Cleared before hiding, so code that hiding sets off finds no edit running.
  m_editor = nullptr;
  m_editCol = -1;
  m_editRow = -1;
  editor->ShowWindow(SW_HIDE);
}
