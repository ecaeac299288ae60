// The connector appearance value: pooled setters, comparisons and its stored record.
#include "core/styles/connector_properties.h"

#include "core/styles/color_entry.h"
#include "core/styles/member_kinds.h"

template <>
struct members::Table<CConnectorProperties> {
  using V = CConnectorProperties;
  static constexpr auto kList =
      List(Stored<PresentRecord<&CPools::m_Pens>>(&V::m_OuterPenStyle), Stored<PresentRecord<&CPools::m_Pens>>(&V::m_InnerPenStyle),
           Stored<PresentDword<&CPools::m_Colors>>(&V::m_OuterPenColor),
           Stored<PresentDword<&CPools::m_Colors>>(&V::m_InnerPenColor),
           Stored<PresentRecord<&CPools::m_ConnectorShapes>>(&V::m_Shape));
};

template class CStoredMembers<CConnectorProperties>;

const CPenStyle* CConnectorProperties::GetOuterPenStyle() const { return GetPools()->m_Pens.Get(m_OuterPenStyle); }
const CPenStyle* CConnectorProperties::GetInnerPenStyle() const { return GetPools()->m_Pens.Get(m_InnerPenStyle); }
const COLORREF* CConnectorProperties::GetOuterPenColor() const { return GetPools()->m_Colors.Get(m_OuterPenColor); }
const COLORREF* CConnectorProperties::GetInnerPenColor() const { return GetPools()->m_Colors.Get(m_InnerPenColor); }
const CConnectorShape* CConnectorProperties::GetShape() const { return GetPools()->m_ConnectorShapes.Get(m_Shape); }
void CConnectorProperties::SetOuterPenStyle(const CPenStyle* pen) { GetPools()->m_Pens.Set(m_OuterPenStyle, pen); }
void CConnectorProperties::SetInnerPenStyle(const CPenStyle* pen) { GetPools()->m_Pens.Set(m_InnerPenStyle, pen); }
void CConnectorProperties::SetOuterPenColor(const COLORREF* c) { GetPools()->m_Colors.Set(m_OuterPenColor, c); }
void CConnectorProperties::SetInnerPenColor(const COLORREF* c) { GetPools()->m_Colors.Set(m_InnerPenColor, c); }
void CConnectorProperties::SetShape(const CConnectorShape* shape) { GetPools()->m_ConnectorShapes.Set(m_Shape, shape); }

void CConnectorProperties::GetColors(ARRAY<COLORREF>& colors) const {
  colors.Insert(PtrToClr(GetOuterPenColor()));
  colors.Insert(PtrToClr(GetInnerPenColor()));
}

int32_t CConnectorProperties::SetColors(const ARRAY<COLORREF>& colors, int32_t index) {
  SetOuterPenColor(ClrToPtr(colors[index]));
  SetInnerPenColor(ClrToPtr(colors[index + 1]));
  return index + 2;
}
