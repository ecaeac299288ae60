// CUGSelection: a grid's selected cells as merged blocks, with the block being made remembered apart.
#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

// Whole-row blocks merge where they meet or overlap, so that rows selected one by one end as one block
// and IsSelected stays logarithmic in them; other blocks are kept as they were made. The current block
// (the last one started, and the one a Shift move or drag stretches) is kept apart from the others until
// the next one starts, so merging never changes which block is stretched.
class CUGSelection {
 public:
  // A block from its start (where it was begun) to its end (where it was stretched to).
  struct Block {
    int startCol;
    long startRow;
    int endCol;
    long endRow;
    int Left() const { return startCol < endCol ? startCol : endCol; }
    int Right() const { return startCol < endCol ? endCol : startCol; }
    long Top() const { return startRow < endRow ? startRow : endRow; }
    long Bottom() const { return startRow < endRow ? endRow : startRow; }
  };

  // Blocks from the first to the last column count as whole rows.
  void SetColumnCount(int cols) { m_cols = cols; }
  void Clear();
  bool IsEmpty() const { return m_rows.empty() && m_blocks.empty() && !m_current; }
  // A new current block; the one before joins the others.
  void AddBlock(int startCol, long startRow, int endCol, long endRow);
  // The current block's end moves to the cell (a new block of the cell when there is none).
  void StretchTo(int col, long row);
  const std::optional<Block>& CurrentBlock() const { return m_current; }

  bool IsSelected(int col, long row) const;
  // The first selected cell at or after (col, row), rows from the top and the cells of a row from the
  // left; false when there is none.
  bool FindFrom(int* col, long* row) const;
  // The rows any block touches, as runs (first, last) in ascending order, runs that meet joined: work
  // per block, none per row.
  std::vector<std::pair<long, long>> SelectedRowRuns() const;
  // Blocks as kept: merged whole-row runs, other blocks and the current one when it stands apart.
  size_t BlockCount() const;

 private:
  void Keep(const Block& block);
  bool InRows(long row) const;
  // The first row at or after row that any block touches; -1 when none.
  long NextRow(long row) const;
  // The first selected column at or after col in the row; -1 when none.
  int NextCol(long row, int col) const;

  int m_cols = 0;
  std::map<long, long> m_rows;  // whole-row runs: first row to last row
  std::vector<Block> m_blocks;
  std::optional<Block> m_current;
};
