// The look of a legend as a legend style and its property set, both ways.
#include "core/engine/legend.h"
#include "core/styles/object_styles.h"
#include "core/styles/property_sets.h"

// Copies a legend's frame look, caps and cap texts into a property set, and from a legend style
// back into a legend. GetStyle returns a new object for the caller to delete, while SetStyle
// changes nothing when FromStyle yields null. The entries and the legend's rectangle take no part.
CGLegendPropertySet::CGLegendPropertySet(const CGLegend& legend) { *this = legend; }

CGLegendPropertySet& CGLegendPropertySet::operator=(const CGLegend& legend) {
  m_Node = static_cast<const CDeviceNodePropertiesEx&>(legend.GetFrame());
  m_LeftCap = legend.GetLeftCap();
  m_RightCap = legend.GetRightCap();
  m_LeftCapText = legend.GetLeftCap().TextBox();
  m_RightCapText = legend.GetRightCap().TextBox();
  return *this;
}

CGBaseObjectStyle* CGLegend::GetStyle() const { return new CGLegendStyle(CGLegendPropertySet(*this)); }

void CGLegend::SetStyle(const CGBaseObjectStyle* style) {
  const CGLegendStyle* legendStyle = CGLegendStyle::FromStyle(style);
  if (legendStyle == nullptr) return;
  const CGLegendPropertySet& set = legendStyle->Get();
  m_Frame = set.m_Node;
  m_LeftCap.TextBox() = set.m_LeftCapText;
  m_RightCap.TextBox() = set.m_RightCapText;
  m_LeftCap = set.m_LeftCap;
  m_RightCap = set.m_RightCap;
}
