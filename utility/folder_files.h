// Opening files mapped into the product's folders, and the user's documents folder.
#pragma once

#include <cstdio>

#include "platform/io/create_file.h"

// CreateFileW on the file mapped into the user data folder, its folders created first.
HANDLE CreateUserDataFile(const wchar_t* path, DWORD access, DWORD share, void* security, DWORD disposition, DWORD flags,
                          HANDLE templateFile);
// Each maps the path with its folder's mapping, copies the mapped path to mapped (MAX_PATH characters)
// when given, creates its folders and opens it: the stream (null on failure) or descriptor (-1).
FILE* FOpenUserDataFile(const wchar_t* path, const wchar_t* mode, wchar_t* mapped);
FILE* FOpenCommonDataFile(const wchar_t* path, const wchar_t* mode, wchar_t* mapped);
FILE* FOpenTempDataFile(const wchar_t* path, const wchar_t* mode, wchar_t* mapped);
int OpenUserDataFile(const wchar_t* path, int flags, int mode, wchar_t* mapped);
int OpenCommonDataFile(const wchar_t* path, int flags, int mode, wchar_t* mapped);
int OpenTempDataFile(const wchar_t* path, int flags, int mode, wchar_t* mapped);

// 0 with the documents folder in folder (MAX_PATH characters); otherwise the answer of the box
// "Unable to SHGetFolderPath for MyDocuments".
int pg_MyDocuments(wchar_t* folder);
