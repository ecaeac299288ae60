// The program's own folders and files beside the program file, and the versions of program files.
#pragma once

#include "platform/win/cstring.h"
#include "platform/win/types.h"

// The running program's folder with its trailing separator; empty when it cannot be found.
CString GetProgramFolder();
// The program file itself (Linux program files carry no extension).
CString GetProgramExePath();
// The sample document in the program's "Examples" folder.
CString GetExampleFilePath();
// Each of these is empty when the folder is missing.
CString GetProgramExamplesFolder();
CString GetProgramIconsFolder();
// "Clip Art" in the program folder, else the user's pictures folder.
CString GetClipArtFolder();
// The folder, else the target of the shortcut "Themes.lnk" (or "Tiles.lnk") beside it.
CString GetProgramThemesFolder();
CString GetProgramTilesFolder();

// The version of the file (null: the program file); true when it is known.
bool GetProgramFileVersion(const wchar_t* path, DWORD* major, DWORD* minor, DWORD* build);
// The named version string of the file (null: the program file), cut to size - 1 characters; true when
// the file has it.
bool GetProgramVersionString(const wchar_t* path, const wchar_t* name, wchar_t* buffer, int size);
