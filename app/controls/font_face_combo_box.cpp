// The font face box: its list of faces, the items it offers and the face selected.
#include "app/controls/font_face_combo_box.h"

#include <algorithm>

#include "platform/gdi/gdi_object.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/window_dc.h"
#include "platform/win/system_metrics.h"

// Keeps one entry per installed face and translates between a face name and its item in the box.
// m_fonts also holds the faces the filter keeps out of the box, so entry and item indices differ
// and the full name links the two. LocateFace and GetSelectedFace re-sort m_fonts in place, so an
// index into GetFontList() does not outlast a call to them.
VZ_IMPLEMENT_DYNAMIC(CFontFaceComboBox, CComboBox)

const CMessageMap* CFontFaceComboBox::GetThisMessageMap() {
  static const CMessageMap map{CComboBox::GetThisMessageMap(),
                               {
                                   msgmap::Create(&CFontFaceComboBox::OnCreate),
                               }};
  return &map;
}

int CFontFaceComboBox::OnCreate(LPCREATESTRUCT) {
  // Comes before Fill, which measures the names in the box's current font.
  SetFont(CFont::FromHandle(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT))));
  Fill();
  return 0;
}

bool CFontFaceComboBox::Offers(const FontFaceInfo& font) const {
  return !m_bScalableVariablePitch || (!font.raster && font.pitch);
}

void CFontFaceComboBox::Fill() {
  ResetContent();
  m_fonts.destroy();
  // One enumeration, sorted by face, script and name: the first font of each face's group is the one
  // the face's own sorted fonts would start with.
  ARRAY<FontFaceInfo> all;
  CFontEnum::EnumFonts(L"", all);
  all.SetCompareFunction(&CFontEnum::CompareFaceScriptName);
  all.Sort();
  // Sorted as Arial/Cyrillic, Arial/Western, Tahoma/Western, entries 0 and 2 are kept and 1 is
  // dropped. Looking back one entry is enough only because the sort puts equal faces side by side.
  for (int32_t i = 0; i < all.Length(); ++i)
    if (i == 0 || all[i].faceName != all[i - 1].faceName) m_fonts.Insert(all[i]);
  if (m_fonts.GetCompareFunction()) m_fonts.Sort();
  CClientDC dc(this);
  // A fresh DC holds the system font, which would give widths that do not fit the box's own text.
  dc.SelectObject(GetFont());
  int widest = 0;
  for (int32_t i = 0; i < m_fonts.Length(); ++i) {
    if (!Offers(m_fonts[i])) continue;
    AddString(m_fonts[i].fullName);
    widest = std::max(widest, static_cast<int>(dc.GetTextExtent(m_fonts[i].fullName).cx));
  }
  SetDroppedWidth(static_cast<UINT>(widest + GetSystemMetrics(SM_CXVSCROLL) + 8));
}

int CFontFaceComboBox::LocateFace(const wchar_t* face, bool add) {
  const CString wanted = face ? face : L"";
  m_fonts.SetCompareFunction(&CFontEnum::CompareFace);
  m_fonts.Sort();
  // A face that is listed but filtered out has no item, so FindStringExact gives -1 and nothing is
  // added for it.
  for (int32_t i = 0; i < m_fonts.Length(); ++i)
    if (m_fonts[i].faceName == wanted) return FindStringExact(-1, m_fonts[i].fullName);
  if (!add) return -1;
  ARRAY<FontFaceInfo> fonts;
  CFontEnum::EnumFonts(wanted, fonts);
  if (fonts.Length() == 0) return -1;
  fonts.SetCompareFunction(&CFontEnum::CompareFaceScriptName);
  fonts.Sort();
  // Entered in m_fonts as well as in the box, or GetSelectedFace could not turn the new item back
  // into its face.
  m_fonts.Insert(fonts[0]);
  return AddString(fonts[0].fullName);
}

BOOL CFontFaceComboBox::SelectFace(const wchar_t* face, BOOL add) {
  const int item = LocateFace(face, add != FALSE);
  if (item < 0) {
    // A disabled box keeps the selection it had.
    if (IsWindowEnabled()) SetCurSel(-1);
    return FALSE;
  }
  return SetCurSel(item) != CB_ERR;
}

int CFontFaceComboBox::FindFace(const wchar_t* face) { return LocateFace(face, true); }

CString CFontFaceComboBox::GetSelectedFace() {
  // With nothing selected there may be no item at all to fall back on.
  const int item = GetCurSel();
  if (item < 0) return CString();
  CString name;
  GetLBText(item, name);
  m_fonts.SetCompareFunction(&CFontEnum::CompareFullName);
  m_fonts.Sort();
  for (int32_t i = 0; i < m_fonts.Length(); ++i)
    if (m_fonts[i].fullName == name) return m_fonts[i].faceName;
  return CString();
}
