// The search of PATH's folders for a program.
#include "platform/proc/find_in_path.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace proc {

// Walks PATH from left to right and answers the first entry that access() lets this process
// execute, so folder order decides between equal names. Empty pieces of PATH are passed over, and
// an unset PATH finds nothing.
std::optional<std::string> FindInSearchPath(const std::string& program) {
  if (program.empty()) return std::nullopt;
  if (program.find('/') != std::string::npos) return program;
  const char* path = std::getenv("PATH");
  const std::string list = path ? path : "";
  for (size_t start = 0; start <= list.size();) {
    const size_t end = std::min(list.find(':', start), list.size());
    const std::string candidate = list.substr(start, end - start) + "/" + program;
    if (end > start && ::access(candidate.c_str(), X_OK) == 0) return candidate;
    start = end + 1;
  }
  return std::nullopt;
}

}  // namespace proc
