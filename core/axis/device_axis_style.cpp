// The look of an axis as an axis style and its property set, both ways.
#include "core/axis/device_axis.h"
#include "core/styles/axis_style.h"
#include "core/styles/property_sets.h"

// Copies an axis's look into a property set and back: the axis properties, both tic styles and the
// label node's properties, but not its scale or breaks.
CAxisPropertySet::CAxisPropertySet(const CDeviceAxis& axis) { *this = axis; }

CAxisPropertySet& CAxisPropertySet::operator=(const CDeviceAxis& axis) {
  m_Axis = static_cast<const CDeviceAxisProperties&>(axis);
  m_MinorTic = axis.GetMinorTic();
  m_MajorTic = axis.GetMajorTic();
  m_Node = static_cast<const CDeviceNodePropertiesEx&>(axis.GetLabelNode());
  return *this;
}

CGBaseObjectStyle* CDeviceAxis::GetStyle() const { return CDeviceAxisStyle(CAxisPropertySet(*this)).Copy(); }

void CDeviceAxis::SetStyle(const CGBaseObjectStyle* style) {
  // When FromStyle yields nothing for this style, the axis keeps its present look.
  const CDeviceAxisStyle* axisStyle = CDeviceAxisStyle::FromStyle(style);
  if (axisStyle == nullptr) return;
  const CAxisPropertySet& set = axisStyle->Get();
  m_LabelNode = set.m_Node;
  m_MajorTic = set.m_MajorTic;
  m_MinorTic = set.m_MinorTic;
  CDeviceAxisProperties::operator=(set.m_Axis);
}
