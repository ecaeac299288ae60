// The block-at-a-time text passes against a character-at-a-time model, with the character that stops
// them at every position of texts longer than a few blocks.
#include "platform/text/char_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>

#include "platform/text/encoding.h"

namespace {

// Moves one character through every position of a 40-character text and compares what each pass
// answers with a plain search or a known result. Position kLength means the character is absent,
// and the searches must then answer the text's length. The inner loops also vary the starting
// point, so runs begin and end both on and off block boundaries. The last test puts the decoders
// and the UTF-8 check through the same positions.
constexpr size_t kLength = 40;  // two and a half blocks of bytes, ten of characters

TEST(CharSearch, FindByteOfStopsAtTheFirstOfItsBytes) {
  for (char stop : {'\n', '\r', '"', '\x80'}) {
    for (size_t at = 0; at <= kLength; ++at) {
      std::string bytes(kLength, 'a');
      if (at < kLength) bytes[at] = stop;
      if (at + 3 < kLength) bytes[at + 3] = '"';  // a later one never wins
      for (size_t from = 0; from <= std::min(at, kLength); ++from) {
        // '\x80' is not one of the sought bytes, so the pass has to run over it. With at = 10 it
        // goes on to the quote at 13; with at = 38 no quote was placed, find gives npos, and min
        // turns that into 40.
        const size_t expected = stop == '\x80' ? std::min(bytes.find('"', from), kLength) : at;
        EXPECT_EQ(text::FindByteOf(bytes, from, '\n', '\r', '"'), expected) << int(stop) << " at " << at << " from " << from;
      }
    }
  }
}

TEST(CharSearch, FindCharOfStopsAtTheFirstOfItsCharacters) {
  // 0x10009 has the same low 16 bits as the tab, so a comparison that dropped the upper half would
  // stop there wrongly.
  for (wchar_t stop : {L'"', L'\t', static_cast<wchar_t>(0x10009), L'x'}) {
    for (size_t at = 0; at <= kLength; ++at) {
      std::wstring wide(kLength, L'a');
      if (at < kLength) wide[at] = stop;
      if (at + 5 < kLength) wide[at + 5] = L'\t';  // a later one never wins
      for (size_t from = 0; from <= std::min(at, kLength); ++from) {
        const bool found = stop == L'"' || stop == L'\t';
        const size_t expected = found ? at : std::min(wide.find(L'\t', from), kLength);
        EXPECT_EQ(text::FindCharOf(wide, from, L'"', L'\t'), expected) << int(stop) << " at " << at << " from " << from;
      }
    }
  }
}

TEST(CharSearch, AsciiRunsEndAtTheFirstHighByte) {
  for (size_t at = 0; at <= kLength; ++at) {
    std::string bytes(kLength, 'z');
    if (at < kLength) bytes[at] = '\xC3';
    for (size_t from = 0; from <= at; ++from) {
      EXPECT_EQ(text::FindNonAscii(bytes, from), at) << at << " from " << from;
      std::wstring wide(kLength, L'-');
      wchar_t* out = wide.data();
      // WidenAscii moves the out pointer past what it wrote, so the caller can go on writing from
      // there.
      EXPECT_EQ(text::WidenAscii(bytes, from, out), at) << at << " from " << from;
      EXPECT_EQ(out - wide.data(), static_cast<std::ptrdiff_t>(at - from));
      // Output begins at the start of the buffer, whatever from is. For at = 12 and from = 5,
      // seven letters are written and the other 33 dashes must stay, which shows that no block is
      // stored beyond the run.
      EXPECT_EQ(wide, std::wstring(at - from, L'z') + std::wstring(kLength - (at - from), L'-'));
    }
  }
}

TEST(CharSearch, NarrowingKeepsEveryTwoByteUnitAndRefusesWiderCharacters) {
  // 0x7FFF and 0x8000 lie on either side of a 16-bit sign bit. The lone surrogate 0xD800 passes as
  // well, as only the size of the value counts here, not whether it is a character.
  const wchar_t units[] = {L'A', 0x7FFF, 0x8000, 0xFFFF, 0xD800, 0};
  for (size_t at = 0; at < kLength; ++at) {
    for (wchar_t unit : units) {
      std::wstring wide(kLength, L'q');
      wide[at] = unit;
      std::u16string narrow(kLength, u'-');
      ASSERT_TRUE(text::FitsTwoBytes(wide)) << at;
      // Only a pointer is passed for the output, so narrow must already have room for every unit
      // of wide.
      text::NarrowToUnits(wide, narrow.data());
      for (size_t i = 0; i < kLength; ++i) EXPECT_EQ(static_cast<wchar_t>(narrow[i]), wide[i]) << at << " " << i;
    }
    // 0x10000 is the first value that needs more than two bytes; -1 has all bits set and would
    // look small to a signed comparison.
    for (wchar_t wider : {static_cast<wchar_t>(0x10000), static_cast<wchar_t>(0x1F600), static_cast<wchar_t>(-1)}) {
      std::wstring wide(kLength, L'q');
      wide[at] = wider;
      EXPECT_FALSE(text::FitsTwoBytes(wide)) << at;
      EXPECT_FALSE(text::FitsTwoBytes(std::wstring_view(wide).substr(at))) << at;
      EXPECT_TRUE(text::FitsTwoBytes(std::wstring_view(wide).substr(0, at))) << at;
    }
  }
}

TEST(CharSearch, DecodingFindsACharacterAtEveryPositionOfAnAsciiRun) {
  for (size_t at = 0; at <= kLength; ++at) {
    const std::string head(at, 'x'), tail(kLength - at, 'y');
    EXPECT_EQ(text::FromUtf8(head + "\xC3\xA9" + tail), std::wstring(at, L'x') + L"\u00E9" + std::wstring(kLength - at, L'y'));
    EXPECT_EQ(text::FromAnsi(head + "\x80" + tail), std::wstring(at, L'x') + L"\u20AC" + std::wstring(kLength - at, L'y'));
    EXPECT_TRUE(text::IsValidUtf8(head + "\xE2\x82\xAC" + tail)) << at;
    EXPECT_FALSE(text::IsValidUtf8(head + "\xFF" + tail)) << at;
    EXPECT_FALSE(text::IsValidUtf8(head + "\xC3")) << at;
  }
}

}  // namespace
