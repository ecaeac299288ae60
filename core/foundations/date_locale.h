// The date library's locale name table and cached locale values: month and weekday names, separator
// sets, designators, default pictures and the two-digit-year rule.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/win/cstring.h"

struct MonthRecord {
  std::wstring initial;               // first character of the abbreviation
  std::wstring abbreviation;
  std::wstring name;
  std::wstring trimmedAbbreviation;   // with date separator characters removed from both ends
  std::wstring trimmedName;
  uint8_t days;                       // in a common year
  uint32_t cumulativeDays;            // at the month's end in a common year
};

struct WeekdayRecord {
  std::wstring initial;
  std::wstring abbreviation;
  std::wstring name;
};

// The table is built once, at first use, and never refreshed. Index 0 is January / Sunday.
const MonthRecord& MonthRecordOf(int month);  // 1..12; the caller checks the range
const WeekdayRecord& WeekdayRecordOf(int weekday);  // 0..6

// Names; null outside 1..12 (months) or above 6 (weekdays).
const wchar_t* MonthName(int month);
const wchar_t* MonthAbbreviation(int month);
const wchar_t* MonthInitial(int month);
const wchar_t* DayName(int weekday);
const wchar_t* DayAbbreviation(int weekday);
const wchar_t* DayInitial(int weekday);

// 0 for an empty text, the month 1..12 whose (trimmed) full or abbreviated name equals the text without
// regard to case, 9 for "Sept", else -1.
int MonthFromName(const wchar_t* name);
int MonthFromName(std::wstring_view name);
// True when the text equals a weekday's full or abbreviated name without regard to case.
bool IsDayName(const wchar_t* name);
bool IsDayName(std::wstring_view name);

// The characters that end date and time tokens: the fixed set plus the locale's separator.
const std::wstring& DateSeparatorSet();
const std::wstring& TimeSeparatorSet();
// The same copied into a caller's buffer (cut to capacity - 1 characters); false without a buffer.
bool GetDateSeparators(wchar_t* buffer, int capacity);
bool GetTimeSeparators(wchar_t* buffer, int capacity);

// The locale's values as the library reads them.
int32_t GetLocaleDateOrder();         // 1 day first, 2 month first, 3 year first, 0 unknown
int32_t GetLocaleClockFlag();         // 2 for a 24-hour clock, 1 for 12 hours, 0 unknown
int64_t GetLocaleTwoDigitYearMax();
const std::wstring& AmDesignator();
const std::wstring& PmDesignator();
const std::wstring& LocaleTimeSeparator();

// Pictures in the library's tokens. The locale ones answer false (and the default) when the locale
// value cannot be read.
bool GetLocaleShortDateFormat(CString& picture);
bool GetLocaleLongDateFormat(CString& picture);
CString GetLocaleShortDateFormatText();
const CString& GetLocaleTimeFormat();  // read once, kept for the process
CString GetDefaultDateFormat();  // by the current date order
CString GetDefaultTimeFormat();

// A year below 100 moved into the hundred years that end at the two-digit-year maximum.
int64_t ExpandTwoDigitYear(int64_t year);
