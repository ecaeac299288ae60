// CPenStyle: its record and comparison.
#include "core/styles/pen_style.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "tests/support/record_checks.h"

namespace {

using testing_support::LE;

// Checks the pen's record, the limits its width is held to on reading, and equality. Widths are
// stored in inches and written here as multiples of kPoint, so 3 * kPoint is three points. Each
// record is a four-byte style followed by an eight-byte width.
constexpr double kPoint = 1.0 / 72.0;

TEST(PenRecord, TwelveBytesRoundTrip) {
  testing_support::ExpectRecord(CPenStyle(2, 3 * kPoint), LE(uint32_t{2}) + LE(3 * kPoint));
}

TEST(PenRecord, ReadHoldsWidthsToTheirLimits) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The limit for keeping a pen lies above 0.3 and at or below 0.5 point: 0.5 is raised to a full
  // point, while 0.3 loses its style.
  const struct {
    const char* name;
    uint32_t style;
    double width;
    uint32_t readStyle;
    double readWidth;
  } cases[] = {
      {"width 0 is no pen", 0, 0, CPenStyle::kNoPen, kPoint},
      {"0.3 point is no pen", 1, 0.3 * kPoint, CPenStyle::kNoPen, kPoint},
      {"0.7 point is raised", 1, 0.7 * kPoint, 1, kPoint},
      {"half a point stays a pen", 0, 0.5 * kPoint, 0, kPoint},
      {"negative is no pen", 0, -2 * kPoint, CPenStyle::kNoPen, kPoint},
      {"not a number is no pen", 0, nan, CPenStyle::kNoPen, kPoint},
      {"2 points unchanged", 0, 2 * kPoint, 0, 2 * kPoint},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::MemoryStream in(LE(c.style) + LE(c.width));
    // The pen starts with a style and width that no row expects, so a Read that left either field
    // alone would fail the row.
    CPenStyle pen(7, 9 * kPoint);
    EXPECT_EQ(pen.Read(&in), 12u);
    EXPECT_EQ(pen.m_nStyle, c.readStyle);
    EXPECT_EQ(pen.m_dWidth, c.readWidth);
  }
}

TEST(PenRecord, CutShortThrowsAndLeavesThePenUnchanged) {
  testing_support::ExpectCutShortFails(LE(uint32_t{0}) + LE(2 * kPoint), CPenStyle(3, 4 * kPoint));
}

TEST(PenComparison, StoredWidthsDecideNotScreenPixels) {
  // 1.0 and 1.3 points are both one pixel at 96 dpi; they are still different pens.
  EXPECT_NE(CPenStyle(0, kPoint), CPenStyle(0, 1.3 * kPoint));
  EXPECT_EQ(CPenStyle(0, 1.3 * kPoint), CPenStyle(0, 1.3 * kPoint));
  EXPECT_NE(CPenStyle(0, kPoint), CPenStyle(1, kPoint));
}

}  // namespace
