// Small texts: month abbreviations, grouped numbers and the picture export's error texts.
#pragma once

#include <cstdint>

// "Jan" to "Dec" for 0 to 11; any other number shows a box captioned "error" and answers null.
const wchar_t* GetMonthStr(int month);
// The value's last `places` digits right-aligned with a comma after every third, the minus sign before
// the first group: places + (places - 1) / 3 characters, blanks on the left. Answers buffer.
wchar_t* FormatGroupedNumber(int32_t value, wchar_t* buffer, int places);
// The text of a picture export error code; an unknown code's text lives in one buffer until the next call.
const wchar_t* GetImageErrorText(int code);
