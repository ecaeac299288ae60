// CUGCtrl: the current cell and its moves, the selection's blocks, and scrolling a cell into view.
#include <algorithm>

#include "platform/gdi/dc.h"
#include "platform/gridkit/ug_ctrl.h"

// Moves the current cell, keeps the selection's blocks in step with it and scrolls cells into
// view. The row, column and click moves all end in GotoCell, which alone sets a new current cell
// here: it asks permission, records the move, notifies, scrolls and redraws. MoveAndSelect changes
// the blocks only after GotoCell has succeeded, so a refused move leaves the selection as it was.
// Selection queries fall back on the current cell when multiple selection is off or no block
// exists.
int CUGCtrl::GotoCell(int col, long row) {
  if (col < 0 || col >= GetNumberCols() || row < 0 || row >= GetNumberRows()) return 1;
  if (col == m_currentCol && row == m_currentRow) {
    ScrollIntoView(col, row);
    return 0;
  }
  CUGDataSource* source = SourceOf(-1);
  // Asked before anything changes; when the source refuses, the grid's own OnCanMove is not
  // called.
  if (!source->OnCanMove(m_currentCol, m_currentRow, col, row) || !OnCanMove(m_currentCol, m_currentRow, col, row))
    return 1;
  const int oldCol = m_currentCol;
  const long oldRow = m_currentRow;
  CUGCell cell;
  if (GetCell(oldCol, oldRow, &cell) == 0) TypeOf(cell)->OnKillFocus(oldCol, static_cast<int>(oldRow), &cell);
  // Set ahead of the notifications, so handlers that read the current cell already get the new
  // one, and the previous cell is the one just left.
  m_prevCol = oldCol;
  m_prevRow = oldRow;
  m_currentCol = col;
  m_currentRow = row;
  if (oldCol != col) {
    source->OnColChange(oldCol, col);
    OnColChange(oldCol, col);
  }
  if (oldRow != row) {
    source->OnRowChange(oldRow, row);
    OnRowChange(oldRow, row);
  }
  source->OnCellChange(oldCol, col, oldRow, row);
  OnCellChange(oldCol, col, oldRow, row);
  if (GetCell(col, row, &cell) == 0) TypeOf(cell)->OnSetFocus(col, static_cast<int>(row), &cell);
  ScrollIntoView(col, row);
  // A highlighted row changes its look across all columns, so both rows are redrawn; a move within
  // one row needs just the two cells.
  if (m_bHighlightRow && oldRow != row) {
    RedrawRow(oldRow);
    RedrawRow(row);
  } else {
    RedrawCell(oldCol, oldRow);
    RedrawCell(col, row);
  }
  return 0;
}

int CUGCtrl::GotoRow(long row) { return GotoCell(std::max(0, m_currentCol), row); }

int CUGCtrl::GotoCol(int col) { return GotoCell(col, std::max(0L, m_currentRow)); }

int CUGCtrl::MoveCurrentRow(int direction) {
  const long rows = GetNumberRows(), row = m_currentRow;
  if (rows == 0) return 1;
  // Also true with no current cell (row -1), whereas a move down from there goes on to a real row.
  if ((direction == UG_LINEUP || direction == UG_PAGEUP) && row <= 0) {
    OnHitTop(rows, 1);
    return 1;
  }
  if ((direction == UG_LINEDOWN || direction == UG_PAGEDOWN) && row >= rows - 1) {
    OnHitBottom(rows, 1, 0);
    return 1;
  }
  long target = row;
  switch (direction) {
    case UG_LINEUP: target = row - 1; break;
    case UG_LINEDOWN: target = row + 1; break;
    case UG_PAGEUP: target = row - PageRows(PageUpTop(std::max(0L, row))); break;
    case UG_PAGEDOWN: target = row + PageRows(m_topRow); break;
    case UG_TOP: target = 0; break;
    case UG_BOTTOM: target = rows - 1; break;
    default: return 1;
  }
  // A page can overshoot: from row 5 with 10 rows to a page, 15 becomes 11 in a grid of 12 rows.
  return GotoRow(std::clamp(target, 0L, rows - 1));
}

int CUGCtrl::MoveCurrentCol(int direction) {
  const int cols = GetNumberCols(), col = m_currentCol;
  if (cols == 0) return 1;
  switch (direction) {
    case UG_LINEUP: return col > 0 ? GotoCol(col - 1) : 1;
    case UG_LINEDOWN: return col < cols - 1 ? GotoCol(col + 1) : 1;
    case UG_TOP: return GotoCol(0);
    case UG_BOTTOM: return GotoCol(cols - 1);
    default: return 1;
  }
}

void CUGCtrl::ResetCurrentCell() {
  if (m_currentCol >= 0 && m_currentRow >= 0) RedrawCell(m_currentCol, m_currentRow);
  m_currentCol = m_prevCol = -1;
  m_currentRow = m_prevRow = -1;
}

