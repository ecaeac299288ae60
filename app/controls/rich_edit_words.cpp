// Which characters make words in the spelling field, and the word under a point of its text.
#include <algorithm>

#include "app/controls/rich_edit_with_popup.h"
#include "platform/text/encoding.h"

namespace {

bool IsWordByte(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == 8;
}

}  // namespace

bool IsWordSeparator(wchar_t ch) { return !IsWordByte(static_cast<unsigned char>(text::ToAnsiChar(ch))); }

bool FindSpellingWord(const std::string& text, long p, long selStart, long selEnd, long& start, long& end) {
  const long d = static_cast<long>(text.size());
  auto isWord = [&](long i) { return IsWordByte(static_cast<unsigned char>(text[static_cast<size_t>(i)])); };
  if (p < 0 || p >= d || !isWord(p)) return false;
  start = end = p;
  while (start > 0 && isWord(start - 1)) --start;
  while (end < d - 1 && isWord(end + 1)) ++end;
  if (selStart == selEnd) return true;
  // A selection counts without the spaces at its ends; one that reaches outside the word is about more.
  long first = std::max(selStart, 0L), last = std::min(selEnd - 1, d - 1);
  while (first <= last && text[static_cast<size_t>(first)] == ' ') ++first;
  while (last >= first && text[static_cast<size_t>(last)] == ' ') --last;
  return first >= start && last <= end;
}
