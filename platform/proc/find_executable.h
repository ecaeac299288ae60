// The program that opens a file: the desktop's default for the file's type.
#pragma once

#include "platform/win/types.h"

// Asks xdg-mime for the file's type and that type's default desktop entry, and writes the entry's
// program (the first word of its Exec line, found in PATH when it holds no "/") into result (MAX_PATH
// characters). Answers above 32 when found, else SE_ERR_FNF (no such file) or SE_ERR_NOASSOC. The
// folder means nothing here.
INT_PTR FindExecutableW(const wchar_t* file, const wchar_t* folder, wchar_t* result);
