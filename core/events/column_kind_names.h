// The display names of the column kinds, by the string ids of the host program's string table.
#pragma once

#include <cstdint>
#include <string>

namespace column_kind_names {

// 259 "Text", 220 "Checkbox", 409 to 417 the other kinds; the empty text for any other id.
std::wstring Load(std::uint32_t id);

// The host may answer from its own string table; null brings back the built-in one.
using Source = std::wstring (*)(std::uint32_t id);
void Replace(Source source);

}  // namespace column_kind_names
