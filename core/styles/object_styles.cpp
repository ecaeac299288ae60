// The concrete styles: type tests, copies, payload records and journal records, map fills and
// completeness.
#include "core/styles/object_styles.h"

#include "core/styles/object_style_family_private.h"

using object_style_family::NodeComplete;
using object_style_family::TextComplete;

namespace {

// A visible cap needs a swatch to show.
bool CapComplete(const CGLegendItemProperties& cap) {
  // A hidden cap passes at once, even with no swatches, so a legend that shows no caps can still
  // be complete.
  if (!cap.GetVisibility()) return true;
  for (int32_t i = 0; i < cap.GetSwatchCount(); ++i) {
    // One non-null swatch at any index is enough; a visible cap with a count of 0 skips the loop
    // and fails.
    if (cap.GetSwatch(i) != nullptr) return true;
  }
  return false;
}

// An unset fill goes in as a default CFillStyle, so each call adds one entry and the entries of
// later styles keep their positions for SetNodeMapFill.
void GetNodeMapFill(const CDeviceNodePropertiesEx& node, ARRAY<CFillStyle>& fills) {
  const CFillStyle* fill = node.GetFill();
  fills.Insert(fill != nullptr ? *fill : CFillStyle());
}

// Uses one entry and returns the index of the next, so one list can be run through several styles.
// With 2 fills, start 1 sets fills[1] and returns 2; a further call with 2 is out of range,
// changes nothing and returns 2 again.
int32_t SetNodeMapFill(CDeviceNodePropertiesEx& node, const ARRAY<CFillStyle>& fills, int32_t start) {
  if (start < 0 || start >= fills.Length()) return start;
  node.SetFill(&fills[start]);
  return start + 1;
}

}  // namespace

// The numbers must match those given to VZ_OBJECT_STYLE in object_styles.h: FromStyle tests the
// type code against N before its static_cast, so a wrong number would turn away the class's own
// objects.
VZ_OBJECT_STYLE_COMMON(CGFlagEventStyle, 0)
VZ_OBJECT_STYLE_COMMON(CGEventStyle, 1)
VZ_OBJECT_STYLE_COMMON(CGAnnotationStyle, 2)
VZ_OBJECT_STYLE_COMMON(CGImageStyle, 3)
VZ_OBJECT_STYLE_COMMON(CGLegendStyle, 5)
VZ_OBJECT_STYLE_COMMON(CGTitleStyle, 6)
VZ_OBJECT_STYLE_COMMON(CGFooterStyle, 7)
VZ_OBJECT_STYLE_COMMON(CGBackgroundStyle, 8)

VZ_NO_MAP_FILLS(CGAnnotationStyle)
VZ_NO_MAP_FILLS(CGImageStyle)
VZ_NO_MAP_FILLS(CGLegendStyle)
VZ_NO_MAP_FILLS(CGTitleStyle)
VZ_NO_MAP_FILLS(CGFooterStyle)
VZ_NO_MAP_FILLS(CGBackgroundStyle)

void CGFlagEventStyle::GetMapFills(ARRAY<CFillStyle>& fills) const { GetNodeMapFill(m_PropertySet.m_HeadNode, fills); }
int32_t CGFlagEventStyle::SetMapFills(const ARRAY<CFillStyle>& fills, int32_t start) {
  // The body box keeps its fill, so a flag event uses up one entry, just as a bar event does.
  return SetNodeMapFill(m_PropertySet.m_HeadNode, fills, start);
}
void CGEventStyle::GetMapFills(ARRAY<CFillStyle>& fills) const { GetNodeMapFill(m_PropertySet.m_Node, fills); }
int32_t CGEventStyle::SetMapFills(const ARRAY<CFillStyle>& fills, int32_t start) {
  return SetNodeMapFill(m_PropertySet.m_Node, fills, start);
}

bool CGFlagEventStyle::IsComplete() const {
  const CFlagEventPropertySet& set = m_PropertySet;
  return set.m_FlagEvent.GetShape() != nullptr && NodeComplete(set.m_HeadNode) && NodeComplete(set.m_BodyNode) &&
         TextComplete(set.m_HeadText) && TextComplete(set.m_BodyText);
}
bool CGEventStyle::IsComplete() const { return NodeComplete(m_PropertySet.m_Node) && TextComplete(m_PropertySet.m_Text); }
bool CGAnnotationStyle::IsComplete() const {
  return NodeComplete(m_PropertySet.m_Node) && TextComplete(m_PropertySet.m_Text);
}
bool CGTitleStyle::IsComplete() const { return NodeComplete(m_PropertySet.m_Node) && TextComplete(m_PropertySet.m_Text); }
bool CGFooterStyle::IsComplete() const {
  return NodeComplete(m_PropertySet.m_Node) && TextComplete(m_PropertySet.m_Text);
}
bool CGImageStyle::IsComplete() const { return m_PropertySet.m_Node.GetNodeType() != nullptr; }
bool CGLegendStyle::IsComplete() const {
  const CGLegendPropertySet& set = m_PropertySet;
  return NodeComplete(set.m_Node) && CapComplete(set.m_LeftCap) && CapComplete(set.m_RightCap) &&
         TextComplete(set.m_LeftCapText);
}
bool CGBackgroundStyle::IsComplete() const { return m_PropertySet.m_Background.GetFill() != nullptr; }
