// Small path utilities over wide paths: existence, status, locking test, deletion, the temporary folder
// and stable temporary names. "\" and "/" both separate folders.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/win/cstring.h"

bool IsPathSeparator(wchar_t c);

// Copies source cut at limit characters, then removes trailing occurrences of c (never the first
// character); true when the copy came out shorter than the source.
bool StripTrailing(wchar_t c, std::wstring_view source, std::wstring& target, size_t limit);

// Trailing separators are ignored by the three status questions and by DeleteFileOrFolder.
bool FileExists(const wchar_t* path);
// Throws CReadWriteException(errno) when the status cannot be read (a missing path, among others).
bool IsFolder(const wchar_t* path);
int32_t GetFileSize(const wchar_t* path);  // throws like IsFolder
// True when the file exists and cannot be opened for reading with sharing denied: another holder has it.
bool IsFileLocked(const wchar_t* path);
int CreateEmptyFile(const wchar_t* path);  // creates it when missing; 0

// Removes the folder the path names (with a trailing separator, or when it is one), else the file; 0,
// or a CReadWriteException(errno) when that fails. A folder that is not empty is reported, not emptied.
int DeleteFileOrFolder(const wchar_t* path);
// Deletes a file or a folder with everything in it; 0 on success, else an error number.
int DeleteTree(const wchar_t* path);

// The user's temporary folder (TEMP, TMP, TEMPORARY, TMPDIR, then /tmp: the first that is an existing
// folder) copied into buffer; false when there is none or it does not fit in size characters.
bool GetTempFolder(wchar_t* buffer, size_t size);

// The part of path after the last folder it shares with baseFolder (compared without regard to case,
// "\" equal to "/"); the whole path when they share none. At most 259 characters.
void RelativePath(const wchar_t* path, const wchar_t* baseFolder, CString& relative);

// CRC-32 (IEEE 802.3) of the low bytes of the text's UTF-16 code units, at most 32767 of them; length
// counts characters of text.
uint32_t TextCrc32(const wchar_t* text, size_t length);

// A file name, without folder, that is the same for the same path relative to baseFolder: the CRC-32 of
// the relative path in lower-case hexadecimal, then the path's extension. Works on the path as stored
// (with "\"), so names made by other installations are found again. 0.
int MakeTempFileName(const wchar_t* path, const wchar_t* baseFolder, CString& name);
