// The event grid's undo record: written beside the event list's so that undo and redo give back the
// document's columns and row heights of that moment together with the grid's rows.
#include <algorithm>
#include <map>

#include "app/grid/columns_collection.h"
#include "app/grid/grid_journal_record.h"
#include "app/grid/my_cug.h"
#include "app/shell/yarnlog_doc.h"
#include "core/events/event.h"
#include "core/foundations/journal_guard.h"

namespace {

enum GridRecordCode : int32_t { kColumnWidths = 0, kColumnOrder = 1, kSort = 2, kEvents = 3, kRowHeights = 4 };

bool IsReplayedOperation(JOURNAL_OPERATIONS op) {
  return op == JOURNAL_INSERT || op == JOURNAL_BEFORE || op == JOURNAL_AFTER || op == JOURNAL_DELETE;
}

}  // namespace

// The cell set here goes into the head of the records written after it, and an event record's
// replay returns to it. A negative column or row means no cell.
void MyCug::SetCommitCell(int col, long row) {
  m_nCommitCol = col;
  m_nCommitRow = row;
}

bool MyCug::JournalGridState(JOURNAL_OPERATIONS op, int32_t code) {
  if (!m_pDoc || !startWrite(op, 0xFFFF)) return false;
  const bool written = JournalGuarded(*this, [&] {
    const ColumnsCollection& columns = m_pDoc->m_columns;
    const auto sortId = static_cast<KcxTypes::EVENT_PROPERTY>(columns.GetSortColumnID());
    const GridRecordHead head{code,
                              columns.GetSortColumnID(),
                              columns.PositionOfVisibleColumn(sortId),
                              m_nCommitCol,
                              static_cast<int32_t>(m_nCommitRow),
                              static_cast<int32_t>(columns.StoredColumns().size())};
    GridRecordEntries entries;
    const EVENT_ARRAY& events = m_pDoc->m_events;
    // A dirty event without a grid row is written with row -1. If event 2 is a dirty recurring
    // instance and event 3 a dirty ordinary one, the entries are (-1, 2) and (2, 3).
    for (int32_t i = 0; i < events.Length(); ++i)
      if (events[i].IsDirty()) entries.emplace_back(EventIndexToRow(i), i);
    SaveGridRecord(journal()->getOutputArchive(), head, *RequestConformance(), columns, m_pDoc->m_rowHeights,
                   m_pDoc->m_columnChanges, entries);
    return true;
  });
  return written && endWrite();
}

bool MyCug::jread(JOURNAL_OPERATIONS& op) {
  // An operation no record is written with is left unread: nothing of it is taken.
  if (!m_pDoc || !IsReplayedOperation(op)) return false;
  ColumnsCollection& columns = m_pDoc->m_columns;
  std::map<int32_t, int> widths;
  // Widths are remembered by column ID before the columns are replaced, because a column's
  // position may differ afterwards. A column with no width of its own gives the width the grid
  // shows now.
  for (size_t col = 0; col < columns.VisibleColumns().size(); ++col) {
    const ColumnMap& column = *columns.VisibleColumns()[col];
    widths[column.GetColumnID()] =
        column.Width() > 0 ? static_cast<int>(column.Width()) : GetColWidth(static_cast<int>(col));
  }
  GridRecord record(*RequestConformance(), columns);
  // The record is read into a local object, and the assignments further down run only after the
  // read has succeeded, so a failed read returns with the document's columns and heights as they
  // were.
  if (!JournalGuarded(*this, [&] {
        LoadGridRecord(journal()->getInputArchive(), record);
        return true;
      }))
    return false;

  const GridRecordHead& head = record.head;
  m_nCommitCol = head.commitCol;
  m_nCommitRow = head.commitRow;
  *RequestConformance() = record.conformance;
  columns = record.columns;
  m_pDoc->m_rowHeights = std::move(record.rowHeights);
  m_pDoc->m_columnChanges = std::move(record.mappedColumns);
  // The grid's column count has to follow the restored columns before the code below addresses
  // columns by position.
  SetNumberCols(static_cast<int>(columns.VisibleColumns().size()));

  std::vector<long> removedRows;
  // An entry with row -1 still marks its event as changed but adds or deletes no grid row.
  for (const auto& [row, index] : record.entries) {
    m_changedEvents.Insert(index);
    if (row == -1) continue;
    if (op == JOURNAL_INSERT) AppendRowForEvent(row, true);
    if (op == JOURNAL_DELETE) removedRows.push_back(row);
  }
  // The rows go from the last up, so that each one still names the row it was written for.
  std::sort(removedRows.rbegin(), removedRows.rend());
  DeleteGridRows(removedRows);
  // With this list empty, ResumeRedraw repaints all rows instead of looking up rows for the
  // recorded event indices.
  if (op == JOURNAL_DELETE) m_changedEvents.Clear();

  switch (head.code) {
    case kColumnWidths:
      // Sending the parent its present client size runs its size handling without resizing the
      // window.
      if (CWnd* parent = GetParent()) {
        CRect client;
        parent->GetClientRect(&client);
        parent->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
      }
      RedrawAll();
      Invalidate();
      break;
    case kColumnOrder:
      for (size_t col = 0; col < columns.VisibleColumns().size(); ++col) {
        const ColumnMap& column = *columns.VisibleColumns()[col];
        const auto remembered = widths.find(column.GetColumnID());
        // A width stored with the column wins. Otherwise the column takes the width it had before
        // the read, and one that was not visible then is left alone.
        if (column.Width() > 0) {
          SetColWidth(static_cast<int>(col), static_cast<int>(column.Width()));
        } else if (remembered != widths.end()) {
          SetColWidth(static_cast<int>(col), remembered->second);
        }
      }
      RedrawAll();
      Invalidate();
      break;
    case kSort: {
      const auto id = static_cast<KcxTypes::EVENT_PROPERTY>(head.sortColumnId);
      columns.SetSortColumn(id);
      // Passing true keeps the restored sort mode; false would flip ascending and descending on
      // each replay.
      SortByColumn(columns.PositionOfVisibleColumn(id), id, true);
      RedrawAll();
      Invalidate();
      break;
    }
    case kEvents:
      // Records written while no value was being applied name no cell.
      if (m_nCommitCol >= 0 && m_nCommitRow >= 0 && m_nCommitRow < CUGCtrl::GetNumberRows()) {
        ClearSelections();
        SelectRange(m_nCommitCol, m_nCommitRow, m_nCommitCol, m_nCommitRow);
        GotoCell(m_nCommitCol, m_nCommitRow);
        ApplyRowHeight(m_nCommitRow);
        RedrawRow(m_nCommitRow);
      }
      break;
    case kRowHeights: RecomputeRowHeights(); break;
    default: break;
  }
  return endRead();
}
