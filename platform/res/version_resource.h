// Version resources: the version strings ("ProductName", "ProductVersion", "LegalCopyright", ...) that
// the build puts into each deliverable, read from the program or library file at a path, with the
// Win32 calls' shape. The build writes them as a section ".vz_version" of the ELF file (see
// vz_version_resource in utility/CMakeLists.txt): "VZVERSION1", a zero, then pairs of zero-terminated
// UTF-8 name and value, ended by an empty name.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/win/handles.h"
#include "platform/win/types.h"

// The only translation a resource here has: English (United States), Unicode.
inline constexpr WORD kVersionLanguage = 0x0409, kVersionCodePage = 0x04B0;

// The bytes GetFileVersionInfoW needs for the file's version block; 0 when the file has no version
// resource (or is no ELF file, or cannot be read). handle is set to 0.
DWORD GetFileVersionInfoSizeW(const wchar_t* path, DWORD* handle);
// Fills data (size bytes, as GetFileVersionInfoSizeW answered) with the block; FALSE on failure.
BOOL GetFileVersionInfoW(const wchar_t* path, DWORD handle, DWORD size, void* data);
// In a block: "\VarFileInfo\Translation" gives the language and code page (two WORDs), and
// "\StringFileInfo\040904b0\<name>" (hex digits in either case) the zero-terminated text of that
// name, its length in characters with the zero. Both point into the block. FALSE when not found.
BOOL VerQueryValueW(const void* block, const wchar_t* subBlock, void** buffer, UINT* length);

// The running program's own file (null module) as a native path; its length, 0 on failure, size when cut.
DWORD GetModuleFileNameW(HMODULE module, wchar_t* path, DWORD size);

namespace res {

// The strings of a section's bytes; nothing when they do not read as a version resource.
std::optional<std::map<std::wstring, std::wstring>> ParseVersionStrings(std::string_view section);

// The bytes of the file's ".vz_version" section: a 64-bit little-endian ELF file's section headers
// read with every offset and size checked against the file; nothing when there is none.
std::optional<std::string> ReadVersionSection(const std::string& nativePath);
// The bytes of the file's section of that name (at most 64 KB), read the same way: resources other
// than the version that a file keeps for readers that do not load it (a component's type library).
std::optional<std::string> ReadFileSection(const std::string& nativePath, std::string_view sectionName);

}  // namespace res
