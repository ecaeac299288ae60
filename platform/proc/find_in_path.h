// Finding a program as a start without a "/" in its name would: in the folders of PATH.
#pragma once

#include <optional>
#include <string>

namespace proc {

// The first executable "<folder>/<program>" of PATH's folders; a name that holds "/" is answered as it
// is; nothing for an empty name or when no folder has it.
std::optional<std::string> FindInSearchPath(const std::string& program);

}  // namespace proc
