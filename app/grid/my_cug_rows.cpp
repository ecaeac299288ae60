// The event grid's rows: the mapping between rows and the document's events, and the row selection.
#include "app/grid/my_cug.h"

#include <algorithm>

#include "app/shell/yarnlog_doc.h"
#include "core/events/event.h"
#include "core/events/event_array.h"

// Maps grid rows to the document's events and back, and carries the row selection between the two.
// The two tables are built together: if only event 1 of four is a recurring instance, m_rowEvents
// holds 0, 2, 3 and m_eventRows holds 0, -1, 1, 2. EventInserted extends them for an event added
// at the end and otherwise marks them unknown through m_bRowsKnown. The selection methods work
// through this mapping.
void MyCug::BuildRows() const {
  m_rowEvents.clear();
  m_eventRows.clear();
  if (m_pDoc) {
    const EVENT_ARRAY& events = m_pDoc->m_events;
    m_eventRows.resize(static_cast<size_t>(events.Length()), -1);
    for (int32_t i = 0; i < events.Length(); ++i) {
      if (!events[i].IsNotRecurringInstance()) continue;
      m_eventRows[static_cast<size_t>(i)] = static_cast<int32_t>(m_rowEvents.size());
      m_rowEvents.push_back(i);
    }
  }
  m_bRowsKnown = true;
}

void MyCug::EventInserted(int eventIndex) {
  const EVENT_ARRAY* events = m_pDoc ? &m_pDoc->m_events : nullptr;
  // Extending is right only if the tables lack exactly this one event: with four events known,
  // index 4 and a document length of 5. An insertion further up shifts later indices, so the
  // tables are given up instead.
  const bool appended = m_bRowsKnown && events && eventIndex == static_cast<int>(m_eventRows.size()) &&
                        events->Length() == eventIndex + 1;
  if (!appended) {
    m_bRowsKnown = false;
    return;
  }
  if ((*events)[eventIndex].IsNotRecurringInstance()) {
    m_eventRows.push_back(static_cast<int32_t>(m_rowEvents.size()));
    m_rowEvents.push_back(eventIndex);
  } else {
    m_eventRows.push_back(-1);
  }
}

cEVENT* MyCug::GetEventAtRow(long row) const {
  const int index = RowToEventIndex(row);
  return index < 0 ? nullptr : &m_pDoc->m_events[index];
}

int MyCug::CountGridEvents() const {
  // This must come before the size is read, since EventInserted may have left the tables outdated.
  KnowRows();
  return static_cast<int>(m_rowEvents.size());
}

void MyCug::ClearAllRows() {
  EnableUpdate(FALSE);
  // A refused deletion ends the loop, which would otherwise never finish.
  while (CUGCtrl::GetNumberRows() > 0)
    if (DeleteRow(0) != 0) break;
  EnableUpdate(TRUE);
}

// --- selection ---

bool MyCug::IsRowSelected(long row) const {
  int col = 0;
  long found = row;
  return row >= 0 && GetSelection().FindFrom(&col, &found) && found == row;
}

long MyCug::GetSelectedRows(long* first, long* last, std::vector<long>* rows) const {
  const long count = CUGCtrl::GetNumberRows();
  // With no event row selected, first stays at the row count and last at -1, so first is greater
  // than last.
  if (first) *first = count;
  if (last) *last = -1;
  for (const auto& [top, bottom] : GetSelection().SelectedRowRuns()) {
    // The last grid row is left out even when a selected run covers it: with 10 rows the walk ends
    // at row 8.
    for (long row = std::max(top, 0L), end = std::min(bottom, count - 2); row <= end; ++row) {
      if (RowToEventIndex(row) < 0) continue;
      if (rows) rows->push_back(row);
      if (first) *first = std::min(*first, row);
      if (last) *last = std::max(*last, row);
    }
  }
  // The result is the number of grid rows without the last one, not the number selected;
  // CountSelectedRows gives that.
  return count - 1;
}

long MyCug::CountSelectedRows() const {
  std::vector<long> rows;
  GetSelectedRows(nullptr, nullptr, &rows);
  return static_cast<long>(rows.size());
}

void MyCug::SyncSelectionToDocument() {
  if (!GetSafeHwnd() || !m_pDoc || m_pDoc->m_events.Length() == 0) return;
  std::vector<long> rows;
  GetSelectedRows(nullptr, nullptr, &rows);
  ARRAY<long> indices;
  // The grid's selection replaces the document's as a whole, by event index instead of row.
  for (long row : rows) indices.Insert(RowToEventIndex(row));
  m_pDoc->m_events.ResetSelection();
  m_pDoc->m_events.SetSelection(indices);
}

void MyCug::SelectEventRows() {
  ClearSelections();
  if (!m_pDoc) return;
  const EVENT_ARRAY& events = m_pDoc->m_events;
  // Runs of consecutive rows go in as one block each.
  long runTop = -1, runBottom = -2;
  auto flush = [&] {
    if (runTop >= 0) SelectRange(0, runTop, GetNumberCols(), runBottom);
  };
  for (int32_t i = 0; i < events.Length(); ++i) {
    const long row = events[i].IsSelected() ? EventIndexToRow(i) : -1;
    if (row < 0) continue;
    // Rows rise with the event index, so a gap ends a run: rows 2, 3, 4 and 7 become the blocks 2
    // to 4 and 7. The starting runBottom of -2 makes the first row found open a run.
    if (row != runBottom + 1) {
      flush();
      runTop = row;
    }
    runBottom = row;
  }
  flush();
  RedrawAll();
}

void MyCug::SelectWholeRows(long top, long bottom) {
  SelectRange(GetNumberCols() - 1, top, 0, bottom);
  SelectRange(0, top, 0, bottom);
}

bool MyCug::SelectRowsTo(int col, long row, bool extend, bool upward) {
  // False tells the caller that nothing was selected, as only column 0 and the columns left of it
  // select whole rows.
  if (col > 0 || row < 0) return false;
  if (!extend) {
    SelectWholeRows(row, row);
    return true;
  }
  int startCol = 0, endCol = 0;
  long startRow = row, endRow = row;
  GetCurrentBlock(&startCol, &startRow, &endCol, &endRow);
  // Extending upward adds one row above the current block, unless the block already starts at row
  // 0 or ends at the given row.
  if (upward && row != endRow && startRow > 0) --startRow;
  SelectWholeRows(startRow, endRow);
  RedrawAll();
  return true;
}

void MyCug::MarkRow(long row) {
  if (row == m_nMarkedRow) return;
  m_nMarkedRow = row;
  RedrawAll();
}
