// CUGRowHeights: blocks of row heights with Fenwick trees of their counts and sums.
#include "platform/gridkit/ug_row_heights.h"

#include <algorithm>

namespace {

// Rows a block gets when it is made; a block that grows past twice as many is split.
constexpr long kBlockRows = 256;

// The index is 0-based and the tree 1-based; i & (~i + 1) is the lowest set bit of i. Index 4 in a
// tree of 8 entries changes slots 5, 6 and 8.
template <class T>
void FenwickAdd(std::vector<T>& tree, size_t index, T delta) {
  for (size_t i = index + 1; i < tree.size(); i += i & (~i + 1)) tree[i] += delta;
}

// Sums the first count entries, so the entry at index count is left out; a count of 7 adds slots
// 7, 6 and 4.
template <class T>
T FenwickPrefix(const std::vector<T>& tree, size_t count) {
  T sum = 0;
  for (size_t i = count; i > 0; i -= i & (~i + 1)) sum += tree[i];
  return sum;
}

// The number of leading entries whose running sum stays at or below target, and what is left of it.
template <class T>
std::pair<size_t, T> FenwickDescend(const std::vector<T>& tree, T target) {
  // Slot 0 is unused, so the tree must have at least that one slot; Rebuild gives it even when
  // there are no blocks.
  const size_t n = tree.size() - 1;
  size_t step = 1;
  while (step * 2 <= n) step *= 2;
  size_t pos = 0;
  // With block counts 256, 256 and 100, target 300 skips slot 2 (512), takes slot 1 (256) and ends
  // as block 1 with 44 left. A target equal to a running sum goes on to the next entry.
  for (; step > 0; step /= 2)
    if (pos + step <= n && tree[pos + step] <= target) {
      pos += step;
      target -= tree[pos];
    }
  return {pos, target};
}

// Expects the plain entries in slots 1 and up. Each slot is complete when its turn comes and
// passes its sum to its parent, so the build is linear.
template <class T>
void FenwickBuild(std::vector<T>& tree) {
  for (size_t i = 1; i < tree.size(); ++i) {
    const size_t parent = i + (i & (~i + 1));
    if (parent < tree.size()) tree[parent] += tree[i];
  }
}

}  // namespace

CUGRowHeights::CUGRowHeights(int defaultHeight) : m_default(std::max(0, defaultHeight)) { Rebuild(); }

int CUGRowHeights::RowHeightIn(const Block& block, long offset) const {
  if (block.heights.empty()) return m_default;
  const int h = block.heights[static_cast<size_t>(offset)];
  return h == kDefaultMark ? m_default : h;
}

// A row at or past the count gives the end of the last block, which Insert uses to append and Top
// to get the total. There must be at least one block.
std::pair<size_t, long> CUGRowHeights::Find(long row) const {
  if (row >= m_count) return {m_blocks.size() - 1, m_blocks.back().count};
  return FenwickDescend(m_countTree, row);
}

// Needed whenever blocks are added or removed or the default changes, since the trees can only
// adjust entries in place. It leaves m_count to the caller.
void CUGRowHeights::Rebuild() {
  m_countTree.assign(m_blocks.size() + 1, 0);
  m_heightTree.assign(m_blocks.size() + 1, 0);
  for (size_t i = 0; i < m_blocks.size(); ++i) {
    m_countTree[i + 1] = m_blocks[i].count;
    m_heightTree[i + 1] = m_blocks[i].Height(m_default);
  }
  FenwickBuild(m_countTree);
  FenwickBuild(m_heightTree);
}

// Brings the trees and m_count in line with a block the caller has already changed; height is the
// difference, not the new height.
void CUGRowHeights::Adjust(size_t block, long rows, int64_t height) {
  FenwickAdd(m_countTree, block, rows);
  FenwickAdd(m_heightTree, block, height);
  m_count += rows;
}

// Insert calls this at 513 rows, giving blocks of 256 and 257. The total count stays the same.
void CUGRowHeights::Split(size_t index) {
  Block& block = m_blocks[index];
  Block tail;
  tail.count = block.count - kBlockRows;
  block.count = kBlockRows;
  if (!block.heights.empty()) {
    tail.heights.assign(block.heights.begin() + kBlockRows, block.heights.end());
    block.heights.resize(kBlockRows);
    for (int h : tail.heights)
      if (h != kDefaultMark) {
        tail.setSum += h;
        ++tail.setCount;
      }
    block.setSum -= tail.setSum;
    block.setCount -= tail.setCount;
  }
  // The insertion can move the blocks in memory, so the block reference must not be used after it.
  m_blocks.insert(m_blocks.begin() + static_cast<ptrdiff_t>(index) + 1, std::move(tail));
  Rebuild();
}

