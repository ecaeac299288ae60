// The user's shell folders by their CSIDL numbers, found in the desktop's own places (XDG).
#pragma once

#include "platform/com/com_error.h"
#include "platform/win/handles.h"
#include "platform/win/types.h"

inline constexpr int CSIDL_PERSONAL = 5;          // documents: the XDG documents folder
inline constexpr int CSIDL_APPDATA = 26;          // application data: $XDG_CONFIG_HOME (~/.config)
inline constexpr int CSIDL_LOCAL_APPDATA = 28;    // local application data: $XDG_DATA_HOME (~/.local/share)
inline constexpr int CSIDL_COMMON_APPDATA = 35;   // all users': the first of $XDG_CONFIG_DIRS (/etc/xdg)
inline constexpr int CSIDL_MYPICTURES = 39;       // pictures: the XDG pictures folder
inline constexpr int CSIDL_SYSTEM = 37;           // the system's libraries: none here, so always E_FAIL
inline constexpr DWORD SHGFP_TYPE_CURRENT = 0;

// Writes the folder's native path (no trailing separator) into path, which holds MAX_PATH characters,
// and answers S_OK; E_FAIL (path left alone) for another number, a folder that cannot be found, or one
// too long for the buffer. The window and the token mean nothing here. Documents and pictures come
// from the user's user-dirs.dirs, else ~/Documents (~/Pictures) when that exists, else the home folder.
HRESULT SHGetFolderPathW(HWND window, int csidl, void* token, DWORD flags, wchar_t* path);
