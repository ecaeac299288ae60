// Date and time pictures: rendering stored date and time fields as text.
//
// Date tokens (any case): G..GGGG millions of years, C..CCCC thousands, d day, dd two digits, ddd/dddd/ddddd
// weekday abbreviation/name/initial, m mm month, mmm/mmmm/mmmmm month abbreviation/name/initial, y..yyyy
// year (never shortened), bb era of every year, b era of years before the era, q qq quarter, h hh half,
// www wwww week of the year, w ww week of the month. Time tokens: s ss, m mm (any case), H HH 24-hour,
// h hh 12-hour (case matters), t tt designator. "%x" is the literal x; "(...)" is literal text shown only
// between two shown fields. A token whose fields are unknown shows nothing.
#pragma once

#include "platform/win/cstring.h"

// The tokens a time-scale label is built from: four date tokens (era, year, month, day) and eight time
// tokens, each at most 9 characters and zero-terminated; an empty slot adds only its separator.
struct TIC_LABEL_TOKENS {
  wchar_t date[4][10];
  wchar_t time[8][10];
};

// Write the picture's text for stored fields into output (cut at capacity - 1 characters, then trimmed of
// leading and trailing blanks). All fields unknown give the empty text. Always true with a buffer.
bool FormatDateFields(int day, int month, int64_t year, const wchar_t* picture, wchar_t* output, int capacity);
bool FormatTimeFields(int second, int minute, int hour, const wchar_t* picture, wchar_t* output, int capacity);

// The same as texts of at most 1023 characters.
CString FormatDateText(int day, int month, int64_t year, const wchar_t* picture);
CString FormatTimeText(int second, int minute, int hour, const wchar_t* picture);
