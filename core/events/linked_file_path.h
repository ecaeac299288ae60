// Where a linked file is now, and opening it: the stored path, the name a package gives it beside the
// document, or its own name beside the document.
#pragma once

#include <string>

#include "platform/win/types.h"

// True for "http://", "https://" and "ftp://" addresses, the scheme in any case.
bool IsWebAddress(const std::wstring& stored);

// The usable path of a stored linked-file path seen from the document at documentPath (may be null):
// a web address, or any path when there is no document, as stored; otherwise the native path of the
// first that exists of the stored path itself, the packaged name beside the document (the CRC-32 name
// of MakeTempFileName) and the stored file name beside the document; else the stored path.
std::wstring ResolveLinkedFile(const std::wstring& stored, const wchar_t* documentPath);

// Opens the resolved path with the desktop's viewer; the program's own package and presentation
// documents (".kcxz", ".kcxp", any case) with the verb "Present". Call only on an explicit user
// action. The shell's result: above 32 is success.
INT_PTR LaunchLinkedFile(const std::wstring& stored, const wchar_t* documentPath);
