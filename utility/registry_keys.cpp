// Walking key lists and reading and writing the value they end in.
#include "utility/registry_keys.h"

#include <cwchar>
#include <functional>

namespace {

// Reads and writes registry values addressed by a key list: zero-terminated names closed by an
// empty one, the last naming the value and those before it the keys from the root down. The public
// functions differ in access rights and in the call they pass to OnValue, which opens the path,
// runs that call and closes the key. OpenRegistryKeyPath does the walking. When either of these
// rights is asked for, keys that cannot be opened are created.
constexpr REGSAM kWriteRights = KEY_SET_VALUE | KEY_CREATE_SUB_KEY;

// The deepest key and the value name, trimmed, of a key list; false when a key fails.
struct ValueTarget {
  HKEY key = nullptr;
  wchar_t name[kMaxValueNameLength + 1] = L"";
};

bool OpenValue(HKEY root, const wchar_t* keyList, REGSAM access, ValueTarget& target) {
  // The entries point into keyList, so the value name is copied below.
  const wchar_t* names[kMaxKeyListNames];
  int count = 0;
  if (!OpenRegistryKeyPath(root, keyList, &target.key, names, &count, access)) return false;
  std::wcsncpy(target.name, names[count - 1], kMaxValueNameLength);
  // wcsncpy adds no zero to a name that fills the limit.
  target.name[kMaxValueNameLength] = L'\0';
  // A name of one blank becomes empty here and so reaches the key's default value.
  TrimTrailingBlanks(target.name);
  return true;
}

void CloseBelowRoot(HKEY key, HKEY root) {
  // The root belongs to the caller and stays open, also when a list of one name makes it the
  // deepest key.
  if (key != root) RegCloseKey(key);
}

// Runs use on the value's key, closing it afterwards; notOpened when the list or a key fails.
LONG OnValue(HKEY root, const wchar_t* keyList, REGSAM access, LONG notOpened,
             const std::function<LONG(HKEY, const wchar_t*)>& use) {
  ValueTarget target;
  if (!OpenValue(root, keyList, access, target)) return notOpened;
  const LONG result = use(target.key, target.name);
  CloseBelowRoot(target.key, root);
  return result;
}

}  // namespace

bool OpenRegistryKeyPath(HKEY root, const wchar_t* keyList, HKEY* deepest, const wchar_t** names, int* count,
                         REGSAM access) {
  if (!keyList || !deepest || !names || !count) return false;
  int n = 0;
  // For "A", "B", "V" and the closing empty name n is 3: keys A and B are opened and V is the
  // value.
  for (const wchar_t* name = keyList; *name; name += std::wcslen(name) + 1) {
    if (n == kMaxKeyListNames) return false;  // beyond the list's limit: refuse rather than cut
    names[n++] = name;
  }
  *count = n;
  if (n == 0) return false;
  HKEY key = root;
  for (int i = 0; i + 1 < n; ++i) {
    HKEY next = nullptr;
    LONG result = RegOpenKeyExW(key, names[i], 0, access, &next);
    if (result != ERROR_SUCCESS && (access & kWriteRights))
      result = RegCreateKeyExW(key, names[i], 0, nullptr, REG_OPTION_NON_VOLATILE, access, nullptr, &next, nullptr);
    // The parent is no longer needed once the child was tried, so it is closed before a failure
    // returns.
    CloseBelowRoot(key, root);
    if (result != ERROR_SUCCESS) return false;
    key = next;
  }
  *deepest = key;
  return true;
}

void TrimTrailingBlanks(wchar_t* text) {
  if (!text) return;
  size_t n = std::wcslen(text);
  while (n > 0 && text[n - 1] == L' ') text[--n] = L'\0';
}

bool GetRegistryValue(HKEY root, const wchar_t* keyList, BYTE* data, DWORD* size, REGSAM access) {
  // The 1 for an unopened key differs from ERROR_SUCCESS, so that case reads as false too.
  return OnValue(root, keyList, access, 1, [&](HKEY key, const wchar_t* name) {
           return RegQueryValueExW(key, name, nullptr, nullptr, data, size);
         }) == ERROR_SUCCESS;
}

LONG GetRegistryBlob(HKEY root, const wchar_t* keyList, BYTE* data, DWORD* size) {
  return OnValue(root, keyList, KEY_READ, 1, [&](HKEY key, const wchar_t* name) {
    return RegQueryValueExW(key, name, nullptr, nullptr, data, size);
  });
}

LONG SetRegistryBlob(HKEY root, const wchar_t* keyList, const BYTE* data, DWORD size) {
  // KEY_WRITE contains the creating rights, so missing keys of the list are made on the way.
  return OnValue(root, keyList, KEY_WRITE, 1, [&](HKEY key, const wchar_t* name) {
    return RegSetValueExW(key, name, 0, REG_BINARY, data, size);
  });
}

LONG SetRegistryStr(HKEY root, const wchar_t* keyList, const wchar_t* text) {
  const wchar_t* value = text ? text : L"";
  return OnValue(root, keyList, KEY_WRITE, 1, [&](HKEY key, const wchar_t* name) {
    // The size is in bytes and includes the ending zero: "ab" counts three characters, and a null
    // text is stored as one.
    const DWORD bytes = static_cast<DWORD>((std::wcslen(value) + 1) * sizeof(wchar_t));
    return RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value), bytes);
  });
}
