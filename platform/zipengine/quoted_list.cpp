// Writing and reading the engine's quoted name lists.
#include "platform/zipengine/quoted_list.h"

namespace zipengine {

// The result carries its own outer quotes, so a"b becomes "a""b" and an empty name becomes "".
std::string QuoteName(std::string_view name) {
  std::string quoted = "\"";
  for (const char c : name) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

// An empty list, or one of spaces alone, gives true with no names. On false, the names read before
// the bad spot stay in the vector.
bool SplitQuotedList(std::string_view list, std::vector<std::string>& names) {
  names.clear();
  size_t at = 0;
  while (at < list.size()) {
    if (list[at] == ' ') {
      ++at;
      continue;
    }
    if (list[at] != '"') return false;
    std::string name;
    for (++at;; ++at) {
      if (at >= list.size()) return false;
      if (list[at] != '"') {
        name += list[at];
        continue;
      }
      // Tested before the quote counts as closing: "a""b" is the one name a"b, not two names.
      if (at + 1 < list.size() && list[at + 1] == '"') {
        name += '"';
        ++at;
        continue;
      }
      break;
    }
    ++at;
    if (at < list.size() && list[at] != ' ') return false;
    names.push_back(std::move(name));
  }
  return true;
}

}  // namespace zipengine
