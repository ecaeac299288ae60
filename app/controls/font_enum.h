// CFontEnum: the installed fonts for the font lists, one element per face and script the face covers.
#pragma once

#include <cstdint>

#include "core/foundations/array.h"
#include "platform/win/cstring.h"

struct FontFaceInfo {
  CString fullName;
  CString faceName;
  CString script;  // the system's script name: "Western", "Cyrillic", ...
  uint8_t pitch = 0;   // 1 for a face of variable (proportional) pitch
  uint8_t raster = 0;  // 1 for a face that is not scalable
};

class CFontEnum {
 public:
  // Empties the list and fills it with the faces of that name (all faces for an empty or null name),
  // neither sorted nor made unique. The faces the drawing layer maps ("Arial", "Times New Roman", ...) are
  // listed under their own names with their target's scripts and flags when the target is installed.
  static void EnumFonts(const wchar_t* face, ARRAY<FontFaceInfo>& list);

  // Compare functions for the list: case-sensitive and ordinal, three-way. By face, then script, then
  // full name; by face only; by full name only.
  static int CompareFaceScriptName(const FontFaceInfo* const* a, const FontFaceInfo* const* b);
  static int CompareFace(const FontFaceInfo* const* a, const FontFaceInfo* const* b);
  static int CompareFullName(const FontFaceInfo* const* a, const FontFaceInfo* const* b);
};
