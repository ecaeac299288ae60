// Converts the locale's date and time formats into the library's picture tokens.
#pragma once

#include "platform/win/cstring.h"

// Literal text becomes "(...)" groups; an era is appended ("( )b") unless the format names one.
CString ConvertLocaleDateFormat(const wchar_t* localeFormat);
// timeSeparator is the locale's (at most 4 characters are used); a seconds field is inserted after the
// minutes when the format has minutes but no seconds.
CString ConvertLocaleTimeFormat(const wchar_t* localeFormat, const wchar_t* timeSeparator);
