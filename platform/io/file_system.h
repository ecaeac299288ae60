// The C runtime's and shell's wide-path file-system calls for Linux: status, deletion of files, folders
// and trees, and the user's temporary folder (error texts come with platform/win/error_text.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/win/error_text.h"
#include "platform/win/types.h"

inline constexpr uint16_t _S_IFMT = 0xF000;
inline constexpr uint16_t _S_IFDIR = 0x4000;
inline constexpr uint16_t _S_IFREG = 0x8000;

// The status fields the system reads; the size is 32 bits, as the name says.
struct _stat64i32 {
  uint16_t st_mode;  // _S_IFDIR or _S_IFREG, plus the permission bits
  int32_t st_size;
};

// 0 on success; -1 with errno set (EOVERFLOW for a file of 2 GiB or more).
int _wstat64i32(const wchar_t* path, struct _stat64i32* status);
// 0 on success; -1 with errno set.
int _wunlink(const wchar_t* path);
// Removes an empty folder; FALSE with errno set on failure.
BOOL RemoveDirectoryW(const wchar_t* path);

namespace io {

// Deletes a file or a whole folder tree without asking; symbolic links are removed, never followed.
// 0 on success, else the error number (also left in errno).
int DeleteTree(const wchar_t* path);

// The user's temporary folder: the first of TEMP, TMP, TEMPORARY and TMPDIR that names an existing
// folder, else "/tmp" when it exists; empty when none does.
std::wstring TempFolder();
// The folders TempFolder tries, in its order, whether they exist or not: the values of those four that
// are set and not empty, then "/tmp".
std::vector<std::wstring> TempFolderCandidates();

}  // namespace io
