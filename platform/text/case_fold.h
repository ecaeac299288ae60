// Comparison "without regard to case": ASCII and the Windows-1252 letters, the same on every machine.
#pragma once

#include <string>
#include <string_view>

namespace text {

wchar_t FoldCase(wchar_t c);  // to lower case
wchar_t UpperCase(wchar_t c);
std::wstring FoldCase(std::wstring_view s);
std::wstring UpperCase(std::wstring_view s);

// <0, 0 or >0 like wcscmp, on folded characters.
int CompareNoCase(std::wstring_view a, std::wstring_view b);
inline bool EqualsNoCase(std::wstring_view a, std::wstring_view b) {
  return a.size() == b.size() && CompareNoCase(a, b) == 0;
}

}  // namespace text
