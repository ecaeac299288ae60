// INI files with the GetPrivateProfileString family's semantics. Running instances share these files:
// every write holds a lock beside the file for its read, change and atomic rename, so a key another
// process writes at the same moment is never lost; a parsed file is kept until its size, time or
// identity changes, so reading many keys parses it once.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/win/types.h"

// The value of the key, cut to size - 1 characters and ended by a null; the fallback (trailing blanks
// removed; null: empty) when the key or the file is missing. A value in matching single or double quotes
// loses them. A null section lists every section name, a null key every key of the section, each ended
// by a null and the list by a second one (cut to size - 2 characters when it does not fit). Answers the
// characters copied without the final null.
DWORD GetPrivateProfileStringW(const wchar_t* section, const wchar_t* key, const wchar_t* fallback,
                               wchar_t* buffer, DWORD size, const wchar_t* file);
// The value read as an integer (decimal, or hexadecimal after "0x", up to the first other character);
// the fallback when the key is missing or empty.
UINT GetPrivateProfileIntW(const wchar_t* section, const wchar_t* key, INT fallback, const wchar_t* file);
// Sets the key (the file and the section are created when missing); a null value removes the key, a
// null key the whole section. FALSE when the file cannot be written (it then stays as it was), a file
// without its owner's write permission among them, or a text cannot be stored as one line of the file.
BOOL WritePrivateProfileStringW(const wchar_t* section, const wchar_t* key, const wchar_t* value,
                                const wchar_t* file);

namespace io {

// The value as the family reads it (quotes removed), or nothing when the key or the file is missing.
std::optional<std::wstring> ReadProfileValue(std::wstring_view file, std::wstring_view section,
                                             std::wstring_view key);

}  // namespace io
