// cEventFormats: digit checks, the format setters and formats filled from the date library.
#include "core/events/event_formats.h"

#include <gtest/gtest.h>

#include "core/foundations/date_locale.h"
#include "core/foundations/date_settings.h"

namespace {

// The digit counts are upper limits on each side of the separator; a negative integer count
// accepts "anything".
struct DigitCase {
  const wchar_t* text;
  int integerDigits;
  int fractionDigits;
  bool allowFraction;
  bool valid;
};

// Half-typed numbers pass: empty text, a lone minus, "123." and ".45". With limits 3 and 2, "1234"
// and "1.234" each have one digit too many. Either separator may appear once, and none when
// fractions are not allowed; a minus counts only in front.
TEST(CheckDigitalValidity, LimitsSeparatorsAndSign) {
  const DigitCase cases[] = {
      {L"123.45", 3, 2, true, true},   {L"-12,3", 3, 2, true, true},   {L"1234", 3, 2, true, false},
      {L"1.234", 3, 2, true, false},   {L"12.3x", 3, 2, true, false},  {L"1.2.3", 3, 2, true, false},
      {L"1.2", 3, 2, false, false},    {L"1,2", 3, 2, false, false},   {L"", 3, 2, true, true},
      {L"-", 3, 2, true, true},        {L"--1", 3, 2, true, false},    {L"12a", 3, 2, true, false},
      {L"1;2", 3, 2, true, false},     {L"anything", -1, 2, true, true}, {L"123.", 3, 2, true, true},
      {L".45", 3, 2, true, true},      {L"1-", 3, 2, true, false},
  };
  for (const DigitCase& c : cases) {
    EXPECT_EQ(cEventFormats::CheckDigitalValidity(c.text, c.integerDigits, c.fractionDigits, L".,", c.allowFraction),
              c.valid)
        << c.text;
  }
}

class EventFormatsTest : public testing::Test {
 protected:
  // The formats belong to the class, not to an object, so text left here would reach the next
  // test, which expects the first setter call to answer empty text.
  void TearDown() override {
    cEventFormats::SetDateFormat(L"");
    cEventFormats::SetTimeFormat(L"");
  }
};

// Date and time remember their texts separately: the first date call answers empty text although
// the time was set twice before.
TEST_F(EventFormatsTest, SettersAnswerTheTextTheyReplace) {
  EXPECT_EQ(cEventFormats::SetTimeFormat(L"HH(:)mm"), L"");
  EXPECT_EQ(cEventFormats::SetTimeFormat(L"hh(:)mm( )tt"), L"HH(:)mm");
  EXPECT_EQ(cEventFormats::GetStringTimeFormat(), L"hh(:)mm( )tt");
  EXPECT_EQ(cEventFormats::SetDateFormat(L"yyyy"), L"");
  EXPECT_EQ(cEventFormats::SetDateFormat(L"dd( )mmm"), L"yyyy");
}

TEST_F(EventFormatsTest, EmptyFormatsAreFilledFromTheDateLibraryOnly) {
  // The date library's format is changed for everyone, so it is kept here and put back at the end.
  CString saved = GetDLLDateFormat();
  ApplyDllDateFormat(L"dd(.)mm(.)yyyy");
  cEventFormats::SetTimeFormat(L"HH");
  cEventFormats::FillEmptyFormats();
  EXPECT_EQ(cEventFormats::m_szDateFormat, L"dd(.)mm(.)yyyy");
  EXPECT_EQ(cEventFormats::m_szTimeFormat, L"HH");
  // Filling passed over the time while it held HH; emptied, it takes the locale's format.
  cEventFormats::SetTimeFormat(L"");
  cEventFormats::FillEmptyFormats();
  EXPECT_EQ(cEventFormats::m_szTimeFormat, GetLocaleTimeFormat());
  ApplyDllDateFormat(saved);
}

}  // namespace
