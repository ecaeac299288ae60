// CUGCtrl: the keys of the cell area: the cell's type first, then the grid's notice, then the kit's own
// moves (arrows, Home, End, Page Up, Page Down; Shift stretches the selection).
#include <algorithm>

#include "platform/gridkit/ug_ctrl.h"
#include "platform/mfc/key_state.h"

// Turns key messages into moves of the current cell. A key-down goes by address to the current
// cell's type and then to the grid's notice, and only a key left non-zero and unprocessed can
// become a move through MoveAndSelect; characters are offered to the same two and go no further
// here.
void CUGCtrl::OnPartKey(UINT message, UINT key) {
  if (message == WM_KEYDOWN) KeyDown(key);
  else if (message == WM_CHAR) CharDown(key);
}

void CUGCtrl::KeyDown(UINT key) {
  CUGCell cell;
  BOOL processed = FALSE;
  if (GetCell(m_currentCol, m_currentRow, &cell) == 0)
    processed = TypeOf(cell)->OnKeyDown(m_currentCol, static_cast<int>(m_currentRow), &key);
  OnKeyDown(&key, processed);
  if (key == 0 || processed) return;
  const bool shift = GetKeyState(VK_SHIFT) < 0;
  // With no current cell the move is reckoned from column 0 or row 0.
  int col = m_currentCol < 0 ? 0 : m_currentCol;
  long row = m_currentRow < 0 ? 0 : m_currentRow;
  const long rows = GetNumberRows();
  switch (key) {
    case VK_UP:
      if (row == 0) return OnHitTop(rows, 1);
      --row;
      break;
    case VK_DOWN:
      if (row >= rows - 1) return OnHitBottom(rows, 1, 0);
      ++row;
      break;
    case VK_LEFT: col = col > 0 ? col - 1 : col; break;
    case VK_RIGHT: col = col < GetNumberCols() - 1 ? col + 1 : col; break;
    case VK_HOME: col = 0; break;
    case VK_END: col = GetNumberCols() - 1; break;
    // Page Up moves by the rows that fit on the page above, Page Down by those on this page: from
    // row 5 of 12 with 10 to a page, Page Down stops at row 11.
    case VK_PRIOR: row = std::max(0L, row - PageRows(PageUpTop(m_topRow))); break;
    case VK_NEXT: row = std::min(rows - 1, row + PageRows(m_topRow)); break;
    default: return;
  }
  if (m_currentCol < 0 || m_currentRow < 0 || col != m_currentCol || row != m_currentRow)
    MoveAndSelect(col, row, shift, false);
}

void CUGCtrl::CharDown(UINT key) {
  CUGCell cell;
  BOOL processed = FALSE;
  if (GetCell(m_currentCol, m_currentRow, &cell) == 0)
    processed = TypeOf(cell)->OnCharDown(m_currentCol, static_cast<int>(m_currentRow), &key);
  OnCharDown(&key, processed);
}
