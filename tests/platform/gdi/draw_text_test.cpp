// DrawText: sizing, breaking, leading, ellipsis, alignment and clipping.
#include <gtest/gtest.h>

#include "canvas.h"
#include "tests/support/log_font.h"

namespace {

using gditest::Canvas;

// Canvas with 16-pixel Arial selected for as long as the fixture lives. The order in the
// constructor matters: the font is created, then selected, and only then are the metrics read, so
// tm describes this font and not the context's default one.
struct ArialCanvas : Canvas {
  ArialCanvas() : Canvas(400, 200) {
    const LOGFONTW lf = testing_support::LogFont({.face = L"Arial", .height = -16});
    font.CreateFontIndirect(&lf);
    dc.SelectObject(&font);
    dc.GetTextMetrics(&tm);
  }
  // Measures in the selected font, so expected widths follow the installed face instead of being
  // fixed pixel numbers.
  LONG Width(const wchar_t* s) { return dc.GetTextExtent(s, int(wcslen(s))).cx; }
  CFont font;
  TEXTMETRICW tm{};
};

TEST(DrawText, CalcRectSizesTheText) {
  ArialCanvas c;
  const LONG phrase = c.Width(L"alpha beta gamma");
  // At phrase - 1 the line is one pixel too narrow, so "gamma" moves down and the width shrinks to
  // "alpha beta" without the blank at the break.
  struct Case {
    const wchar_t* text;
    UINT format;
    LONG width;     // of the rectangle given
    LONG right;     // expected right edge
    int lines;
  } cases[] = {
      {L"alpha beta gamma", DT_SINGLELINE, 10, c.Width(L"alpha beta gamma"), 1},
      {L"alpha beta gamma", DT_WORDBREAK, phrase - 1, c.Width(L"alpha beta"), 2},
      {L"alpha beta gamma", DT_WORDBREAK, phrase + 5, phrase, 1},
      {L"one\r\ntwo\nthree", 0, 300, c.Width(L"three"), 3},
      {L"one\r\n", 0, 300, c.Width(L"one"), 1},
      {L"&File", DT_SINGLELINE, 300, c.Width(L"File"), 1},
      {L"&File", DT_SINGLELINE | DT_NOPREFIX, 300, c.Width(L"&File"), 1},
      {L"A&&B", DT_SINGLELINE, 300, c.Width(L"A&B"), 1},
      // A word wider than the rectangle widens it, unless edit-control breaking cuts the word.
      {L"incomprehensibilities", DT_WORDBREAK, 40, c.Width(L"incomprehensibilities"), 1},
  };
  for (const auto& k : cases) {
    // The rectangle starts with no height, so the bottom checked below can only come from the
    // call.
    CRect r(0, 0, k.width, 0);
    const int height = c.dc.DrawText(k.text, -1, &r, k.format | DT_CALCRECT);
    EXPECT_EQ(r.right, k.right) << k.text;
    // A line break at the very end opens no further line: "one\r\n" must measure one tmHeight.
    EXPECT_EQ(height, k.lines * c.tm.tmHeight) << k.text;
    EXPECT_EQ(r.bottom, height);
  }
}

TEST(DrawText, EditControlBreaksLongWords) {
  ArialCanvas c;
  CRect r(0, 0, 40, 0);
  const int height = c.dc.DrawText(L"incomprehensibilities", -1, &r, DT_WORDBREAK | DT_EDITCONTROL | DT_CALCRECT);
  EXPECT_LE(r.right, 40);
  EXPECT_GE(height, 3 * c.tm.tmHeight);
}

TEST(DrawText, ExternalLeadingAddsToEveryLine) {
  ArialCanvas c;
  CRect r(0, 0, 300, 0);
  // The last line gets the leading too, hence twice the sum and not one leading between two lines.
  EXPECT_EQ(c.dc.DrawText(L"a\nb", -1, &r, DT_CALCRECT | DT_EXTERNALLEADING),
            2 * (c.tm.tmHeight + c.tm.tmExternalLeading));
}

TEST(DrawText, EndEllipsisKeepsTheLineInside) {
  ArialCanvas c;
  CRect r(10, 10, 80, 40);
  // DT_NOCLIP keeps clipping from hiding an overlong line; only the ellipsis can hold the ink
  // within 80.
  c.dc.DrawText(L"A caption far too long for its box", -1, &r, DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOCLIP);
  const RECT ink = gditest::InkBox(*c.target);
  EXPECT_GT(ink.right, 60);
  EXPECT_LE(ink.right, 80);
}

TEST(DrawText, AlignmentAndVerticalCentre) {
  struct Case {
    UINT format;
    // Loose bounds that still tell the three apart: left-aligned ink ends by 180, right-aligned
    // ink starts no earlier than 220.
    LONG inkLeftMin, inkRightMax;  // within the box 100..300
  } cases[] = {{DT_LEFT, 100, 180}, {DT_RIGHT, 220, 300}, {DT_CENTER, 150, 250}};
  for (const auto& k : cases) {
    ArialCanvas c;
    CRect r(100, 50, 300, 150);
    // With a cell 18 high in the 100-pixel box, the answer would be 41 + 18 = 59, counted from the
    // box's top and not from the canvas.
    const int result = c.dc.DrawText(L"Trial", -1, &r, k.format | DT_SINGLELINE | DT_VCENTER);
    const RECT ink = gditest::InkBox(*c.target);
    EXPECT_GE(ink.left, k.inkLeftMin) << k.format;
    EXPECT_LE(ink.right, k.inkRightMax) << k.format;
    // The text's cell is centred: the answer runs from the top to the cell's bottom.
    EXPECT_EQ(result, (100 - c.tm.tmHeight) / 2 + c.tm.tmHeight);
    EXPECT_GE(ink.top, 50 + (100 - c.tm.tmHeight) / 2);
  }
}

TEST(DrawText, ClipsToTheRectangleUnlessNoClip) {
  for (UINT noclip : {0u, DT_NOCLIP}) {
    ArialCanvas c;
    CRect r(10, 10, 30, 40);
    c.dc.DrawText(L"Wide words", -1, &r, DT_SINGLELINE | noclip);
    // One comparison checks both ways: ink must pass x = 30 with DT_NOCLIP and must not without
    // it.
    EXPECT_EQ(gditest::InkBox(*c.target).right > 30, noclip != 0);
  }
}

}  // namespace
