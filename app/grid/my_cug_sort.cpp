// The event grid's sort by a column: the events reordered in the document, the grid's marks kept.
#include <algorithm>
#include <numeric>

#include "app/grid/columns_collection.h"
#include "app/grid/my_cug.h"
#include "app/shell/yarnlog_doc.h"
#include "core/engine/chart_stack.h"
#include "core/engine/chart_view.h"
#include "core/engine/chronology.h"
#include "core/engine/flag_chart.h"
#include "core/engine/time_line_chart.h"
#include "core/events/event_array.h"
#include "platform/mfc/cursor.h"

namespace {

constexpr int kAscending = 1, kDescending = 2;

// What an event's row holds that must follow the event to its new row.
struct SortRecord {
  int32_t row = -1;  // -1 for a recurring instance, which has none
  int currentCol = -1;
  bool marked = false;
  int height = -1;
};

// A selected cell, by the event of its row.
struct SelectedCell {
  int32_t event;
  int col;
};

// The charts hold their events with the events' positions, which follow them.
void MoveChartEvents(CChartStack& stack, const std::vector<uint32_t>& newPositions) {
  for (int i = 0; i < stack.Length(); ++i) {
    const CChartView& view = stack[i];
    for (CReportEngine* chart : {static_cast<CReportEngine*>(view.GetBarChart()),
                                 static_cast<CReportEngine*>(view.GetFlagChart()),
                                 static_cast<CReportEngine*>(view.GetChron())})
      if (chart) chart->EventsMoved(newPositions);
  }
}

}  // namespace

void MyCug::SortByColumn(int, int32_t columnId, bool keepMode) {
  if (!m_pDoc) return;
  CWaitCursor wait;
  EVENT_ARRAY& events = m_pDoc->m_events;
  const size_t n = static_cast<size_t>(events.Length());

  std::vector<SortRecord> records(n);
  for (size_t i = 0; i < n; ++i) records[i].row = EventIndexToRow(static_cast<int>(i));
  if (const int current = RowToEventIndex(GetCurrentRow()); current >= 0)
    records[static_cast<size_t>(current)].currentCol = GetCurrentCol();
  if (const int marked = RowToEventIndex(m_nMarkedRow); marked >= 0) records[static_cast<size_t>(marked)].marked = true;
  for (const auto& [row, height] : m_pDoc->m_rowHeights)
    if (const int event = RowToEventIndex(row); event >= 0) records[static_cast<size_t>(event)].height = height;
  // Without a selection the kit's walk gives the current cell, which is no selected cell.
  std::vector<SelectedCell> selected;
  int col = 0;
  long row = 0;
  for (int more = GetSelection().IsEmpty() ? 1 : EnumFirstSelected(&col, &row); more == 0;
       more = EnumNextSelected(&col, &row))
    if (const int event = RowToEventIndex(row); event >= 0) selected.push_back({event, col});

  // Keeping the mode sorts by the mode the heading shows, so that the order matches its mark.
  int mode = kAscending;
  const auto id = static_cast<KcxTypes::EVENT_PROPERTY>(columnId);
  if (const auto column = m_pDoc->m_columns.GetColumnByID(id)) {
    if (!keepMode) column->SetSortMode(column->SortMode() == kAscending ? kDescending : kAscending);
    mode = column->SortMode();
  }
  m_pDoc->m_columns.SetSortColumn(id);
  std::vector<uint32_t> order;
  if (!events.SortOrderBy(id, mode != kAscending, order)) {
    order.resize(n);
    std::iota(order.begin(), order.end(), 0u);
  }

  ResetCurrentCell();
  ClearSelections();
  m_pDoc->m_rowHeights.clear();

  // The slots are exchanged, not the events: an event object stays where it is, so every pointer to
  // an event still points to the same event. at[p] is the former position of the event now at p.
  std::vector<uint32_t> at(n), where(n);
  std::iota(at.begin(), at.end(), 0u);
  std::iota(where.begin(), where.end(), 0u);
  for (uint32_t p = 0; p < n; ++p) {
    const uint32_t wanted = order[p], slot = where[wanted];
    if (slot == p) continue;
    events.Swap(static_cast<int32_t>(p), static_cast<int32_t>(slot));
    where[at[p]] = slot;
    at[slot] = at[p];
    at[p] = wanted;
    where[wanted] = p;
  }
  EventsReordered();
  MoveChartEvents(*events.m_ChartStack, where);

  std::vector<int32_t> newRow(n, -1);
  int32_t k = 0;
  long markedRow = -1;
  for (uint32_t p = 0; p < n; ++p) {
    const SortRecord& record = records[order[p]];
    if (record.row == -1) continue;
    newRow[order[p]] = k;
    if (record.currentCol >= 0) GotoCell(record.currentCol, k);
    if (record.marked) markedRow = k;
    if (record.height >= 0) SetManualRowHeight(k, record.height);
    ++k;
  }
  // The selected cells again, one block for each run of cells in a row.
  std::vector<std::pair<int32_t, int>> cells;
  cells.reserve(selected.size());
  for (const SelectedCell& cell : selected) cells.emplace_back(newRow[static_cast<size_t>(cell.event)], cell.col);
  std::sort(cells.begin(), cells.end());
  for (size_t first = 0, last = 0; first < cells.size(); first = last) {
    for (last = first + 1; last < cells.size() && cells[last].first == cells[first].first &&
                           cells[last].second == cells[last - 1].second + 1;
         ++last) {
    }
    SelectRange(cells[first].second, cells[first].first, cells[last - 1].second, cells[first].first);
  }
  if (markedRow != m_nMarkedRow) MarkRow(markedRow);
  RecomputeRowHeights();
  RedrawAll();
  if (m_hWnd) Invalidate();
}
