// The Win32 registry calls (open, create, query, set, close) over the registry file, with the
// system's results, access rights and value types. Keys and value names compare without regard to case.
#pragma once

#include <cstdint>

#include "platform/win/last_error.h"
#include "platform/win/types.h"

struct HKEY__;
using HKEY = HKEY__*;
using PHKEY = HKEY*;
using REGSAM = DWORD;
using LSTATUS = LONG;

// The root keys keep their Win32 values; HKEY_CLASSES_ROOT is a branch of its own, empty until
// something writes it.
inline HKEY const HKEY_CLASSES_ROOT = reinterpret_cast<HKEY>(static_cast<intptr_t>(INT32_C(-2147483647) - 1));
inline HKEY const HKEY_CURRENT_USER = reinterpret_cast<HKEY>(static_cast<intptr_t>(INT32_C(-2147483647)));
inline HKEY const HKEY_LOCAL_MACHINE = reinterpret_cast<HKEY>(static_cast<intptr_t>(INT32_C(-2147483646)));
inline HKEY const HKEY_USERS = reinterpret_cast<HKEY>(static_cast<intptr_t>(INT32_C(-2147483645)));

inline constexpr REGSAM KEY_QUERY_VALUE = 0x0001, KEY_SET_VALUE = 0x0002, KEY_CREATE_SUB_KEY = 0x0004,
                        KEY_ENUMERATE_SUB_KEYS = 0x0008, KEY_NOTIFY = 0x0010, KEY_WOW64_64KEY = 0x0100,
                        KEY_WOW64_32KEY = 0x0200, READ_CONTROL = 0x00020000;
inline constexpr REGSAM KEY_READ = READ_CONTROL | KEY_QUERY_VALUE | KEY_ENUMERATE_SUB_KEYS | KEY_NOTIFY;
inline constexpr REGSAM KEY_WRITE = READ_CONTROL | KEY_SET_VALUE | KEY_CREATE_SUB_KEY;
inline constexpr REGSAM KEY_ALL_ACCESS = 0x000F003F;

inline constexpr DWORD REG_NONE = 0, REG_SZ = 1, REG_EXPAND_SZ = 2, REG_BINARY = 3, REG_DWORD = 4,
                       REG_MULTI_SZ = 7, REG_QWORD = 11;
inline constexpr DWORD REG_OPTION_NON_VOLATILE = 0;
inline constexpr DWORD REG_CREATED_NEW_KEY = 1, REG_OPENED_EXISTING_KEY = 2;

// The sub key may name several levels joined by "\"; null or empty opens the key itself again. Every
// opened key is closed with RegCloseKey (closing a root key does nothing). ERROR_FILE_NOT_FOUND for a
// missing key, ERROR_BADDB when the registry file is damaged (it is then left as it is).
LSTATUS RegOpenKeyExW(HKEY key, const wchar_t* subKey, DWORD options, REGSAM access, PHKEY result);
LSTATUS RegCreateKeyExW(HKEY key, const wchar_t* subKey, DWORD reserved, wchar_t* keyClass, DWORD options,
                        REGSAM access, void* security, PHKEY result, DWORD* disposition);
LSTATUS RegCloseKey(HKEY key);
// Removes the sub key with every key and value below it (a null or empty sub key: those below the key,
// the key itself staying). ERROR_FILE_NOT_FOUND when it is missing; a root key itself is never removed.
LSTATUS RegDeleteTreeW(HKEY key, const wchar_t* subKey);

// The name of the key's index-th sub key, sub keys in the file's order (their names folded to lower
// case, sorted); nameLength is the room in characters in and the name's length out. ERROR_NO_MORE_ITEMS
// past the last, ERROR_MORE_DATA when the name and its terminator do not fit. Needs KEY_ENUMERATE_SUB_KEYS.
LSTATUS RegEnumKeyExW(HKEY key, DWORD index, wchar_t* name, DWORD* nameLength, DWORD* reserved, wchar_t* keyClass,
                      DWORD* classLength, void* lastWriteTime);

// Text values (REG_SZ, REG_EXPAND_SZ, REG_MULTI_SZ) are handed over as wchar_t texts and their sizes
// count bytes of those (sizeof(wchar_t) a character), so a caller's sizeof of its buffer stays right;
// the file keeps them as UTF-16LE. Other values are bytes as given.
// A null or empty name is the key's default value. Without data the size needed is stored; with too
// little room the size needed is stored and ERROR_MORE_DATA answered.
LSTATUS RegQueryValueExW(HKEY key, const wchar_t* name, DWORD* reserved, DWORD* type, BYTE* data, DWORD* size);
// The key needs KEY_SET_VALUE; a failed save answers its error (ERROR_DISK_FULL, ERROR_WRITE_FAULT, …)
// and leaves the file as it was.
LSTATUS RegSetValueExW(HKEY key, const wchar_t* name, DWORD reserved, DWORD type, const BYTE* data, DWORD size);
