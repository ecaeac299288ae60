// The default printer of this process and finding an installed printer by name and driver.
#pragma once

#include "platform/win/types.h"

// What FindInstalledPrinter's information buffer holds: a larger need counts as not found.
inline constexpr DWORD kPrinterInfoCapacity = 8192;

// TRUE with the default printer's name; *size in characters is the room in and, when short, the room needed.
BOOL GetDefaultPrinterName(wchar_t* buffer, DWORD* size);
// Makes the printer the default of this process only (what GetDefaultPrinterName answers afterwards and
// what this program prints to) and tells the process's windows; FALSE for a null or unknown name.
BOOL SetDefaultPrinterName(const wchar_t* name);
// True when an installed printer's driver name (make and model) contains driver (or, when driver is
// null, the name) and the printer of that name opens (and, with info, its level-2 information is read
// into info's kPrinterInfoCapacity bytes).
bool FindInstalledPrinter(const wchar_t* name, const wchar_t* driver, void* info);
bool FindInstalledPrinterNamed(const wchar_t* name, void* info);
