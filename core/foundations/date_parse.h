// Reading typed date and time texts: numeric dates in either order, month and weekday names, two-digit
// years, era words; times with designators and with or without separators.
#pragma once

#include <cstdint>

// Texts longer than this fail to parse.
inline constexpr int kMaxDateTextLength = 1023;

// Writes the stored fields (0 for a part not given). True when the text reads as a date; the date's
// existence is not checked. A year beyond the 64-bit range fails.
bool ParseDateText(const wchar_t* text, int& day, int& month, int64_t& year);
// Writes stored (value + 1) fields, 0 for a part not given; on success the hour is always given.
bool ParseTimeText(const wchar_t* text, int& second, int& minute, int& hour);
// The text's length when it is within kMaxDateTextLength, else -1.
int BoundedDateTextLength(const wchar_t* text);
// Null, or nothing but blanks (space, tab, line breaks, no-break space) within the length limit.
bool IsBlankDateText(const wchar_t* text);
// The text parses and names an existing date within the valid years.
bool IsValidDateText(const wchar_t* text);
