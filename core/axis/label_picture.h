// The date picture of axis labels: the library's date format with the month abbreviated and no weekday.
#pragma once

#include "platform/win/cstring.h"

// A full month name ("MMMM", else "mmmm") becomes "mmm"; a format without an abbreviated month has its
// first kind of numeric month token ("MM", "mm", "M", "m") made "mmm"; weekday tokens go.
CString LabelDatePicture(const CString& dateFormat);
