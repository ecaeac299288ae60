// The row geometry against a plain vector of heights, through random sets, appends, inserts and deletes.
#include "platform/gridkit/ug_row_heights.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <vector>

namespace {

// The model: every row's height, -1 for a row whose height was never set.
struct HeightsModel {
  std::vector<int> rows;
  int defaultHeight;
  bool uniform = false;

  // Uniform mode is asked first and only hides the set heights. The test is for below zero because
  // 0 is a height a row may really have.
  int Height(size_t row) const { return uniform || rows[row] < 0 ? defaultHeight : rows[row]; }
  // Adds the rows up one by one, slow but plainly right. Passing the number of rows gives the
  // total height.
  int64_t Top(size_t row) const {
    int64_t top = 0;
    for (size_t i = 0; i < row; ++i) top += Height(i);
    return top;
  }
  // Takes off each row's height until y falls within one: with heights 20 and 60, y 25 leaves 5 in
  // row 1. A row of height 0 can't hold any y, a negative y gives row 0, and a y at or past the
  // end gives the number of rows.
  long RowAt(int64_t y) const {
    if (y < 0) return 0;
    for (size_t i = 0; i < rows.size(); ++i) {
      if (y < Height(i)) return static_cast<long>(i);
      y -= Height(i);
    }
    return static_cast<long>(rows.size());
  }
};

// The generator is shared with the caller, so changing the number of probes also changes the
// operations that follow. A failed ASSERT here leaves only this function, not the test that called
// it.
void ExpectSame(const CUGRowHeights& heights, const HeightsModel& model, std::mt19937& random, int probes) {
  ASSERT_EQ(heights.Count(), static_cast<long>(model.rows.size()));
  const int64_t total = model.Top(model.rows.size());
  ASSERT_EQ(heights.Total(), total);
  // Without rows, size() - 1 below would wrap round to a huge number.
  if (model.rows.empty()) return;
  std::uniform_int_distribution<size_t> anyRow(0, model.rows.size() - 1);
  // Reaches five pixels past both ends, so the answers for a y outside the rows are compared too.
  std::uniform_int_distribution<int64_t> anyY(-5, total + 5);
  for (int i = 0; i < probes; ++i) {
    const size_t row = anyRow(random);
    ASSERT_EQ(heights.Get(static_cast<long>(row)), model.Height(row)) << "row " << row;
    ASSERT_EQ(heights.Top(static_cast<long>(row)), model.Top(row)) << "row " << row;
    const int64_t y = anyY(random);
    ASSERT_EQ(heights.RowAt(y), model.RowAt(y)) << "y " << y;
  }
}

struct OperationMix {
  const char* name;
  long startRows;
  int steps;
  // Only their ratio matters: 2, 3, 3 and 1 make a third of the steps inserts.
  int sets, appends, inserts, deletes;  // weights
};

class RowHeightsAgainstModel : public ::testing::TestWithParam<OperationMix> {};

TEST_P(RowHeightsAgainstModel, AgreesAfterEveryStep) {
  const OperationMix mix = GetParam();
  // The seed is fixed, so a failing step comes back on the next run.
  std::mt19937 random(1234);
  CUGRowHeights heights(23);
  HeightsModel model{std::vector<int>(static_cast<size_t>(mix.startRows), -1), 23};
  heights.SetCount(mix.startRows);
  // Gives the position of the chosen weight, so the order here has to match the case numbers in
  // the switch.
  std::discrete_distribution<int> operation({double(mix.sets), double(mix.appends), double(mix.inserts),
                                             double(mix.deletes)});
  // Includes 0, so rows without height turn up among the others.
  std::uniform_int_distribution<int> anyHeight(0, 90);
  for (int step = 0; step < mix.steps; ++step) {
    const long count = heights.Count();
    // An empty range would not be valid for the distribution, so with no rows the number is 0,
    // where an insert is still possible. Sets and deletes are skipped in that case.
    const long row = count > 0 ? std::uniform_int_distribution<long>(0, count - 1)(random) : 0;
    switch (operation(random)) {
      case 0:
        if (count == 0) break;
        model.rows[static_cast<size_t>(row)] = anyHeight(random);
        heights.Set(row, model.rows[static_cast<size_t>(row)]);
        break;
      case 1:
        model.rows.push_back(-1);
        // Raising the count by one is how a row is appended; the new row has no height of its own,
        // as the model's -1 says.
        heights.SetCount(count + 1);
        break;
      case 2:
        model.rows.insert(model.rows.begin() + row, -1);
        heights.Insert(row);
        break;
      case 3:
        if (count == 0) break;
        model.rows.erase(model.rows.begin() + row);
        heights.Erase(row);
        break;
    }
    // Each comparison walks the whole model, so it runs at steps 0, 97, 194 and so on, with a
    // fuller one after the loop.
    if (step % 97 == 0) ExpectSame(heights, model, random, 3);
  }
  ExpectSame(heights, model, random, 200);
  // The default height reaches every row never set, uniform height every row.
  heights.SetDefault(31);
  model.defaultHeight = 31;
  ExpectSame(heights, model, random, 50);
  heights.SetUniform(true);
  model.uniform = true;
  ExpectSame(heights, model, random, 50);
}

// The weights decide where the row count goes. ShrinkingToFew loses about one row every two steps,
// so its 1,500 rows are nearly gone after some 3,000 of the 4,000 steps. GrowingFromEmpty gains
// five rows in nine steps, ending near 2,200.
INSTANTIATE_TEST_SUITE_P(Mixes, RowHeightsAgainstModel,
                         ::testing::Values(OperationMix{"SetsOnly", 2000, 3000, 1, 0, 0, 0},
                                           OperationMix{"GrowingFromEmpty", 0, 4000, 2, 3, 3, 1},
                                           OperationMix{"ShrinkingToFew", 1500, 4000, 1, 0, 1, 4},
                                           OperationMix{"Balanced", 1000, 6000, 2, 1, 2, 2}),
                         [](const auto& info) { return info.param.name; });

TEST(RowHeights, AMillionRowsKeepTheirGeometry) {
  constexpr long kRows = 1'000'000;
  CUGRowHeights heights(20);
  heights.SetCount(kRows);
  EXPECT_EQ(heights.Total(), int64_t(kRows) * 20);
  // Every seventh row three times as tall: rows before r hold r / 7 (rounded up) tall rows.
  for (long r = 0; r < kRows; r += 7) heights.Set(r, 60);
  // For r = 8 this gives 160 + (14 / 7) * 40 = 240, as rows 0 and 7 are the tall ones above it.
  auto top = [](long r) { return int64_t(r) * 20 + int64_t((r + 6) / 7) * 40; };
  for (long r : {0L, 1L, 6L, 7L, 8L, 499'999L, 500'000L, 999'999L}) {
    EXPECT_EQ(heights.Top(r), top(r)) << r;
    EXPECT_EQ(heights.RowAt(top(r)), r) << r;
    // The first and the last pixel of a row must both lead back to it, which would catch a
    // boundary that is off by one.
    EXPECT_EQ(heights.RowAt(top(r) + heights.Get(r) - 1), r) << r;
  }
  EXPECT_EQ(heights.RowAt(heights.Total()), kRows);
  // Deleting row 0 (a tall one) and inserting a plain row before it moves every later top alike.
  heights.Erase(0);
  heights.Insert(0);
  EXPECT_EQ(heights.Top(1), 20);
  // The new row 0 is 20 high where the old one was 60, so everything below moves up by 40.
  EXPECT_EQ(heights.Top(999'999), top(999'999) - 40);
  EXPECT_EQ(heights.Total(), top(kRows) - 40);
}

TEST(RowHeights, ZeroHeightRowsHoldNoY) {
  CUGRowHeights heights(10);
  heights.SetCount(3);
  heights.Set(1, 0);
  // Row 0 covers y 0 to 9. Rows 1 and 2 both begin at 10, and the answer must be the one that has
  // a height.
  EXPECT_EQ(heights.RowAt(9), 0);
  EXPECT_EQ(heights.RowAt(10), 2);
  EXPECT_EQ(heights.Top(2), 10);
}

}  // namespace
