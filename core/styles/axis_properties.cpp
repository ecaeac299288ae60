// The axis appearance value: pooled setters, comparisons and its stored record.
#include "core/styles/axis_properties.h"

#include "core/styles/color_entry.h"
#include "core/styles/font_record.h"
#include "core/styles/member_kinds.h"

template <>
struct members::Table<CDeviceAxisProperties> {
  using V = CDeviceAxisProperties;
  static constexpr auto kList =
      List(Stored<Plain>(&V::m_nBorderVisibility),
           Stored<PresentRecord<&CPools::m_Shadows, ByShowing<CompareShadowIDs>>>(&V::m_Shadow),
           Stored<PresentFont>(&V::m_GreaterFont), Stored<PresentDword<&CPools::m_Colors>>(&V::m_GreaterFontColor),
           Stored<PresentFont>(&V::m_LesserFont), Stored<PresentDword<&CPools::m_Colors>>(&V::m_LesserFontColor))
          .ComparedAs(&V::m_nBorderVisibility, &V::m_GreaterFont, &V::m_LesserFont, &V::m_GreaterFontColor,
                      &V::m_LesserFontColor, &V::m_Shadow);
};

template class CStoredMembers<CDeviceAxisProperties>;

void CDeviceAxisProperties::SetShadow(const CShadow* shadow) { GetPools()->m_Shadows.Set(m_Shadow, shadow); }
const CShadow* CDeviceAxisProperties::GetShadow() const { return GetPools()->m_Shadows.Get(m_Shadow); }
void CDeviceAxisProperties::SetLesserFont(const LOGFONTW* font) { GetPools()->m_Fonts.Set(m_LesserFont, font); }
const LOGFONTW* CDeviceAxisProperties::GetLesserFont() const { return GetPools()->m_Fonts.Get(m_LesserFont); }
void CDeviceAxisProperties::SetGreaterFont(const LOGFONTW* font) { GetPools()->m_Fonts.Set(m_GreaterFont, font); }
const LOGFONTW* CDeviceAxisProperties::GetGreaterFont() const { return GetPools()->m_Fonts.Get(m_GreaterFont); }

void CDeviceAxisProperties::SetLesserFontColor(const COLORREF* color) {
  GetPools()->m_Colors.Set(m_LesserFontColor, color);
}

const COLORREF* CDeviceAxisProperties::GetLesserFontColor() const { return GetPools()->m_Colors.Get(m_LesserFontColor); }

void CDeviceAxisProperties::SetGreaterFontColor(const COLORREF* color) {
  GetPools()->m_Colors.Set(m_GreaterFontColor, color);
}

const COLORREF* CDeviceAxisProperties::GetGreaterFontColor() const {
  return GetPools()->m_Colors.Get(m_GreaterFontColor);
}

void CDeviceAxisProperties::SetBorderVisibility(uint32_t sides) { m_nBorderVisibility = sides & kBorderSides; }

void CDeviceAxisProperties::GetColors(ARRAY<COLORREF>& colors) const {
  colors.Insert(PtrToClr(GetLesserFontColor()));
  colors.Insert(PtrToClr(GetGreaterFontColor()));
}

int32_t CDeviceAxisProperties::SetColors(const ARRAY<COLORREF>& colors, int32_t index) {
  SetLesserFontColor(ClrToPtr(colors[index]));
  SetGreaterFontColor(ClrToPtr(colors[index + 1]));
  return index + 2;
}
