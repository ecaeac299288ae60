// Text encodings: UTF-16, Windows-1252, UTF-8 and case folding.
#include "platform/text/encoding.h"

#include <gtest/gtest.h>

#include "platform/text/case_fold.h"

namespace {

// Checks conversion between wide text and UTF-16, Windows-1252 and UTF-8, then caseless comparison
// and decoding by file encoding. Wide text holds a character beyond U+FFFF as one element, where
// UTF-16 needs two units. Input that cannot be converted does not end a conversion: it becomes
// U+FFFD, or "?" when writing Windows-1252.
TEST(Utf16, SurrogatePairsRoundTrip) {
  std::wstring wide = L"a\U0001F600z";
  std::u16string units = text::ToUtf16(wide);
  ASSERT_EQ(units.size(), 4u);
  // U+1F600 less 0x10000 is 0xF600; its upper ten bits, 0x3D, go onto 0xD800 and its lower ten,
  // 0x200, onto 0xDC00.
  EXPECT_EQ(units[1], 0xD83D);
  EXPECT_EQ(units[2], 0xDE00);
  EXPECT_EQ(text::FromUtf16(units), wide);
}

TEST(Utf16, UnpairedSurrogatesBecomeReplacement) {
  std::u16string lone = {u'x', 0xD800, u'y', 0xDC00};
  EXPECT_EQ(text::FromUtf16(lone), std::wstring(L"x\uFFFDy\uFFFD"));
  // 0xDFFF is a surrogate and 0x110000 is one past the last code point, so neither is a character
  // that UTF-16 can carry.
  std::wstring bad = {L'a', static_cast<wchar_t>(0xDFFF), static_cast<wchar_t>(0x110000)};
  EXPECT_EQ(text::ToUtf16(bad), (std::u16string{u'a', 0xFFFD, 0xFFFD}));
}

TEST(Utf16, LittleEndianBytes) {
  std::string bytes = text::ToUtf16Le(L"B\u20AC");
  // The length is given because the zero byte after "B" would otherwise end the string.
  EXPECT_EQ(bytes, std::string("B\0\xAC\x20", 4));
  EXPECT_EQ(text::FromUtf16Le(bytes.data(), bytes.size()), L"B\u20AC");
  EXPECT_EQ(text::FromUtf16Le("A\0B", 3), L"A");  // odd trailing byte ignored
}

TEST(Ansi, Windows1252BothWays) {
  struct Case {
    wchar_t wide;
    unsigned char byte;
  } cases[] = {{L'A', 'A'}, {L'\u00E9', 0xE9}, {L'\u20AC', 0x80}, {L'\u00FC', 0xFC},
               {L'\u0178', 0x9F}, {L'\u2122', 0x99}, {L'\u00A0', 0xA0}};
  for (const Case& c : cases) {
    EXPECT_EQ(static_cast<unsigned char>(text::ToAnsiChar(c.wide)), c.byte) << static_cast<int>(c.wide);
    EXPECT_EQ(text::FromAnsiChar(static_cast<char>(c.byte)), c.wide) << static_cast<int>(c.byte);
  }
}

TEST(Ansi, UnmappableBecomesQuestionMark) {
  bool lossy = false;
  EXPECT_EQ(text::ToAnsi(L"a\u4E2Db", &lossy), "a?b");
  EXPECT_TRUE(lossy);
  // The flag is still true from the call before, so this also shows that ToAnsi clears it, and
  // that a real question mark does not count as a loss.
  EXPECT_EQ(text::ToAnsi(L"why?", &lossy), "why?");
  EXPECT_FALSE(lossy);
}

TEST(Utf8, RoundTripAndInvalidInput) {
  std::wstring wide = L"\u00E9\u20AC\U0001F600";
  EXPECT_EQ(text::ToUtf8(wide), "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
  EXPECT_EQ(text::FromUtf8(text::ToUtf8(wide)), wide);
  // Each bad byte gets its own U+FFFD, so the two bytes C0 80 give two marks.
  EXPECT_EQ(text::FromUtf8("a\xC0\x80" "b"), L"a\uFFFD\uFFFDb");  // overlong
  EXPECT_EQ(text::FromUtf8("\xE2\x82"), L"\uFFFD\uFFFD");          // truncated
}

TEST(CaseFold, AsciiAndWindows1252Letters) {
  EXPECT_TRUE(text::EqualsNoCase(L"\u00C9T\u00C9 \u0160", L"\u00E9t\u00E9 \u0161"));
  // This pair lies 0x79 apart, not the 0x20 of most accented Latin-1 letters, so adding a fixed
  // distance would miss it.
  EXPECT_TRUE(text::EqualsNoCase(L"\u0178", L"\u00FF"));
  EXPECT_FALSE(text::EqualsNoCase(L"\u00D7", L"\u00F7"));  // multiplication and division signs are no pair
  // By plain code values "a" sorts after "A", so a result below zero shows that case was folded
  // before comparing.
  EXPECT_LT(text::CompareNoCase(L"abc", L"ABD"), 0);
  EXPECT_LT(text::CompareNoCase(L"ab", L"ABC"), 0);
}

// Decoding into a string replaces what it held, in every encoding, as decoding into a new one does.
TEST(DecodeText, IntoAStringThatHeldAnotherText) {
  // Byte 0x81 has no Windows-1252 character and comes through as U+0081. Each UTF-16 row holds a
  // proper pair followed by a lone surrogate, high in one and low in the other; the 11-byte row
  // also ends in an odd byte that is dropped.
  const struct {
    text::TextFileEncoding encoding;
    std::string bytes;
    std::wstring wide;
  } cases[] = {
      {text::TextFileEncoding::kUtf8, "a\xC3\xA9\xF0\x9F\x98\x80z", L"a\u00E9\U0001F600z"},
      {text::TextFileEncoding::kUtf8, "a\xC0\x80" "b\xE2\x82", L"a\uFFFD\uFFFDb\uFFFD\uFFFD"},
      {text::TextFileEncoding::kWindows1252, "a\x80\xE9\x81", L"a\u20AC\u00E9\u0081"},
      {text::TextFileEncoding::kUtf16Le, std::string("a\0\x3D\xD8\x00\xDE\x00\xD8z\0", 10), L"a\U0001F600\uFFFDz"},
      {text::TextFileEncoding::kUtf16Be, std::string("\0a\xD8\x3D\xDE\x00\xDC\x00\0z\0", 11), L"a\U0001F600\uFFFDz"},
      {text::TextFileEncoding::kUtf8, "", L""},
  };
  // Longer than every expected result, so anything left over from it would show. The same string
  // then serves all cases, and the last one must leave it empty.
  std::wstring into = L"a longer text decoded before, whose room is used again";
  for (const auto& c : cases) {
    text::DecodeText(c.bytes, c.encoding, into);
    EXPECT_EQ(into, c.wide) << c.bytes;
    EXPECT_EQ(text::DecodeText(c.bytes, c.encoding), c.wide) << c.bytes;
  }
}

}  // namespace
