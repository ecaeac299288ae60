// The engine's lists of names: each in double quotes, separated by one space, a quote inside written
// twice (a Linux path may hold one).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zipengine {

// The name in quotes, its own quotes doubled.
std::string QuoteName(std::string_view name);
// The names of the list in order; false for anything that is not such a list (an unclosed quote, text
// outside quotes).
bool SplitQuotedList(std::string_view list, std::vector<std::string>& names);

}  // namespace zipengine
