// The registry's store: a tree of keys and values kept in one text file under the user's configuration
// folder, read whole for each look-up and rewritten atomically, under a lock, for each change.
//
// The file is UTF-8 text, one item a line after the first line "VZREG 1":
//   K <key path>                      a key, its names from the root down joined by "\"
//   V <type> <data> <value name>      a value of the key above it: the type in decimal, the data as
//                                     lower-case hex pairs ("-" when empty), the name to the line's end
// Names escape "%", "\" (in key paths only as a name character) and control characters as %XX of their
// UTF-8 bytes. Text values keep their data as UTF-16LE, as the system stores them.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win/types.h"

namespace io {

struct RegistryValue {
  std::wstring name;  // empty: the key's default value
  DWORD type = 0;
  std::string data;   // as stored
  bool operator==(const RegistryValue&) const = default;
};

struct RegistryKeyEntry {
  std::wstring path;  // names from the root down joined by "\", as created
  std::vector<RegistryValue> values;
  bool operator==(const RegistryKeyEntry&) const = default;
};

// Keys by their path folded to lower case: names compare without regard to case.
class RegistryTree {
 public:
  bool HasKey(std::wstring_view path) const;
  // Creates the key and every missing key above it.
  void CreateKey(std::wstring_view path);
  const RegistryValue* FindValue(std::wstring_view path, std::wstring_view name) const;
  // The key must exist.
  void SetValue(std::wstring_view path, RegistryValue value);
  // Removes the key with every key below it; false when there is no such key.
  bool DeleteKey(std::wstring_view path);

  const std::map<std::wstring, RegistryKeyEntry>& Keys() const { return m_keys; }
  bool operator==(const RegistryTree&) const = default;

 private:
  std::map<std::wstring, RegistryKeyEntry> m_keys;
};

// The file's text; nothing when it is not a registry file (any line that does not read as one).
std::optional<RegistryTree> ParseRegistry(std::string_view text);
std::string FormatRegistry(const RegistryTree& tree);

// The file: $XDG_CONFIG_HOME/Brackwell/registry; empty when there is no configuration folder.
std::string RegistryFilePath();

// The tree as the file holds it now: empty when there is no file (or no configuration folder to hold
// one), nothing when the file is damaged
// or cannot be read (errno says why).
std::optional<RegistryTree> LoadRegistry();

// Changes the file under its exclusive lock: loads it, lets change alter the tree (it answers whether
// there is something to save) and saves it atomically, creating the folder (0700) when missing. An
// error number (0 when done): EINVAL for a damaged file, which is left as it is, or the save's errno.
int ChangeRegistry(const std::function<bool(RegistryTree&)>& change);

}  // namespace io
