// CUGMemDataSource: cells kept by row and column, and the shifting of rows that row operations need.
#include "platform/gridkit/ug_mem_data_source.h"

#include <iterator>
#include <vector>

// Cells sit in a map of rows, each a map of columns, and a cell never set has no entry, so GetCell
// answers -1 for it. The row and column counts are kept apart from the cells and bound what
// SetCell accepts. InsertRow and DeleteRow renumber the stored rows through ShiftRowsFrom.
void CUGMemDataSource::SetNumRows(long rows) {
  m_rows = rows < 0 ? 0 : rows;
  // Heading row -1 sorts before key 0, so it stays even when the count drops to 0.
  m_cells.erase(m_cells.lower_bound(m_rows), m_cells.end());
}

int CUGMemDataSource::GetCell(int col, long row, CUGCell* cell) {
  const auto r = m_cells.find(row);
  if (!cell || r == m_cells.end()) return -1;
  const auto c = r->second.find(col);
  if (c == r->second.end()) return -1;
  *cell = c->second;
  return 0;
}

int CUGMemDataSource::SetCell(int col, long row, CUGCell* cell) {
  if (!cell || row < -1 || row >= m_rows || col < -1 || col >= m_cols) return -1;
  m_cells[row][col] = *cell;
  return 0;
}

int CUGMemDataSource::AppendRow() {
  ++m_rows;
  return 0;
}

int CUGMemDataSource::InsertRow(long row) {
  if (row < 0 || row > m_rows) return -1;
  ShiftRowsFrom(row, 1);
  ++m_rows;
  return 0;
}

int CUGMemDataSource::DeleteRow(long row) {
  if (row < 0 || row >= m_rows) return -1;
  m_cells.erase(row);
  ShiftRowsFrom(row + 1, -1);
  --m_rows;
  return 0;
}

void CUGMemDataSource::ShiftRowsFrom(long first, long by) {
  std::vector<decltype(m_cells)::node_type> moved;
  // All nodes come out before any goes back: row 5 moved to 6 while 6 is still stored would fail
  // to insert and be lost.
  for (auto it = m_cells.lower_bound(first); it != m_cells.end();) moved.push_back(m_cells.extract(it++));
  for (auto& node : moved) {
    node.key() += by;
    m_cells.insert(std::move(node));
  }
}

int CUGMemDataSource::GetPrevNonBlankCol(int* col, long row) {
  const auto r = m_cells.find(row);
  if (r != m_cells.end())
    for (auto it = std::make_reverse_iterator(r->second.lower_bound(*col)); it != r->second.rend(); ++it)
      if (!it->second.GetText().IsEmpty()) {
        *col = it->first;
        return 0;
      }
  return 1;
}