void CUGRowHeights::SetCount(long count) {
  count = std::max(0L, count);
  // A single appended row goes through Insert, which usually updates the trees without rebuilding
  // them.
  if (count == m_count + 1) return Insert(m_count);
  while (m_count > count) {
    Block& last = m_blocks.back();
    const long drop = std::min(last.count, m_count - count);
    // Set heights among the dropped rows must leave the block's sum and count before the vector is
    // cut.
    for (long i = last.count - drop; !last.heights.empty() && i < last.count; ++i)
      if (last.heights[static_cast<size_t>(i)] != kDefaultMark) {
        last.setSum -= last.heights[static_cast<size_t>(i)];
        --last.setCount;
      }
    last.count -= drop;
    if (!last.heights.empty()) last.heights.resize(static_cast<size_t>(last.count));
    m_count -= drop;
    if (last.count == 0) m_blocks.pop_back();
  }
  while (m_count < count) {
    // The last block is filled to 512 rows before another starts, so 1000 rows added to none make
    // blocks of 512 and 488.
    if (m_blocks.empty() || m_blocks.back().count >= 2 * kBlockRows) m_blocks.emplace_back();
    Block& last = m_blocks.back();
    const long add = std::min(2 * kBlockRows - last.count, count - m_count);
    last.count += add;
    if (!last.heights.empty()) last.heights.resize(static_cast<size_t>(last.count), kDefaultMark);
    m_count += add;
  }
  Rebuild();
}

void CUGRowHeights::SetDefault(int height) {
  m_default = std::max(0, height);
  Rebuild();
}

void CUGRowHeights::Set(long row, int height) {
  if (row < 0 || row >= m_count) return;
  height = std::max(0, height);
  const auto [index, offset] = Find(row);
  Block& block = m_blocks[index];
  // The first height set in a block gives it a vector, with its other rows marked as default.
  if (block.heights.empty()) block.heights.assign(static_cast<size_t>(block.count), kDefaultMark);
  int& slot = block.heights[static_cast<size_t>(offset)];
  // Taken before the slot changes, so the tree gets only the difference: with a default of 20,
  // setting 30 adds 10, and then setting 25 takes off 5.
  const int64_t before = block.Height(m_default);
  if (slot != kDefaultMark) {
    block.setSum -= slot;
    --block.setCount;
  }
  slot = height;
  block.setSum += height;
  ++block.setCount;
  Adjust(index, 0, block.Height(m_default) - before);
}

int CUGRowHeights::Get(long row) const {
  if (row < 0 || row >= m_count) return 0;
  if (m_uniform) return m_default;
  const auto [index, offset] = Find(row);
  return RowHeightIn(m_blocks[index], offset);
}

void CUGRowHeights::Insert(long row) {
  if (row < 0 || row > m_count) return;
  // Find needs a block to point at, even for the first row.
  if (m_blocks.empty()) {
    m_blocks.emplace_back();
    Rebuild();
  }
  const auto [index, offset] = Find(row);
  Block& block = m_blocks[index];
  ++block.count;
  if (!block.heights.empty()) block.heights.insert(block.heights.begin() + offset, kDefaultMark);
  Adjust(index, 1, m_default);
  // Split comes after Adjust, as it rebuilds the trees from the blocks but does not touch m_count.
  if (block.count > 2 * kBlockRows) Split(index);
}

void CUGRowHeights::Erase(long row) {
  if (row < 0 || row >= m_count) return;
  const auto [index, offset] = Find(row);
  Block& block = m_blocks[index];
  const int64_t before = block.Height(m_default);
  if (!block.heights.empty()) {
    const int h = block.heights[static_cast<size_t>(offset)];
    if (h != kDefaultMark) {
      block.setSum -= h;
      --block.setCount;
    }
    block.heights.erase(block.heights.begin() + offset);
  }
  --block.count;
  Adjust(index, -1, block.Height(m_default) - before);
  // No empty block is kept, and the blocks after it move down one index, so the trees are rebuilt.
  if (block.count == 0) {
    m_blocks.erase(m_blocks.begin() + static_cast<ptrdiff_t>(index));
    Rebuild();
  }
}

int64_t CUGRowHeights::Top(long row) const {
  row = std::clamp(row, 0L, m_count);
  if (m_uniform) return int64_t(row) * m_default;
  if (row == 0) return 0;
  const auto [index, offset] = Find(row);
  // Whole blocks before the row come from the tree; only rows inside its own block are added one
  // by one.
  int64_t top = FenwickPrefix(m_heightTree, index);
  const Block& block = m_blocks[index];
  if (block.heights.empty()) return top + int64_t(offset) * m_default;
  for (long i = 0; i < offset; ++i) top += RowHeightIn(block, i);
  return top;
}

long CUGRowHeights::RowAt(int64_t y) const {
  if (y < 0 || m_count == 0) return 0;
  // With a default height of 0 no row holds a y, so the answer is the count, which also avoids
  // dividing by zero.
  if (m_uniform) return m_default > 0 ? static_cast<long>(std::min<int64_t>(y / m_default, m_count)) : m_count;
  if (y >= Total()) return m_count;
  auto [index, rest] = FenwickDescend(m_heightTree, y);
  const Block& block = m_blocks[index];
  long row = static_cast<long>(FenwickPrefix(m_countTree, index));
  for (long i = 0; i < block.count; ++i) {
    const int h = RowHeightIn(block, i);
    // Heights 20, 0 and 30 with rest 20 give the third row: the first uses up the 20, and the row
    // of height 0 is passed over.
    if (rest < h) return row + i;
    rest -= h;
  }
  return row + block.count;  // not reached: y lies below the total
}
