// CUGCtrl: drawing the parts: only the visible rows and columns, each cell through its type.
#include <algorithm>

#include "platform/gdi/dc.h"
#include "platform/gridkit/ug_ctrl.h"
#include "platform/win/system_metrics.h"

namespace {

// The lines between cells.
COLORREF GridLineColour() { return GetSysColor(COLOR_BTNSHADOW); }

// A cell a text may run on into: nothing of its own to show.
bool IsBlankCell(const CUGCell& cell) {
  return cell.GetText().IsEmpty() && cell.GetCellType() == 0 && !cell.IsNumberSet();
}

}  // namespace

void CUGCtrl::PaintPart(UGPart part, CDC& dc) {
  CRect area(0, 0, 0, 0);
  if (CUGPartWnd* wnd = GetPartWnd(part); wnd->m_hWnd) wnd->GetClientRect(&area);
  OnPaintStarts(part);
  switch (part) {
    case UGPart::kGrid: DrawGridArea(dc, area); break;
    case UGPart::kTopHeading: DrawTopHeading(dc, area); break;
    case UGPart::kSideHeading: DrawSideHeading(dc, area); break;
    case UGPart::kCorner: DrawCorner(dc, area); break;
    case UGPart::kVScroll: DrawScrollBar(dc, area, true); break;
    case UGPart::kHScroll: DrawScrollBar(dc, area, false); break;
  }
  DrawMarks(dc, part);
  OnPaintEnds(part);
}

void CUGCtrl::DrawGridArea(CDC& dc, const CRect& area) {
  const int right = GetRightCol();
  int y = 0;
  for (long row = m_topRow; row < GetNumberRows() && y < area.bottom; ++row) {
    const int height = m_heights.Get(row);
    if (height <= 0) continue;
    DrawRowOfCells(dc, row, CRect(0, y, area.right, y + height), right);
    y += height;
  }
  if (y < area.bottom) dc.FillSolidRect(0, y, area.right, area.bottom - y, OnGetDefBackColor(UG_GRID));
}

void CUGCtrl::DrawRowOfCells(CDC& dc, long row, const CRect& rowRect, int rightCol) {
  const int count = std::max(0, rightCol - m_leftCol + 1);
  m_rowCells.resize(static_cast<size_t>(count));
  // Each cell is read once, in order, and no sooner than needed: a type that one object serves for
  // every cell may be told about a cell as it is read, so with no text running on the cell read last is
  // the cell drawn next.
  int read = 0;
  auto cellAt = [&](int i) -> CUGCell& {
    for (; read <= i; ++read) GetCell(m_leftCol + read, row, &m_rowCells[static_cast<size_t>(read)]);
    return m_rowCells[static_cast<size_t>(i)];
  };
  const bool thick = m_thickLineCount > 0 && (row + 1) % m_thickLineCount == 0;
  const int lineHeight = m_bGridLines ? (thick ? 2 : 1) : 0;
  int x = rowRect.left;
  for (int i = 0; i < count;) {
    CUGCell& cell = cellAt(i);
    CRect rect(x, rowRect.top, x + GetColWidth(m_leftCol + i), rowRect.bottom);
    int next = i + 1;
    if (m_bOverlap && next < count && !cell.GetText().IsEmpty() && IsBlankCell(cellAt(next))) {
      CFont* previous = dc.GetCurrentFont();
      if (CFont* font = cell.GetFont() ? cell.GetFont() : GetDefaultFont()) dc.SelectObject(font);
      else dc.SelectStockObject(DEFAULT_GUI_FONT);
      const int wanted = dc.GetTextExtent(cell.GetText()).cx + UG_CELL_MARGIN;
      dc.SelectObject(previous);
      while (rect.Width() < wanted && next < count && IsBlankCell(cellAt(next)))
        rect.right += GetColWidth(m_leftCol + next++);
    }
    CRect inside(rect);
    if (m_bGridLines) {
      dc.FillSolidRect(rect.right - 1, rect.top, 1, rect.Height(), GridLineColour());
      dc.FillSolidRect(rect.left, rect.bottom - lineHeight, rect.Width(), lineHeight, GridLineColour());
      inside.right -= 1;
      inside.bottom -= lineHeight;
    }
    const int col = m_leftCol + i;
    const bool current = col == m_currentCol && row == m_currentRow;
    TypeOf(cell)->OnDraw(&dc, &inside, col, static_cast<int>(row), &cell, IsDrawnSelected(col, row), current);
    if (current) OnDrawFocusRect(&dc, &inside);
    x = rect.right;
    i = next;
  }
  if (x >= rowRect.right) return;
  // The current row's highlight may run on to the right edge.
  const bool extended = m_bHighlightRow && m_bExtendHighlight && row == m_currentRow;
  const COLORREF beyond = extended ? GetSysColor(COLOR_HIGHLIGHT) : OnGetDefBackColor(UG_GRID);
  dc.FillSolidRect(x, rowRect.top, rowRect.right - x, rowRect.Height(), beyond);
}

void CUGCtrl::DrawTopHeading(CDC& dc, const CRect& area) {
  CUGCell cell;
  int x = 0;
  for (int col = m_leftCol; col < GetNumberCols() && x < area.right; ++col) {
    // A type may shrink the rectangle it is handed (its border's inside): the next cell starts where
    // this one ends all the same.
    const int right = x + GetColWidth(col);
    CRect rect(x, 0, right, area.bottom);
    GetCell(col, -1, &cell);
    TypeOf(cell)->OnDraw(&dc, &rect, col, -1, &cell, 0, 0);
    x = right;
  }
  if (x < area.right) dc.FillSolidRect(x, 0, area.right - x, area.bottom, OnGetDefBackColor(UG_TOPHEADING));
}

void CUGCtrl::DrawSideHeading(CDC& dc, const CRect& area) {
  CUGCell cell;
  int y = 0;
  for (long row = m_topRow; row < GetNumberRows() && y < area.bottom; ++row) {
    const int height = m_heights.Get(row);
    if (height <= 0) continue;
    int x = 0;
    for (int col = -GetSH_NumberCols(); col < 0; ++col) {
      const int right = x + GetColWidth(col);
      CRect rect(x, y, right, y + height);
      GetCell(col, row, &cell);
      TypeOf(cell)->OnDraw(&dc, &rect, col, static_cast<int>(row), &cell, 0, 0);
      x = right;
    }
    y += height;
  }
  if (y < area.bottom) dc.FillSolidRect(0, y, area.right, area.bottom - y, OnGetDefBackColor(UG_SIDEHEADING));
}

void CUGCtrl::DrawCorner(CDC& dc, const CRect& area) {
  CUGCell cell;
  CRect rect(area);
  GetCell(-1, -1, &cell);
  TypeOf(cell)->OnDraw(&dc, &rect, -1, -1, &cell, 0, 0);
}
