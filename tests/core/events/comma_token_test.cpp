// The comma-separated token scanner: plain and quoted tokens, white space and missing ends.
#include "core/events/comma_token.h"

#include <gtest/gtest.h>

namespace {

TEST(CommaToken, EndsAtTheCommaOrTheClosingQuote) {
  constexpr size_t none = std::wstring_view::npos;
  const struct {
    const wchar_t* text;
    size_t from;
    size_t end;
    bool quoted;
  } cases[] = {
      {L"ab,cd", 0, 2, false},
      {L"ab,cd", 3, none, false},           // the last token has no comma after it
      {L"  \t\"a,b\",c", 0, 7, true},       // white space skipped; the comma inside quotes is text
      {L"\"open, never closed", 0, none, true},
      {L"x, \"y\"", 2, 5, true},
      {L"   ", 0, none, false},
      {L"", 0, none, false},
      {L"a,b", 9, none, false},             // a start past the end
  };
  for (const auto& c : cases) {
    bool quoted = !c.quoted;
    EXPECT_EQ(FindCommaToken(c.text, c.from, quoted), c.end) << c.text << " from " << c.from;
    EXPECT_EQ(quoted, c.quoted) << c.text;
  }
}

}  // namespace
