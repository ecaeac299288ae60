// The shell's icon functions on the toolkit: the icons of an ".ico" file, the desktop's small icon of a
// file type, and copies of icons. Every icon made here is kept by the process until DestroyIcon.
#pragma once

#include "platform/win/icon.h"
#include "platform/win/types.h"

struct SHFILEINFOW {
  HICON hIcon;
  int iIcon;
  DWORD dwAttributes;
  wchar_t szDisplayName[260];
  wchar_t szTypeName[80];
};
inline constexpr UINT SHGFI_SMALLICON = 0x1, SHGFI_USEFILEATTRIBUTES = 0x10, SHGFI_ICON = 0x100;

// With index -1 the number of icons in the file; else up to count icons from index on, large (32 x 32)
// and small (16 x 16), into either array, answering how many were made. Only ".ico" files hold icons
// here (each picture of the file one icon); a negative index, a program file's resource identifier,
// finds none. The path is found as stored paths are.
UINT ExtractIconExW(const wchar_t* file, int index, HICON* large, HICON* small, UINT count);
HICON CopyIcon(HICON icon);
BOOL DestroyIcon(HICON icon);
// With SHGFI_ICON | SHGFI_USEFILEATTRIBUTES: the desktop theme's icon of the name's type (by the MIME
// type of its extension), 16 x 16 with SHGFI_SMALLICON; nothing is opened. A null icon when the type has
// none. Answers non-zero when info was filled.
DWORD_PTR SHGetFileInfoW(const wchar_t* path, DWORD attributes, SHFILEINFOW* info, UINT size, UINT flags);
