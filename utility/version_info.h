// The version strings of program and library files, and the version numbers read from them.
#pragma once

#include "platform/win/types.h"

// The named string of the file's version resource in its first translation: 1 with a copy in *text that
// the caller releases with free(); 0 when the file has none, the string is missing or memory fails.
int GetVersionString(const wchar_t* path, const wchar_t* name, wchar_t** text);
// The four numbers of "ProductVersion", split at "," when it holds one, else at "."; 1 when all four
// are there (each found before a failure is stored).
int GetProductVersion(const wchar_t* path, DWORD* major, DWORD* minor, DWORD* build, DWORD* revision);
// The version of a library by name or path: "shdocvw.dll" names the browser engine of the chronology
// page, any other name the version resource of that file. 1 when known.
int GetDllVersion(const wchar_t* name, DWORD* major, DWORD* minor, DWORD* build);
bool GetShdocvwVersion(DWORD* major, DWORD* minor, DWORD* build);
// A program built with a browser engine names its version here before it asks; without one the
// engine's version stays unknown.
void SetBrowserEngineVersion(DWORD major, DWORD minor, DWORD build);
// The running program's "ProductVersion" (the fourth number is read and dropped).
bool GetModuleVersion(DWORD* major, DWORD* minor, DWORD* build);
// The file's "LegalCopyright" copied into buffer (size bytes, cleared first, the text cut to fit).
int GetFileLegalNotice(const wchar_t* path, wchar_t* buffer, int size);
