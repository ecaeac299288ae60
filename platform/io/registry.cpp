// The Win32 registry calls on the registry file's tree.
#include "platform/io/registry.h"

#include <cerrno>
#include <cstring>
#include <cwchar>
#include <optional>
#include <string>
#include <vector>

#include "platform/io/registry_file.h"
#include "platform/text/case_fold.h"
#include "platform/text/encoding.h"

// An open key: its path from the root and the rights it was opened with.
struct HKEY__ {
  // Names from the root down, such as "HKEY_CURRENT_USER\Software". Each call looks this path up
  // anew in the file, so a handle may outlive its key: a query or a set through it then answers
  // ERROR_FILE_NOT_FOUND.
  std::wstring path;
  // Stored as asked for at opening; query, set and enumeration each test their own bit of it
  // later.
  REGSAM access;
};

namespace {

struct RootKey {
  HKEY handle;
  const wchar_t* name;
};

// These handles are fixed numbers, not pointers to an HKEY__, so a handle must be compared with
// this table before it is dereferenced.
const RootKey kRoots[] = {{HKEY_CLASSES_ROOT, L"HKEY_CLASSES_ROOT"},
                          {HKEY_CURRENT_USER, L"HKEY_CURRENT_USER"},
                          {HKEY_LOCAL_MACHINE, L"HKEY_LOCAL_MACHINE"},
                          {HKEY_USERS, L"HKEY_USERS"}};

// Null means the handle is not a root; callers then take it for an HKEY__ made by open or create.
const wchar_t* RootName(HKEY key) {
  for (const RootKey& root : kRoots)
    if (root.handle == key) return root.name;
  return nullptr;
}

// The path of the key, or nothing for a handle that names none.
std::optional<std::wstring> PathOf(HKEY key) {
  if (!key) return std::nullopt;
  if (const wchar_t* root = RootName(key)) return std::wstring(root);
  return key->path;
}

// The root test has to come first, as a root has no HKEY__ to read. A null key would be
// dereferenced here, so callers let PathOf refuse it beforehand.
REGSAM AccessOf(HKEY key) { return RootName(key) ? KEY_ALL_ACCESS : key->access; }

// The key's path with the sub key's names below it (empty names are passed over).
std::wstring Below(const std::wstring& path, const wchar_t* subKey) {
  std::wstring result = path;
  if (!subKey) return result;
  const std::wstring_view names(subKey);
  // Below "HKEY_USERS", the sub key "\A\\B\" gives "HKEY_USERS\A\B": the empty pieces at the
  // start, middle and end add nothing. Clamping end to the size makes the last start size + 1,
  // which ends the loop.
  for (size_t start = 0; start <= names.size();) {
    const size_t end = std::min(names.find(L'\\', start), names.size());
    if (end > start) result += L'\\' + std::wstring(names.substr(start, end - start));
    start = end + 1;
  }
  return result;
}

// Turns the errno numbers of ChangeRegistry into system results. EINVAL is what a damaged file
// gives, hence ERROR_BADDB; numbers not listed count as a failed write.
LSTATUS StatusOf(int error) {
  switch (error) {
    case 0: return ERROR_SUCCESS;
    case EINVAL: return ERROR_BADDB;
    case ENOSPC:
    case EFBIG:
    case EDQUOT: return ERROR_DISK_FULL;
    case EACCES:
    case EPERM:
    case EROFS: return ERROR_ACCESS_DENIED;
    case ENOENT: return ERROR_PATH_NOT_FOUND;
    default: return ERROR_WRITE_FAULT;
  }
}

bool IsText(DWORD type) { return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ; }

// In-memory text bytes (wchar_t) to the stored UTF-16LE form; an incomplete last character is dropped.
std::string ToStored(DWORD type, const BYTE* data, DWORD size) {
  if (!data) return {};
  if (!IsText(type)) return std::string(reinterpret_cast<const char*>(data), size);
  // The division drops an incomplete character: with a four-byte wchar_t, 10 bytes give 2
  // characters. The bytes are copied rather than read in place because a BYTE pointer need not be
  // aligned for wchar_t.
  std::wstring text(size / sizeof(wchar_t), L'\0');
  std::memcpy(text.data(), data, text.size() * sizeof(wchar_t));
  return text::ToUtf16Le(text);
}

// A key exists when it is a root or the file holds it.
bool Exists(const io::RegistryTree& tree, const std::wstring& path) {
  // A path without "\" is a root, which counts as existing even in an empty tree that has no entry
  // for it.
  return path.find(L'\\') == std::wstring::npos || tree.HasKey(path);
}

}  // namespace

