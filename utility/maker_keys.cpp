// The maker's keys and the registered owner.
#include "utility/maker_keys.h"

#include <initializer_list>

namespace {

// Opens the names one below the other with KEY_READ, closing each parent once its child is open.
HKEY OpenPath(std::initializer_list<const wchar_t*> names) {
  // The root is a predefined handle, not one opened here, so the loop never closes it.
  HKEY key = HKEY_LOCAL_MACHINE;
  for (const wchar_t* name : names) {
    HKEY next = nullptr;
    const LONG result = RegOpenKeyExW(key, name, 0, KEY_READ, &next);
    // The parent is closed before the result is looked at, so a failing level leaves no handle
    // open.
    if (key != HKEY_LOCAL_MACHINE) RegCloseKey(key);
    if (result != ERROR_SUCCESS) return nullptr;
    key = next;
  }
  return key;
}

bool QueryAndClose(HKEY key, const wchar_t* name, BYTE* data, DWORD* size) {
  // A null key is accepted so that the result of an open can be passed in directly.
  if (!key) return false;
  const bool read = RegQueryValueExW(key, name, nullptr, nullptr, data, size) == ERROR_SUCCESS;
  // The key is closed whether or not the read worked; the caller must not use it afterwards.
  RegCloseKey(key);
  return read;
}

}  // namespace

HKEY OpenMakerKey(const wchar_t* product, int* opened) {
  HKEY key = product ? OpenPath({L"SOFTWARE", L"Brackwell", product}) : nullptr;
  if (opened) *opened = key ? 1 : 0;
  return key;
}

bool GetInstallFolder(const wchar_t* product, BYTE* data, DWORD* size) {
  int opened = 0;
  return QueryAndClose(OpenMakerKey(product, &opened), L"TARGETDIR", data, size);
}

bool GetRegisteredOwner(BYTE* data, DWORD* size) {
  HKEY key = OpenPath({L"SOFTWARE", L"Microsoft", L"Windows", L"CurrentVersion"});
  // The "Windows NT" key is tried only when this key opened but its value could not be read.
  if (!key) return false;
  // A failed query can overwrite *size, for example with the length needed, so the caller's
  // capacity is kept and restored for the second try.
  const DWORD room = size ? *size : 0;
  if (QueryAndClose(key, L"RegisteredOwner", data, size)) return true;
  if (size) *size = room;
  return QueryAndClose(OpenPath({L"SOFTWARE", L"Microsoft", L"Windows NT", L"CurrentVersion"}), L"RegisteredOwner", data,
                       size);
}

bool HasSiblingInstall() {
  BYTE folder[1000];
  DWORD size = sizeof folder;
  int opened = 0;
  return QueryAndClose(OpenMakerKey(L"Quillary", &opened), L"Targetdir", folder, &size);
}
