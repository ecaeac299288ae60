// CUGRowHeights: the heights of a grid's rows as prefix sums, for rows of any height in any number.
#pragma once

#include <cstdint>
#include <vector>

// Answers the row at a y, a row's top and the total height in logarithmic time, and stays so while
// heights are set and rows are appended, inserted and deleted. Rows live in blocks of a few hundred,
// each with its row count and height sum; two Fenwick trees over the blocks find a row's block by its
// index or by a y. A row whose height was never set is held as "default" and follows the default
// height; a block of such rows only has its count.
class CUGRowHeights {
 public:
  explicit CUGRowHeights(int defaultHeight = 20);

  long Count() const { return m_count; }
  // Rows added at the end have the default height; rows beyond count are dropped.
  void SetCount(long count);
  void SetDefault(int height);
  int Default() const { return m_default; }
  // On, every row has the default height and set heights are ignored (but kept).
  void SetUniform(bool uniform) { m_uniform = uniform; }
  bool Uniform() const { return m_uniform; }

  // A row outside 0..Count()-1 is ignored (Set) or has height 0 (Get).
  void Set(long row, int height);
  int Get(long row) const;
  // A row of the default height before row (row Count() appends).
  void Insert(long row);
  void Erase(long row);

  // Pixels from the top of row 0 to the top of row (Count() gives the total).
  int64_t Top(long row) const;
  int64_t Total() const { return Top(m_count); }
  // The row that holds y: Count() at or past the total, 0 above the first row; rows of height 0 hold
  // no y.
  long RowAt(int64_t y) const;

 private:
  static constexpr int kDefaultMark = -1;
  struct Block {
    long count = 0;
    std::vector<int> heights;  // empty: every row of the block has the default height
    int64_t setSum = 0;        // the sum of the heights that were set
    long setCount = 0;         // how many were
    int64_t Height(int defaultHeight) const { return setSum + int64_t(count - setCount) * defaultHeight; }
  };

  int RowHeightIn(const Block& block, long offset) const;
  // The block holding row and the row's offset in it.
  std::pair<size_t, long> Find(long row) const;
  void Rebuild();
  void Adjust(size_t block, long rows, int64_t height);
  void Split(size_t block);

  std::vector<Block> m_blocks;
  std::vector<long> m_countTree;     // Fenwick tree of the blocks' row counts (1-based)
  std::vector<int64_t> m_heightTree; // Fenwick tree of the blocks' heights (1-based)
  long m_count = 0;
  int m_default;
  bool m_uniform = false;
};
