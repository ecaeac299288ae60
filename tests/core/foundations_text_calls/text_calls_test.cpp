// The text calls that laid-out lines issue, counted where they reach the drawing surface.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/foundations/text_layout.h"
#include "tests/core/foundations/text_layout_canvas.h"

namespace {

using layout_test::Canvas;
using TEXTOUT::CLineDesc;

// Breaks the text inside a rectangle 1000 wide, so the short texts used here split only at their
// line feeds.
ARRAY<CLineDesc> LayOut(Canvas& canvas, const std::wstring& text) {
  ARRAY<CLineDesc> lines;
  CRect laid(0, 0, 1000, 0);
  TEXTOUT::BreakTextIntoLines(&canvas.dc, text.c_str(), static_cast<int>(text.size()), laid, true, &lines);
  return lines;
}

struct ClipCase {
  const char* name;
  std::wstring text;
  int clipLeftInCharacters;  // the clip box's left edge: x0 + this many (half) character widths
  bool halfway;
  // The exact count expected, not an upper limit.
  int textCalls;
};

TEST(TextCalls, AtMostTwoPerLineAndNoneForWhatLiesLeftOfTheClipBox) {
  const std::vector<ClipCase> cases = {
      {"clip box left of the line", L"HHHHHHHHHH", -2, false, 2},
      {"clip box edge inside the fourth character", L"HHHHHHHHHH", 3, true, 2},
      {"clip box edge inside the last character", L"HHHHHHHHHH", 9, true, 1},
      {"clip box right of every character", L"HHHHHHHHHH", 11, false, 0},
      {"a single character", L"H", 0, false, 1},
      {"a complex start is drawn whole in one call", L"\u00C9HHHHHHHHH", 3, true, 1},
  };
  const int x0 = 20;
  for (const auto& c : cases) {
    Canvas canvas(600, 60, 16, true);
    ARRAY<CLineDesc> lines = LayOut(canvas, c.text);
    // Guards the index below; a failure here ends the whole test, so later cases do not run.
    ASSERT_EQ(lines.Length(), 1) << c.name;
    const int w = lines[0].m_Widths.back();
    // Every text ends in H, so the last width serves as the unit: 3 with halfway puts the edge at
    // 20 + 3w + w / 2, inside the fourth H.
    canvas.dc.IntersectClipRect(x0 + c.clipLeftInCharacters * w + (c.halfway ? w / 2 : 0), 0, 600, 60);
    // Zeroed after layout and clipping, so that only Draw is counted.
    canvas.target->textOperations = 0;
    lines[0].Draw(&canvas.dc, c.text.c_str(), x0, 10);
    EXPECT_EQ(canvas.target->textOperations, c.textCalls) << c.name;
  }
}

TEST(TextCalls, DrawingLinesIssuesTwoPerLineAndNoneWithoutLines) {
  Canvas canvas(400, 200, 16, true);
  const std::wstring text = L"one two\nthree four\nfive";
  ARRAY<CLineDesc> lines = LayOut(canvas, text);
  ASSERT_EQ(lines.Length(), 3);
  const CRect box(0, 0, 400, 200);
  ARRAY<CLineDesc> none;
  // The empty list goes first, while the counter is untouched; 0 here also shows that laying out
  // issued no text calls.
  TEXTOUT::DrawTextLines(&canvas.dc, text.c_str(), &box, nullptr, 0, &none);
  EXPECT_EQ(canvas.target->textOperations, 0);
  TEXTOUT::DrawTextLines(&canvas.dc, text.c_str(), &box, nullptr, 0, &lines);
  // A running total, not reset since the canvas was made: 0 from the empty list plus 3 lines times
  // 2.
  EXPECT_EQ(canvas.target->textOperations, 6);
}

}  // namespace
