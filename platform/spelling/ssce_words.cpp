// Cutting ANSI text into words and telling their letter case.
#include "platform/spelling/ssce_words.h"

#include <array>

#include "platform/text/case_fold.h"
#include "platform/text/encoding.h"

namespace ssce {
namespace {

// What each byte of the code page is, worked out once: a word's every byte is asked.
enum CharClass : uint8_t { kOther = 0, kLetter = 1, kUpper = 2, kDigit = 4 };
// Text is cut first at white space into runs; each run is then either kept whole as an address or
// cut again into stretches of letters and digits. Both the cutting and the letter-case test ask a
// 256-entry table of byte classes, filled on first use from the code page and the case-folding
// functions. Offsets in the resulting words count bytes from the start of the full text, so the
// inner cutter is given each run's start as its base.
const std::array<uint8_t, 256>& CharClasses() {
  static const std::array<uint8_t, 256> classes = [] {
    std::array<uint8_t, 256> table{};
    for (int byte = 0; byte < 256; ++byte) {
      const wchar_t c = text::FromAnsiChar(static_cast<char>(byte));
      // A letter is a character whose two cases differ; ß, ª and º have no second case in the
      // folding functions and are named one by one. They get no upper-case bit, since they fold to
      // themselves.
      const bool letter = text::FoldCase(c) != text::UpperCase(c) || c == L'\u00DF' || c == L'\u00AA' || c == L'\u00BA';
      uint8_t kind = letter ? kLetter : kOther;
      if (letter && text::FoldCase(c) != c) kind |= kUpper;
      if (c >= L'0' && c <= L'9') kind |= kDigit;
      table[static_cast<size_t>(byte)] = kind;
    }
    return table;
  }();
  return classes;
}
uint8_t ClassOf(char c) { return CharClasses()[static_cast<unsigned char>(c)]; }
bool IsWordChar(char c) { return (ClassOf(c) & (kLetter | kDigit)) != 0; }
bool IsApostrophe(char c) { return c == '\'' || c == '\x92'; }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v' || c == '\xA0'; }
// Punctuation that closes a sentence or wraps an address rather than belonging to it.
bool IsWrapping(char c) {
  return c == '.' || c == ',' || c == ';' || c == ':' || c == '!' || c == '?' || c == '"' || c == '\'' || c == '(' ||
         c == ')' || c == '[' || c == ']' || c == '<' || c == '>' || c == '{' || c == '}';
}

bool LooksLikeAddress(std::string_view run) {
  if (run.find("://") != std::string_view::npos || run.rfind("www.", 0) == 0) return true;
  if (run.find_first_of("@\\/") != std::string_view::npos) return true;
  // The dot needs a letter or digit on both sides, so a.b and also 3.14 match, while a dot at the
  // end does not.
  for (size_t i = 1; i + 1 < run.size(); ++i)
    if (run[i] == '.' && IsWordChar(run[i - 1]) && IsWordChar(run[i + 1])) return true;
  return false;
}

// The plain words of one stretch of text, offsets from base.
void AddPlainWords(std::string_view ansi, int32_t base, std::vector<BlockWord>& words) {
  size_t i = 0;
  while (i < ansi.size()) {
    if (!IsWordChar(ansi[i])) {
      ++i;
      continue;
    }
    const size_t start = i;
    // An apostrophe stays in only when a letter or digit follows: don't is one word, while dogs'
    // ends before its mark.
    while (i < ansi.size() &&
           (IsWordChar(ansi[i]) || (IsApostrophe(ansi[i]) && i + 1 < ansi.size() && IsWordChar(ansi[i + 1]))))
      ++i;
    words.push_back({base + static_cast<int32_t>(start), static_cast<int32_t>(i - start), false});
  }
}

}  // namespace

std::vector<BlockWord> SplitWords(std::string_view ansi, bool addressesWhole) {
  std::vector<BlockWord> words;
  size_t i = 0;
  while (i < ansi.size()) {
    if (IsSpace(ansi[i])) {
      ++i;
      continue;
    }
    size_t start = i;
    while (i < ansi.size() && !IsSpace(ansi[i])) ++i;
    size_t end = i;
    std::string_view run = ansi.substr(start, end - start);
    if (addressesWhole) {
      size_t first = 0, last = run.size();
      while (first < last && IsWrapping(run[first])) ++first;
      while (last > first && IsWrapping(run[last - 1])) --last;
      std::string_view core = run.substr(first, last - first);
      if (!core.empty() && LooksLikeAddress(core)) {
        words.push_back({static_cast<int32_t>(start + first), static_cast<int32_t>(core.size()), true});
        continue;
      }
    }
    AddPlainWords(run, static_cast<int32_t>(start), words);
  }
  return words;
}

WordShape ShapeOf(std::string_view ansiWord) {
  WordShape shape;
  int letters = 0, upper = 0;
  bool firstUpper = false, restLower = true, seenLower = false;
  for (char byte : ansiWord) {
    const uint8_t kind = ClassOf(byte);
    if (kind & kDigit) shape.hasDigit = true;
    if (!(kind & kLetter)) continue;
    const bool isUpper = (kind & kUpper) != 0;
    if (letters == 0) firstUpper = isUpper;
    else if (isUpper) restLower = false;
    // PhD is mixed by its D, which comes after the lower-case h.
    if (isUpper && seenLower) shape.mixedCase = true;
    if (!isUpper) seenLower = true;
    ++letters;
    upper += isUpper;
  }
  // Digits are left out of the counts, so B2B has two letters, both upper, and is all caps; a
  // single letter is neither all caps nor capitalised.
  shape.allCaps = letters >= 2 && upper == letters;
  shape.capitalised = firstUpper && restLower && letters >= 2;
  return shape;
}

}  // namespace ssce
