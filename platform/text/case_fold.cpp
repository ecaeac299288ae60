// Case folding over ASCII and the letters of Windows-1252 (Latin-1 plus Š, Œ, Ž, Ÿ).
#include "platform/text/case_fold.h"

namespace text {

// Both directions map one character to one character by fixed ranges and a short table, so folded
// strings keep their length and results do not depend on the locale. The ranges shift by 32 and
// leave out 0xD7 and 0xF7, the multiplication and division signs. ÿ is in the table because its
// capital is 0x178, not 0xDF.
wchar_t FoldCase(wchar_t c) {
  if (c >= L'A' && c <= L'Z') return c + 32;
  if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 32;
  switch (c) {
    case 0x160: return 0x161;
    case 0x152: return 0x153;
    case 0x17D: return 0x17E;
    case 0x178: return 0xFF;
    default: return c;
  }
}

wchar_t UpperCase(wchar_t c) {
  if (c >= L'a' && c <= L'z') return c - 32;
  if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;
  switch (c) {
    case 0x161: return 0x160;
    case 0x153: return 0x152;
    case 0x17E: return 0x17D;
    case 0xFF: return 0x178;
    default: return c;
  }
}

std::wstring FoldCase(std::wstring_view s) {
  std::wstring out(s);
  for (wchar_t& c : out) c = FoldCase(c);
  return out;
}

std::wstring UpperCase(std::wstring_view s) {
  std::wstring out(s);
  for (wchar_t& c : out) c = UpperCase(c);
  return out;
}

int CompareNoCase(std::wstring_view a, std::wstring_view b) {
  size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i) {
    // Equal characters need no folding; 'a' against 'B' is compared as a with b and gives -1.
    if (a[i] == b[i]) continue;
    wchar_t x = FoldCase(a[i]), y = FoldCase(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

}  // namespace text
