// The component layer's keys under HKEY_CLASSES_ROOT: text values read and written by key path, and
// whole keys removed.
#pragma once

#include <optional>
#include <string>

namespace com {

// The text value (the default one for a null name) of HKEY_CLASSES_ROOT\<path>; nothing when the key
// or the value is missing or holds no text.
std::optional<std::wstring> ReadKeyText(const std::wstring& path, const wchar_t* name = nullptr);
// Creates the key (and those above it) and, with a value, sets that text; false when the registry
// file refuses.
bool WriteKeyText(const std::wstring& path, const wchar_t* name = nullptr, const std::wstring* value = nullptr);
bool KeyExists(const std::wstring& path);
// Whether the key has a key below it.
bool KeyHasSubKeys(const std::wstring& path);
// Removes the key and all below it; false when there was none.
bool DeleteKey(const std::wstring& path);

}  // namespace com
