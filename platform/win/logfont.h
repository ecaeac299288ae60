// LOGFONTW: the stored description of a font, with its UTF-16 face name, and the helpers that read and set that name.
#pragma once

#include <string>
#include <string_view>

#include "platform/win/types.h"

inline constexpr int LF_FACESIZE = 32;

// Stored as 92 bytes, little-endian:
//   0 lfHeight (i32: negative = character (em) height, positive = cell height, in logical units)
//   4 lfWidth (i32, 0 = the face's own aspect)   8 lfEscapement (i32, tenths of a degree)
//  12 lfOrientation (i32)  16 lfWeight (i32, 0 = default, 400 normal, 700 bold)
//  20 lfItalic  21 lfUnderline  22 lfStrikeOut  23 lfCharSet  24 lfOutPrecision  25 lfClipPrecision
//  26 lfQuality  27 lfPitchAndFamily (one byte each)
//  28 lfFaceName (32 UTF-16 units, zero-terminated unless all 32 are used)
struct LOGFONTW {
  LONG lfHeight;
  LONG lfWidth;
  LONG lfEscapement;
  LONG lfOrientation;
  LONG lfWeight;
  BYTE lfItalic;
  BYTE lfUnderline;
  BYTE lfStrikeOut;
  BYTE lfCharSet;
  BYTE lfOutPrecision;
  BYTE lfClipPrecision;
  BYTE lfQuality;
  BYTE lfPitchAndFamily;
  char16_t lfFaceName[LF_FACESIZE];
};
static_assert(sizeof(LOGFONTW) == 92);
static_assert(offsetof(LOGFONTW, lfFaceName) == 28);
using tagLOGFONTW = LOGFONTW;

// The face name up to its terminating zero (or all 32 units), decoded from UTF-16.
std::wstring GetFaceName(const LOGFONTW& font);
// Stores the name cut to 31 units (a surrogate pair is never split) and zero-fills the rest.
void SetFaceName(LOGFONTW& font, std::wstring_view name);
