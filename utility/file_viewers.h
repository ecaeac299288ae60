// The program that opens a file type: its open command in HKEY_CLASSES_ROOT, opening a file with the
// desktop's default program, and the path of that program.
#pragma once

#include "platform/win/types.h"
#include "utility/exports.h"

// 1 when the extension's type (".pdf" falling back to "AcroExch.Document") has an open command, copied
// (at most length characters, then a zero) into buffer when one is given. With debug, boxes captioned
// "Debug" tell what was found.
VZ_UTILITY_EXPORT int GetFileTypeViewerCmd(const wchar_t* extension, wchar_t* buffer, int length, bool debug);
VZ_UTILITY_EXPORT int GetFileTypeViewerCmd(const wchar_t* extension, wchar_t* buffer, int length);
// Opens the file with the desktop's default program (an executable target asks first); a failure shows
// "PDF launch error". Non-zero when launched.
VZ_UTILITY_EXPORT BOOL LaunchDefaultViewer(const wchar_t* path, bool debug);
// The program of the file's open command (without its quotes and arguments when quoted), else the
// desktop's default program; *length is the room in characters without the zero, and the needed length
// when that is too little (false then).
bool GetDefaultViewerPath(const wchar_t* path, wchar_t* buffer, DWORD* length);
