// Registry access through key lists: a path handed over as consecutive zero-terminated names ended by
// an empty name, every name but the last a key from the root down, the last the value name.
#pragma once

#include "platform/io/registry.h"
#include "utility/exports.h"

inline constexpr int kMaxKeyListNames = 100;
inline constexpr int kMaxValueNameLength = 99;

// Splits the list into names (at most kMaxKeyListNames pointers into it) and walks its keys with the
// access mask; a mask with write rights creates missing keys, a read-only one (with or without a view
// flag) fails on them. True with the deepest key open (the caller closes it unless it is root).
bool OpenRegistryKeyPath(HKEY root, const wchar_t* keyList, HKEY* deepest, const wchar_t** names, int* count,
                         REGSAM access);
// Cuts blanks at the end in place.
void TrimTrailingBlanks(wchar_t* text);

// True when the value was read; *size is the capacity in and the bytes read out.
bool GetRegistryValue(HKEY root, const wchar_t* keyList, BYTE* data, DWORD* size, REGSAM access);
// The query's result (0 read), or 1 when the list is empty or a key cannot be opened.
VZ_UTILITY_EXPORT LONG GetRegistryBlob(HKEY root, const wchar_t* keyList, BYTE* data, DWORD* size);
// Writes REG_BINARY, creating missing keys: the write's result (0 written), or 1 when a key can be
// neither opened nor created.
VZ_UTILITY_EXPORT LONG SetRegistryBlob(HKEY root, const wchar_t* keyList, const BYTE* data, DWORD size);
// Writes REG_SZ with its terminating zero, creating missing keys: 0 written, the write's error when it
// fails, 1 when a key can be neither opened nor created.
VZ_UTILITY_EXPORT LONG SetRegistryStr(HKEY root, const wchar_t* keyList, const wchar_t* text);
