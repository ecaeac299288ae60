// CUGCtrl: the mouse on the cells and the headings: the cell's type first, then the grid's notices,
// and the current cell and selection a click, Ctrl+click, Shift+click or drag makes.
#include <algorithm>

#include "platform/gridkit/ug_ctrl.h"

// Turns mouse messages into cell clicks, selections and drags. CellAt maps a point to a column and
// row; the handlers then call the cell's type, and the grid's notice last with the type's answer.
// A press on a cell sets m_bDragSelecting, after which moves stretch the selection, and
// DragScrollFor runs a timer while the pointer is past an edge so that OnTimer scrolls and
// stretches on. In the top heading m_press records a press that SwapMouse may turn into a column
// drag.
bool CUGCtrl::CellAt(UGPart part, CPoint point, int* col, long* row) const {
  if (part == UGPart::kCorner) {
    *col = -1;
    *row = -1;
    return true;
  }
  if (part == UGPart::kGrid || part == UGPart::kTopHeading) {
    // A border point belongs to the column on its right: with widths 50 and 80, x 50 gives the
    // second. Zero-width columns are passed over.
    int x = 0, c = m_leftCol;
    while (c < GetNumberCols() && x + GetColWidth(c) <= point.x) x += GetColWidth(c++);
    if (point.x < 0 || c >= GetNumberCols()) return false;
    *col = c;
  } else {
    int x = 0, c = -GetSH_NumberCols();
    while (c < 0 && x + GetColWidth(c) <= point.x) x += GetColWidth(c++);
    if (point.x < 0 || c >= 0) return false;
    *col = c;
  }
  if (part == UGPart::kTopHeading) {
    *row = -1;
    return true;
  }
  const long r = m_heights.RowAt(m_heights.Top(m_topRow) + point.y);
  // A point above the area could land on a row scrolled off the top, so a negative y is refused;
  // *col is already written by then, so callers must go by the result.
  if (point.y < 0 || r >= GetNumberRows()) return false;
  *row = r;
  return true;
}

void CUGCtrl::CellAreaMouse(UINT message, UINT flags, CPoint point) {
  int col = -1;
  long row = -1;
  const bool onCell = CellAt(UGPart::kGrid, point, &col, &row);
  CRect rect;
  if (onCell) GetCellRect(col, row, &rect);
  CUGCell cell;
  CUGCellType* type = onCell && GetCell(col, row, &cell) == 0 ? TypeOf(cell) : nullptr;
  const int r = static_cast<int>(row);
  switch (message) {
    case WM_LBUTTONDOWN: {
      GetGridWnd()->SetFocus();
      if (!onCell) return;
      // The type hears of the press before the selection moves, the grid's notice after.
      const BOOL processed = type->OnLClicked(col, r, 1, &rect, &point);
      MoveAndSelect(col, row, (flags & MK_SHIFT) != 0, (flags & MK_CONTROL) != 0);
      m_bDragSelecting = true;
      GetGridWnd()->SetCapture();
      OnLClicked(col, row, 1, &rect, &point, processed);
      return;
    }
    case WM_LBUTTONUP: {
      // Ended before the cell check, so a release outside the cells also stops the drag and its
      // timer.
      if (m_bDragSelecting) {
        m_bDragSelecting = false;
        ReleaseCapture();
        StopDragScroll();
      }
      if (!onCell) return;
      const BOOL processed = type->OnLClicked(col, r, 0, &rect, &point);
      OnLClicked(col, row, 0, &rect, &point, processed);
      return;
    }
    case WM_LBUTTONDBLCLK: {
      if (!onCell) return;
      const BOOL processed = type->OnDClicked(col, r, &rect, &point);
      OnDClicked(col, row, &rect, &point, processed);
      return;
    }
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP: {
      if (!onCell) return;
      const int updn = message == WM_RBUTTONDOWN ? 1 : 0;
      const BOOL processed = type->OnRClicked(col, r, updn, &rect, &point);
      OnRClicked(col, row, updn, &rect, &point, processed);
      return;
    }
    case WM_MOUSEMOVE: {
      ShowHint(onCell ? col : -1, onCell ? row : -1);
      // Comes before the cell check because the pointer is often off the cells when scrolling is
      // due.
      if (m_bDragSelecting && (flags & MK_LBUTTON)) DragScrollFor(point);
      if (!onCell) return;
      if (m_bDragSelecting && (flags & MK_LBUTTON) && (col != m_currentCol || row != m_currentRow))
        MoveAndSelect(col, row, true, false);
      const BOOL processed = type->OnMouseMove(col, r, &point, flags);
      OnMouseMove(col, row, &point, flags, processed);
      return;
    }
    default: return;
  }
}

