// Finds where the next token of comma-separated text ends.
#pragma once

#include <cstddef>
#include <string_view>

// Skips white space at position; a token that then opens with a double quote ends at the next double
// quote after it (quoted is set), any other at the next comma. Gives the position of that quote or
// comma, npos when there is none.
size_t FindCommaToken(std::wstring_view text, size_t position, bool& quoted);
