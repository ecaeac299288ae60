// Passes over texts sixteen bytes at a time where a character at a time is too slow: searching for a few
// characters, widening ASCII and narrowing characters to UTF-16 units.
#pragma once

#include <cstddef>
#include <string_view>

namespace text {

// The position of the first byte at or after `from` that is a, b or c; the text's size when there is none.
size_t FindByteOf(std::string_view bytes, size_t from, char a, char b, char c);
// The position of the first byte at or after `from` that is not ASCII (0x80 and above); the size when none.
size_t FindNonAscii(std::string_view bytes, size_t from);
// Writes the run of ASCII bytes at `from` to `out` as characters, moving `out` past them; returns where the
// run ends (at the first byte of 0x80 or above, or the end).
size_t WidenAscii(std::string_view bytes, size_t from, wchar_t*& out);
// The position of the first character at or after `from` that is a or b; the text's size when there is none.
size_t FindCharOf(std::wstring_view text, size_t from, wchar_t a, wchar_t b);
// True when every character is at most U+FFFF, a single UTF-16 unit.
bool FitsTwoBytes(std::wstring_view text);
// Writes each character, which must be at most U+FFFF, as its UTF-16 unit.
void NarrowToUnits(std::wstring_view text, char16_t* out);

}  // namespace text
