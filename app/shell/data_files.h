// The per-user data folder, the INI files in it and the keys of folders and files kept there.
#pragma once

#include "platform/win/cstring.h"

// <user application data>/Brackwell/VKEP/ with its trailing separator, made when missing; empty when
// it cannot be made.
CString GetUserDataFolder();
// The user data folder + name + ".INI", created empty when missing (an existing file is left as it
// is); empty when the file is not there afterwards.
CString GetIniFilePath(const wchar_t* name);
CString GetAppIniFilePath();       // "Vuruzudo.INI": the program's options and profile
CString GetSpellingIniFilePath();  // "SSCE.INI": the spelling engine's options

// "APP", "LAST_USED_FILE": empty when the file named there no longer exists.
CString GetLastUsedFile();
void WriteLastUsedFile(const wchar_t* path);
// "FOLDERS", "TILES": a stored folder that no longer exists gives the program's tiles folder.
CString ReadTilesFolder();
void WriteTilesFolder(const wchar_t* folder);
