// Rows of the event grid sized by hand: the drag of a row's bottom border in the first visible column,
// which the cell area's hook takes before the kit sees it, and the return to automatic heights.
#include <algorithm>
#include <cstdlib>

#include "app/grid/my_cug.h"
#include "app/shell/yarnlog_doc.h"
#include "platform/mfc/cursor.h"

namespace {

// Lets the user drag a row's bottom border in the leftmost shown column, and returns rows to
// automatic height. Messages of the cell area pass through GridAreaMessage, which moves between
// three states: a pointer near a border arms it, a button press while armed starts the drag, and
// the release stores the height. A true result means the message was taken. The press writes a
// journal record before the change and the release one after it, both with code 4, which must
// equal kRowHeights in my_cug_journal.cpp.
constexpr int32_t kRowHeightsRecord = 4;
// How near the pointer must come to a row's bottom border, in pixels (strictly).
constexpr int kBorderReach = 3;

}  // namespace

void MyCug::InstallRowSizing() {
  GetGridWnd()->SetMessageHook([this](UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    *result = 0;
    // The coordinates are read as signed values, since a drag under mouse capture can leave the
    // window and make them negative.
    return GridAreaMessage(message, static_cast<UINT>(wParam), CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)))
               ? TRUE
               : FALSE;
  });
}

bool MyCug::InFirstVisibleColumn(int x) const {
  return GetNumberCols() > 0 && x >= 0 && x < GetColWidth(GetLeftCol());
}

long MyCug::RowBorderAt(int y) const {
  const long rows = CUGCtrl::GetNumberRows();
  const int bottom = GetGridAreaSize().cy;
  int edge = 0;
  // Edges add up from the top shown row. With heights 20 and 30 the borders lie at 20 and 50: y 48
  // finds row 1, while y 47 is exactly 3 away and does not count.
  for (long row = GetTopRow(); row < rows; ++row) {
    edge += GetRowHeight(row);
    if (edge > bottom) break;
    if (std::abs(y - edge) >= kBorderReach) continue;
    // A row of no height lies on the same border: it is the one to pull open.
    return row + 1 < rows && GetRowHeight(row + 1) == 0 ? row + 1 : row;
  }
  return -1;
}

bool MyCug::GridAreaMessage(UINT message, UINT flags, CPoint point) {
  if (message == WM_MOUSEMOVE && !m_bRowResizing) {
    const bool wasArmed = m_bRowResizeArmed;
    // A move with the left button already down never arms the resize, so a selection dragged
    // across a border stays a selection.
    const long row = (flags & MK_LBUTTON) == 0 && GetUserSizingMode() > 0 && InFirstVisibleColumn(point.x)
                         ? RowBorderAt(point.y)
                         : -1;
    m_bRowResizeArmed = row >= 0;
    if (!m_bRowResizeArmed) {
      if (wasArmed) SetCursor(GetArrowCursor());
      return false;
    }
    m_nResizeRow = static_cast<int>(row);
    // The drag works from this starting height and pointer position, so rounding or clamping in
    // one move does not add up over the next ones.
    m_nResizeStartHeight = GetRowHeight(row);
    m_nResizeStartY = point.y;
    SetCursor(GetRowSizingCursor());
    return true;
  }
  if (message == WM_LBUTTONDOWN) {
    if (!m_bRowResizeArmed || !InFirstVisibleColumn(point.x)) return false;
    jstartTransaction();
    // The record of the old heights has to be written before the first move changes anything.
    JournalGridState(JOURNAL_BEFORE, kRowHeightsRecord);
    GetGridWnd()->SetFocus();
    m_bRowResizing = true;
    // Capture keeps the moves and the release coming when the pointer leaves the cell area.
    GetGridWnd()->SetCapture();
    return true;
  }
  // Only a running drag gets here, because the first branch returns for every other move. A start
  // height of 20 with the pointer moved from y 100 to 130 gives 50 before clamping.
  if (message == WM_MOUSEMOVE) {
    int height = ClampRowHeight(std::max(0, m_nResizeStartHeight + (point.y - m_nResizeStartY)));
    TellRowCells(m_nResizeRow, height, false);
    OnRowSizing(m_nResizeRow, &height);
    SetRowHeight(m_nResizeRow, height);
    // In sizing mode 1 only the line follows the pointer; otherwise the whole grid is repainted on
    // each move.
    if (GetUserSizingMode() == 1) {
      DrawSizingLine(-1, point.y);
    } else {
      RedrawAll();
    }
    return true;
  }
  if (message == WM_LBUTTONUP && m_bRowResizing) {
    m_bRowResizeArmed = m_bRowResizing = false;
    ReleaseCapture();
    if (GetUserSizingMode() == 1) DrawSizingLine(-1, -1);
    int height = ClampRowHeight(GetRowHeight(m_nResizeRow));
    TellRowCells(m_nResizeRow, height, true);
    OnRowSized(m_nResizeRow, &height);
    SetRowHeight(m_nResizeRow, height);
    // From here on RowHeightFor uses this stored height instead of measuring the row's texts.
    SetManualRowHeight(m_nResizeRow, height);
    AdjustComponentSizes();
    JournalGridState(JOURNAL_AFTER, kRowHeightsRecord);
    return true;
  }
  return false;
}

// The cell types get a pointer to the height and may change it, each seeing what the one before
// left. Only columns now in view are asked.
void MyCug::TellRowCells(long row, int& height, bool sized) {
  for (int col = GetLeftCol(), last = GetRightCol(); col <= last && col < GetNumberCols(); ++col) {
    CUGCell cell;
    GetCell(col, row, &cell);
    CUGCellType* type = GetCellType(cell.GetCellType());
    if (!type) continue;
    if (sized) {
      type->OnChangedCellHeight(col, row, &height);
    } else {
      type->OnChangingCellHeight(col, row, &height);
    }
  }
}

void MyCug::AutoAdjustRowHeight(long row) {
  jstartTransaction();
  JournalGridState(JOURNAL_BEFORE, kRowHeightsRecord);
  if (m_pDoc) {
    // Row -1 drops the stored heights of all rows, any other value just that row's.
    if (row == -1) {
      m_pDoc->m_rowHeights.clear();
    } else {
      m_pDoc->m_rowHeights.erase(static_cast<int32_t>(row));
    }
  }
  RecomputeRowHeights();
  JournalGridState(JOURNAL_AFTER, kRowHeightsRecord);
  RedrawAll();
  Invalidate();
}
