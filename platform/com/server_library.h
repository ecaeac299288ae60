// In-process servers: libraries that the registry names for a class, loaded when an object of the
// class is first asked for and unloaded when they say they may be.
#pragma once

#include <string>
#include <string_view>

#include "platform/com/class_registry.h"

// The entry points a server library exports, by these names.
extern "C" {
// The factory of one of the library's classes; CLASS_E_CLASSNOTAVAILABLE for a class it does not serve.
using DllGetClassObjectFunction = HRESULT (*)(const com::ClassId& classId, com::ClassFactory& factory);
// S_OK when no object or factory of the library is alive any more, S_FALSE otherwise.
using DllCanUnloadNowFunction = HRESULT (*)();
// Self-registration: DllRegisterServer and DllUnregisterServer.
using DllRegisterServerFunction = HRESULT (*)();
}

namespace com {

// The factory of a class served by the library HKEY_CLASSES_ROOT\CLSID\{class}\InprocServer32 names.
// REGDB_E_CLASSNOTREG when no library is registered or its path is not absolute (a path that would be
// looked for in the working folder is never loaded); CO_E_ERRORINDLL when it does not load or has no
// DllGetClassObject; else the library's own result.
HRESULT GetServerClassFactory(const ClassId& classId, ClassFactory& factory);

// The platform's file name of a server library named in the system's way: "Showdeck.ocx" is
// "libShowdeck.so" (a path keeps its folder).
std::wstring ServerLibraryFileName(std::wstring_view name);

}  // namespace com

// Unloads every server library whose DllCanUnloadNow answers S_OK.
void CoFreeUnusedLibraries();
