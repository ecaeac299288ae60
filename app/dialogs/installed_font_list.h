// CInstalledFontList: the installed font faces, one element per face and script, listed on the first
// question and sorted by face name, so that each later question is a binary search.
#pragma once

#include <mutex>

#include "app/controls/font_enum.h"

class CInstalledFontList {
 public:
  // Fills a list with every installed face (as CFontEnum::EnumFonts does for an empty face).
  using Enumerator = void (*)(const wchar_t* face, ARRAY<FontFaceInfo>& list);

  explicit CInstalledFontList(Enumerator enumerate = &CFontEnum::EnumFonts) : m_enumerate(enumerate) {}
  CInstalledFontList(const CInstalledFontList&) = delete;
  CInstalledFontList& operator=(const CInstalledFontList&) = delete;

  // Whether a face of exactly that name is in the list; the first call of any thread lists the faces,
  // and the others wait for it rather than search a list half made.
  bool Contains(const wchar_t* faceName);

 private:
  Enumerator m_enumerate;
  std::once_flag m_filled;
  ARRAY<FontFaceInfo> m_faces;
};
