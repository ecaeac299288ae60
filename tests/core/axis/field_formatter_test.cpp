// The label format expander: fields, escapes, optional groups nested or malformed, and cut outputs.
#include "core/axis/field_formatter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Label data as a tic unit gives it: each field introduced by U+00FF.
std::wstring Data(const std::vector<std::wstring>& fields) {
  std::wstring text;
  for (const std::wstring& field : fields) text += L'\xFF' + field;
  return text;
}

std::wstring Formatted(const std::wstring& data, const wchar_t* format, int outLength = 128) {
  // One place more than the output may use, so that writing past it or not terminating shows.
  std::vector<wchar_t> out(static_cast<size_t>(outLength + 2), L'#');
  out.back() = L'\0';
  EXPECT_EQ(CFieldFormatter::Format(data.c_str(), L"\xFF", format, out.data(), outLength), 1);
  return std::wstring(out.data());
}

// Era, year, month, day, day period, hour, minute, second.
const std::wstring kAfternoon = Data({L"", L"2021", L"Mar", L"10", L"PM", L"01", L"05", L"09"});
const std::wstring kNoPeriod = Data({L"", L"2021", L"Mar", L"10", L"", L"13", L"05", L"09"});

TEST(FieldFormatter, ExpandsFieldsEscapesAndOptionalGroups) {
  struct Case {
    const wchar_t* format;
    const std::wstring& data;
    const wchar_t* expected;
  };
  const Case cases[] = {
      {L"%3", kAfternoon, L"10"},
      {L"%5:%6?(%4, %4,)", kAfternoon, L"01:05 PM"},
      {L"%5:%6?(%4, %4,)", kNoPeriod, L"13:05"},
      {L"%5:%6:%7?(%4, %4,)", kAfternoon, L"01:05:09 PM"},
      {L"%0 %1 %2", kAfternoon, L" 2021 Mar"},
      {L"\\%%1", kAfternoon, L"%2021"},
      {L"\\?\\(\\)\\,", kAfternoon, L"?(),"},
      {L"a\\b", kAfternoon, L"a\\b"},  // a backslash before an ordinary character stands for itself
      {L"%12|%8|", kAfternoon, L"||"},  // fields past the last insert nothing
      {L"%x", kAfternoon, L"x"},       // field 0, which is empty, then the letter
      {L"%y", Data({L"AD"}), L"ADy"},
      {L"50%", kAfternoon, L"50"},
      {L"?(%4,yes,no)", kAfternoon, L"yes"},
      {L"?(%4,yes,no)", kNoPeriod, L"no"},
      {L"?(%4&%0,both,not both)", kAfternoon, L"not both"},
      {L"?(%4|%0,either,neither)", kAfternoon, L"either"},
      {L"?(%0|%4&%1,yes,no)", kAfternoon, L"yes"},  // left to right: (empty or PM) and 2021
      {L"?(%0&%4|%1,yes,no)", kAfternoon, L"yes"},  // (empty and PM) or 2021
      {L"?(\\&,yes,no)", kAfternoon, L"yes"},       // an escaped joiner is an operand
      {L"?(%4,a\\,b,c)", kAfternoon, L"a,b"},
      // the inner group's commas do not end the outer parts; it is expanded only when chosen
      {L"?(%4,[?(%0,x,y)],z)", kAfternoon, L"[y]"},
      {L"?(%0,[?(%4,x,y)],z)", kAfternoon, L"z"},
      {L"?(%4,?(%0,,?(%1,deep,)),)", kAfternoon, L"deep"},
      // malformed groups write nothing and expansion goes on after them
      {L"<?(%4)>", kAfternoon, L"<>"},
      {L"<?(%4,yes)>", kAfternoon, L"<>"},
      {L"<?(%4,yes,no\\)>", kAfternoon, L"<"},  // no closing parenthesis ends the expansion
      {L"a?b(c)", kAfternoon, L"a?b(c)"},
  };
  for (const Case& c : cases) EXPECT_EQ(Formatted(c.data, c.format), c.expected) << testing::PrintToString(std::wstring(c.format));
}

TEST(FieldFormatter, SplitsFieldsAtEverySeparatorThatHasTextAfterIt) {
  struct Case {
    std::wstring data;
    std::vector<std::wstring> fields;
  };
  const Case cases[] = {
      {L"lead\xFF" L"a\xFF" L"b", {L"a", L"b"}},  // text before the first separator is no field
      {L"\xFF" L"a\xFF\xFF" L"b", {L"a", L"", L"b"}},
      {L"\xFF" L"a\xFF", {L"a"}},  // a separator at the very end adds none
      {L"no separator", {}},
      {L"", {}},
  };
  for (const Case& c : cases) {
    CFieldFormatter::FieldList fields;
    EXPECT_EQ(CFieldFormatter::SplitFields(c.data.c_str(), L"\xFF", fields), static_cast<int>(c.data.size()));
    std::vector<std::wstring> found;
    for (int32_t i = 0; i < fields.Length(); ++i) found.emplace_back(fields[i].text, static_cast<size_t>(fields[i].length));
    EXPECT_EQ(found, c.fields) << testing::PrintToString(c.data);
  }
  EXPECT_EQ(Formatted(L"lead\xFF" L"a", L"%0"), L"a");
}

TEST(FieldFormatter, OutputsAreCutToTheirLength) {
  EXPECT_EQ(Formatted(kAfternoon, L"%1%1", 1), L"");
  EXPECT_EQ(Formatted(kAfternoon, L"%1%1", 6), L"20212");
  EXPECT_EQ(Formatted(kAfternoon, L"%5:%6?(%4, %4,)", 8), L"01:05 P");
  EXPECT_EQ(Formatted(kAfternoon, L"%1", 0), L"#");  // no room at all: nothing is written

  // One group on its own, with the codes of its faults.
  CFieldFormatter::FieldList fields;
  CFieldFormatter::SplitFields(kAfternoon.c_str(), L"\xFF", fields);
  struct Case {
    std::wstring group;
    int code;
    const wchar_t* expected;
  };
  const Case cases[] = {
      {L"?(%4, %4,)", 0, L" PM"}, {L"(%4, %4,)", 1, L""}, {L"?(%4, %4,", 2, L""},
      {L"?(%4, %4,\\)", 2, L""},  {L"?(%4)", 5, L""},     {L"?(%4,x)", 6, L""},
  };
  for (const Case& c : cases) {
    wchar_t out[16] = L"untouched";
    EXPECT_EQ(CFieldFormatter::ExpandOptional(fields, c.group.c_str(), static_cast<int>(c.group.size()), out, 16), c.code)
        << testing::PrintToString(c.group);
    EXPECT_STREQ(out, c.expected);
  }
}

}  // namespace
