// The connector style's members: the shared ones of every style, no map fills, and its completeness.
#include "core/styles/connector_style.h"

#include "core/styles/object_style_family_private.h"

VZ_OBJECT_STYLE_COMMON(CConnectorStyle, 9)
VZ_NO_MAP_FILLS(CConnectorStyle)

bool CConnectorStyle::IsComplete() const {
  const CConnectorProperties& connector = m_PropertySet.m_Connector;
  return connector.GetOuterPenStyle() != nullptr && connector.GetInnerPenStyle() != nullptr &&
         connector.GetOuterPenColor() != nullptr && connector.GetInnerPenColor() != nullptr &&
         connector.GetShape() != nullptr;
}
