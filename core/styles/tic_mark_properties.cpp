// The tic mark appearance value: pooled setters, comparisons and its stored record.
#include "core/styles/tic_mark_properties.h"

#include "core/styles/color_entry.h"
#include "core/styles/member_kinds.h"

template <>
struct members::Table<CTicMarkProperties> {
  using V = CTicMarkProperties;
  static constexpr auto kList = List(Stored<Plain>(&V::m_dHeight), Stored<Flag>(&V::m_bVisible),
                                     Stored<PresentDword<&CPools::m_Colors>>(&V::m_FGColor),
                                     Stored<PresentRecord<&CPools::m_Pens>>(&V::m_PenStyle))
                                    .ComparedAs(&V::m_FGColor, &V::m_bVisible, &V::m_PenStyle, &V::m_dHeight);
};

template class CStoredMembers<CTicMarkProperties>;

void CTicMarkProperties::SetFGColor(const COLORREF* color) { GetPools()->m_Colors.Set(m_FGColor, color); }
void CTicMarkProperties::SetPenStyle(const CPenStyle* pen) { GetPools()->m_Pens.Set(m_PenStyle, pen); }
void CTicMarkProperties::SetHeight(double height) { m_dHeight = height < 0 ? 0 : height; }
void CTicMarkProperties::SetVisibility(bool visible) { m_bVisible = visible; }
const COLORREF* CTicMarkProperties::GetFGColor() const { return GetPools()->m_Colors.Get(m_FGColor); }
const CPenStyle* CTicMarkProperties::GetPenStyle() const { return GetPools()->m_Pens.Get(m_PenStyle); }

void CTicMarkProperties::Clear() {
  m_FGColor.Release();
  m_PenStyle.Release();
  m_dHeight = 0;
  m_bVisible = false;
}

void CTicMarkProperties::GetColors(ARRAY<COLORREF>& colors) const { colors.Insert(PtrToClr(GetFGColor())); }

int32_t CTicMarkProperties::SetColors(const ARRAY<COLORREF>& colors, int32_t index) {
  SetFGColor(ClrToPtr(colors[index]));
  return index + 1;
}