LSTATUS RegOpenKeyExW(HKEY key, const wchar_t* subKey, DWORD, REGSAM access, PHKEY result) {
  if (!result) return ERROR_INVALID_PARAMETER;
  *result = nullptr;
  const std::optional<std::wstring> path = PathOf(key);
  if (!path) return ERROR_INVALID_HANDLE;
  const std::wstring target = Below(*path, subKey);
  const std::optional<io::RegistryTree> tree = io::LoadRegistry();
  if (!tree) return ERROR_BADDB;
  if (!Exists(*tree, target)) return ERROR_FILE_NOT_FOUND;
  *result = new HKEY__{target, access};
  return ERROR_SUCCESS;
}

LSTATUS RegCreateKeyExW(HKEY key, const wchar_t* subKey, DWORD, wchar_t*, DWORD, REGSAM access, void*, PHKEY result,
                        DWORD* disposition) {
  if (!result) return ERROR_INVALID_PARAMETER;
  *result = nullptr;
  const std::optional<std::wstring> path = PathOf(key);
  if (!path) return ERROR_INVALID_HANDLE;
  const std::wstring target = Below(*path, subKey);
  bool created = false;
  // The test and the creation run under one exclusive lock, so two processes creating the same key
  // cannot both be told it is new. Answering false for an existing key spares the rewrite.
  const int error = io::ChangeRegistry([&](io::RegistryTree& tree) {
    created = !Exists(tree, target);
    if (created) tree.CreateKey(target);
    return created;
  });
  if (error != 0) return StatusOf(error);
  if (disposition) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
  *result = new HKEY__{target, access};
  return ERROR_SUCCESS;
}

LSTATUS RegDeleteTreeW(HKEY key, const wchar_t* subKey) {
  const std::optional<std::wstring> path = PathOf(key);
  if (!path) return ERROR_INVALID_HANDLE;
  const std::wstring target = Below(*path, subKey);
  // Below gives the path back unchanged for a sub key that is null, empty or only backslashes;
  // then the key stays and just its contents below go.
  const bool keepTarget = target == *path;
  bool missing = false;
  const int error = io::ChangeRegistry([&](io::RegistryTree& tree) {
    missing = !Exists(tree, target);
    if (missing) return false;
    if (!keepTarget && target.find(L'\\') != std::wstring::npos) return tree.DeleteKey(target);
    // Only what lies below: the children, found by their folded prefix.
    const std::wstring prefix = text::FoldCase(target) + L'\\';
    // The paths are collected first because DeleteKey erases from the very map being walked.
    // Direct children are enough, since DeleteKey takes everything below each of them.
    std::vector<std::wstring> children;
    for (const auto& [folded, entry] : tree.Keys())
      if (folded.compare(0, prefix.size(), prefix) == 0 && folded.find(L'\\', prefix.size()) == std::wstring::npos)
        children.push_back(entry.path);
    for (const std::wstring& child : children) tree.DeleteKey(child);
    return !children.empty();
  });
  if (error != 0) return StatusOf(error);
  return missing ? ERROR_FILE_NOT_FOUND : ERROR_SUCCESS;
}

LSTATUS RegCloseKey(HKEY key) {
  if (!key) return ERROR_INVALID_HANDLE;
  // Only handles from open and create were allocated; after this the handle must not be used
  // again.
  if (!RootName(key)) delete key;
  return ERROR_SUCCESS;
}

