// WrappedLines: a packed wrap unpacks into exactly the lines it was packed from, over whatever lines
// the receiving array held before.
#include "core/devices/wrapped_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TEXTOUT::CLineDesc;

// One line as plain values. The span runs from first to last inclusive, so advances holds last -
// first + 1 numbers, or none for a line that was never measured.
struct LineCase {
  int32_t first, last, height, width;
  std::vector<int32_t> advances;
};

ARRAY<CLineDesc> LinesOf(const std::vector<LineCase>& cases) {
  ARRAY<CLineDesc> lines;
  for (const LineCase& c : cases) {
    CLineDesc line;
    line.m_nResolution = 96;
    line.m_nFirst = c.first;
    line.m_nLast = c.last;
    line.m_nHeight = c.height;
    line.m_nWidth = c.width;
    line.m_Widths = c.advances;
    lines.Insert(line);
  }
  return lines;
}

TEST(WrappedLines, UnpacksTheLinesItWasPackedFromOverWhatTheArrayHeld) {
  const struct {
    const char* what;
    std::vector<LineCase> lines;
    // The largest sum of one line's advances, not its stored width: 7 + 8 + 9 gives 24 although
    // that line's m_nWidth is 50, and the middle of the three lines gives 6 + 7 + 5 = 18.
    int widest;
  } cases[] = {
      {"none", {}, 0},
      {"one line", {{0, 2, 14, 50, {7, 8, 9}}}, 24},
      {"three lines, the middle widest", {{0, 1, 14, 20, {5, 6}}, {3, 5, 14, 20, {6, 7, 5}}, {7, 7, 14, 20, {9}}}, 18},
      // A line never measured has no advances whatever its span says.
      {"a line without advances", {{0, 0, 0, 0, {}}, {1, 2, 14, 30, {4, 4}}}, 8},
  };
  // Two lines whose spans, heights, widths and advances differ from the cases', so a field left
  // unwritten shows. Their number makes the array shrink for no line or one line and grow for
  // three.
  const std::vector<LineCase> before = {{0, 3, 20, 99, {1, 1, 1, 1}}, {4, 4, 20, 99, {2}}};
  for (const auto& c : cases) {
    const ARRAY<CLineDesc> source = LinesOf(c.lines);
    const WrappedLines wrapped(source);
    EXPECT_EQ(wrapped.Count(), source.Length()) << c.what;
    EXPECT_EQ(wrapped.Widest(), c.widest) << c.what;
    for (const std::vector<LineCase>& held : {std::vector<LineCase>{}, before}) {
      ARRAY<CLineDesc> lines = LinesOf(held);
      wrapped.CopyTo(lines);
      const std::string what = std::string(c.what) + (held.empty() ? "" : ", over two lines");
      // The loop below indexes both arrays with the same i, so it may run only once their lengths
      // agree.
      ASSERT_EQ(lines.Length(), source.Length()) << what;
      for (int32_t i = 0; i < lines.Length(); ++i) {
        EXPECT_EQ(lines[i].m_nResolution, source[i].m_nResolution) << what << ", line " << i;
        EXPECT_EQ(lines[i].m_nFirst, source[i].m_nFirst) << what << ", line " << i;
        EXPECT_EQ(lines[i].m_nLast, source[i].m_nLast) << what << ", line " << i;
        EXPECT_EQ(lines[i].m_nHeight, source[i].m_nHeight) << what << ", line " << i;
        EXPECT_EQ(lines[i].m_nWidth, source[i].m_nWidth) << what << ", line " << i;
        EXPECT_EQ(lines[i].m_Widths, source[i].m_Widths) << what << ", line " << i;
      }
    }
  }
}

}  // namespace
