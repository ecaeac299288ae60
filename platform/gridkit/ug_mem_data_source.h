// CUGMemDataSource: the grid's own source, keeping its row and column counts and the cells set into it.
#pragma once

#include <map>

#include "platform/gridkit/ug_cell.h"
#include "platform/gridkit/ug_data_source.h"

// Only rows that hold a set cell take memory; row operations shift the rows stored after them.
class CUGMemDataSource : public CUGDataSource {
 public:
  long GetNumRows() override { return m_rows; }
  int GetNumCols() override { return m_cols; }
  // The grid sets the counts when its own size changes.
  void SetNumRows(long rows);
  void SetNumCols(int cols) { m_cols = cols; }

  int GetCell(int col, long row, CUGCell* cell) override;
  int SetCell(int col, long row, CUGCell* cell) override;
  int AppendRow() override;
  int InsertRow(long row) override;
  int DeleteRow(long row) override;
  int GetPrevNonBlankCol(int* col, long row) override;

 private:
  // Moves every stored row from first on by the given number of rows.
  void ShiftRowsFrom(long first, long by);

  using Row = std::map<int, CUGCell>;
  long m_rows = 0;
  int m_cols = 0;
  std::map<long, Row> m_cells;  // heading row -1 included
};
