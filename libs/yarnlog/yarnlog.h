// yarnlog's plain exports: reading and writing history files (".hst") one field at a time.
#pragma once

#include <cstdint>

// Texts are wchar_t; every size and length counts UTF-16 code units (a character above U+FFFF counts
// two), terminator included for buffer sizes, which must be at least 1. A call whose arguments are
// unusable, or that meets a fault it cannot report otherwise, returns -1; nothing is thrown.
// One file is read and one written at a time: both sides share the library's state.
// Only these names leave the library, so a second copy in one process never borrows the first's state.
#define YARNLOG_EXPORT __attribute__((visibility("default")))

extern "C" {

// Reading, in file order: open, then per event the tag, name, start, end, place and note, then close.
// The event count, -1 when the file cannot be opened, -2 when it is not a history file.
YARNLOG_EXPORT int fnYarnlog(const wchar_t* path);
// Copies at most size - 1 units of the author; returns the author's length.
YARNLOG_EXPORT int Yarnlog_getAuthor(wchar_t* buffer, int size);
// 0, or -3 when the event's class tag does not match or the file ends.
YARNLOG_EXPORT int Yarnlog_getNextEvent();
// Each returns the units stored; what does not fit is passed over. A field cut short by the end of the
// file comes back empty (dates: all five values 0) and its call returns -1.
YARNLOG_EXPORT int Yarnlog_getEventName(wchar_t* buffer, int size);
YARNLOG_EXPORT int Yarnlog_getEventPlace(wchar_t* buffer, int size);
YARNLOG_EXPORT int Yarnlog_getEventString(wchar_t* buffer, int size);
// Year, month and day, a month or day of 0 unknown, all 0 for no date; 0 (-1 when cut short).
YARNLOG_EXPORT int Yarnlog_getEventDate(int* year, int* month, int* day, uint16_t* kind, uint16_t* precision);
// The three note texts, empty without a note or with a first note header that does not match; 0
// (-1 when cut short).
YARNLOG_EXPORT int Yarnlog_getEventNote(wchar_t* text1, int size1, wchar_t* text2, int size2, wchar_t* text3, int size3);
YARNLOG_EXPORT int close_Yarnlog();

// Writing. Trailing blanks are removed from each text argument in place before it is written. Every
// call returns -1 when the file refused its bytes, and so does close_YarnlogOut after any such failure.
YARNLOG_EXPORT int write_Yarnlog(const wchar_t* path);
YARNLOG_EXPORT int Yarnlog_writeAuthor(wchar_t* text);
// 0; -1 past 65535 events, which the count field cannot hold (nothing is written).
YARNLOG_EXPORT int Yarnlog_writeNextEvent();
YARNLOG_EXPORT int Yarnlog_writeEventName(wchar_t* text);
// Month 1 to 12 for a dated record; -1 (nothing written) for a date the file cannot hold.
YARNLOG_EXPORT int Yarnlog_writeEventDate(int year, int month, int day, uint16_t kind, uint16_t precision);
YARNLOG_EXPORT int Yarnlog_writeEventPlace(wchar_t* text);
YARNLOG_EXPORT int Yarnlog_writeEventNote(wchar_t* text1, wchar_t* text2, wchar_t* text3);
YARNLOG_EXPORT int Yarnlog_writeEventString(wchar_t* text);
// Writes the end tag and the event count; 0, or -1 when the file was not written whole.
YARNLOG_EXPORT int close_YarnlogOut();

}  // extern "C"
