// The sort arrow on its button-face box, and headings drawn plainly or by their delegate type.
#include "app/grid/header_sort_types.h"

#include "core/styles/app_style.h"
#include "platform/gdi/dc.h"
#include "platform/gridkit/ug_cell.h"
#include "platform/win/system_metrics.h"

// Draws column headings in two layers: first the heading itself, by the delegate cell type or by
// the plain border and text code, then the sort arrow over it. Both layers are steered by bits of
// the cell's extended style, which is read again for the arrow.
void CUGHeaderWithSortBasic::DrawSortArrow(CDC* dc, RECT* rect, int col, int row, CUGCell* cell) {
  const long style = cell->IsCellTypeExSet() ? cell->GetCellTypeEx() : 0;
  if (!(style & (UGCT_SORT_UP | UGCT_SORT_DOWN))) return;
  const int w = GetAppStyle()->getInt(Style::VID_SCROLLBAR_WIDTH);
  // With w 16 and rect->right 100, the box runs from 88 to 96 and the tip is at 92.
  const int left = rect->right - (3 * w) / 4, right = left + w / 2, mid = (left + right) / 2;
  const int height = rect->bottom - rect->top;
  int h = w / 4;
  // In a heading 4 high with w 16, h drops from 4 to 2, so the arrow spans exactly those 4 pixels.
  if (h >= height) h = height - 2;
  const int top = rect->top + height / 2 - h, bottom = top + 2 * h;

  const CRect box(left, top, right, bottom);
  const COLORREF oldBack = dc->SetBkColor(GetSysColor(COLOR_BTNFACE));
  dc->ExtTextOut(left, top, ETO_OPAQUE, &box, L"", 0, nullptr);
  dc->SetBkColor(oldBack);

  CPen* oldPen = dc->GetCurrentPen();
  if (style & UGCT_SORT_UP) {
    dc->SelectStockObject(WHITE_PEN);
    dc->MoveTo(left, bottom);
    dc->LineTo(right, bottom);
    dc->LineTo(mid, top);
    dc->SelectStockObject(BLACK_PEN);
    dc->LineTo(left, bottom);
  } else {
    dc->SelectStockObject(BLACK_PEN);
    dc->MoveTo(right, top);
    dc->LineTo(left, top);
    dc->LineTo(mid, bottom);
    dc->SelectStockObject(WHITE_PEN);
    dc->LineTo(right, top);
  }
  dc->SelectObject(oldPen);
}

void CUGHeaderWithSortType::OnDraw(CDC* dc, RECT* rect, int col, int row, CUGCell* cell, int selected, int current) {
  const long style = cell->IsCellTypeExSet() ? cell->GetCellTypeEx() : 0;
  if ((style & UGCT_HEADING_DELEGATED) && m_delegate) {
    cell->SetCellTypeEx(0);
    m_delegate->OnDraw(dc, rect, col, row, cell, selected, current);
    // The style has to be back before DrawSortArrow reads it from the cell, or a delegated heading
    // would show no arrow.
    cell->SetCellTypeEx(style);
  } else {
    DrawBorder(dc, rect, cell);
    DrawText(dc, rect, 0, col, row, cell, selected, current);
  }
  DrawSortArrow(dc, rect, col, row, cell);
}
