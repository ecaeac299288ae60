// The concrete styles: type tests, copies, payload records and journal records, map fills and
// completeness.
#include "core/styles/object_styles.h"

#include "core/styles/value_journal.h"

namespace {

bool NodeComplete(const CDeviceNodePropertiesEx& node) {
  return node.GetFill() != nullptr && node.GetFgColor() != nullptr && node.GetFgStyle() != nullptr &&
         node.GetNodeType() != nullptr;
}

bool TextComplete(const CDeviceTextProperties& text) {
  return text.GetFont() != nullptr && text.GetColor() != nullptr;
}

// A visible cap needs a swatch to show.
bool CapComplete(const CGLegendItemProperties& cap) {
  if (!cap.GetVisibility()) return true;
  for (int32_t i = 0; i < cap.GetSwatchCount(); ++i) {
    if (cap.GetSwatch(i) != nullptr) return true;
  }
  return false;
}

void GetNodeMapFill(const CDeviceNodePropertiesEx& node, ARRAY<CFillStyle>& fills) {
  const CFillStyle* fill = node.GetFill();
  fills.Insert(fill != nullptr ? *fill : CFillStyle());
}

int32_t SetNodeMapFill(CDeviceNodePropertiesEx& node, const ARRAY<CFillStyle>& fills, int32_t start) {
  if (start < 0 || start >= fills.Length()) return start;
  node.SetFill(&fills[start]);
  return start + 1;
}

}  // namespace

#define VZ_OBJECT_STYLE_COMMON(Class, N)                                                              \
  Class* Class::FromStyle(CGBaseObjectStyle* style) {                                                 \
    return style != nullptr && style->Type() == N ? static_cast<Class*>(style) : nullptr;             \
  }                                                                                                   \
  const Class* Class::FromStyle(const CGBaseObjectStyle* style) {                                     \
    return style != nullptr && style->Type() == N ? static_cast<const Class*>(style) : nullptr;       \
  }                                                                                                   \
  CGBaseObjectStyle* Class::Copy() const { return new Class(*this); }                                 \
  CGBaseObjectStyle& Class::CopyData(const CGBaseObjectStyle& other) {                                \
    if (const Class* source = FromStyle(&other)) m_PropertySet = source->m_PropertySet;               \
    return *this;                                                                                     \
  }                                                                                                   \
  int32_t Class::Compare(const CGBaseObjectStyle& other) const {                                      \
    const Class* that = FromStyle(&other);                                                            \
    if (that == nullptr || m_PropertySet > that->m_PropertySet) return 1;                             \
    return m_PropertySet < that->m_PropertySet ? -1 : 0;                                              \
  }                                                                                                   \
  uint64_t Class::Read(SeekableStream* stream) { return m_PropertySet.Read(stream); }                 \
  uint64_t Class::Write(Stream* stream) const { return m_PropertySet.Write(stream); }                 \
  void Class::GetFills(ARRAY<CFillStyle>& fills) const { m_PropertySet.GetFills(fills); }             \
  void Class::SetFills(const ARRAY<CFillStyle>& fills) { m_PropertySet.SetFills(fills); }             \
  bool Class::jread(cKCXobject&, JOURNAL_OPERATIONS&) {                                               \
    return JournalValueTransfer([this](Journaling::Journal* journal) { Read(journal); });             \
  }                                                                                                   \
  bool Class::jwrite(cKCXobject&, JOURNAL_OPERATIONS) {                                               \
    return JournalValueTransfer([this](Journaling::Journal* journal) { Write(journal); });            \
  }

#define VZ_NO_MAP_FILLS(Class)                                                  \
  void Class::GetMapFills(ARRAY<CFillStyle>&) const {}                          \
  int32_t Class::SetMapFills(const ARRAY<CFillStyle>&, int32_t start) { return start; }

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
