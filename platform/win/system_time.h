// SYSTEMTIME: a calendar date and clock time in separate 16-bit fields, as the date controls exchange it.
#pragma once

#include "platform/win/types.h"

struct SYSTEMTIME {
  WORD wYear = 0;
  WORD wMonth = 0;  // 1 = January
  WORD wDayOfWeek = 0;  // 0 = Sunday
  WORD wDay = 0;
  WORD wHour = 0;
  WORD wMinute = 0;
  WORD wSecond = 0;
  WORD wMilliseconds = 0;
};
using LPSYSTEMTIME = SYSTEMTIME*;
