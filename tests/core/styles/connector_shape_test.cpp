/*
 * Checks the table of standard arrowheads, the order of arrowhead shapes and their stored record.
 * A number leads to a table entry and a shape leads back to its number, so the lookups are tested
 * in both directions. The comparison goes through width, length, notch, filled and square in turn,
 * and stops at the first field that differs or cannot be ordered.
 */
#include "core/styles/connector_shape.h"

#include <limits>

#include <gtest/gtest.h>

#include "tests/support/record_checks.h"

namespace {

using testing_support::LE;

TEST(StandardArrowheads, TableNumbersAndLookups) {
  const struct {
    double width, length, notch;
    bool filled, square;
  } table[7] = {{0, 0, 0, false, true},          {0.1, 0.09, 0.03, true, true},  {0.1, 0.09, 0.03, true, false},
                {0.09, 0.08, 0.03, false, true}, {0.09, 0.08, 0.03, false, false}, {0.1, 0.09, 0, true, true},
                {0.1, 0.09, 0, true, false}};
  for (int32_t n = 0; n < 7; ++n) {
    SCOPED_TRACE(n);
    const auto& row = table[n];
    EXPECT_EQ(CConnectorShape::m_StdShapes[n],
              CConnectorShape(CTSize<double>(row.width, row.length), row.notch, row.filled, row.square));
  }
  // Starts at 1 because number 0 is looked up as null, although the table has an entry 0 and a
  // default shape equals it.
  for (int32_t n = 1; n <= 6; ++n) {
    const CConnectorShape* shape = CConnectorShape::FromSTD_SHAPE(static_cast<CConnectorShape::STD_SHAPE>(n));
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->AsSTD_SHAPE(), n);
  }
  EXPECT_EQ(CConnectorShape::FromSTD_SHAPE(CConnectorShape::STD_SHAPE_NONE), nullptr);
  EXPECT_EQ(CConnectorShape::FromSTD_SHAPE(static_cast<CConnectorShape::STD_SHAPE>(7)), nullptr);
  EXPECT_EQ(CConnectorShape().AsSTD_SHAPE(), CConnectorShape::STD_SHAPE_NONE);
  EXPECT_EQ(CConnectorShape(), CConnectorShape::m_StdShapes[0]);
}

TEST(ArrowheadOrder, LexicographicAndBlindToNaN) {
  // Its later fields are all greater than those of large, so the result would turn round if any of
  // them outweighed the width.
  const CConnectorShape small(CTSize<double>(0.09, 0.5), 0.5, true, true);
  const CConnectorShape large(CTSize<double>(0.1, 0.0), 0.0, false, false);
  EXPECT_LT(small, large);  // the width decides first
  EXPECT_LT(CConnectorShape(CTSize<double>(0.1, 0.09), 0.03, false, true), CConnectorShape(CTSize<double>(0.1, 0.09), 0.03, true, false));
  EXPECT_LT(CConnectorShape(CTSize<double>(0.1, 0.09), 0.03, true, false), CConnectorShape(CTSize<double>(0.1, 0.09), 0.03, true, true));

  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The widths are equal and the NaN length is unordered. If the comparison went on to the notch,
  // 0 against 5 would make odd the smaller.
  const CConnectorShape odd(CTSize<double>(0.1, nan), 0, true, true);
  const CConnectorShape other(CTSize<double>(0.1, 0.09), 5, true, true);
  EXPECT_FALSE(odd < other);
  EXPECT_FALSE(odd > other);
  EXPECT_FALSE(odd == other);
  EXPECT_FALSE(odd == odd);
}

TEST(ArrowheadRecord, TwentySixBytesRoundTripAndCutShortFails) {
  const CConnectorShape shape = CConnectorShape::m_StdShapes[CConnectorShape::STD_SHAPE_FILLED_NOTCHED_ROUND];
  // Three doubles and two flag bytes: 3 * 8 + 2 = 26.
  const std::string expected = LE(0.1) + LE(0.09) + LE(0.03) + LE(uint8_t{1}) + LE(uint8_t{0});
  ASSERT_EQ(expected.size(), 26u);
  testing_support::ExpectRecord(shape, expected);
  testing_support::ExpectCutShortFails(expected, CConnectorShape::m_StdShapes[3]);
}

}  // namespace
