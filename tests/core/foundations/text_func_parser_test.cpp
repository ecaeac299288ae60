// The chart text parser: registered calls, their callbacks and separators.
#include "core/foundations/text_func_parser.h"

#include "core/foundations/date_settings.h"
#include "core/foundations/fuzzy_date.h"
#include "core/foundations/local_clock.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The context is the text to give back; every call text seen is kept, so a test sees what was passed.
std::vector<std::wstring> g_calls;

// The context must point to a CString that outlives every Expand call using it; the text is read
// at the time of the call, not at registration.
CString GiveContext(const wchar_t* callText, void* context) {
  g_calls.emplace_back(callText);
  return *static_cast<const CString*>(context);
}

class ChartTextParser : public ::testing::Test {
 protected:
  void SetUp() override {
    // The list is shared by the whole file, so calls left by an earlier test would otherwise show
    // up here.
    g_calls.clear();
    todayIndex = parser.AddSzFunction(L"TODAY", &GiveContext, &today);
  }

  CString today = L"12/15/2026";
  int32_t todayIndex = -1;
  CSzFuncParser parser{kChartTextFuncIntroducer, kChartTextFuncSeparators};
};

struct ExpandCase {
  const wchar_t* text;
  const wchar_t* expanded;
};

// A call runs from the introducer to the next separator, and its name is matched without regard to
// case. So "@TODAYS" is a different, unknown name and stays as written. In "@@TODAY" the second
// introducer ends the first, empty call, which is given back as "@", and then starts a call of its
// own.
TEST_F(ChartTextParser, ReplacesRegisteredCallsAndLeavesTheRestAsWritten) {
  const std::vector<ExpandCase> cases = {
      {L"Printed @TODAY.", L"Printed 12/15/2026."},
      {L"@today", L"12/15/2026"},
      {L"@ToDaY", L"12/15/2026"},
      {L"mail sam@example.com", L"mail sam@example.com"},
      {L"@@TODAY", L"@12/15/2026"},
      {L"ends in @", L"ends in @"},
      {L"@", L"@"},
      {L"no calls at all", L"no calls at all"},
      {L"", L""},
      {L"@TODAYS is another name", L"@TODAYS is another name"},
      {L"(@TODAY)-@TODAY\r\n", L"(12/15/2026)-12/15/2026\r\n"},
      {L"@TODAY\"@TODAY\t@TODAY`", L"12/15/2026\"12/15/2026\t12/15/2026`"},
      {L"@TODAY", L"12/15/2026"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(parser.Expand(c.text).str(), c.expanded) << "text: " << c.text;
  }
}

TEST_F(ChartTextParser, HandsTheCallTextToTheCallbackAndDoesNotExpandItsResult) {
  // The new text reaches the parser because SetUp registered the address of this member, not its
  // value.
  today = L"@TODAY once more";
  EXPECT_EQ(parser.Expand(L"x @today y").str(), L"x @TODAY once more y");
  // The callback ran once and got the call as written, introducer and lower case included; a
  // second entry would mean the result had been scanned again.
  EXPECT_EQ(g_calls, std::vector<std::wstring>{L"@today"});
}

TEST_F(ChartTextParser, RegisteringANameAgainReplacesItsCallbackInPlace) {
  CString other = L"tomorrow";
  // Index 0 belongs to the fallback, whose empty name sorts before every other.
  ASSERT_EQ(todayIndex, 1);
  EXPECT_EQ(parser.AddSzFunction(L"today", &GiveContext, &other), 1);
  EXPECT_EQ(parser[L"@TODAY"].m_pContext, &other);
  EXPECT_EQ(parser.Expand(L"@TODAY").str(), L"tomorrow");
  // The fallback sorts first and TODAY second; a new later name lands third, so nothing was added.
  EXPECT_EQ(parser.AddSzFunction(L"ZULU", nullptr, nullptr), 2);
  // MONTH sorts before TODAY and takes index 1, moving TODAY to 2 and ZULU to 3. An index returned
  // earlier is therefore valid only until a name that sorts before it is added.
  EXPECT_EQ(parser.AddSzFunction(L"MONTH", nullptr, nullptr), 1);
}

TEST_F(ChartTextParser, LooksCallsUpByNameWithTheFallbackForEverythingElse) {
  const CSzFuncEntry& fallback = parser[L""];
  EXPECT_TRUE(fallback.m_szName.IsEmpty());
  EXPECT_EQ(fallback.m_pCallback, &CSzFuncParser::szFunc_PassThrough);
  // Addresses are compared to show that a bare introducer and an unknown name reach the very same
  // entry, not just an equal one.
  EXPECT_EQ(&parser[L"@"], &fallback);
  EXPECT_EQ(&parser[L"@NOSUCH"], &fallback);
  EXPECT_EQ(parser[L"@Today"].m_pContext, &today);
}

TEST(ChartTextFunctionEntry, WithoutCallbackGivesTheCallTextBack) {
  const CSzFuncEntry empty;
  EXPECT_TRUE(empty.m_szName.IsEmpty());
  EXPECT_EQ(empty.m_pContext, nullptr);
  EXPECT_EQ(empty.Call(L"@X").str(), L"@X");

  CSzFuncParser parser(kChartTextFuncIntroducer, kChartTextFuncSeparators);
  // A name registered without a callback is found but leaves its call in the text unchanged.
  parser.AddSzFunction(L"NOTHING", nullptr, nullptr);
  EXPECT_EQ(parser.Expand(L"a @NOTHING b").str(), L"a @NOTHING b");
}

TEST(ChartTextFunctionSeparators, AreThirtySixDistinctCharactersWithTheIntroducer) {
  const std::wstring separators(kChartTextFuncSeparators);
  EXPECT_EQ(separators.size(), 36u);
  // A set drops duplicates, so an equal size proves that no separator is listed twice.
  EXPECT_EQ(std::set<wchar_t>(separators.begin(), separators.end()).size(), 36u);
  for (wchar_t c : std::wstring(L" @'`\\\n\"\t\r")) EXPECT_NE(separators.find(c), std::wstring::npos) << int(c);
  EXPECT_EQ(separators.front(), L' ');
  EXPECT_EQ(separators.back(), L'\r');
}

TEST(ChartTextParserIntroducers, LongerAndEmptyIntroducersStayBounded) {
  CString value = L"V";
  CSzFuncParser longer(L"$$", L" ");
  longer.AddSzFunction(L"X", &GiveContext, &value);
  // A single "$" is ordinary text when the introducer is "$$", and an introducer at the very end,
  // with no name after it, stays as it is.
  EXPECT_EQ(longer.Expand(L"a $$X $X $$").str(), L"a V $X $$");
  // "$" is shorter than the introducer, so the lookup must not skip two characters; it gives the
  // fallback.
  EXPECT_EQ(&longer[L"$"], &longer[L"$$UNKNOWN"]);

  // With an empty introducer nothing marks a call, so even the registered name X is left alone and
  // the scan still ends.
  CSzFuncParser none(L"", L" ");
  none.AddSzFunction(L"X", &GiveContext, &value);
  EXPECT_EQ(none.Expand(L"X X").str(), L"X X");
}

// What a host registers: the current date from the one replaceable clock, in the library date format.
CString HostToday(const wchar_t*, void*) {
  return CFuzzyDate::Today().Expand().FormatText(GetDLLDateFormat(), false);
}

TEST(ChartTextHostFunctions, TodayFollowsTheReplaceableClock) {
  CSzFuncParser parser(kChartTextFuncIntroducer, kChartTextFuncSeparators);
  parser.AddSzFunction(L"TODAY", &HostToday, nullptr);
  {
    ScopedLocalClock clock(LocalDateTime{2026, 12, 15});
    EXPECT_EQ(parser.Expand(L"Printed @TODAY.").str(), L"Printed 12/15/2026.");
  }
  // The same parser now gives another date, which shows that the callback runs at each expansion.
  // Month and day come without leading zeros.
  ScopedLocalClock clock(LocalDateTime{2027, 1, 2});
  EXPECT_EQ(parser.Expand(L"(@today)").str(), L"(1/2/2027)");
}

}  // namespace
