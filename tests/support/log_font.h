// The tests' one LOGFONTW builder: the fields a test names, every other field zero.
#pragma once

#include "platform/win/logfont.h"

namespace testing_support {

struct FontFields {
  const wchar_t* face = nullptr;  // null: no face name
  LONG height = 0;
  LONG weight = 0;
  BYTE italic = 0;
  BYTE underline = 0;
  BYTE charSet = 0;
};

inline LOGFONTW LogFont(const FontFields& fields) {
  LOGFONTW font{};
  font.lfHeight = fields.height;
  font.lfWeight = fields.weight;
  font.lfItalic = fields.italic;
  font.lfUnderline = fields.underline;
  font.lfCharSet = fields.charSet;
  if (fields.face) SetFaceName(font, fields.face);
  return font;
}

}  // namespace testing_support
