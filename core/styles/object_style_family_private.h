// The member definitions every concrete style class shares, and the completeness tests of boxes and
// texts, for the files that define the styles.
#pragma once

#include "core/styles/node_properties.h"
#include "core/styles/object_style_family.h"
#include "core/styles/text_properties.h"
#include "core/styles/value_journal.h"

namespace object_style_family {

// Fill, outline colour, outline pen and box kind; the shadow is never needed.
inline bool NodeComplete(const CDeviceNodePropertiesEx& node) {
  // These are presence tests, not value tests: a null pointer from a getter marks a property that
  // is not set, and the first null ends the chain with false. A fill of kind FILL_NONE or a pen of
  // style kNoPen still passes, because only the pointer is looked at. The event, annotation,
  // title, footer and legend styles call this for their box, the flag event style for its head and
  // body box alike. The picture and background styles ask for less: the one needs only a node
  // type, the other only a fill.
  return node.GetFill() != nullptr && node.GetFgColor() != nullptr && node.GetFgStyle() != nullptr &&
         node.GetNodeType() != nullptr;
}

// Font and colour are the two values required; alignment is left out of the test, so a text
// without one can still count as complete. Reading fills in an unset alignment through the repairs
// in property_sets.cpp, for instance DIR_CENTRE for an event's text. Like NodeComplete, this
// changes nothing: a text with a font but no colour gives false and stays as it was. The styles
// join such results with &&, so a single unset font or colour in a tested text makes the whole
// style incomplete.
inline bool TextComplete(const CDeviceTextProperties& text) {
  return text.GetFont() != nullptr && text.GetColor() != nullptr;
}

}  // namespace object_style_family

// Everything but the map fills and IsComplete; GetFills and SetFills go to the payload's.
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

// For the styles whose fills do not follow a theme's colours.
#define VZ_NO_MAP_FILLS(Class)                                                  \
  void Class::GetMapFills(ARRAY<CFillStyle>&) const {}                          \
  int32_t Class::SetMapFills(const ARRAY<CFillStyle>&, int32_t start) { return start; }
