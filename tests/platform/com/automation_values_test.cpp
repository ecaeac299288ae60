// Automation dates and values: calendar parts, the formatted texts, values as text and their types.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/com/ole_date.h"
#include "platform/com/variant.h"

namespace {

TEST(OleDate, FormatsDaysFromTheEndOf1899) {
  struct Case {
    double value;
    const wchar_t* text;
  };
  // The whole part counts days from day 0, so 2 is January 1, 1900, and 60 and 61 are neighbours
  // because 1900 had no February 29. The value 36526.999999997 is about 0.26 ms short of midnight
  // and rounds up into the next day. The bounds are day -657434 and the end of day 2958465; a
  // value outside them, or one that is no number, gives the error text and not a date.
  const Case cases[] = {
      {0.0, L"Dec 30, 1899 12:00 AM"},
      {2.5, L"Jan 01, 1900 12:00 PM"},
      {60.0, L"Feb 28, 1900 12:00 AM"},
      {61.0, L"Mar 01, 1900 12:00 AM"},
      {-1.25, L"Dec 29, 1899 06:00 AM"},  // before day 0 the fraction's size is the time
      {36526.0, L"Jan 01, 2000 12:00 AM"},
      {36526.999999997, L"Jan 02, 2000 12:00 AM"},  // rounded to the millisecond, into the next day
      {42066.586805555555, L"Mar 03, 2015 02:05 PM"},
      {-657434.0, L"Jan 01, 100 12:00 AM"},
      {2958465.999, L"Dec 31, 9999 11:58 PM"},
      {2958466.0, L"Invalid DateTime"},
      {-657435.0, L"Invalid DateTime"},
      {std::nan(""), L"Invalid DateTime"},
  };
  for (const Case& c : cases) EXPECT_EQ(com::FormatOleDate(c.value, L"%b %d, %Y %I:%M %p"), c.text) << c.value;
  // A doubled percent sign gives one, while an unknown letter and a lone sign at the end are
  // copied as they stand.
  EXPECT_EQ(com::FormatOleDate(42066.586805555555, L"%% %q %"), L"% %q %");
}

TEST(OleDate, SplitsTheTimeToTheMillisecond) {
  com::OleDateParts parts{};
  ASSERT_TRUE(com::SplitOleDate(42066.5, parts));
  EXPECT_EQ(parts.year, 2015);
  EXPECT_EQ(parts.month, 3);
  EXPECT_EQ(parts.day, 3);
  EXPECT_EQ(parts.hour, 12);
  EXPECT_EQ(parts.minute, 0);
  EXPECT_EQ(parts.second, 0);
  EXPECT_EQ(parts.millisecond, 0);
  // Adds a quarter of a second as a fraction of a day. A double of this size steps by roughly 0.6
  // microseconds, so the sum may fall just under 250 ms, and rounding, not cutting off, gives the
  // right figure.
  ASSERT_TRUE(com::SplitOleDate(42066.5 + 0.25 / 86400.0, parts));
  EXPECT_EQ(parts.millisecond, 250);
}

TEST(Variant, ConvertsToTextAsAutomationDoes) {
  struct Case {
    com::Variant value;
    const wchar_t* text;
  };
  // A date's text leaves out the part that is zero: 42066.0 has no time, and 0.25 has no day and
  // gives just 6:00:00 AM.
  const Case cases[] = {
      {com::Variant(), L""},
      {com::Variant::FromInteger(-42), L"-42"},
      {com::Variant::FromDecimal(250.5), L"250.5"},
      {com::Variant::FromDecimal(0.1), L"0.1"},
      {com::Variant::FromDecimal(1e20), L"1E+20"},
      {com::Variant::FromDate(42066.586805555555), L"3/3/2015 2:05:00 PM"},
      {com::Variant::FromDate(42066.0), L"3/3/2015"},
      {com::Variant::FromDate(0.25), L"6:00:00 AM"},
      {com::Variant::FromText(L"Jones"), L"Jones"},
      {com::Variant::FromBool(true), L"True"},
      {com::Variant::FromBool(false), L"False"},
      {com::Variant::FromLong(-7), L"-7"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.value.ToText(), c.text);
  // The same number 1.0 is a date or not by its stored type alone.
  EXPECT_TRUE(com::Variant::FromDate(1.0).IsDate());
  EXPECT_FALSE(com::Variant::FromDecimal(1.0).IsDate());
}

TEST(Variant, KnowsItsTypeAndGivesOnlyTheValueItHolds) {
  struct Case {
    com::Variant value;
    com::VARTYPE type;
    bool boolean;
    int32_t number;
    const wchar_t* text;
  };
  // A getter that does not match the held type gives false, 0 or empty text and converts nothing:
  // FromInteger(5) is VT_I8, so Long() gives 0. An empty text still differs from an empty variant,
  // by its type.
  const Case cases[] = {
      {com::Variant(), com::VT_EMPTY, false, 0, L""},
      {com::Variant::FromBool(true), com::VT_BOOL, true, 0, L""},
      {com::Variant::FromLong(5), com::VT_I4, false, 5, L""},
      {com::Variant::FromInteger(5), com::VT_I8, false, 0, L""},
      {com::Variant::FromDecimal(1.0), com::VT_R8, false, 0, L""},
      {com::Variant::FromDate(1.0), com::VT_DATE, false, 0, L""},
      {com::Variant::FromText(L"Fade"), com::VT_BSTR, false, 0, L"Fade"},
      {com::Variant::FromText(L""), com::VT_BSTR, false, 0, L""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.value.Type(), c.type);
    EXPECT_EQ(c.value.Bool(), c.boolean);
    EXPECT_EQ(c.value.Long(), c.number);
    EXPECT_EQ(c.value.Text(), c.text);
  }
  // Equality takes in the type, so equal numbers of different widths are not equal values.
  EXPECT_NE(com::Variant::FromLong(1), com::Variant::FromInteger(1));
}

}  // namespace
