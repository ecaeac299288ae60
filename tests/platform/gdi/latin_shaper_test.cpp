// The direct Latin shaper takes plain captions and gives every character the advance the drawing
// layout gives it; text that pango would split, send to another face or lay out otherwise it declines.
#include "platform/gdi/latin_shaper.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <iterator>
#include <string>

#include "platform/gdi/font_cache.h"
#include "platform/gdi/text_shaper.h"
#include "tests/support/log_font.h"

namespace {

using testing_support::FontFields;
using testing_support::LogFont;

const FontFields kFonts[] = {
    {.face = L"Arial", .height = -13, .weight = 400},
    {.face = L"Arial", .height = 13, .weight = 700, .italic = 1},
    {.face = L"Times New Roman", .height = -11, .weight = 400, .italic = 1},
    {.face = L"Courier New", .height = -40, .weight = 700},
};

std::string Describe(const FontFields& fields, LONG width, const std::wstring& text) {
  std::string what(fields.face, fields.face + std::wcslen(fields.face));
  what += " " + std::to_string(fields.height) + ", width " + std::to_string(width) + ", text";
  for (const wchar_t c : text) what += " " + std::to_string(static_cast<unsigned>(c));
  return what;
}

TEST(LatinShaper, TakesPlainTextAndMeasuresItAsTheDrawingLayout) {
  const struct {
    const wchar_t* text;
    bool plain;
  } cases[] = {
      {L"AV To Ty Wa LT Yo P. F, r.", true},                        // kerning pairs
      {L"office fi fl ffi ffl waffle", true},                       // ligatures
      {L"0123456789 1/2 3.14 11 -7", true},                         // digits alone leave the script open
      {L"Dr. Harlan's (re-)scheduled: [x] {y} @z #1 50% & *", true},  // ASCII punctuation
      {L"\u201cq\u201d \u2018s\u2019 a\u2013b\u2014c \u2026 \u20ac5 \u00a3 \u2030", true},
      {L"caf\u00e9 na\u00efve \u00c5ngstr\u00f6m \u0141\u00f3d\u017a \u0159", true},  // precomposed accents
      {L"cafe\u0301 nai\u0308ve o\u0302\u0323", true},              // combining accents
      {L"  lead", true},
      {L"trail  ", true},
      {L"nb\u00a0sp", true},
      {L"\u00bfQu\u00e9? \u00a1S\u00ed! \u00abguill\u00bb", true},
      {L"tab\there", false},
      {L"Event\n12", false},
      {L"a\r\nb", false},
      {L"\u05e9\u05dc\u05d5\u05dd abc", false},  // right to left
      {L"\u0633\u0644\u0627\u0645 12", false},
      {L"\u03b1\u03b2\u03b3 abc", false},        // a second script
      {L"\u4e2d\u6587 text", false},
      {L"smile \U0001F600 x", false},            // another face
      {L"1\u20e3 keycap", false},                // an emoji sequence
      {L"co\u00adop", false},                    // invisible characters
      {L"zw\u200bsp", false},
      {L"ls\u2028x", false},
      {L"lone \xd800 half", false},
      {L"", false},
  };
  gdi::LatinShaper shaper;
  std::vector<double> advances;
  for (const FontFields& fields : kFonts) {
    LOGFONTW logFont = LogFont(fields);
    for (const LONG width : {0L, 5L}) {  // 5 narrows the face below its own average width
      logFont.lfWidth = width;
      const gdi::RealizedFont& font = gdi::RealizeFont(logFont);
      for (const auto& c : cases) {
        const std::string what = Describe(fields, width, c.text);
        ASSERT_EQ(shaper.Measure(font, c.text, advances), c.plain) << what;
        if (c.plain) {
          EXPECT_EQ(advances, gdi::Shape(font, c.text).advances) << what;
        }
      }
    }
  }
}

// Every character the shaper takes, between letters that kern and ligate and doubled, measures as
// the layout measures it.
TEST(LatinShaper, MeasuresEveryCharacterItTakesAsTheDrawingLayout) {
  gdi::LatinShaper shaper;
  std::vector<double> advances;
  for (const FontFields& fields : kFonts) {
    const gdi::RealizedFont& font = gdi::RealizeFont(LogFont(fields));
    int taken = 0;
    for (wchar_t c = 0; c < 0x2100; ++c) {
      const std::wstring text = std::wstring(L"AV") + c + L"To" + c + c + L"ffi " + c;
      if (!shaper.Measure(font, text, advances)) continue;
      ++taken;
      EXPECT_EQ(advances, gdi::Shape(font, text).advances) << Describe(fields, 0, text);
    }
    EXPECT_GT(taken, 500);  // the Latin letters, their accents and the common punctuation at least
  }
}

// Runs of digits, punctuation and blanks leave the script open; where no kerning pair or other lookup
// of the face can touch them they are measured without shaping. Alone, doubled, around digits that
// kern in some faces and next to blanks, every such character still measures as the layout measures it.
TEST(LatinShaper, MeasuresTextWithoutLettersAsTheDrawingLayout) {
  gdi::LatinShaper shaper;
  std::vector<double> advances;
  for (const FontFields& fields : kFonts) {
    const gdi::RealizedFont& font = gdi::RealizeFont(LogFont(fields));
    for (wchar_t c = 0x20; c < 0x2100; ++c) {
      const std::wstring one(1, c);
      for (const std::wstring& text : {one, one + one, L"1" + one + L"2", one + L" 11 7" + one}) {
        if (!shaper.Measure(font, text, advances)) continue;
        EXPECT_EQ(advances, gdi::Shape(font, text).advances) << Describe(fields, 0, text);
      }
    }
  }
}

}  // namespace
