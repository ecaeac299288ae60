// The component layer's text values and keys under HKEY_CLASSES_ROOT.
#include "platform/com/registry_text.h"

#include <vector>

#include "platform/io/registry.h"

namespace com {

// The functions that read, write or probe a key open it by path, do one thing and close it before
// returning, so no handle outlives a call. Deletion works by path alone. Registry error codes are
// not passed on: callers get nothing or false instead.
std::optional<std::wstring> ReadKeyText(const std::wstring& path, const wchar_t* name) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return std::nullopt;
  DWORD type = 0, size = 0;
  std::optional<std::wstring> text;
  if (RegQueryValueExW(key, name, nullptr, &type, nullptr, &size) == ERROR_SUCCESS && type == REG_SZ) {
    // The size is in bytes. One extra zero element ends the text even when the stored bytes carry
    // no terminator: 12 bytes with a 4-byte wchar_t give 3 + 1 elements.
    std::vector<wchar_t> buffer(size / sizeof(wchar_t) + 1, L'\0');
    if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &size) == ERROR_SUCCESS)
      text = std::wstring(buffer.data());
  }
  RegCloseKey(key);
  return text;
}

bool WriteKeyText(const std::wstring& path, const wchar_t* name, const std::wstring* value) {
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, &key,
                      nullptr) != ERROR_SUCCESS)
    return false;
  bool written = true;
  // The stored size counts the terminating zero, so "ab" takes (2 + 1) * sizeof(wchar_t) bytes.
  // Without a value, creating the key is all that is asked and the call succeeds.
  if (value)
    written = RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value->c_str()),
                             static_cast<DWORD>((value->size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
  RegCloseKey(key);
  return written;
}

bool KeyExists(const std::wstring& path) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  RegCloseKey(key);
  return true;
}

bool KeyHasSubKeys(const std::wstring& path) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  wchar_t name[256];
  DWORD length = 256;
  // Asking for the first subkey is enough. Any answer but ERROR_NO_MORE_ITEMS counts as a subkey,
  // even another error, so a caller that removes childless keys keeps this one when in doubt.
  const bool any = RegEnumKeyExW(key, 0, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_NO_MORE_ITEMS;
  RegCloseKey(key);
  return any;
}

bool DeleteKey(const std::wstring& path) {
  // An empty path would stand for HKEY_CLASSES_ROOT itself, so it is refused before the tree is
  // deleted.
  return !path.empty() && RegDeleteTreeW(HKEY_CLASSES_ROOT, path.c_str()) == ERROR_SUCCESS;
}

}  // namespace com