LSTATUS RegQueryValueExW(HKEY key, const wchar_t* name, DWORD*, DWORD* type, BYTE* data, DWORD* size) {
  const std::optional<std::wstring> path = PathOf(key);
  if (!path) return ERROR_INVALID_HANDLE;
  if (!(AccessOf(key) & KEY_QUERY_VALUE)) return ERROR_ACCESS_DENIED;
  if (data && !size) return ERROR_INVALID_PARAMETER;
  const std::optional<io::RegistryTree> tree = io::LoadRegistry();
  if (!tree) return ERROR_BADDB;
  const io::RegistryValue* value = tree->FindValue(*path, name ? name : L"");
  if (!value) return ERROR_FILE_NOT_FOUND;
  std::string bytes = value->data;
  if (IsText(value->type)) {
    // Converted before the size is measured, so that the size counts wchar_t bytes: "abc" with its
    // null is 8 bytes in the file and 16 with a four-byte wchar_t.
    const std::wstring text = text::FromUtf16Le(bytes.data(), bytes.size());
    bytes.assign(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
  }
  if (type) *type = value->type;
  if (!size) return ERROR_SUCCESS;
  // The caller's room must be saved before the needed size overwrites it; the size is then already
  // in place when ERROR_MORE_DATA is answered.
  const DWORD room = *size;
  *size = static_cast<DWORD>(bytes.size());
  if (!data) return ERROR_SUCCESS;
  if (room < bytes.size()) return ERROR_MORE_DATA;
  std::memcpy(data, bytes.data(), bytes.size());
  return ERROR_SUCCESS;
}

LSTATUS RegSetValueExW(HKEY key, const wchar_t* name, DWORD, DWORD type, const BYTE* data, DWORD size) {
  const std::optional<std::wstring> path = PathOf(key);
  if (!path) return ERROR_INVALID_HANDLE;
  if (!(AccessOf(key) & KEY_SET_VALUE)) return ERROR_ACCESS_DENIED;
  if (!data && size > 0) return ERROR_INVALID_PARAMETER;
  io::RegistryValue value{name ? name : L"", type, ToStored(type, data, size)};
  bool missing = false;
  const int error = io::ChangeRegistry([&](io::RegistryTree& tree) {
    missing = !Exists(tree, *path);
    if (missing) return false;
    // SetValue throws for a key without an entry, and a root can pass Exists without having one.
    if (!tree.HasKey(*path)) tree.CreateKey(*path);  // a root's values
    // Moving out of the captured value is fine because ChangeRegistry calls this function at most
    // once.
    tree.SetValue(*path, std::move(value));
    return true;
  });
  if (error != 0) return StatusOf(error);
  return missing ? ERROR_FILE_NOT_FOUND : ERROR_SUCCESS;
}

LSTATUS RegEnumKeyExW(HKEY key, DWORD index, wchar_t* name, DWORD* nameLength, DWORD*, wchar_t*, DWORD*, void*) {
  const std::optional<std::wstring> path = PathOf(key);
  if (!path) return ERROR_INVALID_HANDLE;
  if (!(AccessOf(key) & KEY_ENUMERATE_SUB_KEYS)) return ERROR_ACCESS_DENIED;
  if (!name || !nameLength) return ERROR_INVALID_PARAMETER;
  const std::optional<io::RegistryTree> tree = io::LoadRegistry();
  if (!tree) return ERROR_BADDB;
  // The closing "\" keeps "a\bc" from passing as a child of "a\b".
  const std::wstring prefix = text::FoldCase(*path) + L'\\';
  DWORD seen = 0;
  for (const auto& [folded, entry] : tree->Keys()) {
    if (folded.compare(0, prefix.size(), prefix) != 0 || folded.find(L'\\', prefix.size()) != std::wstring::npos) continue;
    // Counts direct children in map order. The file is loaded again on each call, so changes
    // between calls shift the numbers: after deleting child 0, asking for index 1 passes over one.
    if (seen++ != index) continue;
    const std::wstring child = entry.path.substr(prefix.size());
    // One more for the terminator; nameLength keeps the caller's value in this case.
    if (child.size() + 1 > *nameLength) return ERROR_MORE_DATA;
    std::wmemcpy(name, child.c_str(), child.size() + 1);
    *nameLength = static_cast<DWORD>(child.size());
    return ERROR_SUCCESS;
  }
  return ERROR_NO_MORE_ITEMS;
}