// Scrolls no further than needed, and not at all when the cell is already wholly shown.
void CUGCtrl::ScrollIntoView(int col, long row) {
  if (row < m_topRow) SetTopRow(row);
  else if (row > m_topRow) {
    // The top row that leaves the row wholly shown at the bottom of the area.
    const int64_t bottom = m_heights.Top(row + 1) - m_gridSize.cy;
    if (bottom > m_heights.Top(m_topRow)) {
      // With 20-pixel rows, a 110-pixel area and row 9, bottom is 200 - 110 = 90; row 4 starts at
      // 80, so the top becomes 5. The min keeps the start of a row taller than the area in view.
      long top = m_heights.RowAt(bottom);
      if (m_heights.Top(top) < bottom) ++top;
      SetTopRow(std::min(top, row));
    }
  }
  if (col < m_leftCol) SetLeftCol(col);
  else {
    int width = 0, left = col;
    // Walks left while the columns up to col still fit; width holds those right of left. With
    // 75-pixel columns, a 200-pixel area and col 4, it stops at 3, as three columns need 225.
    while (left > m_leftCol && width + GetColWidth(left) + GetColWidth(left - 1) <= m_gridSize.cx)
      width += GetColWidth(left--);
    if (left > m_leftCol) SetLeftCol(left);
  }
}

int CUGCtrl::SetHighlightRow(BOOL on, BOOL extend) {
  m_bHighlightRow = on;
  m_bExtendHighlight = extend;
  RedrawAll();
  return 0;
}

void CUGCtrl::OnDrawFocusRect(CDC* dc, RECT* rect) {
  dc->Draw3dRect(rect, RGB(0, 0, 0), RGB(0, 0, 0));
}

bool CUGCtrl::IsDrawnSelected(int col, long row) const {
  return (m_bHighlightRow && row == m_currentRow) || (m_bMultiSelect && m_selection.IsSelected(col, row));
}

// --- selection ---

int CUGCtrl::SetMultiSelectMode(BOOL on) {
  m_bMultiSelect = on;
  m_selection.Clear();
  RedrawAll();
  return 0;
}

void CUGCtrl::RedrawBlock(const CUGSelection::Block& block) {
  // Clipped to the visible rows, so a huge block costs no more than a screenful.
  for (long row = std::max(block.Top(), m_topRow), bottom = std::min(block.Bottom(), GetBottomRow()); row <= bottom; ++row)
    RedrawRow(row);
}

int CUGCtrl::SelectRange(int startCol, long startRow, int endCol, long endRow) {
  const int last = GetNumberCols() - 1;
  if (!m_bMultiSelect || last < 0 || GetNumberRows() == 0) return 1;
  const long lastRow = GetNumberRows() - 1;
  m_selection.SetColumnCount(GetNumberCols());
  m_selection.AddBlock(std::clamp(startCol, 0, last), std::clamp(startRow, 0L, lastRow), std::clamp(endCol, 0, last),
                       std::clamp(endRow, 0L, lastRow));
  RedrawBlock(*m_selection.CurrentBlock());
  return 0;
}

int CUGCtrl::ClearSelections() {
  const bool had = !m_selection.IsEmpty();
  m_selection.Clear();
  if (had) RedrawAll();
  return 0;
}

BOOL CUGCtrl::IsSelected(int col, long row) const {
  if (!m_bMultiSelect || m_selection.IsEmpty()) return col == m_currentCol && row == m_currentRow;
  return m_selection.IsSelected(col, row);
}

int CUGCtrl::EnumFirstSelected(int* col, long* row) {
  if (!m_bMultiSelect || m_selection.IsEmpty()) {
    if (m_currentCol < 0 || m_currentRow < 0) return 1;
    *col = m_currentCol;
    *row = m_currentRow;
    return 0;
  }
  *col = 0;
  *row = 0;
  return m_selection.FindFrom(col, row) ? 0 : 1;
}

int CUGCtrl::EnumNextSelected(int* col, long* row) {
  if (!m_bMultiSelect || m_selection.IsEmpty()) return 1;
  // Works on copies, so the caller's position stays unchanged when nothing more is found.
  int c = *col + 1;
  long r = *row;
  if (!m_selection.FindFrom(&c, &r)) return 1;
  *col = c;
  *row = r;
  return 0;
}

int CUGCtrl::GetCurrentBlock(int* startCol, long* startRow, int* endCol, long* endRow) const {
  const auto& block = m_selection.CurrentBlock();
  if (!block) return 1;
  *startCol = block->startCol;
  *startRow = block->startRow;
  *endCol = block->endCol;
  *endRow = block->endRow;
  return 0;
}

void CUGCtrl::MoveAndSelect(int col, long row, bool shift, bool control) {
  if (GotoCell(col, row) != 0 || !m_bMultiSelect) return;
  m_selection.SetColumnCount(GetNumberCols());
  // A copy, since the block may shrink: stretching rows 2-8 back to 2-5 must still redraw 6-8.
  const auto before = m_selection.CurrentBlock();
  if (shift) m_selection.StretchTo(col, row);
  else {
    if (!control && !m_selection.IsEmpty()) {
      m_selection.Clear();
      RedrawAll();
    }
    m_selection.AddBlock(col, row, col, row);
  }
  if (before) RedrawBlock(*before);
  RedrawBlock(*m_selection.CurrentBlock());
}
