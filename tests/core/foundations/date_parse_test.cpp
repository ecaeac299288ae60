// Reading typed date and time texts, the fuzzy values' Parse and the validation codes.
#include "core/foundations/date_parse.h"

#include <gtest/gtest.h>

#include <string>

#include "core/foundations/fuzzy_date_time.h"
#include "tests/core/foundations/date_test_support.h"

namespace {

// Checks how typed texts become dates and times, from the raw parsers up to the fuzzy values and
// the validation codes. Small wrappers turn the parsers' output parameters into one comparable
// value, so that tables can pair a text with its expected result. The date order and the
// two-digit-year window are process-wide, so tests that change them hold a ScopedDateSettings,
// which puts them back at the end. The raw parsers mostly judge form, while the validation
// functions also check the calendar and the order of start and end.
struct Fields {
  int day, month;
  int64_t year;
  bool operator==(const Fields&) const = default;
};

// Stands for a rejected text. No accepted case has a day or month of -1, so a failure can't pass
// for a date that was read.
constexpr Fields kFails = {-1, -1, -1};

Fields Parse(const wchar_t* text) {
  Fields f;
  // The fields start uninitialised and are returned only after a successful read, so the tests
  // claim nothing about what a failed read leaves in them.
  return ParseDateText(text, f.day, f.month, f.year) ? f : kFails;
}

// GoogleTest finds this by argument-dependent lookup and uses it to show the fields in failure
// messages, so it must stay in the namespace of Fields.
void PrintTo(const Fields& f, std::ostream* os) { *os << f.day << "/" << f.month << "/" << f.year; }

struct ParseCase {
  const wchar_t* text;
  Fields dayFirst;    // date order 1
  Fields monthFirst;  // date order 2
};

TEST(ParseDateText, UnderBothDateOrders) {
  ScopedDateSettings restore;
  // With the window ending at 2029, a year typed as 01 becomes 2001, while 30 becomes 1930 and 45
  // becomes 1945.
  SetTwoDigitYearMax(2029);
  // The order matters only while both numbers could be a month: 5/3/2001 changes, but 12/25/2001
  // is 25 December either way. A leading 13 that can't fit otherwise is taken as the year, so
  // 13/5/01 is 1 May 2013. An unknown word beside a year gives month 255, and 31/2/45 is read
  // although February has no such day; rejecting such dates is left to validation. BC makes the
  // year negative, and an era mark also stops the two-digit expansion, so 5/3/44 A.D. stays in
  // year 44.
  const ParseCase cases[] = {
      {L"5/3/2001", {5, 3, 2001}, {3, 5, 2001}},
      {L"25/12/2001", {25, 12, 2001}, {25, 12, 2001}},
      {L"12/25/2001", {25, 12, 2001}, {25, 12, 2001}},
      {L"2001/12/25", {25, 12, 2001}, {25, 12, 2001}},
      {L"2001/3/5", {5, 3, 2001}, {5, 3, 2001}},
      {L"2001-03-05", {5, 3, 2001}, {5, 3, 2001}},
      {L"05.03.2001", {5, 3, 2001}, {3, 5, 2001}},
      {L"March 5, 2001", {5, 3, 2001}, {5, 3, 2001}},
      {L"5 March 2001", {5, 3, 2001}, {5, 3, 2001}},
      {L"Monday 5 March 2001", {5, 3, 2001}, {5, 3, 2001}},
      {L"mon, 5 MAR 2001", {5, 3, 2001}, {5, 3, 2001}},
      {L"Sept 2001", {0, 9, 2001}, {0, 9, 2001}},
      {L"2001", {0, 0, 2001}, {0, 0, 2001}},
      {L"3/2001", {0, 3, 2001}, {0, 3, 2001}},
      {L"Foo 2001", {0, 255, 2001}, {0, 255, 2001}},
      {L"March", kFails, kFails},
      {L"5th March 2001", kFails, kFails},
      {L"March April 2001", kFails, kFails},
      {L"5 3 7 2001", kFails, kFails},
      {L"2001 2002", kFails, kFails},
      {L"", kFails, kFails},
      {L"44 BC", {0, 0, -44}, {0, 0, -44}},
      {L"44BC", {0, 0, -44}, {0, 0, -44}},
      {L"44 b.c.e.", {0, 0, -44}, {0, 0, -44}},
      {L"15 March 44 BCE", {15, 3, -44}, {15, 3, -44}},
      {L"5/3/2001 BC", {5, 3, -2001}, {3, 5, -2001}},
      {L"1066 AD", {0, 0, 1066}, {0, 0, 1066}},
      {L"05 AD", {0, 0, 5}, {0, 0, 5}},
      {L"5/3/44 A.D.", {5, 3, 44}, {3, 5, 44}},
      {L"BC", kFails, kFails},
      {L"5/3/01", {5, 3, 2001}, {3, 5, 2001}},
      {L"5/3/30", {5, 3, 1930}, {3, 5, 1930}},
      {L"13/5/01", {1, 5, 2013}, {1, 5, 2013}},
      {L"31/2/45", {31, 2, 1945}, {31, 2, 1945}},
      {L"2/31/5", kFails, kFails},
      {L"5 2001 3", kFails, kFails},
      {L"12", {0, 0, 2012}, {0, 0, 2012}},
      {L"9223372036854775807", {0, 0, INT64_MAX}, {0, 0, INT64_MAX}},
      {L"9223372036854775808", kFails, kFails},
      {L"99999999999999999999999 BC", kFails, kFails},
  };
  for (int32_t order : {1, 2}) {
    SetDateOrder(order);
    for (const ParseCase& c : cases) {
      EXPECT_EQ(Parse(c.text), order == 1 ? c.dayFirst : c.monthFirst) << "order " << order << ": " << c.text;
    }
  }
}

TEST(ParseDateText, TextsOverTheLimitFail) {
  // The blanks and the four digits of the year together make exactly kMaxDateTextLength
  // characters, the longest text that is still read.
  std::wstring longest(static_cast<size_t>(kMaxDateTextLength) - 4, L' ');
  longest += L"2001";
  EXPECT_EQ(Parse(longest.c_str()), (Fields{0, 0, 2001}));
  // One more leading blank changes nothing in the meaning, so this failure comes from the length
  // alone.
  std::wstring tooLong = L" " + longest;
  EXPECT_EQ(Parse(tooLong.c_str()), kFails);
  EXPECT_EQ(Parse(nullptr), kFails);
}

// A text read again reads as it would afresh: after other texts, after the date order or the two-digit-
// year window changed in between, and from a buffer whose characters changed.
TEST(ParseDateText, ReadingAgainFollowsTheTextAndTheSettings) {
  ScopedDateSettings restore;
  // The steps run in sequence and depend on what came before. The first two read the same text
  // under swapped orders, 5 March and then 3 May; the third moves the window to 1999, which turns
  // 01 into 1901. Failing texts stand in between to show that a rejected text doesn't disturb the
  // next read.
  const struct {
    const wchar_t* text;
    int32_t order;
    int64_t window;
    Fields fields;
  } steps[] = {
      {L"5/3/01", DATE_ORDER_DMY, 2029, {5, 3, 2001}},     {L"5/3/01", DATE_ORDER_MDY, 2029, {3, 5, 2001}},
      {L"5/3/01", DATE_ORDER_MDY, 1999, {3, 5, 1901}},     {L"2001", DATE_ORDER_MDY, 1999, {0, 0, 2001}},
      {L"5/3/01", DATE_ORDER_MDY, 1999, {3, 5, 1901}},     {L"March 2001", DATE_ORDER_MDY, 1999, {0, 3, 2001}},
      {L"5th March 2001", DATE_ORDER_MDY, 1999, kFails},   {L"5/3/01", DATE_ORDER_DMY, 1999, {5, 3, 1901}},
      {L"5th March 2001", DATE_ORDER_DMY, 1999, kFails},   {L"March 2001", DATE_ORDER_DMY, 2029, {0, 3, 2001}},
      {L"5/3/01", DATE_ORDER_DMY, 2029, {5, 3, 2001}},
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    SetDateOrder(steps[i].order);
    SetTwoDigitYearMax(steps[i].window);
    EXPECT_EQ(Parse(steps[i].text), steps[i].fields) << i << " " << steps[i].text;
  }
  wchar_t date[] = L"5/3/2001";
  EXPECT_EQ(Parse(date), (Fields{5, 3, 2001}));
  // The pointer stays the same while the day changes from 5 to 6, so a result remembered by
  // address alone would fail here.
  date[0] = L'6';
  EXPECT_EQ(Parse(date), (Fields{6, 3, 2001}));
}

// Stored fields are one above the clock value, which leaves 0 to mean not given. So 9 is stored as
// hour 10 with minute and second 0, while 9:30 has minute 31 and still no second.
struct Time {
  int hour, minute, second;  // stored
  bool operator==(const Time&) const = default;
};

constexpr Time kTimeFails = {-1, -1, -1};

Time ParseTime(const wchar_t* text) {
  Time t;
  // The parser takes its outputs as second, minute, hour, the reverse of the order in this struct;
  // swapping them would still compile.
  return ParseTimeText(text, t.second, t.minute, t.hour) ? t : kTimeFails;
}

void PrintTo(const Time& t, std::ostream* os) { *os << t.hour << ":" << t.minute << ":" << t.second; }

TEST(ParseTimeText, ClockFormsAndDesignators) {
  // Digits without separators are paired from the right, so 930 is 9:30 and 103000 is 10:30:00.
  // Midnight is stored as hour 1, which 12am, 0 and 24:00 all give, but only 24:00 also has a
  // given minute, stored as 1. A designator may be shortened to one letter, yet must come last and
  // needs a number before it.
  const struct {
    const wchar_t* text;
    Time time;
  } cases[] = {
      {L"9", {10, 0, 0}},         {L"930", {10, 31, 0}},      {L"9:30 pm", {22, 31, 0}}, {L"12am", {1, 0, 0}},
      {L"12pm", {13, 0, 0}},      {L"24:00", {1, 1, 0}},      {L"9:30 a", {10, 31, 0}},  {L"9:30p", {22, 31, 0}},
      {L"103000", {11, 31, 1}},   {L"12:30:45", {13, 31, 46}}, {L"9.30", {10, 31, 0}},   {L" 9 : 30 ", {10, 31, 0}},
      {L"0", {1, 0, 0}},          {L"9:", {10, 0, 0}},        {L"23:59:59", {24, 60, 60}},
      {L"9 pm 30", kTimeFails},   {L"25:00", kTimeFails},     {L"9:60", kTimeFails},     {L"9:30:60", kTimeFails},
      {L"1:2:3:4", kTimeFails},   {L"9h30", kTimeFails},      {L"am", kTimeFails},       {L"", kTimeFails},
      {L"   ", kTimeFails},       {L":30", kTimeFails},       {L"9 apm", kTimeFails},    {L"1234567", kTimeFails},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseTime(c.text), c.time) << c.text;
  wchar_t time[] = L"9:30";
  EXPECT_EQ(ParseTime(time), (Time{10, 31, 0}));
  time[0] = L'8';  // the same buffer holding another time
  EXPECT_EQ(ParseTime(time), (Time{9, 31, 0}));
  // The longest texts read: digits that pair up into twice as many characters, and a time padded with
  // blanks to the limit.
  EXPECT_EQ(ParseTime(std::wstring(kMaxDateTextLength, L'9').c_str()), kTimeFails);
  EXPECT_EQ(ParseTime((L"9:30" + std::wstring(kMaxDateTextLength - 4, L' ')).c_str()), (Time{10, 31, 0}));
  // The padding is one blank longer than in the line before, which takes the text just past the
  // limit.
  EXPECT_EQ(ParseTime((L"9:30" + std::wstring(kMaxDateTextLength - 3, L' ')).c_str()), kTimeFails);
}

TEST(FuzzyParse, TodayBlanksAndRanges) {
  ScopedDateSettings restore;
  SetDateOrder(1);
  CFuzzyDate value;
  EXPECT_TRUE(value.Parse(L"today"));
  EXPECT_TRUE(value.IsToday());
  // The word for today decides the result even with a year after it.
  EXPECT_TRUE(value.Parse(L"ToDaY 2001"));
  EXPECT_TRUE(value.IsToday());
  EXPECT_TRUE(value.Parse(L"2001", L"June 2003"));
  EXPECT_EQ(value.earliest, BIGDATE(2001, 0, 0));
  EXPECT_EQ(value.latest, BIGDATE(2003, 6, 0));
  // Reading a single date also clears the latest date, here June 2003 from the read before.
  EXPECT_TRUE(value.Parse(L"5/3/2001"));
  EXPECT_TRUE(value.latest.IsEmpty());
  EXPECT_TRUE(value.Parse(L"   ", nullptr));
  EXPECT_TRUE(value.IsEmpty());
  EXPECT_FALSE(value.Parse(L"March", L"2001"));
  EXPECT_FALSE(value.Parse(L"2001", L"March"));
}

TEST(FuzzyParse, TimesWithABareHourMeaningTheFullHour) {
  CFuzzyDateTime value;
  // A bare hour is treated differently at the two ends. As a start, 9 means 9:00:00 and is stored
  // as 10, 1, 1; as an end, 10 keeps its minute and second open, so that expansion can run it to
  // 10:59:59.999.
  EXPECT_TRUE(value.ParseTime(L"9", L"10"));
  EXPECT_EQ(value.earliestTime, BIGTIME(10, 1, 1));
  EXPECT_EQ(value.latestTime, BIGTIME(11, 0, 0));
  EXPECT_TRUE(value.ParseTime(L"9:30", nullptr));
  // Once minutes are typed, the start keeps its second open: only a bare hour is filled up with
  // zeros.
  EXPECT_EQ(value.earliestTime, BIGTIME(10, 31, 0));
  EXPECT_TRUE(value.latestTime.IsEmpty());
  EXPECT_FALSE(value.ParseTime(L"25", L"10"));
  EXPECT_TRUE(value.latestTime.IsEmpty());  // the latest is not read after a failed earliest
  EXPECT_TRUE(value.ParseTime(nullptr, L"10"));
  EXPECT_TRUE(value.earliestTime.IsEmpty());
  EXPECT_TRUE(value.Parse(L"5 March 2001", L"9", L"", L""));
  EXPECT_EQ(value.earliest, BIGDATE(2001, 3, 5));
  // The date text has no year and can't be read, so the whole call fails although the time is
  // good.
  EXPECT_FALSE(value.Parse(L"March", L"9", nullptr, nullptr));
}

TEST(Validation, DateTimeTextsGiveTheirCodes) {
  ScopedDateSettings restore;
  SetDateOrder(1);
  const struct {
    const wchar_t *startDate, *startTime, *endDate, *endTime;
    bool timesRequired;
    // Codes 1 and 2 mean a bad start or end date, 3 an end date before the start, 8 and 9 a bad
    // start or end time, 10 and 11 a required start or end time that is missing, and 12 an end
    // time before the start on the same day. With only one date given, both times count as on that
    // day, so 10:00 to 9:00 gives 12, while equal times pass.
    int32_t code;
  } cases[] = {
      {L"2002", L"", L"2001", L"", false, 3},
      {L"5 March 2001", L"10:00", L"5 March 2001", L"9:00", false, 12},
      {L"5 March 2001", L"10:00", L"6 March 2001", L"9:00", false, 0},
      {L"5 March 2001", L"25:00", L"", L"", false, 8},
      {L"5 March 2001", L"10:00", L"", L"9:00", false, 12},
      {L"", L"10:00", L"5 March 2001", L"9:00", false, 12},
      {L"5 March 2001", L"9:00", L"", L"10:00", false, 0},
      {L"5 March 2001", L"10:00", L"", L"10:00", false, 0},
      {L"5 March 2001", L"", L"5 March 2001", L"", false, 0},
      {L"March 2001", L"", L"5 March 2001", L"", false, 0},
      {L"March", L"", L"", L"", false, 1},
      {L"30/2/2001", L"", L"", L"", false, 1},
      {L"3001", L"", L"", L"", false, 1},
      {L"2001", L"", L"xyz", L"", false, 2},
      {L"2001", L"", L"2002", L"99", false, 9},
      {L"2001", L"", L"2002", L"", true, 10},
      {L"2001", L"9", L"2002", L"", true, 11},
      {L"2001", L"9", L"2002", L"10", true, 0},
      {L"", L"", L"", L"", false, 0},
      {L"today", L"", L"", L"", false, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ValidateDateTimeTexts(c.startDate, c.startTime, c.endDate, c.endTime, c.timesRequired), c.code)
        << c.startDate << " " << c.startTime << " / " << c.endDate << " " << c.endTime;
    // A caller that has read a date text already hands over what it reads as: the code stays.
    CFuzzyDate startRead, endRead;
    const bool startReads = startRead.Parse(c.startDate), endReads = endRead.Parse(c.endDate);
    // A null pointer goes in where the text didn't parse, so the function still has to reach the
    // code for a bad date, such as 1 for March without a year.
    EXPECT_EQ(ValidateDateTimeTexts(c.startDate, startReads ? &startRead : nullptr, c.startTime, c.endDate,
                                    endReads ? &endRead : nullptr, c.endTime, c.timesRequired),
              c.code)
        << "read: " << c.startDate << " " << c.startTime << " / " << c.endDate << " " << c.endTime;
  }
}

TEST(Validation, DateTextsAndRanges) {
  ScopedDateSettings restore;
  SetDateOrder(1);
  // Code 6 is a required start that is missing and 7 a required end. Blanks are not the same as an
  // empty text here: they give 1, although Parse accepts them as an empty value. 31/4/2001 gives
  // 2, because April has 30 days.
  const struct {
    const wchar_t *start, *end;
    bool required;
    int32_t code;
  } cases[] = {
      {L"2002", L"2001", false, 3}, {L"2001", L"2001", false, 0}, {L"2001", L"March 2001", false, 0},
      {L"", L"", true, 6},          {L"2001", L"", true, 7},      {L"", L"2001", false, 0},
      {L"garbage", L"", false, 1},  {L"2001", L"31/4/2001", false, 2}, {L"   ", L"", false, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(ValidateDates(c.start, c.end, c.required), c.code) << c.start << " / " << c.end;
  EXPECT_EQ(CFuzzyDate::ValidateRange(CFuzzyDate(BIGDATE(2001, 0, 0), BIGDATE()), CFuzzyDate(), true), 7);
  // A month without a year is not a usable end date, hence 2.
  EXPECT_EQ(CFuzzyDate::ValidateRange(CFuzzyDate(), CFuzzyDate(BIGDATE(0, 5, 0), BIGDATE()), false), 2);
  // The year 2000 is a leap year because it divides by 400; 2001 is not, so the same day fails
  // there.
  EXPECT_TRUE(IsValidDateText(L"29/2/2000"));
  EXPECT_FALSE(IsValidDateText(L"29/2/2001"));
  EXPECT_FALSE(IsValidDateText(L"Foo 2001"));
}

}  // namespace
