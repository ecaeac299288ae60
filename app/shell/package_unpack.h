// Unpacking a ".kcxz" package into a folder of the temporary work folder or one the caller names.
#pragma once

#include "core/foundations/array.h"
#include "platform/win/cstring.h"

// Whether the path's extension is "kcxz" in any case.
bool IsPackagePath(const wchar_t* path);

// Unpacks into a new private folder of the temporary work folder, registered as a temporary file of
// the process: the files list the main document, the package's other files and last that folder.
// With unpackAll every file is extracted, else the main document alone. False, and no folder left,
// on failure.
bool UnpackPackage(const wchar_t* package, ARRAY<CString>& files, bool unpackAll);
// Unpacks into an existing folder: the main document first, then the other files. False when the folder
// is not there or the package does not unpack.
bool UnpackPackageInto(const wchar_t* package, const wchar_t* folder, ARRAY<CString>& files, bool unpackAll);
// Extracts the main document alone into a new private folder (not registered) for a look at it; false
// with the package library's error text when it cannot, and then no folder is left.
bool UnpackMainFileForCheck(const wchar_t* package, CString& folder, CString& mainFile, CString& error);
// Deletes the file, then the folder; errors are ignored.
void DeleteTempFileAndFolder(const wchar_t* folder, const wchar_t* file);
