// The maker's keys below HKEY_LOCAL_MACHINE "SOFTWARE\Brackwell": install folders, the registered
// owner and another Brackwell product on the machine.
#pragma once

#include "platform/io/registry.h"

// The open key "SOFTWARE\Brackwell\<product>" (the caller closes it) and *opened 1; null and 0 when
// any level fails.
HKEY OpenMakerKey(const wchar_t* product, int* opened);
// The product's "TARGETDIR"; *size is the capacity in and the bytes read out.
bool GetInstallFolder(const wchar_t* product, BYTE* data, DWORD* size);
// "RegisteredOwner" of "SOFTWARE\Microsoft\Windows\CurrentVersion", else of its "Windows NT" twin.
bool GetRegisteredOwner(BYTE* data, DWORD* size);
// Whether the sister product Quillary is installed: its "Targetdir" can be read.
bool HasSiblingInstall();
