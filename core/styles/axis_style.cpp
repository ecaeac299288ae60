// The axis style's members: the shared ones of every style, no map fills, and its completeness.
#include "core/styles/axis_style.h"

#include "core/styles/object_style_family_private.h"

using object_style_family::NodeComplete;

namespace {

// A hidden tic mark is never drawn, so it needs neither colour nor pen.
bool TicComplete(const CTicMarkProperties& tic) {
  return !tic.GetVisibility() || (tic.GetFGColor() != nullptr && tic.GetPenStyle() != nullptr);
}

}  // namespace

VZ_OBJECT_STYLE_COMMON(CDeviceAxisStyle, 4)
VZ_NO_MAP_FILLS(CDeviceAxisStyle)

bool CDeviceAxisStyle::IsComplete() const {
  const CAxisPropertySet& set = m_PropertySet;
  const CDeviceAxisProperties& axis = set.m_Axis;
  return NodeComplete(set.m_Node) && axis.GetGreaterFont() != nullptr && axis.GetLesserFont() != nullptr &&
         axis.GetGreaterFontColor() != nullptr && axis.GetLesserFontColor() != nullptr &&
         TicComplete(set.m_MinorTic) && TicComplete(set.m_MajorTic);
}
