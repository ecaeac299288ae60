// CUGSelection: merging whole-row runs, stretching the current block and finding selected cells in order.
#include "platform/gridkit/ug_selection.h"

#include <algorithm>
#include <iterator>

// Selected cells are held in three places: merged whole-row runs, other blocks, and the current
// block. AddBlock passes the old current block to Keep, which sorts it into one of the first two;
// StretchTo changes only the current one. Queries look at all three, and FindFrom steps through
// the cells by alternating NextRow and NextCol. The column count decides what is a whole row, so
// it must be set before blocks are kept.
void CUGSelection::Clear() {
  m_rows.clear();
  m_blocks.clear();
  m_current.reset();
}

void CUGSelection::AddBlock(int startCol, long startRow, int endCol, long endRow) {
  if (m_current) Keep(*m_current);
  m_current = Block{startCol, startRow, endCol, endRow};
}

void CUGSelection::StretchTo(int col, long row) {
  if (!m_current) return AddBlock(col, row, col, row);
  m_current->endCol = col;
  m_current->endRow = row;
}

void CUGSelection::Keep(const Block& block) {
  if (block.Left() > 0 || block.Right() < m_cols - 1) {
    m_blocks.push_back(block);
    return;
  }
  long first = block.Top(), last = block.Bottom();
  // Runs that overlap or touch [first, last] join it.
  auto it = m_rows.upper_bound(first);
  // Kept runs neither overlap nor touch, so only the one just before can reach first. Keeping rows
  // 5-7 beside runs 2-4 and 8-9 steps back to 2-4, takes in both and stores 2-9.
  if (it != m_rows.begin() && std::prev(it)->second >= first - 1) --it;
  while (it != m_rows.end() && it->first <= last + 1) {
    first = std::min(first, it->first);
    last = std::max(last, it->second);
    it = m_rows.erase(it);
  }
  m_rows.emplace(first, last);
}

bool CUGSelection::InRows(long row) const {
  auto it = m_rows.upper_bound(row);
  return it != m_rows.begin() && std::prev(it)->second >= row;
}

bool CUGSelection::IsSelected(int col, long row) const {
  if (col < 0 || row < 0) return false;
  if (col < m_cols && InRows(row)) return true;
  auto holds = [&](const Block& b) { return col >= b.Left() && col <= b.Right() && row >= b.Top() && row <= b.Bottom(); };
  return (m_current && holds(*m_current)) || std::any_of(m_blocks.begin(), m_blocks.end(), holds);
}

// As the runs are sorted and apart, only the one starting at or before row and the one after it
// can hold the nearest row. The other blocks are unordered, so each is checked.
long CUGSelection::NextRow(long row) const {
  long best = -1;
  auto consider = [&](long top, long bottom) {
    if (bottom < row) return;
    const long candidate = std::max(top, row);
    if (best < 0 || candidate < best) best = candidate;
  };
  auto it = m_rows.upper_bound(row);
  if (it != m_rows.begin()) consider(std::prev(it)->first, std::prev(it)->second);
  if (it != m_rows.end()) consider(it->first, it->second);
  for (const Block& b : m_blocks) consider(b.Top(), b.Bottom());
  if (m_current) consider(m_current->Top(), m_current->Bottom());
  return best;
}

int CUGSelection::NextCol(long row, int col) const {
  if (InRows(row)) return col < m_cols ? col : -1;
  int best = -1;
  auto consider = [&](const Block& b) {
    if (row < b.Top() || row > b.Bottom() || col > b.Right()) return;
    const int candidate = std::max(col, b.Left());
    if (best < 0 || candidate < best) best = candidate;
  };
  for (const Block& b : m_blocks) consider(b);
  if (m_current) consider(*m_current);
  return best;
}

bool CUGSelection::FindFrom(int* col, long* row) const {
  long r = std::max(0L, *row);
  int c = std::max(0, *col);
  for (;;) {
    const long next = NextRow(r);
    if (next < 0) return false;
    // A later row is searched from its first column; the starting column counts only in the
    // starting row.
    if (next > r) c = 0;
    r = next;
    if (const int found = NextCol(r, c); found >= 0) {
      *col = found;
      *row = r;
      return true;
    }
    // A block can touch this row yet end left of c, so the search goes on to the next row.
    ++r;
    c = 0;
  }
}

size_t CUGSelection::BlockCount() const {
  size_t count = m_rows.size() + m_blocks.size();
  if (!m_current) return count;
  const Block& b = *m_current;
  // The same whole-row test as in Keep, since only such a block can join a run.
  const bool wholeRows = b.Left() <= 0 && b.Right() >= m_cols - 1;
  const bool joins = wholeRows && (InRows(b.Top() - 1) || InRows(b.Top()) || InRows(b.Bottom()) ||
                                   InRows(b.Bottom() + 1));
  return count + (joins ? 0 : 1);
}

std::vector<std::pair<long, long>> CUGSelection::SelectedRowRuns() const {
  std::vector<std::pair<long, long>> spans(m_rows.begin(), m_rows.end());
  for (const Block& b : m_blocks) spans.emplace_back(b.Top(), b.Bottom());
  if (m_current) spans.emplace_back(m_current->Top(), m_current->Bottom());
  std::sort(spans.begin(), spans.end());
  std::vector<std::pair<long, long>> runs;
  for (const auto& span : spans) {
    // Spans are sorted by first row, so only the last run can take one in. The maximum keeps 1-9
    // whole when 3-4 follows.
    if (!runs.empty() && span.first <= runs.back().second + 1) runs.back().second = std::max(runs.back().second, span.second);
    else runs.push_back(span);
  }
  return runs;
}
