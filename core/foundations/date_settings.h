// The process-wide settings of the date library: calendar lengths, library date format, date order,
// era style, two-digit-year window and the today word.
#pragma once

#include <cstdint>

#include "platform/win/cstring.h"

// How ambiguous numeric dates are read: 0 unknown, 1 day first, 2 month first, 3 year first.
enum DATE_ORDER : int32_t { DATE_ORDER_UNKNOWN = 0, DATE_ORDER_DMY = 1, DATE_ORDER_MDY = 2, DATE_ORDER_YMD = 3 };

// The five span lengths in days that day numbers are built from.
struct CalendarLengths {
  uint32_t commonYear;
  uint32_t leapYear;
  uint32_t fourYears;
  uint32_t century;
  uint32_t fourCenturies;
};

// Takes five values in the order common year, leap year, 4 years, century, 400 years; a value below 2 is
// stored as 1. Until called, the standard lengths 365, 366, 1461, 36524 and 146097 apply.
void SetCalendarLengths(const uint32_t lengths[5]);
const CalendarLengths& GetCalendarLengths();

// Stores the library date format and sets the date order from it: day first when the first "d" comes
// before the first "m" or there is no "d", else month first (letters in either case). Returns the
// position of the first "d", or -1 when there is none.
int ApplyDllDateFormat(const wchar_t* format);
const CString& GetDLLDateFormat();

void SetDateOrder(int32_t order);
int32_t GetDateOrder();

// false: eras are written BC/AD; true: BCE/CE.
void SetUseBCE(bool useBce);
bool GetUseBCE();

// The last year a two-digit year stands for (2029 in the locale); years below 100 are widened into the
// hundred years that end there.
void SetTwoDigitYearMax(int64_t year);
int64_t GetTwoDigitYearMax();

// The word that means the current date when typed, in upper case: "TODAY".
const wchar_t* GetTodayWord();
