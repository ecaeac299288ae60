// Running a program to read what it prints: an argument vector, never a shell, waited for.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace proc {

// The program's standard output, at most limit bytes (the rest is read and dropped); nothing when it
// cannot be started or does not exit with 0. Its standard input and error are /dev/null.
std::optional<std::string> ProgramOutput(const std::vector<std::string>& argv, size_t limit = 64 * 1024);

}  // namespace proc
