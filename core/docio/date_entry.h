// The entry points through which the hosts set the date library: format, era words, calendar spans.
#pragma once

#include <cstdint>

// The user's date format becomes the library date format and fixes the date order (day first when its
// first "d" stands before its first "m", or it has no "d"); returns the position of that "d", or -1.
extern "C" int SetDLLDateFormat(const wchar_t* format);
// The low byte decides the era words: non-zero BCE/CE, zero BC/AD.
extern "C" void SetDLLUseBCE(int useBce);
// Five day counts: common year, leap year, 4 years, century, 400 years (365, 366, 1461, 36524, 146097);
// a value below 2 is stored as 1. A null block changes nothing.
extern "C" void initDateRoutines(const uint32_t* lengths);
