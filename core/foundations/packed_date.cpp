// The packed integer date and time functions, over the date model, the pictures and the parsers.
#include "core/foundations/packed_date.h"

#include "core/foundations/big_date.h"
#include "core/foundations/date_format.h"
#include "core/foundations/date_parse.h"

namespace {

// Turns dates and times into single 32-bit integers and back, and answers calendar questions about
// them. Dates go through BIGDATE, while times are packed here by decimal arithmetic. The calendar
// functions come in pairs: one unpacks an integer into Fields, the other parses a text through
// OnText, and both hand the result to the same date-model function. The integer forms do not check
// the value first, so whatever fields BIGDATE gives reach that function.
struct Fields {
  int day = 0;
  int month = 0;
  int64_t year = 0;
};

Fields Unpacked(int32_t packed) {
  Fields f;
  UnpackDate(packed, f.day, f.month, f.year);
  return f;
}

// Applies a calendar function to a date text, 0 (false) when the text does not parse.
template <typename Result, typename Function>
Result OnText(const wchar_t* text, Function function) {
  Fields f;
  // The value-initialised Result makes one template serve both kinds of answer: 0 for the integer
  // functions and false for the bool ones.
  if (!ParseDateText(text, f.day, f.month, f.year)) return Result{};
  return function(f);
}

}  // namespace

int32_t PackDate(int day, int month, int64_t year) {
  return BIGDATE(year, static_cast<uint8_t>(month), static_cast<uint8_t>(day)).ToInteger();
}

bool UnpackDate(int32_t packed, int& day, int& month, int64_t& year) {
  BIGDATE date(packed);
  day = date.day;
  month = date.month;
  year = date.year;
  return true;
}

// Each field takes two decimal digits: hour 3, minute 4 and second 5 give 30405, packed as
// 1000030405. The mask keeps this part within the 24 bits it has in a time record.
int32_t PackTime(int second, int minute, int hour) {
  return kPackedTimeBase + ((hour * 10000 + minute * 100 + second) & 0xFFFFFF);
}

namespace {

int32_t TimePart(int32_t packed) { return (packed % kPackedTimeBase) & 0xFFFFFF; }

}  // namespace

bool UnpackTime(int32_t packed, int& second, int& minute, int& hour) {
  // The outputs stay untouched on this path, so a caller that ignores the result must initialise
  // them.
  if (packed < kPackedTimeBase) return false;
  int32_t part = TimePart(packed);
  hour = part / 10000;
  // Dropping the seconds and then the hours isolates the minute: 30405 / 100 is 304, and 304 % 100
  // is 4.
  minute = part / 100 % 100;
  second = part % 100;
  return true;
}

uint32_t TimeRecordFromPacked(int32_t packed) {
  const auto presence = static_cast<uint8_t>(packed / kPackedTimeBase);
  // For 1000030405 the part 30405 is 0x76C5, so the record is 0x0076C501.
  return presence | static_cast<uint32_t>(TimePart(packed)) << 8;
}

int32_t PackedFromTimeRecord(uint32_t record) {
  // With a presence of 0 the part is still returned, but it lies below kPackedTimeBase, so
  // UnpackTime reports no time. Limiting the presence to 1 also keeps the sum within int32_t for
  // any 24-bit part.
  const int32_t presence = (record & 0xFF) != 0 ? 1 : 0;
  return presence * kPackedTimeBase + static_cast<int32_t>(record >> 8);
}

int32_t ParseDatePacked(const wchar_t* text) {
  return OnText<int32_t>(text, [](const Fields& f) { return PackDate(f.day, f.month, f.year); });
}

int32_t ParseTimePacked(const wchar_t* text) {
  int second, minute, hour;
  return ParseTimeText(text, second, minute, hour) ? PackTime(second, minute, hour) : 0;
}

bool IsValidDatePacked(int32_t packed) {
  Fields f = Unpacked(packed);
  return IsValidDate(f.day, f.month, f.year);
}

