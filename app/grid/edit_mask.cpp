// The mask's positions from its text, the character classes of its alphabet, the typed-character check
// and the whole-text pass.
#include "app/grid/edit_mask.h"

#include <locale>
#include <stdexcept>

namespace {

constexpr wchar_t kEscape = L'\\';

// Beyond the 8-bit range characters are classed by the wide-character classes of Unicode, whatever
// locale the program runs in.
const std::ctype<wchar_t>& WideClasses() {
  static const std::locale unicode = [] {
    try {
      return std::locale("C.UTF-8");
    } catch (const std::runtime_error&) {
      return std::locale::classic();
    }
  }();
  return std::use_facet<std::ctype<wchar_t>>(unicode);
}

bool IsMaskDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// The 8-bit range is Latin-1: its letters are the ASCII ones, the two ordinal indicators, the micro sign
// and 0xC0 to 0xFF but for the multiplication and division signs.
bool IsMaskLetter(wchar_t c) {
  if (c < 0x100) {
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || c == 0xAA || c == 0xB5 || c == 0xBA ||
           (c >= 0xC0 && c != 0xD7 && c != 0xF7);
  }
  return WideClasses().is(std::ctype_base::alpha, c);
}

bool IsMaskPrintable(wchar_t c) {
  if (c < 0x100) return (c >= 0x20 && c < 0x7F) || c >= 0xA0;
  return WideClasses().is(std::ctype_base::print, c);
}

}  // namespace

void UGEditMask::Set(const CString& given) {
  m_bActive = !given.IsEmpty();
  m_given = given;
  m_maskString.clear();
  m_literalString.clear();
  const std::wstring alphabet(kAlphabet);
  for (int i = 0; i < given.GetLength(); ++i) {
    const wchar_t c = given[i];
    if (c == kEscape && i + 1 < given.GetLength()) {
      m_maskString += kMarker;
      m_literalString += given[++i];
    } else if (alphabet.find(c) != std::wstring::npos) {
      m_maskString += c;
      m_literalString += kMarker;
    } else {
      m_maskString += kMarker;
      m_literalString += c;
    }
  }
}

bool UGEditMask::Accepts(wchar_t maskChar, wchar_t c) {
  switch (maskChar) {
    case L'0': return IsMaskDigit(c);
    case L'9': return IsMaskDigit(c) || c == L' ';
    case L'#': return IsMaskDigit(c) || c == L' ' || c == L'+' || c == L'-';
    case L'L': return IsMaskLetter(c);
    case L'?': return IsMaskLetter(c) || c == L' ';
    case L'A': return IsMaskLetter(c) || IsMaskDigit(c);
    case L'a': return IsMaskLetter(c) || IsMaskDigit(c) || c == L' ';
    case L'&':
    case L'C': return IsMaskPrintable(c);
    default: return true;
  }
}

bool UGEditMask::CheckTyped(UGMaskedText& text, wchar_t c) const {
  if (!m_bActive || !IsMaskPrintable(c)) return true;
  text.DeleteSelection();
  long p = text.CaretPosition();
  if (p < 0 || static_cast<size_t>(p) >= m_maskString.size()) return false;
  if (m_literalString[static_cast<size_t>(p)] != kMarker) {
    text.InsertAsTyped(m_literalString[static_cast<size_t>(p)]);
    p = text.CaretPosition();
    // A literal in the last position leaves no place for the character itself.
    if (p < 0 || static_cast<size_t>(p) >= m_maskString.size()) return false;
  }
  return Accepts(m_maskString[static_cast<size_t>(p)], c);
}

std::wstring UGEditMask::Apply(const std::wstring& text) const {
  std::wstring out;
  size_t in = 0;
  for (size_t pos = 0; pos < m_maskString.size() && in < text.size(); ++pos) {
    if (m_maskString[pos] == kMarker) {
      out += m_literalString[pos];
      continue;
    }
    while (in < text.size()) {
      const wchar_t c = text[in++];
      if (!Accepts(m_maskString[pos], c)) continue;
      out += c;
      break;
    }
  }
  return out;
}
