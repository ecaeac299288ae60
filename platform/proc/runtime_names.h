// File names in the user's runtime folder for objects that processes share by name (mutexes, mappings).
#pragma once

#include <string>
#include <string_view>

namespace proc {

// Whether the name can name a file of the runtime folder: not empty, ".", ".." and without "/" or NUL.
bool IsRuntimeObjectName(std::wstring_view name);

// The file name for the object `name` with `suffix` appended. File names stop at 255 bytes: a longer
// name keeps its start and gets a hash of the whole, so two long names stay two objects.
std::string RuntimeObjectFileName(std::wstring_view name, std::string_view suffix);

// The folder `sub` of the runtime folder for the instances that share this user data folder (the
// application data folder), made 0700 when missing; empty when it cannot be had. Runs with another
// user data folder (a test's own home, say) neither see nor disturb these.
std::string PrivateRuntimeSubfolder(std::string_view sub);

}  // namespace proc
