// The selection's blocks: the order cells are found in, merging of whole rows, and a plain model.
#include "platform/gridkit/ug_selection.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <utility>
#include <vector>

namespace {

using Cells = std::vector<std::pair<int, long>>;

// Lists every selected cell by asking again and again for the next one. FindFrom starts at the
// given place, that place included, and writes the found cell back, so stepping the column by one
// avoids finding it twice. The column may then lie past the last one, and the search has to go on
// in the next row.
Cells FoundInOrder(const CUGSelection& selection) {
  Cells found;
  int col = 0;
  long row = 0;
  while (selection.FindFrom(&col, &row)) {
    found.emplace_back(col, row);
    ++col;
  }
  return found;
}

struct OrderCase {
  const char* name;
  std::vector<CUGSelection::Block> blocks;
  Cells expected;
};

class SelectionOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(SelectionOrder, FindsRowsFromTheTopAndCellsFromTheLeftEachOnce) {
  CUGSelection selection;
  // The column count is what tells a whole row from a wide block: with 6 columns, only 0 to 5 is a
  // whole row.
  selection.SetColumnCount(6);
  // The corners are passed on as they stand, and some cases have the end column left of the start
  // column.
  for (const auto& b : GetParam().blocks) selection.AddBlock(b.startCol, b.startRow, b.endCol, b.endRow);
  EXPECT_EQ(FoundInOrder(selection), GetParam().expected);
}

// Cells are written as column, then row. In Overlapping the blocks hold 6 and 3 cells and share
// two, so 7 are expected.
INSTANTIATE_TEST_SUITE_P(
    Blocks, SelectionOrder,
    ::testing::Values(
        OrderCase{"TwoBlocks", {{1, 3, 2, 3}, {4, 5, 4, 5}}, {{1, 3}, {2, 3}, {4, 5}}},
        OrderCase{"MadeBottomFirst", {{4, 5, 4, 5}, {2, 3, 1, 3}}, {{1, 3}, {2, 3}, {4, 5}}},
        OrderCase{"Overlapping", {{0, 0, 2, 1}, {1, 1, 3, 1}}, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}}},
        OrderCase{"WholeRowAndACell", {{5, 0, 0, 0}, {0, 0, 0, 0}, {3, 2, 3, 2}},
                  {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {3, 2}}}),
    [](const auto& info) { return info.param.name; });

TEST(Selection, AMillionWholeRowsSelectedOneByOneEndAsOneBlock) {
  constexpr long kRows = 1'000'000;
  CUGSelection selection;
  selection.SetColumnCount(12);
  // Columns 0 to 11 are the whole width, and each row touches the one before. Joined as they come,
  // they stay one block instead of a million.
  for (long r = 0; r < kRows; ++r) selection.AddBlock(0, r, 11, r);
  EXPECT_EQ(selection.BlockCount(), 1u);
  EXPECT_TRUE(selection.IsSelected(11, 0));
  EXPECT_TRUE(selection.IsSelected(0, kRows - 1));
  // Column 12 is past the last one, so a whole row does not reach it.
  EXPECT_FALSE(selection.IsSelected(12, 5));
  // Upward, and all at once over the same rows, they still make one.
  for (long r = kRows - 1; r >= 0; r -= 2) selection.AddBlock(11, r, 0, r);
  selection.AddBlock(0, 0, 11, kRows - 1);
  EXPECT_EQ(selection.BlockCount(), 1u);
}

TEST(Selection, StretchingMovesOnlyTheCurrentBlocksEnd) {
  CUGSelection selection;
  selection.SetColumnCount(4);
  selection.AddBlock(0, 2, 3, 2);
  selection.AddBlock(1, 5, 1, 5);
  // The second stretch replaces the first: the block from column 1, row 5 reaches to column 2, row
  // 8 and then only to row 7, which leaves row 8 unselected again.
  selection.StretchTo(2, 8);
  selection.StretchTo(2, 7);
  const auto& current = selection.CurrentBlock();
  ASSERT_TRUE(current);
  EXPECT_EQ(current->startRow, 5);
  EXPECT_EQ(current->endRow, 7);
  // The earlier block, row 2, must still be whole after the stretching.
  EXPECT_TRUE(selection.IsSelected(3, 2));
  EXPECT_TRUE(selection.IsSelected(2, 7));
  EXPECT_FALSE(selection.IsSelected(2, 8));
  EXPECT_FALSE(selection.IsSelected(0, 6));
}

TEST(Selection, AgreesWithASetOfCellsAndItsRowsOverRandomBlocks) {
  std::mt19937 random(99);
  constexpr int kCols = 5;
  constexpr long kRows = 40;
  for (int round = 0; round < 30; ++round) {
    CUGSelection selection;
    selection.SetColumnCount(kCols);
    std::set<std::pair<long, int>> model;  // row, col: the order cells are found in
    const int blocks = std::uniform_int_distribution<int>(1, 6)(random);
    for (int b = 0; b < blocks; ++b) {
      // About a third of the blocks are whole rows, so joined rows and ordinary blocks meet in the
      // same selection. The corners are not sorted, so AddBlock gets them in any order.
      const bool whole = random() % 3 == 0;
      const int c1 = whole ? 0 : int(random() % kCols), c2 = whole ? kCols - 1 : int(random() % kCols);
      const long r1 = long(random() % kRows), r2 = long(random() % kRows);
      selection.AddBlock(c1, r1, c2, r2);
      for (long r = std::min(r1, r2); r <= std::max(r1, r2); ++r)
        for (int c = std::min(c1, c2); c <= std::max(c1, c2); ++c) model.emplace(r, c);
    }
    Cells expected;
    // The model is sorted by row first, while the search gives the column first, so the pairs are
    // turned round.
    for (const auto& [r, c] : model) expected.emplace_back(c, r);
    ASSERT_EQ(FoundInOrder(selection), expected) << "round " << round;
    for (long r = 0; r < kRows; ++r)
      for (int c = 0; c < kCols; ++c) ASSERT_EQ(selection.IsSelected(c, r), model.count({r, c}) == 1);
    // The row runs: exactly the rows with a selected cell, runs that meet joined.
    std::vector<std::pair<long, long>> runs;
    for (const auto& [r, c] : model) {
      // The model is walked by rising row, so a row either belongs to the last run, follows it
      // directly or starts a new one. Selected rows 3, 3, 4 and 7 give the runs 3 to 4 and 7 to 7.
      if (!runs.empty() && r <= runs.back().second + 1) runs.back().second = r;
      else runs.emplace_back(r, r);
    }
    ASSERT_EQ(selection.SelectedRowRuns(), runs) << "round " << round;
  }
}

}  // namespace
