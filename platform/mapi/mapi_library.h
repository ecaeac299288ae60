// The process's binding of the Simple MAPI library that the registry names for the default mail client,
// and the sends through it: the files of one message, each attached, nothing else in it.
#pragma once

#include <string>
#include <vector>

#include "platform/mapi/simple_mapi.h"
#include "platform/win/handles.h"

using MapiSendMailFunction = ULONG (*)(LHANDLE, ULONG_PTR, MapiMessage*, FLAGS, ULONG);

// One per process: the library, its MAPISendMail, and whether loading was tried, so that a failed load
// is reported once.
struct MapiLibraryBinding {
  void* library = nullptr;
  MapiSendMailFunction sendMail = nullptr;
  bool tried = false;
};
MapiLibraryBinding& TheMapiLibrary();

// A value under HKEY_LOCAL_MACHINE named by a list of NUL-terminated names ended by an empty one: the
// keys from the root down, then the value's name (at most 99 characters, trailing blanks removed, so a
// single blank names the key's default value). size is the buffer's room in bytes. False when a key
// cannot be opened or the value cannot be read.
bool ReadMachineRegistryValue(const wchar_t* pathList, void* buffer, DWORD size);
// The default mail client's name, the default value of "Software\Clients\Mail"; empty without one.
std::wstring ReadDefaultMailClient();

// Binds MAPISendMail from the library the default mail client names ("DLLPathEx", then "DLLPath"),
// else from "mapi32.dll". "mapi32.dll" and "mapistub.dll" are this platform's own MAPISendMail over
// the desktop's mail composer, there when xdg-email is on the search path; any other library is loaded
// only from an absolute path. A library without MAPISendMail is freed. True when it is bound.
bool LoadMapiLibrary();
// Before a send: loads once when nothing is bound, calling showFailure (may be null) when that fails;
// marks the binding tried. True when MAPISendMail is bound.
bool EnsureMapiLibrary(void (*showFailure)());
// Frees the library and forgets the binding, so the next send loads again.
void FreeMapiLibrary();

// One message with the files attached (position -1, the UTF-8 path and its last name), no subject,
// text or recipients, composed with the user; the bound MAPISendMail's result. MAPISendMail must be bound.
ULONG SendAttachedFiles(HWND owner, const std::vector<std::wstring>& paths);
// The mail helper's sends: the library made sure of (string 104 when it cannot be loaded, once), then
// the message; results other than success, the user's cancel and a failed logon show string 105.
// Every box has the caption "Kestrane".
void SendFilesByMail(HWND owner, const std::vector<std::wstring>& paths);
void SendOneFileByMail(HWND owner, const std::wstring& path);
