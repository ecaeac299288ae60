// GetOpenFileNameW and GetSaveFileNameW over the file dialog service, with the OPENFILENAMEW record the
// program's callers fill.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/ui/file_dialog.h"
#include "platform/win/handles.h"
#include "platform/win/types.h"

// The 64-bit record, 152 bytes:
//    0 lStructSize   8 hwndOwner   16 hInstance   24 lpstrFilter   32 lpstrCustomFilter
//   40 nMaxCustFilter   44 nFilterIndex   48 lpstrFile   56 nMaxFile   64 lpstrFileTitle   72 nMaxFileTitle
//   80 lpstrInitialDir   88 lpstrTitle   96 Flags   100 nFileOffset   102 nFileExtension   104 lpstrDefExt
//  112 lCustData   120 lpfnHook   128 lpTemplateName   136 pvReserved   144 dwReserved   148 FlagsEx
// The filter is pairs of description and pattern, each ended by a NUL, the list by a second NUL.
struct OPENFILENAMEW {
  DWORD lStructSize;
  HWND hwndOwner;
  void* hInstance;
  const wchar_t* lpstrFilter;
  wchar_t* lpstrCustomFilter;
  DWORD nMaxCustFilter;
  DWORD nFilterIndex;
  wchar_t* lpstrFile;
  DWORD nMaxFile;
  wchar_t* lpstrFileTitle;
  DWORD nMaxFileTitle;
  const wchar_t* lpstrInitialDir;
  const wchar_t* lpstrTitle;
  DWORD Flags;
  WORD nFileOffset;
  WORD nFileExtension;
  const wchar_t* lpstrDefExt;
  intptr_t lCustData;
  void* lpfnHook;
  const wchar_t* lpTemplateName;
  void* pvReserved;
  DWORD dwReserved;
  DWORD FlagsEx;
};
static_assert(sizeof(OPENFILENAMEW) == 152);
static_assert(offsetof(OPENFILENAMEW, Flags) == 96);
static_assert(offsetof(OPENFILENAMEW, lpstrDefExt) == 104);
static_assert(offsetof(OPENFILENAMEW, FlagsEx) == 148);

// Ask the service with the record's title, filter, folder, proposed name (the file buffer's text),
// default extension and flags; on a choice the buffer holds the path (a save adds the default extension
// to a name without one), or with OFN_ALLOWMULTISELECT and several files the folder and the names each
// ended by a NUL, and nFileOffset and nFileExtension are set. The text always ends in two NULs. FALSE on
// Cancel, for a record of another size, and when the result does not fit the buffer.
BOOL GetOpenFileNameW(OPENFILENAMEW* record);
BOOL GetSaveFileNameW(OPENFILENAMEW* record);
