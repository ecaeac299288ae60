// Automation dates: days since 30 December 1899 as a double, the fraction the time of day (for days
// before that, the fraction's size is the time: -1.25 is 29 December 1899, 06:00).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace com {

using DATE = double;

struct OleDateParts {
  int32_t year, month, day;                    // month and day from 1
  int32_t hour, minute, second, millisecond;  // the time rounded to the nearest millisecond
};

// False for a value outside 1 January 100 .. 31 December 9999 (and for NaN).
bool SplitOleDate(DATE value, OleDateParts& parts);

// strftime's "%b", "%d", "%Y", "%I", "%M", "%p" and "%%" with the fixed English (United States)
// names; other characters are copied. "Invalid DateTime" for a value SplitOleDate refuses.
std::wstring FormatOleDate(DATE value, std::wstring_view picture);

}  // namespace com
