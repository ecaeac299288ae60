// Path helpers of the program: joining, splitting and testing folders and file names. Paths are native
// ("/"); "\" in a stored path counts as a separator.
#pragma once

#include "platform/win/cstring.h"

// folder + "/" + name; no separator when the folder is empty or already ends in "\" or "/".
CString AppendPathComponent(const wchar_t* folder, const wchar_t* name);
// The path without its trailing separators, with ".lnk" appended.
CString MakeShortcutName(const wchar_t* path);
// The shortcut's target when the target exists, else empty.
CString ResolveShortcutTarget(const wchar_t* shortcut);
// True when the path (one trailing separator ignored) is an existing folder.
bool FolderExists(const wchar_t* path);
// True when the folder exists, after creating it with every missing parent when it did not.
bool EnsureFolderExists(const wchar_t* path);
// The folder of the absolute form of the path, with its trailing separator.
CString GetFileFolder(const wchar_t* path);
// The file name and extension of the path.
CString GetFileNameOnly(const wchar_t* path);
// The parts of the path as written (not made absolute): its folder with the trailing separator (empty
// without one), its file name with and without the extension, and its extension with the dot (empty without one;
// a name's leading dot starts no extension).
CString GetPathFolder(const wchar_t* path);
CString GetPathFileName(const wchar_t* path);  // the name with its extension
CString GetPathTitle(const wchar_t* path);
CString GetPathExtension(const wchar_t* path);
// The path with its extension replaced by the given one (with or without its dot; empty drops it).
CString ReplacePathExtension(const wchar_t* path, const wchar_t* extension);
// The variable's value; empty when it is unset or longer than 32766 characters.
CString GetEnvironmentString(const wchar_t* name);
