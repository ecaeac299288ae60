// Measuring shapes a text without a layout: every character's advance must equal what the drawing
// layout gives it, in every face and style, whatever the text holds.
#include "platform/gdi/text_shaper.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <iterator>
#include <string>

#include "platform/gdi/font_cache.h"
#include "tests/support/log_font.h"

namespace {

using testing_support::FontFields;
using testing_support::LogFont;

// Kerning, ligatures, combining marks, right-to-left and fallback scripts, line and paragraph breaks,
// invisible characters, a tab (which the layout widens to a tab stop) and a lone surrogate (which
// pango cannot take as it is).
const wchar_t* const kTexts[] = {
    L"Event 11",          L"AV To Ty Wa LT",     L"office fi fl ffi",   L"Filing of the complaint",
    L"  lead",            L"trail  ",            L"Event\n12",          L"a\r\nb",
    L"\u05e9\u05dc\u05d5\u05dd abc", L"caf\u00e9 nai\u0308ve", L"\u4e2d\u6587 text", L"smile \U0001F600 x",
    L"co\u00adop",        L"zw\u200bsp",         L"ls\u2028x ab\u2029cd", L"nb\u00a0sp \u200d \u200f",
    L"\u0633\u0644\u0627\u0645 12", L"1\u20132 \u201cq\u201d", L"tab\there",  L"lone \xd800 half",
    L"waffle ffl 0123456789", L"\u2026 \u20ac5 \u00c5ngstr\u00f6m", L"cafe\u0301 o\u0302\u0323", L"12 34",
    L" ",                 L"",
};
const FontFields kShapedFonts[] = {
    {.face = L"Arial", .height = -16, .weight = 400},
    {.face = L"Arial", .height = 13, .weight = 700, .italic = 1},
    {.face = L"Times New Roman", .height = -11, .weight = 400, .italic = 1},
    {.face = L"Courier New", .height = -40, .weight = 700},
};

TEST(TextShaper, MeasuresEachCharacterAsTheDrawingLayoutDoes) {
  for (const FontFields& fields : kShapedFonts) {
    LOGFONTW logFont = LogFont(fields);
    for (const LONG width : {0L, 5L}) {  // 5 narrows the face below its own average width
      logFont.lfWidth = width;
      const gdi::RealizedFont& font = gdi::RealizeFont(logFont);
      for (size_t t = 0; t < std::size(kTexts); ++t) {
        const wchar_t* text = kTexts[t];
        const gdi::ShapedText measured = gdi::MeasureShaped(font, text);
        const gdi::ShapedText drawn = gdi::Shape(font, text);
        const std::string what = std::string(fields.face, fields.face + std::wcslen(fields.face)) + " " +
                                 std::to_string(fields.height) + ", width " + std::to_string(width) + ", text " +
                                 std::to_string(t);
        EXPECT_EQ(measured.advances, drawn.advances) << what;
        EXPECT_EQ(measured.width, drawn.width) << what;
      }
    }
  }
}

// Measured once, each text is served from what measuring kept: every font's texts are measured, then
// all of them again in the same order, so that each answer comes back from among the others' records.
TEST(TextShaper, ServesTextsMeasuredBeforeAsTheDrawingLayoutDoes) {
  for (int pass = 0; pass < 2; ++pass) {
    for (const FontFields& fields : kShapedFonts) {
      const gdi::RealizedFont& font = gdi::RealizeFont(LogFont(fields));
      for (size_t t = 0; t < std::size(kTexts); ++t) {
        const gdi::ShapedText measured = gdi::MeasureShaped(font, kTexts[t]);
        const gdi::ShapedText drawn = gdi::Shape(font, kTexts[t]);
        const std::string what = std::string(fields.face, fields.face + std::wcslen(fields.face)) + ", text " +
                                 std::to_string(t) + ", pass " + std::to_string(pass);
        EXPECT_EQ(measured.advances, drawn.advances) << what;
        EXPECT_EQ(measured.width, drawn.width) << what;
      }
    }
  }
}

}  // namespace
