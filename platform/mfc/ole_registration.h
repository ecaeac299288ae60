// Self-registration of a control library's classes and type library in the registry, under
// HKEY_CLASSES_ROOT, with the module's own file as their server.
#pragma once

#include "platform/com/guid.h"
#include "platform/win/handles.h"
#include "platform/win/types.h"

inline constexpr UINT afxRegApartmentThreading = 0x0001;

// The control class: CLSID\{class} named by the type-name string (from the module's table), with
// ProgID, InprocServer32 (the module's file, ThreadingModel "Apartment" when asked), ToolboxBitmap32
// ("<file>, <bitmap id>"), MiscStatus ("0", and aspect 1 the status in decimal), Control, TypeLib and
// Version ("<major>.<minor>"); and the ProgID's key naming the class back. FALSE when a write fails.
BOOL AfxOleRegisterControlClass(HINSTANCE module, const com::ClassId& classId, const wchar_t* progId, UINT typeNameId,
                                UINT bitmapId, UINT regFlags, DWORD miscStatus, const com::Guid& typeLibrary,
                                WORD major, WORD minor);
// A property page class: CLSID\{class} named by the type-name string, with InprocServer32.
BOOL AfxOleRegisterPropertyPageClass(HINSTANCE module, const com::ClassId& classId, UINT typeNameId, UINT regFlags);
// Removes the class's key and, when a ProgID is given, the ProgID's; FALSE when the class's is not there.
BOOL AfxOleUnregisterClass(const com::ClassId& classId, const wchar_t* progId);

// Registers the type library that the module's file keeps, with the help folder (null: the file's
// folder); FALSE when the file keeps none of that identity or the registry refuses.
BOOL AfxOleRegisterTypeLib(HINSTANCE module, const com::Guid& typeLibrary, const wchar_t* helpDir = nullptr);
BOOL AfxOleUnregisterTypeLib(const com::Guid& typeLibrary, WORD major, WORD minor);
