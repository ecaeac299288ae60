// The engine's messages in the product's words, through the engine's message callback.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace parcelor {

// The engine's name in its four spellings becomes the product's, then "UnZIP" "Unpack", then the
// remaining "ZIP" "Pack" (in that order, so "UnZIP" is not half replaced).
std::wstring ReplaceEngineWords(std::wstring_view text);

// Rewrites both texts in place, cut to the capacity the engine states. 1 for message 12, else -1.
int MessageCallback(int number, uintptr_t capacity, uintptr_t, uintptr_t, wchar_t* one, wchar_t* two);

}  // namespace parcelor
