// Month abbreviations, grouped numbers and the picture export's error texts.
#include "utility/small_texts.h"

#include <gtest/gtest.h>

#include "platform/ui/message_box.h"

namespace {

// Checks a month lookup, a number formatter that writes into the caller's buffer, and an error
// text lookup against fixed texts. The message box recorder must be in place before a month out of
// range is asked for, as that call shows a box besides returning null.
TEST(SmallTextsTest, MonthsAreNumberedFromZeroAndOthersShowAnError) {
  ui::ScriptedMessageBoxes boxes;
  EXPECT_STREQ(GetMonthStr(0), L"Jan");
  EXPECT_STREQ(GetMonthStr(11), L"Dec");
  EXPECT_TRUE(boxes.Shown().empty());
  EXPECT_EQ(GetMonthStr(12), nullptr);
  EXPECT_EQ(GetMonthStr(-1), nullptr);
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(boxes.Shown()[0].text, L"GetMonthStr was passed invalid month");
  EXPECT_EQ(boxes.Shown()[0].caption, L"error");
  EXPECT_EQ(boxes.Shown()[0].type, MB_OK);
}

TEST(SmallTextsTest, GroupedNumbersFillTheirFieldFromTheRight) {
  struct Case {
    int32_t value;
    int places;
    const wchar_t* expected;
  };
  // The places count digits, and the commas widen the field: 7 places take 9 characters, 10 take
  // 13. What does not fit is lost on the left: 12345678 in 7 loses its first digit, and the
  // smallest number in 10 its sign.
  const Case cases[] = {
      {1234567, 7, L"1,234,567"}, {1234, 7, L"    1,234"}, {12345678, 7, L"2,345,678"},
      {-123, 4, L" -123"},        {0, 3, L"  0"},          {-1234, 9, L"     -1,234"},
      {999, 3, L"999"},           {-2147483647 - 1, 10, L"2,147,483,648"},
  };
  for (const Case& c : cases) {
    wchar_t buffer[32];
    EXPECT_EQ(FormatGroupedNumber(c.value, buffer, c.places), buffer);
    EXPECT_STREQ(buffer, c.expected) << c.value << " in " << c.places;
  }
}

TEST(SmallTextsTest, ImageErrorsHaveTheirTextsAndOtherCodesAFallback) {
  struct Case {
    int code;
    const wchar_t* expected;
  };
  // The last two codes have no text of their own and are shown in decimal.
  const Case cases[] = {
      {-1, L"Not enough memory available"},
      {-3, L"Not enough memory available"},
      {-60, L"Internal error - call Technical Support"},
      {-145, L"The image hasn't changed"},
      {-517, L"Cannot read WMF"},
      {-602, L"Internal error (call Technical Support)"},
      {-16, L"Image processing error: #-16"},
      {0, L"Image processing error: #0"},
  };
  for (const Case& c : cases) EXPECT_STREQ(GetImageErrorText(c.code), c.expected) << c.code;
}

}  // namespace
