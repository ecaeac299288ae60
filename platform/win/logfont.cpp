// The face-name helpers of LOGFONTW.
#include "platform/win/logfont.h"

#include <algorithm>

#include "platform/text/encoding.h"

// Converts a face name between a wide string and the fixed 32-unit UTF-16 field, where a full
// field needs no terminator.
std::wstring GetFaceName(const LOGFONTW& font) {
  const char16_t* begin = font.lfFaceName;
  const char16_t* end = std::find(begin, begin + LF_FACESIZE, u'\0');
  return text::FromUtf16(std::u16string_view(begin, static_cast<size_t>(end - begin)));
}

void SetFaceName(LOGFONTW& font, std::wstring_view name) {
  std::u16string units = text::ToUtf16(name);
  size_t n = std::min<size_t>(units.size(), LF_FACESIZE - 1);
  if (n > 0 && units[n - 1] >= 0xD800 && units[n - 1] < 0xDC00) --n;  // keep a pair whole
  // Clearing first supplies the terminator and removes the tail of a longer earlier name.
  std::fill(std::begin(font.lfFaceName), std::end(font.lfFaceName), u'\0');
  std::copy_n(units.begin(), n, font.lfFaceName);
}
