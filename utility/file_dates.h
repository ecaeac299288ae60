// File modification dates as a calendar record or as yyyymmdd and hhmmss stamps, and stamp numbers kept
// in small text files.
#pragma once

#include <cstdint>

#include "platform/win/system_time.h"

// Year, month, day, hour, minute and second of the file's modification in local time; the day of the
// week and the milliseconds are left as they were. False when the file's status cannot be read.
bool GetFileModificationDate(const wchar_t* path, SYSTEMTIME* date);
// The modification as yyyymmdd and hhmmss (either output may be null); both 0 and a box captioned
// "Error" when the status cannot be read. Always 0.
int GetFileDateStamp(const wchar_t* path, int32_t* date, int32_t* time);
// The same, but the outputs are left as they were on failure and the box also says whether the path
// exists and what a directory search found.
int GetFileDateStampVerbose(const wchar_t* path, int32_t* date, int32_t* time);
// The number of a first line "//<number>"; 0 when the file cannot be read or the line is not that.
LONG ReadStampNumber(const wchar_t* path);
