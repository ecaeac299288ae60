// The core library's module handle and string table, and the string helpers that read it.
#pragma once

#include "platform/win/cstring.h"
#include "platform/win/handles.h"
#include "platform/win/types.h"

// The ids of the library's own strings.
enum : UINT {
  IDS_END_DATE_BEFORE_START = 129,
  IDS_IMAGE_UNKNOWN_ERROR = 131,  // the picture device's failures, by code 0 to 4
  IDS_IMAGE_LOAD_ERROR = 132,
  IDS_IMAGE_PAINT_ERROR = 133,
  IDS_IMAGE_NULL_BITMAP = 134,
  IDS_IMAGE_NULL_DC = 135,
  IDS_INVALID_DATE = 143,
  IDS_INVALID_START_TIME = 144,
  IDS_INVALID_END_TIME = 145,
  IDS_END_DATE_NOT_FULL = 146,
  IDS_START_DATE_NOT_FULL = 147,
  IDS_DATE_NOT_FULL = 148,
  IDS_START_TIME_AFTER_END_TIME = 149,
  IDS_COPYRIGHT = 150,
  IDS_INVALID_START_DATE = 151,
  IDS_END_TIME_BEFORE_START = 205,
  IDS_INVALID_TIME = 13389,
};

// The handle the library's strings and resources are registered under; its string table and its
// resources are registered on first use.
HINSTANCE LibraryModule();

// The string of that id, from the library's table first and then from its host's.
CString LoadResString(UINT id);
// String 150 formatted with text as its argument. The library's string has no placeholder, so this is
// "Produced on @TODAY", whose function the text boxes expand when they draw.
CString GenerateCopyright(const wchar_t* text);
