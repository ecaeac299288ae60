// UGEditMask: an in-cell editor's input mask: the positions a cell's mask text stands for, the check of
// a typed character against them, and a whole text passed through them.
#pragma once

#include <string>

#include "platform/win/cstring.h"

// What the check of a typed character does to the editor it runs in.
class UGMaskedText {
 public:
  virtual ~UGMaskedText() = default;
  virtual void DeleteSelection() = 0;
  // Where the caret stands, in characters from the start.
  virtual long CaretPosition() const = 0;
  // The character goes in at the caret as if typed, past every check.
  virtual void InsertAsTyped(wchar_t c) = 0;
};

class UGEditMask {
 public:
  // Marks a literal position in the mask string and an input position in the literal string.
  static constexpr wchar_t kMarker = 8;
  static constexpr const wchar_t* kAlphabet = L"09#L?Aa&C";

  // From a cell's mask: each character of the alphabet is an input position, a backslash makes the
  // character after it a literal, any other character is a literal. No mask, or an empty one, leaves the
  // mask inactive.
  void Set(const CString& given);
  bool IsActive() const { return m_bActive; }
  // The longest text the mask allows: the given mask's length, escapes counted.
  int LengthLimit() const { return m_given.GetLength(); }
  const std::wstring& MaskString() const { return m_maskString; }
  const std::wstring& LiteralString() const { return m_literalString; }

  // Whether the input position of the mask character takes c; any other character takes everything.
  static bool Accepts(wchar_t maskChar, wchar_t c);
  // A typed character (inactive mask: always true; a character that cannot be printed passes without
  // touching the text). Deletes the selection, refuses a character past the last position, and where
  // the caret stands on a literal inserts that one literal first (a literal in the last position then
  // leaves no place, and the character is refused); then the position's class decides.
  bool CheckTyped(UGMaskedText& text, wchar_t c) const;
  // The text through the mask: literals where the mask has them, and at each input position the next
  // input character it takes (those it does not take are dropped), until the input is used up.
  std::wstring Apply(const std::wstring& text) const;

 private:
  bool m_bActive = false;
  CString m_given;
  std::wstring m_maskString, m_literalString;
};
