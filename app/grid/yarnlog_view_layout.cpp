// The event entry view's column layout: the grid's column widths from the document's width shares.
#include <algorithm>
#include <vector>

#include "app/grid/columns_collection.h"
#include "app/grid/my_cug.h"
#include "app/grid/yarnlog_view.h"
#include "app/shell/yarnlog_doc.h"
#include "core/foundations/scope_guard.h"
#include "platform/mfc/window_dc.h"

namespace {

constexpr double kRoundUp = 0.49;
constexpr wchar_t kNarrowestTitle[] = L"QW...";

}  // namespace

void CYarnlogView::OnSize(UINT, int cx, int cy) {
  // A minimised window reports a size of 0 by 0; the layout made before it is kept.
  if (cx < 1 || cy < 1 || !m_pGrid || !m_pGrid->m_hWnd) return;
  CRect client;
  GetClientRect(&client);
  m_pGrid->MoveWindow(&client, TRUE);
  LayOutColumns(client);
}

int CYarnlogView::MinimumColumnWidth() {
  CClientDC dc(m_pGrid.get());
  CUGCell heading;
  m_pGrid->GetCell(0, -1, &heading);
  CFont* previous = heading.GetFont() ? dc.SelectObject(heading.GetFont()) : nullptr;
  // The array's size counts the closing null, so one is taken off: 5 characters are measured.
  const int width = dc.GetTextExtent(kNarrowestTitle, static_cast<int>(std::size(kNarrowestTitle)) - 1).cx;
  // The heading's font must be out of the device context before that is released.
  if (previous) dc.SelectObject(previous);
  return width;
}

void CYarnlogView::LayOutColumns(const CRect& client) {
  CYarnlogDoc* doc = GetYarnlogDoc();
  if (!doc) return;
  ColumnsCollection& columns = doc->m_columns;
  const ColumnMapList& visible = columns.VisibleColumns();
  const int n = static_cast<int>(visible.size());
  if (client.Width() < n || client.Height() < 1) return;
  const GridRect now{client.left, client.top, client.right, client.bottom};
  const bool first = m_savedGridRect.left < 0 && m_savedGridRect.top < 0 && m_savedGridRect.right < 0 &&
                     m_savedGridRect.bottom < 0;
  if (!first && m_savedGridRect == now) return;
  // However the layout ends, the rectangle it was made for is the one the next change compares with.
  const ScopeGuard remember([this, now] { m_savedGridRect = now; });

  const int least = MinimumColumnWidth();
  m_pGrid->SetColWidth(-1, 0);
  CRect gridClient;
  m_pGrid->GetClientRect(&gridClient);
  // For 8 columns in a grid 1000 wide, 991 pixels remain.
  double available = std::max(0, gridClient.Width() - n - 1);
  int sizable = n;
  for (int i = 0; i < n; ++i) {
    if (!visible[static_cast<size_t>(i)]->Sizable()) {
      m_pGrid->SetColWidth(i, least);
      --sizable;
      available -= least;
    }
    visible[static_cast<size_t>(i)]->SetWidth(static_cast<float>(least));
  }
  if (first) {
    // With the saved rectangle equal to the present one, the scaling below is by 1 the first time.
    // Later a view going from 800 to 1000 wide turns a total of 760 into 950.
    m_savedGridRect = now;
    columns.SetTotalWidth(std::max(available, static_cast<double>(sizable) * least));
  }
  const int savedWidth = m_savedGridRect.right - m_savedGridRect.left;
  double total = columns.GetTotalWidth() * client.Width() / savedWidth;
  columns.SetTotalWidth(total);

  std::vector<std::shared_ptr<ColumnMap>> shared;
  for (const auto& column : visible)
    if (column->Sizable()) shared.push_back(column);
  std::stable_sort(shared.begin(), shared.end(), CompareColumnWidths);
  // Each column takes its share of what the columns before it left; the shares sum to 1.
  double remainingShare = 1.0;
  // Narrow shares go first so that what the least width adds to them is taken from the wider ones.
  // With a total of 900, a least width of 120 and shares 0.1, 0.3 and 0.6, the first gets 120
  // instead of 90, the second 0.3 * 780 / 0.9 = 260, and the last the remaining 520.
  for (const auto& column : shared) {
    const double share = column->WidthPercentage();
    const double width = remainingShare > 0 ? std::max(share * total / remainingShare, static_cast<double>(least))
                                            : static_cast<double>(least);
    const int pixels = static_cast<int>(width + kRoundUp);
    column->SetWidth(static_cast<float>(pixels));
    m_pGrid->SetColWidth(columns.PositionOfVisibleColumn(column->GetColumnID()), pixels);
    total -= pixels;
    remainingShare -= share;
  }
  // Done last, when the columns have their final widths.
  m_pGrid->RecomputeRowHeights();
}
