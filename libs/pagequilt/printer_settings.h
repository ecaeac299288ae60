// Internal: the "Printer Settings" section of the host's INI file, its named mutex and the keys, shared
// by the reading and writing of the settings.
#pragma once

#include <string>

#include "platform/win/global_memory.h"

namespace pagequilt {

inline constexpr const wchar_t* kSettingsSection = L"Printer Settings";
// Every read and write of the section waits this long for the mutex, then gives up.
inline constexpr int kSettingsLockMilliseconds = 5000;

// "PAGEQUILT_MUTEX_" and the path with every backslash, colon, blank, full stop and slash an underscore
// (the name becomes a file name).
std::wstring SettingsMutexName(const wchar_t* iniPath);

// The DEVNAMES block of three names as the settings build it: the driver at character 8, each name
// after the one before, 2 x (the three lengths + 11) bytes; null when it cannot be allocated.
HGLOBAL MakeSettingsDevNames(const std::wstring& driver, const std::wstring& device, const std::wstring& port);

}  // namespace pagequilt