void CUGCtrl::HeadingMouse(UGPart part, UINT message, UINT flags, CPoint point) {
  if (part == UGPart::kSideHeading) return;
  // Sizing is asked before swapping, so a press on a column border that starts a sizing never
  // becomes a column press.
  if (part == UGPart::kTopHeading && (SizingMouse(message, point) || SwapMouse(message, point))) return;
  int col = -1;
  long row = -1;
  const bool onCell = CellAt(part, point, &col, &row);
  if (message == WM_LBUTTONUP && m_press) {
    // A press that never became a drag is a heading click.
    m_press.reset();
    ReleaseCapture();
  }
  if (!onCell) return;
  CRect rect;
  GetCellRect(col, row, &rect);
  CUGCell cell;
  GetCell(col, row, &cell);
  CUGCellType* type = TypeOf(cell);
  const int updn = message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN ? 1 : 0;
  if (message == WM_LBUTTONDOWN || message == WM_LBUTTONUP) {
    if (message == WM_LBUTTONDOWN && part == UGPart::kTopHeading) {
      m_press = HeadingPress{col, point, false, col};
      GetPartWnd(part)->SetCapture();
    }
    const BOOL processed = type->OnLClicked(col, static_cast<int>(row), updn, &rect, &point);
    OnTH_LClicked(col, row, updn, &rect, &point, processed);
  } else if (message == WM_RBUTTONDOWN || message == WM_RBUTTONUP) {
    const BOOL processed = type->OnRClicked(col, static_cast<int>(row), updn, &rect, &point);
    OnTH_RClicked(col, row, updn, &rect, &point, processed);
  }
}

void CUGCtrl::DragScrollFor(CPoint point) {
  // Each axis gives -1, 0 or 1: in an area 300 wide, x 310 gives 1 and x 299 gives 0.
  const int dx = point.x < 0 ? -1 : (point.x >= m_gridSize.cx ? 1 : 0);
  const int dy = point.y < 0 ? -1 : (point.y >= m_gridSize.cy ? 1 : 0);
  m_dragScroll = CSize(dx, dy);
  if (dx == 0 && dy == 0) StopDragScroll();
  else if (!GetTimerInterval(kDragScrollTimer)) SetTimer(kDragScrollTimer, kDragScrollPeriod);
}

void CUGCtrl::StopDragScroll() {
  m_dragScroll = CSize(0, 0);
  KillTimer(kDragScrollTimer);
}

void CUGCtrl::OnTimer(UINT_PTR id) {
  if (id != kDragScrollTimer) return;
  if (!m_bDragSelecting) return StopDragScroll();
  SetTopRow(m_topRow + m_dragScroll.cy);
  SetLeftCol(m_leftCol + m_dragScroll.cx);
  // The block follows to the last cell wholly shown at the edge the pointer passed.
  const long lastShown = std::min(GetNumberRows() - 1, m_topRow + PageRows(m_topRow) - 1);
  // Worked out after the scroll: going down to top row 10 with 8 rows to a page, the block
  // stretches to row 17. An axis that isn't scrolling keeps the current row or column.
  const long row = m_dragScroll.cy < 0 ? m_topRow : (m_dragScroll.cy > 0 ? lastShown : m_currentRow);
  const int col = m_dragScroll.cx < 0 ? m_leftCol : (m_dragScroll.cx > 0 ? GetRightCol() : m_currentCol);
  if (row >= 0 && col >= 0 && (row != m_currentRow || col != m_currentCol)) MoveAndSelect(col, row, true, false);
}
