// Dates and times packed into one 32-bit integer, and the calendar functions on them.
//
// A packed date is sign(year) x (|year| x 10000 + month x 100 + day), 0 for the empty date; it holds years
// up to 214748 either side of the era. A packed time is 1000000000 + hour x 10000 + minute x 100 + second
// in stored (value + 1) fields; a value below 1000000000 means no time.
#pragma once

#include <cstdint>

#include "platform/win/cstring.h"

inline constexpr int32_t kPackedTimeBase = 1000000000;

// 0 when the year is beyond what the packed form holds.
int32_t PackDate(int day, int month, int64_t year);
bool UnpackDate(int32_t packed, int& day, int& month, int64_t& year);
int32_t PackTime(int second, int minute, int hour);
// False for a value below 1000000000.
bool UnpackTime(int32_t packed, int& second, int& minute, int& hour);

// Four-byte time record (one little-endian u32):
//   bits 0..7   presence: the packed time divided by 1000000000 (1 for a time, 0 for none)
//   bits 8..31  the 24-bit hour x 10000 + minute x 100 + second part
// Converting back counts any non-zero presence as 1, so a damaged flag still gives a valid packed time.
uint32_t TimeRecordFromPacked(int32_t packed);
int32_t PackedFromTimeRecord(uint32_t record);

// 0 when the text does not parse.
int32_t ParseDatePacked(const wchar_t* text);
int32_t ParseTimePacked(const wchar_t* text);

bool IsValidDatePacked(int32_t packed);
bool IsCompleteDatePacked(int32_t packed);
bool IsCompleteDateText(const wchar_t* text);
bool IsValidTimePacked(int32_t packed);
bool IsValidTimeText(const wchar_t* text);

// The date n days later (earlier for negative n), carried across year ends; 0 beyond the packed range.
int32_t AddDaysPacked(int32_t packed, int64_t n);
int32_t AddDaysPacked(const wchar_t* text, int64_t n);

// The calendar functions on the unpacked fields; the text forms give 0 when the text does not parse.
int DayOfYearPacked(int32_t packed);
int DayOfWeekPacked(int32_t packed);
bool IsLeapYearPacked(int32_t packed);
int QuarterPacked(int32_t packed);
int HalfPacked(int32_t packed);
int WeekOfYearPacked(int32_t packed);
int WeekOfMonthPacked(int32_t packed);
int DayOfYearPacked(const wchar_t* text);
int DayOfWeekPacked(const wchar_t* text);
bool IsLeapYearPacked(const wchar_t* text);
int QuarterPacked(const wchar_t* text);
int HalfPacked(const wchar_t* text);
int WeekOfYearPacked(const wchar_t* text);
int WeekOfMonthPacked(const wchar_t* text);

CString FormatDatePacked(int32_t packed, const wchar_t* picture);
CString FormatTimePacked(int32_t packed, const wchar_t* picture);