bool IsCompleteDatePacked(int32_t packed) {
  Fields f = Unpacked(packed);
  return f.day != 0 && f.month != 0 && f.year != 0;
}

bool IsCompleteDateText(const wchar_t* text) {
  // Tests the parsed fields without packing them, so the limit on packed years plays no role here.
  return OnText<bool>(text, [](const Fields& f) { return f.day != 0 && f.month != 0 && f.year != 0; });
}

bool IsValidTimePacked(int32_t packed) {
  int second, minute, hour;
  // The fields are uninitialised until UnpackTime succeeds; the short circuit keeps IsValidTime
  // from reading them otherwise.
  return UnpackTime(packed, second, minute, hour) && IsValidTime(second, minute, hour);
}

bool IsValidTimeText(const wchar_t* text) {
  int second, minute, hour;
  return ParseTimeText(text, second, minute, hour) && IsValidTime(second, minute, hour);
}

int32_t AddDaysPacked(int32_t packed, int64_t n) {
  BIGDATE date(packed);
  return (date + n).ToInteger();
}

int32_t AddDaysPacked(const wchar_t* text, int64_t n) {
  // The parsed date is packed before the days are added, so its year must already fit the packed
  // form, even when a negative n would bring it back into range.
  return OnText<int32_t>(text, [n](const Fields& f) { return AddDaysPacked(PackDate(f.day, f.month, f.year), n); });
}

int DayOfYearPacked(int32_t packed) {
  Fields f = Unpacked(packed);
  return DayOfYear(f.day, f.month, f.year);
}
int DayOfWeekPacked(int32_t packed) {
  Fields f = Unpacked(packed);
  return DayOfWeek(f.day, f.month, f.year);
}
bool IsLeapYearPacked(int32_t packed) { return IsLeapYear(Unpacked(packed).year); }
int QuarterPacked(int32_t packed) { return QuarterOfMonth(Unpacked(packed).month); }
int HalfPacked(int32_t packed) { return HalfOfMonth(Unpacked(packed).month); }
int WeekOfYearPacked(int32_t packed) {
  Fields f = Unpacked(packed);
  return WeekOfYear(f.day, f.month, f.year);
}
int WeekOfMonthPacked(int32_t packed) {
  Fields f = Unpacked(packed);
  return WeekOfMonth(f.day, f.month, f.year);
}

int DayOfYearPacked(const wchar_t* text) {
  return OnText<int>(text, [](const Fields& f) { return DayOfYear(f.day, f.month, f.year); });
}
int DayOfWeekPacked(const wchar_t* text) {
  return OnText<int>(text, [](const Fields& f) { return DayOfWeek(f.day, f.month, f.year); });
}
bool IsLeapYearPacked(const wchar_t* text) {
  return OnText<bool>(text, [](const Fields& f) { return IsLeapYear(f.year); });
}
int QuarterPacked(const wchar_t* text) {
  return OnText<int>(text, [](const Fields& f) { return QuarterOfMonth(f.month); });
}
int HalfPacked(const wchar_t* text) {
  return OnText<int>(text, [](const Fields& f) { return HalfOfMonth(f.month); });
}
int WeekOfYearPacked(const wchar_t* text) {
  return OnText<int>(text, [](const Fields& f) { return WeekOfYear(f.day, f.month, f.year); });
}
int WeekOfMonthPacked(const wchar_t* text) {
  return OnText<int>(text, [](const Fields& f) { return WeekOfMonth(f.day, f.month, f.year); });
}

CString FormatDatePacked(int32_t packed, const wchar_t* picture) {
  Fields f = Unpacked(packed);
  return FormatDateText(f.day, f.month, f.year, picture);
}

CString FormatTimePacked(int32_t packed, const wchar_t* picture) {
  // The zeros matter: UnpackTime's result is ignored, so a value that holds no time is formatted
  // from three zero fields.
  int second = 0, minute = 0, hour = 0;
  UnpackTime(packed, second, minute, hour);
  return FormatTimeText(second, minute, hour, picture);
}
