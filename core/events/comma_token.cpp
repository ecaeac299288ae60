// The scanner for tokens of comma-separated text.
#include "core/events/comma_token.h"

#include <cwctype>

// Locates the end of one token, stepping over commas inside quotes: for «"a,b",c» from 0 it gives
// 4, the closing quote.
size_t FindCommaToken(std::wstring_view text, size_t position, bool& quoted) {
  quoted = false;
  while (position < text.size() && std::iswspace(text[position])) ++position;
  if (position >= text.size()) return std::wstring_view::npos;
  if (text[position] != L'"') return text.find(L',', position);
  quoted = true;
  return text.find(L'"', position + 1);
}
