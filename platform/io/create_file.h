// CreateFileW and CloseHandle for Linux: a file handle stands for a descriptor of the kernel's.
#pragma once

#include <cstdint>

#include "platform/win/types.h"

using HANDLE = void*;
inline HANDLE const INVALID_HANDLE_VALUE = reinterpret_cast<HANDLE>(intptr_t{-1});

inline constexpr DWORD GENERIC_READ = 0x80000000, GENERIC_WRITE = 0x40000000;
inline constexpr DWORD FILE_SHARE_READ = 0x1, FILE_SHARE_WRITE = 0x2, FILE_SHARE_DELETE = 0x4;
inline constexpr DWORD CREATE_NEW = 1, CREATE_ALWAYS = 2, OPEN_EXISTING = 3, OPEN_ALWAYS = 4, TRUNCATE_EXISTING = 5;
inline constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;

// Opens or creates the file (a new one with mode 0600) as the disposition says; the share mode,
// security, flags and template mean nothing here. INVALID_HANDLE_VALUE with the last error set
// (ERROR_FILE_NOT_FOUND, ERROR_ACCESS_DENIED, ...) on failure.
HANDLE CreateFileW(const wchar_t* path, DWORD access, DWORD share, void* security, DWORD disposition, DWORD flags,
                   HANDLE templateFile);
BOOL CloseHandle(HANDLE handle);

namespace io {
// The descriptor a file handle stands for, or -1.
int DescriptorOf(HANDLE handle);
}  // namespace io
