// The one locale the program reads: English (United States), so results never depend on the machine.
#pragma once

#include <string_view>

namespace text {

// The locale values the date library reads, named after what they hold.
enum class LocaleItem {
  ShortDatePicture,   // "M/d/yyyy"
  LongDatePicture,    // "dddd, MMMM d, yyyy"
  TimePicture,        // "h:mm:ss tt"
  DateOrder,          // "0" month first, "1" day first, "2" year first
  ClockHours,         // "0" 12-hour clock, "1" 24-hour clock
  DateSeparator,
  TimeSeparator,
  AmDesignator,
  PmDesignator,
  TwoDigitYearMax,    // the last year that a two-digit year can stand for, as decimal text
};

// The value of one item; never empty.
std::wstring_view LocaleValue(LocaleItem item);

// Names by index; an index out of range gives the empty text.
std::wstring_view MonthNameOf(int month);          // 1..12, January first
std::wstring_view MonthAbbreviationOf(int month);  // 1..12
std::wstring_view DayNameOf(int weekday);          // 0..6, Sunday first
std::wstring_view DayAbbreviationOf(int weekday);  // 0..6

}  // namespace text
