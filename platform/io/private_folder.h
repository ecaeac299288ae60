// Folders of the user's own in places other users share: made 0700, refused when they are symbolic links
// or belong to someone else.
#pragma once

#include <string>

namespace io {

// Creates the folder (mode 0700) when missing. True when it is then a real folder (not a link) that
// belongs to the user; one that others could enter is closed to them first.
bool EnsurePrivateFolder(const std::string& path);

// Whether several users share the folder as they share /tmp: sticky and writable by everyone.
bool IsSharedStickyFolder(const std::string& path);

}  // namespace io
