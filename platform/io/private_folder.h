// Folders of the user's own in places other users share: made 0700, refused when they are symbolic links
// or belong to someone else.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace io {

// Creates the folder (mode 0700) when missing. True when it is then a real folder (not a link) that
// belongs to the user; one that others could enter is closed to them first.
bool EnsurePrivateFolder(const std::string& path);

// $XDG_RUNTIME_DIR when it is set and absolute, else a folder of the user's own (mode 0700) under the
// temporary folder. Empty when neither can be had.
std::string RuntimeFolder();

// Sixteen hexadecimal digits of the bytes' 64-bit FNV-1a hash: the same in every process.
std::string NameDigest(std::string_view bytes);

// Whether several users share the folder as they share /tmp: sticky and writable by everyone.
bool IsSharedStickyFolder(const std::string& path);

}  // namespace io
