// Files installed beside the running program: the libraries it loads and the programs it starts.
#pragma once

#include <string>
#include <string_view>

namespace proc {

// The absolute path of name in the running program's folder; empty when that folder cannot be found.
std::string BesideProgram(std::string_view name);

}  // namespace proc
