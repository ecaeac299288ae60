// Date and time pictures: tokens, locale pictures, range texts and label texts.
#include "core/foundations/date_format.h"

#include <string>

#include <gtest/gtest.h>

#include <cwchar>

#include "core/foundations/date_locale.h"
#include "core/foundations/date_picture_convert.h"
#include "core/foundations/fuzzy_date_time.h"
#include "core/foundations/local_clock.h"
#include "tests/core/foundations/date_test_support.h"

namespace {

// One row: the picture applied to the date must give exactly the text. Dates may have unset parts,
// and the fields for those print nothing.
struct FormatCase {
  BIGDATE date;
  const wchar_t* picture;
  const wchar_t* text;
};

TEST(DatePictures, TokensGroupsAndLiterals) {
  // SetUseBCE stays in force for later formatting, so this guard is declared first and lives until
  // the test ends.
  ScopedDateSettings restore;
  SetUseBCE(false);
  // Text in parentheses appears only between fields that print: without a day, "dd( )mmm" starts
  // at the month, while the bare dash in "dd-yyyy" stays. Of two groups in a row the last one
  // counts, and % makes the next character literal. A run of seven d splits into ddddd and dd,
  // giving M05. C counts thousands of years and G millions, one higher once a month is known: 2001
  // alone gives 2, March 2001 gives 3.
  const FormatCase cases[] = {
      {D(2001, 3, 5), L"dd( )mmm( )yyyy( )b", L"05 Mar 2001"},
      {D(2001, 3), L"dd( )mmm( )yyyy( )b", L"Mar 2001"},
      {D(2001), L"dd( )mmm( )yyyy( )b", L"2001"},
      {D(-44), L"dd( )mmm( )yyyy( )b", L"0044 BC"},
      {D(-44), L"yyyy( )b", L"0044 BC"},
      {D(-44), L"yyyy", L"0044"},
      {D(2001), L"bb", L"AD"},
      {D(-44), L"bb", L"BC"},
      {D(2001), L"yy", L"2001"},
      {D(5), L"y", L"5"},
      {D(5), L"yyy", L"005"},
      {D(2001, 3), L"yyyy( )dddd", L"2001"},
      {D(2001, 3), L"dddd( )yyyy", L"2001"},
      {D(2001), L"( )yyyy", L"2001"},
      {D(2001), L"yyyy%)", L"2001"},
      {D(2001), L"dd-yyyy", L"-2001"},
      {D(2001), L"dd yyyy", L"2001"},
      {D(2001, 3, 5), L"dddd, d mmmm yyyy", L"Monday, 5 March 2001"},
      {D(2001, 3, 5), L"ddd ddddd mmmmm", L"Mon M M"},
      {D(2001, 3, 5), L"DD/MM/YYYY", L"05/03/2001"},
      {D(2001, 3, 5), L"q qq h hh", L"1 01 1 01"},
      {D(2001, 11, 5), L"q h", L"4 2"},
      {D(2001, 3, 5), L"www wwww w ww", L"10 10 2 02"},
      {D(2001, 3, 5), L"C CC CCCC G GG", L"3 03 0003 1 01"},
      {D(2001), L"C", L"2"},
      {D(-12345678), L"GG( )b", L"12 BC"},
      {D(-12345678, 1), L"GG", L"13"},
      {D(2001, 3, 5), L"%d%%yyyy", L"d%2001"},
      {D(2001, 3, 5), L"yyyy%(mm", L"2001(03"},
      {D(2001, 3, 5), L"yyyy(-)(/)mm", L"2001/03"},
      {D(2001, 3, 5), L"yyyy(-", L"2001"},
      {D(2001, 3, 5), L"ddddddd", L"M05"},
      {D(2001, 13, 5), L"mmmm|mm|q", L"|13|0"},
      {D(0, 0, 0), L"bb yyyy", L""},
      {D(2001, 3, 5), L"  yyyy \t", L"2001"},
  };
  for (const FormatCase& c : cases) EXPECT_EQ(c.date.Format(c.picture), c.text) << c.picture;
  // Switched only after the table has run, since its rows expect BC and AD.
  SetUseBCE(true);
  EXPECT_EQ(D(-44).Format(L"yyyy( )b"), L"0044 BCE");
  EXPECT_EQ(D(2001).Format(L"bb"), L"CE");
}

TEST(DatePictures, LiteralTextBetweenFieldsIsCutTo255Characters) {
  // The limit is the same for bare text and for a group: 300 underscores shrink to 255, and the
  // day after them is still printed, 261 characters in all.
  const std::wstring literal(300, L'_'), kept = L"2001" + std::wstring(255, L'_') + L"05";
  for (const std::wstring& picture : {L"yyyy" + literal + L"dd", L"yyyy(" + literal + L")dd"})
    EXPECT_EQ(D(2001, 3, 5).Format(picture.c_str()).str(), kept) << picture.size();
}

TEST(DatePictures, OutputIsCutToTheBuffer) {
  wchar_t buffer[5];
  // The capacity counts the terminating zero, so 5 leaves room for four characters. Cutting is not
  // a failure: the call still returns true.
  EXPECT_TRUE(FormatDateFields(5, 3, 2001, L"dd( )mmm( )yyyy", buffer, 5));
  EXPECT_STREQ(buffer, L"05 M");
  EXPECT_TRUE(FormatDateFields(5, 3, 2001, L"  yyyy", buffer, 4));
  EXPECT_STREQ(buffer, L"2");  // cut to the room first, then trimmed
  // Room for the terminator alone is enough to succeed with an empty text, whereas a null buffer
  // or a capacity of 0 is refused.
  EXPECT_TRUE(FormatDateFields(5, 3, 2001, L"yyyy", buffer, 1));
  EXPECT_STREQ(buffer, L"");
  EXPECT_FALSE(FormatDateFields(5, 3, 2001, L"yyyy", nullptr, 5));
  EXPECT_FALSE(FormatTimeFields(1, 1, 1, L"HH", buffer, 0));
}

TEST(TimePictures, TokensAndDesignators) {
  // Times are stored plus one, so BIGTIME(1, 6, 0) is 0:05, which the 12-hour hh shows as 12:05
  // AM. Case matters for the hour, where HH counts to 23, but not for minutes and seconds. An
  // unset second also drops the group before it. With the hour unset but a minute known, tt still
  // prints AM.
  struct {
    BIGTIME time;
    const wchar_t* picture;
    const wchar_t* text;
  } const cases[] = {
      {BIGTIME(1, 6, 0), L"hh:mm tt", L"12:05 AM"},
      {BIGTIME(13, 1, 0), L"hh:mm tt", L"12:00 PM"},
      {BIGTIME(14, 1, 0), L"h:mm t", L"1:00 P"},
      {BIGTIME(1, 6, 0), L"HH", L"00"},
      {BIGTIME(10, 0, 0), L"HH(:)mm(:)ss", L"09"},
      {BIGTIME(10, 31, 0), L"HH(:)mm(:)ss", L"09:30"},
      {BIGTIME(10, 31, 2), L"H:M:S", L"9:30:1"},
      {BIGTIME(22, 31, 2), L"HH(:)MM(:)SS", L"21:30:01"},
      {BIGTIME(0, 31, 0), L"tt", L"AM"},
      {BIGTIME(0, 0, 0), L"tt", L""},
      {BIGTIME(24, 60, 60), L"hh(:)mm(:)ss( )tt", L"11:59:59 PM"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.time.Format(c.picture), c.text) << c.picture;
}

TEST(LocalePictures, ConvertedIntoTokens) {
  // Literal text is wrapped in groups so that it disappears with missing fields, and parentheses
  // or percent signs in the locale picture are escaped with %. A picture without an era gets "(
  // )b" at its end; one with gg gets bb there instead.
  struct {
    const wchar_t* locale;
    const wchar_t* tokens;
  } const dates[] = {
      {L"M/d/yyyy", L"m(/)d(/)yyyy( )b"},
      {L"dd.MM.yyyy gg", L"dd(.)mm(.)yyyy( )bb"},
      {L"dddd, MMMM d, yyyy", L"dddd(, )mmmm( )d(, )yyyy( )b"},
      {L"yy(MM)%", L"yy%(mm%)%%( )b"},
      {L"", L"( )b"},
  };
  for (const auto& c : dates) EXPECT_EQ(ConvertLocaleDateFormat(c.locale), c.tokens) << c.locale;
  // A picture that has minutes but no seconds gains ss, introduced by the separator passed in. One
  // with hours alone gains nothing.
  struct {
    const wchar_t* locale;
    const wchar_t* tokens;
  } const times[] = {
      {L"h:mm tt", L"h(:)mm(:)ss( )( )tt"},
      {L"HH:mm", L"HH(:)mm(:)ss"},
      {L"h:mm:ss tt", L"h(:)mm(:)ss( )tt"},
      {L"mm HH", L"mm( )ss(:)( )HH"},
      {L"HH", L"HH"},
  };
  for (const auto& c : times) EXPECT_EQ(ConvertLocaleTimeFormat(c.locale, L":"), c.tokens) << c.locale;
  // At most four characters of the separator are used: six colons go in and four come out. The
  // locale's own dot is kept.
  EXPECT_EQ(ConvertLocaleTimeFormat(L"H.mm", L"::::::"), L"H(.)mm(::::)ss");
}

TEST(LocalePictures, TheLocaleAndDefaultPictures) {
  ScopedDateSettings restore;
  CString picture;
  EXPECT_TRUE(GetLocaleShortDateFormat(picture));
  EXPECT_EQ(picture, L"m(/)d(/)yyyy( )b");
  EXPECT_TRUE(GetLocaleLongDateFormat(picture));
  EXPECT_EQ(picture, L"dddd(, )mmmm( )d(, )yyyy( )b");
  EXPECT_EQ(GetLocaleTimeFormat(), L"h(:)mm(:)ss( )tt");
  EXPECT_EQ(GetDefaultTimeFormat(), L"hh(:)mm(:)ss( )tt");
  // Order 3 puts the year first, 2 the month and 1 the day; 0 gives the same picture as 1.
  const struct {
    int32_t order;
    const wchar_t* picture;
  } defaults[] = {{3, L"yyyy( )mmm( )dd( )b"}, {2, L"mmm( )dd( )yyyy( )b"}, {1, L"dd( )mmm( )yyyy( )b"},
                  {0, L"dd( )mmm( )yyyy( )b"}};
  for (const auto& c : defaults) {
    SetDateOrder(c.order);
    EXPECT_EQ(GetDefaultDateFormat(), c.picture);
  }
  wchar_t separators[32];
  EXPECT_TRUE(GetDateSeparators(separators, 32));
  EXPECT_STREQ(separators, L":, /.-\\\u00A0\n\r\t/");
  // Room for 4 keeps three separators and the terminator, and the shortened list still counts as
  // success.
  EXPECT_TRUE(GetTimeSeparators(separators, 4));
  EXPECT_STREQ(separators, L":, ");
}

TEST(RangeTexts, DatesJoinedWhenTheLatestDiffersAndHasAYear) {
  const wchar_t* picture = L"dd( )mmm( )yyyy( )b";
  // The latest end is left out when it is empty, equals the earliest, or has no year, as with a
  // June of unknown year after 2001.
  struct {
    CFuzzyDate value;
    const wchar_t* text;
  } const cases[] = {
      {CFuzzyDate(D(2001, 3, 5), BIGDATE()), L"05 Mar 2001"},
      {CFuzzyDate(D(2001), D(2003, 6)), L"2001 - Jun 2003"},
      {CFuzzyDate(D(-44, 3, 15), D(-44, 3, 15)), L"15 Mar 0044 BC"},
      {CFuzzyDate(D(2001), D(0, 6)), L"2001"},
      {CFuzzyDate(), L""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.value.FormatText(picture, false), c.text);

  wchar_t buffer[10];
  CFuzzyDate years(D(2001), D(2003));
  // The full text "2001 - 2003" has 11 characters and the buffer holds 9 plus the terminator. With
  // a capacity of 8, the first year leaves only 4 places, so not even the dash is written.
  EXPECT_TRUE(years.Format(L"yyyy", buffer, 10, false));
  EXPECT_STREQ(buffer, L"2001 - 20");  // cut at the buffer
  EXPECT_TRUE(years.Format(L"yyyy", buffer, 8, false));
  EXPECT_STREQ(buffer, L"2001");  // under 5 places left: the latest end is not begun
  EXPECT_FALSE(years.Format(L"yyyy", nullptr, 10, false));
}

TEST(RangeTexts, TodayAsWordOrAsTheClockDate) {
  ScopedDateSettings restore;
  // Fixes the local clock, so that the date behind Today() is the same on every run.
  ScopedLocalClock clock({2001, 3, 5, 9, 30, 0, 0});
  CFuzzyDate today = CFuzzyDate::Today();
  // The last argument chooses between the word TODAY and the clock's date written with the
  // picture.
  EXPECT_EQ(today.FormatText(L"dd( )mmm( )yyyy", true), L"TODAY");
  EXPECT_EQ(today.FormatText(L"dd( )mmm( )yyyy", false), L"05 Mar 2001");
  SetDateOrder(1);
  EXPECT_EQ(CFuzzyDate(D(2001, 3, 5), BIGDATE()).FormatDefault(false), L"05 Mar 2001");
}

TEST(RangeTexts, TimesJoinedWhenTheLatestDiffersAndHasAnHour) {
  CFuzzyDateTime span(D(2001, 3, 5), BIGTIME(10, 31, 0), D(2001, 3, 5), BIGTIME(12, 1, 0));
  EXPECT_EQ(span.FormatTime(L"HH(:)mm"), L"09:30 - 11:00");
  // The times alone decide here: the latest one equals the earliest, so it is not repeated,
  // although the latest date is empty.
  CFuzzyDateTime same(D(2001, 3, 5), BIGTIME(10, 31, 0), BIGDATE(), BIGTIME(10, 31, 0));
  EXPECT_EQ(same.FormatTime(L"HH(:)mm"), L"09:30");
  // A latest time with minutes but no hour cannot be shown as an end of the range, so only the
  // earliest is printed.
  CFuzzyDateTime noHour(D(2001, 3, 5), BIGTIME(10, 31, 0), BIGDATE(), BIGTIME(0, 5, 0));
  EXPECT_EQ(noHour.FormatTime(L"HH(:)mm"), L"09:30");
  // Both ends fall on the same day, so the date is written once even though the times differ.
  EXPECT_EQ(span.FormatDate(L"d( )mmm"), L"5 Mar");
}

// The buffer form cuts the joined text at the room it is given, wherever the cut falls.
TEST(RangeTexts, TimesCutAtTheBuffersRoom) {
  CFuzzyDateTime span(D(2001, 3, 5), BIGTIME(10, 31, 0), D(2001, 3, 5), BIGTIME(12, 1, 0));
  // Each capacity includes the terminator: 7 keeps "09:30 " with its trailing space, since the
  // joined text is not trimmed after the cut. 14 is the smallest that holds all 13 characters.
  const struct {
    int capacity;
    const wchar_t* text;
  } cases[] = {{1, L""}, {4, L"09:"}, {7, L"09:30 "}, {10, L"09:30 - 1"}, {14, L"09:30 - 11:00"}, {40, L"09:30 - 11:00"}};
  for (const auto& c : cases) {
    wchar_t buffer[40];
    // Filling with x makes a missing terminator visible, as the comparison would then run on into
    // the filler.
    std::wmemset(buffer, L'x', 40);
    ASSERT_TRUE(span.FormatTime(L"HH(:)mm", buffer, c.capacity)) << c.capacity;
    EXPECT_STREQ(buffer, c.text) << c.capacity;
  }
  wchar_t buffer[4];
  EXPECT_FALSE(span.FormatTime(L"HH(:)mm", nullptr, 4));
  EXPECT_FALSE(span.FormatTime(L"HH(:)mm", buffer, 0));
}

// The array parameters are plain pointers, so callers must supply 4 and 8 entries, with empty
// strings for unused ones. wcsncpy adds no zero when a token fills all nine places, so tokens
// should have at most eight characters.
TIC_LABEL_TOKENS Tokens(const wchar_t* const date[4], const wchar_t* const time[8]) {
  TIC_LABEL_TOKENS tokens{};
  for (int i = 0; i < 4; ++i) std::wcsncpy(tokens.date[i], date[i], 9);
  for (int i = 0; i < 8; ++i) std::wcsncpy(tokens.time[i], time[i], 9);
  return tokens;
}

TEST(LabelTexts, FieldsIntroducedByTheSeparator) {
  const wchar_t* date[4] = {L"b", L"yyyy", L"mm", L"dd"};
  const wchar_t* time[8] = {L"tt", L"HH", L"mm", L"ss", L"", L"", L"", L""};
  TIC_LABEL_TOKENS tokens = Tokens(date, time);
  const wchar_t* sep = L"\u00FF";
  // A separator is written even for a field that prints nothing: b is empty for a year AD, hence
  // two separators before 2001. A reader can therefore tell fields apart by position.
  EXPECT_EQ(D(2001, 3, 5).LabelText(tokens, sep), L"\u00FF\u00FF2001\u00FF03\u00FF05");
  // Here the era prints, and the unknown month and day at the end add no separators of their own.
  EXPECT_EQ(D(-44).LabelText(tokens, sep), L"\u00FFBC\u00FF0044");
  EXPECT_EQ(BIGDATE().LabelText(tokens, sep), L"");
  // The label stops after the minute because the second is unset. Stored hour 10 is printed as 09.
  EXPECT_EQ(BIGTIME(10, 31, 0).LabelText(tokens, sep), L"\u00FFAM\u00FF09\u00FF30");
  EXPECT_EQ(BIGTIME().LabelText(tokens, sep), L"");
  tagBIGDATETIME moment(D(2001, 3, 5), BIGTIME(10, 31, 0));
  EXPECT_EQ(moment.LabelText(tokens, sep), L"\u00FF\u00FF2001\u00FF03\u00FF05\u00FFAM\u00FF09\u00FF30");
  CFuzzyDate range(D(2001), D(2002));
  // The latest end follows the earliest directly, with no dash. It starts with its own empty era
  // field, which gives the two separators before 2002.
  EXPECT_EQ(range.TicLabelText(tokens, sep), L"\u00FF\u00FF2001\u00FF\u00FF2002");
  CFuzzyDateTime span(D(2001, 3, 5), BIGTIME(10, 31, 0), D(2001, 3, 6), BIGTIME(11, 1, 0));
  EXPECT_EQ(span.TicLabelText(tokens, sep),
            L"\u00FF\u00FF2001\u00FF03\u00FF05\u00FFAM\u00FF09\u00FF30\u00FF\u00FF2001\u00FF03\u00FF06\u00FFAM\u00FF10"
            L"\u00FF00");
  wchar_t buffer[6];
  // Six places hold five characters and the terminator: two separators and the first three digits
  // of the year. The cut may fall inside a field.
  EXPECT_TRUE(span.TicLabelText(tokens, sep, buffer, 6));
  EXPECT_STREQ(buffer, L"\u00FF\u00FF200");
}

}  // namespace
