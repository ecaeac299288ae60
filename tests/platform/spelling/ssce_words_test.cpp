// Cutting text into words and telling a word's letter case.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/spelling/ssce_words.h"

namespace {

// Checks where text is cut into words and which letter-case flags a word gets. For the cutting,
// WordsOf turns each block's start and length back into the text it covers and appends "@" when
// the block is marked as an address, so one list of strings checks position, length and mark
// together. ShapeOf is checked flag by flag, because a word can carry more than one.
std::vector<std::string> WordsOf(std::string_view text, bool addressesWhole) {
  std::vector<std::string> words;
  for (const ssce::BlockWord& w : ssce::SplitWords(text, addressesWhole))
    words.push_back(std::string(text.substr(static_cast<size_t>(w.start), static_cast<size_t>(w.length))) +
                    (w.isAddress ? "@" : ""));
  return words;
}

TEST(SplitWords, LettersDigitsAndInnerApostrophes) {
  struct Case {
    std::string text;
    bool addressesWhole;
    std::vector<std::string> words;
  };
  const Case cases[] = {
      {"don't 'quote' it's", false, {"don't", "quote", "it's"}},
      {"co-operate, re\x92sum\xE9", false, {"co", "operate", "re\x92sum\xE9"}},
      {"Win95 1999 x", false, {"Win95", "1999", "x"}},
      {"mail me@host.org now.", true, {"mail", "me@host.org@", "now"}},
      {"(see www.kestrane.invalid).", true, {"see", "www.kestrane.invalid@"}},
      {"C:\\cases\\vale.kcx", true, {"C:\\cases\\vale.kcx@"}},
      {"C:\\cases\\vale.kcx", false, {"C", "cases", "vale", "kcx"}},
      {"", true, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(WordsOf(c.text, c.addressesWhole), c.words) << c.text;
}

TEST(ShapeOf, TellsCapsCapitalisedMixedAndDigits) {
  struct Case {
    const char* word;
    bool digit, allCaps, capitalised, mixed;
  };
  // "Win95" sets two flags, since digits do not stop a word from being capitalised, while a lone
  // "I" counts neither as all capitals nor as capitalised. The last literal is split because C is
  // a hex digit and would otherwise be read into the \xC9 escape.
  const Case cases[] = {
      {"ASAP", false, true, false, false},     {"Canada", false, false, true, false},
      {"SuperBase", false, false, false, true}, {"Win95", true, false, true, false},
      {"word", false, false, false, false},    {"I", false, false, false, false},
      {"\xC9" "COLE", false, true, false, false},
  };
  for (const Case& c : cases) {
    const ssce::WordShape shape = ssce::ShapeOf(c.word);
    EXPECT_EQ(shape.hasDigit, c.digit) << c.word;
    EXPECT_EQ(shape.allCaps, c.allCaps) << c.word;
    EXPECT_EQ(shape.capitalised, c.capitalised) << c.word;
    EXPECT_EQ(shape.mixedCase, c.mixed) << c.word;
  }
}

}  // namespace
