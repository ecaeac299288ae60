// The installed faces: enumerated once, sorted by face name, searched by face name.
#include "app/dialogs/installed_font_list.h"

bool CInstalledFontList::Contains(const wchar_t* faceName) {
  std::call_once(m_filled, [this] {
    m_enumerate(L"", m_faces);
    m_faces.SetCompareFunction(&CFontEnum::CompareFace);
    m_faces.Sort();
  });
  FontFaceInfo wanted;
  wanted.faceName = faceName ? faceName : L"";
  return m_faces.Find(wanted) >= 0;
}
