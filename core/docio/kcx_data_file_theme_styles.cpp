// The style records of a theme, one chain per style type. Each type's fields are listed once, as the
// members of its property set they hold, and the same list writes a record and reads it back.
#include <type_traits>
#include <utility>

#include "core/docio/pooled_members.h"
#include "core/docio/text_alignment.h"
#include "core/styles/axis_style.h"
#include "core/styles/connector_style.h"
#include "core/styles/object_styles.h"
#include "core/styles/style_pool.h"

namespace {

// Maps each style type's property set to record fields through one Map method per field list. Map
// is a template over a writer or a reader with the same method names, so a member listed once is
// stored and restored under the same field. WriteStyles and ReadStyles run Map for each style of a
// chain and handle the locked and default marks themselves. The public methods only pair a style
// class with its field list. Pooled members pass as positions in the process-wide pools, the
// others as plain values.
constexpr uint32_t kFirstVersion = 345;

// Puts a style's members into its record's fields.
class StyleWriter {
 public:
  // The pools must exist by now, as the pointer to them is dereferenced here.
  explicit StyleWriter(record_chain::ChainWriter& record) : m_Record(record), m_Pools(*GetPools()) {}

  // The value's type selects the pool it is looked up in. The setter is accepted and ignored so
  // that the same Map call fits the reader, which needs it.
  template <class Bag, class Getter, class Setter>
  void Pooled(uint32_t field, Bag& bag, Getter get, Setter) {
    const auto* value = (bag.*get)();
    m_Record.Set(field, CNumberField<LONG>(record_chain::PositionOf(record_chain::PoolOf(m_Pools, value), value)));
  }
  // Node kinds have their own method because their setter takes a value and not a pointer, so they
  // do not fit Pooled.
  void NodeType(uint32_t field, CDeviceNodeProperties& node) {
    m_Record.Set(field, CNumberField<LONG>(record_chain::PositionOf(m_Pools.m_NodeTypes, node.GetNodeType())));
  }
  // A value field of the type get gives.
  template <class Get, class Put>
  void Value(uint32_t field, Get get, Put) {
    // The getter's result type becomes the field's type. A getter that returns a comparison
    // therefore makes a bool field, whatever type the member has.
    m_Record.Set(field, CNumberField<std::remove_cvref_t<decltype(get())>>(get()));
  }
  void Alignment(uint32_t field, CDeviceTextProperties& text, DIRECTION) {
    // A text without an alignment is stored as DIR_NONE. The default passed by Map is ignored here
    // and matters only to the reader.
    m_Record.Set(field, CNumberField<DIRECTION>(text.GetAlignment() ? *text.GetAlignment() : DIR_NONE));
  }
  // A legend item: its first swatch when it is visible, else -1.
  void Swatch(uint32_t swatch, uint32_t visible, CGLegendItemProperties& item) {
    // A hidden item's swatch is not stored, so hiding an item and saving it loses its colour.
    const CFillStyle* first = item.GetVisibility() ? item.GetSwatch(0) : nullptr;
    m_Record.Set(swatch, CNumberField<LONG>(record_chain::PositionOf(m_Pools.m_Fills, first)));
    m_Record.Set(visible, CNumberField<bool>(item.GetVisibility()));
  }

 private:
  record_chain::ChainWriter& m_Record;
  CPools& m_Pools;
};

// Takes a style's members from its record's fields, pooled ones through the ID tables.
class StyleReader {
 public:
  // The record is held by reference, so a reader must not outlive the handling of its record.
  StyleReader(const CKCXDataFile& file, CDataRecord& record) : m_File(file), m_Record(record), m_Pools(*GetPools()) {}

  // The value type is the getter's result without pointer and const: a getter that returns const
  // CFillStyle* gives CFillStyle. The null pointer passed to PoolOf only carries that type, to
  // choose the pool.
  template <class Bag, class Getter, class Setter>
  void Pooled(uint32_t field, Bag& bag, Getter get, Setter set) {
    using Value = std::remove_cvref_t<std::remove_pointer_t<decltype((bag.*get)())>>;
    (bag.*set)(record_chain::PooledAt(m_File, m_Record, field, record_chain::PoolOf(m_Pools, static_cast<const Value*>(nullptr))));
  }
  void NodeType(uint32_t field, CDeviceNodeProperties& node) {
    // When the lookup finds nothing, the node keeps the kind its property set was constructed
    // with.
    if (const NODE_TYPE* type = record_chain::PooledAt(m_File, m_Record, field, m_Pools.m_NodeTypes)) node.SetNodeType(*type);
  }
  template <class Get, class Put>
  void Value(uint32_t field, Get get, Put put) {
    // The number type comes from the same getter the writer uses, so both sides agree on it
    // without naming it twice.
    put(record_chain::Number<std::remove_cvref_t<decltype(get())>>(m_Record, field));
  }
  void Alignment(uint32_t field, CDeviceTextProperties& text, DIRECTION unset) {
    // The raw number passes through FixAlignment together with the default for this text, so the
    // default is chosen by the field list and not stored in the file.
    const DIRECTION alignment = record_chain::FixAlignment(record_chain::Number<DIRECTION>(m_Record, field), unset);
    text.SetAlignment(&alignment);
  }
  // An item that is hidden or shows no colour gets one white solid swatch.
  void Swatch(uint32_t swatch, uint32_t visible, CGLegendItemProperties& item) {
    item.SetVisibility(record_chain::Number<bool>(m_Record, visible));
    if (const CFillStyle* fill = record_chain::PooledAt(m_File, m_Record, swatch, m_Pools.m_Fills)) item.AddSwatch(fill);
    // The repair comes last because it looks at both the visibility and the swatch set above.
    CGLegendPropertySet::RepairCap(item);
  }

 private:
  const CKCXDataFile& m_File;
  CDataRecord& m_Record;
  CPools& m_Pools;
};

// The lists below fill this by position, so the order is fixed: {360, 361, 362, 363} means fill
// 360, colour 361, pen 362 and kind 363.
struct NodeFields {
  uint32_t fill, colour, pen, type;
};
// Filled by position too, and the IDs need not be consecutive: {368, 369, 372} means font 368,
// colour 369 and alignment 372.
struct TextFields {
  uint32_t font, colour, alignment;
};

// Works for any property class that has GetShadow and SetShadow, so axes, nodes and events share
// it.
template <class Io, class Bag>
void Shadow(Io& io, uint32_t field, Bag& bag) {
  io.Pooled(field, bag, &Bag::GetShadow, &Bag::SetShadow);
}
// A node's outline: colour, pen and kind.
template <class Io>
void Outline(Io& io, uint32_t colour, uint32_t pen, uint32_t type, CDeviceNodeProperties& node) {
  io.Pooled(colour, node, &CDeviceNodeProperties::GetFgColor, &CDeviceNodeProperties::SetFgColor);
  io.Pooled(pen, node, &CDeviceNodeProperties::GetFgStyle, &CDeviceNodeProperties::SetFgStyle);
  io.NodeType(type, node);
}
// Adds the fill to the outline. Image styles call Outline directly, since their records have no
// fill field.
template <class Io>
void Node(Io& io, const NodeFields& fields, CDeviceNodePropertiesEx& node) {
  io.Pooled(fields.fill, node, &CDeviceNodePropertiesEx::GetFill, &CDeviceNodePropertiesEx::SetFill);
  Outline(io, fields.colour, fields.pen, fields.type, node);
}
// The last argument is the alignment used on reading when the stored one gives none.
template <class Io>
void Text(Io& io, const TextFields& fields, CDeviceTextProperties& text, DIRECTION unset) {
  io.Pooled(fields.font, text, &CDeviceTextProperties::GetFont, &CDeviceTextProperties::SetFont);
  io.Pooled(fields.colour, text, &CDeviceTextProperties::GetColor, &CDeviceTextProperties::SetColor);
  io.Alignment(fields.alignment, text, unset);
}
// Four field IDs of the same type stand side by side here, so a swapped pair would compile and
// silently exchange members in the file.
template <class Io>
void Tics(Io& io, uint32_t colour, uint32_t pen, uint32_t height, uint32_t visible, CTicMarkProperties& tics) {
  io.Pooled(colour, tics, &CTicMarkProperties::GetFGColor, &CTicMarkProperties::SetFGColor);
  io.Pooled(pen, tics, &CTicMarkProperties::GetPenStyle, &CTicMarkProperties::SetPenStyle);
  io.Value(height, [&] { return tics.GetHeight(); }, [&](double value) { tics.SetHeight(value); });
  io.Value(visible, [&] { return tics.GetVisibility(); }, [&](bool value) { tics.SetVisibility(value); });
}

// Annotation, footer and title styles hold the same fields, and bar event styles the same kinds.
struct AnnotationFields {
  // The template number of the style's records, used both to write the chain and to read it.
  int templateId;
  uint32_t shadow;
  NodeFields node;
  TextFields text;
  uint32_t locked, isDefault;

  // Only the branch that fits the set is compiled, which is needed because a set has either
  // m_Annotation or m_Event. The other branch would name a member that does not exist.
  template <class Io, class Set>
  void Map(Io& io, Set& set) const {
    if constexpr (std::is_same_v<Set, CAnnotationPropertySet>) Shadow(io, shadow, set.m_Annotation);
    else Shadow(io, shadow, set.m_Event);
    Node(io, node, set.m_Node);
    Text(io, text, set.m_Text, DIR_CENTRE);
  }
};
// Read by position: template 48, shadow 403, node 404 to 407, text 408 to 410, locked 411 and
// default 412. The three lists below follow the same order.
constexpr AnnotationFields kAnnotationStyles{48, 403, {404, 405, 406, 407}, {408, 409, 410}, 411, 412};
constexpr AnnotationFields kFooterStyles{51, 522, {523, 524, 525, 526}, {527, 528, 529}, 530, 531};
constexpr AnnotationFields kTitleStyles{54, 557, {558, 559, 560, 561}, {562, 563, 564}, 565, 566};
constexpr AnnotationFields kBarEventStyles{50, 512, {513, 514, 515, 516}, {517, 518, 519}, 520, 521};

struct FlagEventFields {
  // The default values make FlagEventFields{} a complete list, so the writer and the reader get
  // equal numbers without a shared constant.
  int templateId = 45;
  uint32_t locked = 374, isDefault = 375;

  template <class Io>
  void Map(Io& io, CFlagEventPropertySet& set) const {
    Shadow(io, 358, set.m_FlagEvent);
    io.Pooled(359, set.m_FlagEvent, &CGFlagEventProperties::GetShape, &CGFlagEventProperties::SetShape);
    Node(io, {360, 361, 362, 363}, set.m_HeadNode);
    Node(io, {364, 365, 366, 367}, set.m_BodyNode);
    // The two texts' fields interleave: fonts and colours take 368 to 371, head before body, and
    // the alignments follow as 372 and 373.
    Text(io, {368, 369, 372}, set.m_HeadText, DIR_CENTRE);
    Text(io, {370, 371, 373}, set.m_BodyText, DIR_CENTRE);
  }
};

struct ConnectorFields {
  int templateId = 46;
  uint32_t locked = 381, isDefault = 382;

  template <class Io>
  void Map(Io& io, CConnectorPropertySet& set) const {
    CConnectorProperties& c = set.m_Connector;
    // Outer and inner members alternate, and their getters have matching types, so a mixed-up pair
    // would not be caught by the compiler.
    io.Pooled(376, c, &CConnectorProperties::GetOuterPenStyle, &CConnectorProperties::SetOuterPenStyle);
    io.Pooled(377, c, &CConnectorProperties::GetInnerPenStyle, &CConnectorProperties::SetInnerPenStyle);
    io.Pooled(378, c, &CConnectorProperties::GetOuterPenColor, &CConnectorProperties::SetOuterPenColor);
    io.Pooled(379, c, &CConnectorProperties::GetInnerPenColor, &CConnectorProperties::SetInnerPenColor);
    io.Pooled(380, c, &CConnectorProperties::GetShape, &CConnectorProperties::SetShape);
  }
};

struct AxisFields {
  int templateId = 47;
  uint32_t locked = 401, isDefault = 402;

  template <class Io>
  void Map(Io& io, CAxisPropertySet& set) const {
    Node(io, {383, 384, 385, 386}, set.m_Node);
    CDeviceAxisProperties& axis = set.m_Axis;
    Shadow(io, 387, axis);
    io.Pooled(388, axis, &CDeviceAxisProperties::GetGreaterFont, &CDeviceAxisProperties::SetGreaterFont);
    io.Pooled(389, axis, &CDeviceAxisProperties::GetLesserFont, &CDeviceAxisProperties::SetLesserFont);
    io.Pooled(390, axis, &CDeviceAxisProperties::GetGreaterFontColor, &CDeviceAxisProperties::SetGreaterFontColor);
    io.Pooled(391, axis, &CDeviceAxisProperties::GetLesserFontColor, &CDeviceAxisProperties::SetLesserFontColor);
    // The border sides are a plain number. Their field, 396, lies between the tic marks' colours
    // and pens, 392 to 395, and their heights and visibilities, 397 to 400.
    io.Value(396, [&] { return axis.GetBorderVisibility(); }, [&](uint32_t sides) { axis.SetBorderVisibility(sides); });
    Tics(io, 392, 393, 397, 398, set.m_MinorTic);
    Tics(io, 394, 395, 399, 400, set.m_MajorTic);
  }
};

struct BackgroundFields {
  int templateId = 49;
  uint32_t locked = 414, isDefault = 415;

  template <class Io>
  void Map(Io& io, CBackgroundPropertySet& set) const {
    // The fill is the only member of a background style that is stored.
    io.Pooled(413, set.m_Background, &CGBackgroundProperties::GetFill, &CGBackgroundProperties::SetFill);
  }
};

struct ImageFields {
  int templateId = 52;
  uint32_t locked = 538, isDefault = 539;

  template <class Io>
  void Map(Io& io, CImagePropertySet& set) const {
    Outline(io, 532, 533, 534, set.m_Node);
    Shadow(io, 535, set.m_Node);
    io.Value(536, [&] { return set.m_PictureLevel; }, [&](uint8_t level) { set.m_PictureLevel = level; });
    // The flag is reduced to a bool on writing and comes back as 1 or 0, so a value of 3 would
    // return as 1.
    io.Value(537, [&] { return set.m_PictureFlag != 0; }, [&](bool flag) { set.m_PictureFlag = flag ? 1 : 0; });
  }
};

struct LegendFields {
  int templateId = 53;
  uint32_t locked = 554, isDefault = 555;

  template <class Io>
  void Map(Io& io, CGLegendPropertySet& set) const {
    Node(io, {540, 541, 542, 543}, set.m_Node);
    // The shadow's field comes after those of the two marks, 554 and 555, so the IDs do not follow
    // the order of the members.
    Shadow(io, 556, set.m_Node);
    // Each cap takes a swatch field and a visibility field, which are six apart: 544 with 550, and
    // 545 with 551.
    io.Swatch(544, 550, set.m_LeftCap);
    io.Swatch(545, 551, set.m_RightCap);
    // The defaults differ by side: a left text without an alignment goes left, a right one goes
    // right.
    Text(io, {546, 547, 552}, set.m_LeftCapText, DIR_LEFT);
    Text(io, {548, 549, 553}, set.m_RightCapText, DIR_RIGHT);
  }
};

// The property set type is derived from the style's Get, with reference and const removed, so it
// can be declared as a local variable that Map may change.
template <class Style>
using SetOf = std::remove_cvref_t<decltype(std::declval<const Style&>().Get())>;

// Writes one record for each style of the expected class and stops at the first failure. The head
// is set whenever a record exists, even if a later one failed, so the result must be checked.
template <class Style, class Fields>
int WriteStyles(CKCXDataFile& file, const CStylePool& pool, uint32_t& head, const Fields& fields) {
  record_chain::ChainWriter chain(file, fields.templateId);
  int result = 0;
  for (int32_t i = 0; i < pool.Length() && result == 0; ++i) {
    const Style* style = Style::FromStyle(pool.StyleAt(i));
    // A pool holds styles of its own type only.
    if (!style) continue;
    // A copy, because Map takes a set it can change: the same code serves reading. The style in
    // the pool is not touched.
    SetOf<Style> set = style->Get();
    StyleWriter io(chain);
    fields.Map(io, set);
    // The two marks belong to the style and not to its property set, so they are stored outside
    // Map.
    chain.Set(fields.locked, CNumberField<bool>(style->IsLocked()));
    chain.Set(fields.isDefault, CNumberField<bool>(style->IsDefault()));
    result = chain.Write();
  }
  // An empty pool leaves the caller's head alone. WriteTheme relies on this by starting each head
  // at zero.
  if (chain.Head() != 0) head = chain.Head();
  return result;
}

// Adds to the pool without clearing it, so a caller that wants only the stored styles must clear
// it first, as ReadTheme does.
template <class Style, class Fields>
int ReadStyles(CKCXDataFile& file, CStylePool& pool, uint32_t head, const Fields& fields) {
  if (file.GetFileVersion() < kFirstVersion || head == 0) return 0;
  return record_chain::ReadChain(file, head, fields.templateId, [&](CDataRecord& record) {
    // A new set for each record, so nothing carries over from the style before it.
    SetOf<Style> set;
    StyleReader io(file, record);
    fields.Map(io, set);
    // The style is built only after Map has filled the set, and its marks are then put on the
    // finished style.
    Style style(set);
    style.SetLock(record_chain::Number<bool>(record, fields.locked));
    style.SetDefault(record_chain::Number<bool>(record, fields.isDefault));
    // A style the pool does not accept turns into -1, the handler's failure result.
    return pool.Add(style).IsValid() ? 0 : -1;
  });
}

}  // namespace

// The list is built anew on each call from its default values, so it must stay equal to the one
// ReadFlagEventStyles uses.
int CKCXDataFile::WriteFlagEventStyles(const CStylePool& pool, uint32_t& head) {
  return WriteStyles<CGFlagEventStyle>(*this, pool, head, FlagEventFields{});
}
int CKCXDataFile::ReadFlagEventStyles(CStylePool& pool, uint32_t head) {
  return ReadStyles<CGFlagEventStyle>(*this, pool, head, FlagEventFields{});
}
int CKCXDataFile::WriteConnectorStyles(const CStylePool& pool, uint32_t& head) {
  return WriteStyles<CConnectorStyle>(*this, pool, head, ConnectorFields{});
}
int CKCXDataFile::ReadConnectorStyles(CStylePool& pool, uint32_t head) {
  return ReadStyles<CConnectorStyle>(*this, pool, head, ConnectorFields{});
}
int CKCXDataFile::WriteAxisStyles(const CStylePool& pool, uint32_t& head) {
  return WriteStyles<CDeviceAxisStyle>(*this, pool, head, AxisFields{});
}
int CKCXDataFile::ReadAxisStyles(CStylePool& pool, uint32_t head) {
  return ReadStyles<CDeviceAxisStyle>(*this, pool, head, AxisFields{});
}
// Unlike the lists built from defaults, this one is a shared constant, because one struct serves
// four style types with different numbers.
int CKCXDataFile::WriteAnnotationStyles(const CStylePool& pool, uint32_t& head) {
  return WriteStyles<CGAnnotationStyle>(*this, pool, head, kAnnotationStyles);
}
int CKCXDataFile::ReadAnnotationStyles(CStylePool& pool, uint32_t head) {
  return ReadStyles<CGAnnotationStyle>(*this, pool, head, kAnnotationStyles);
}
int CKCXDataFile::WriteBackgroundStyles(const CStylePool& pool, uint32_t& head) {
  return WriteStyles<CGBackgroundStyle>(*this, pool, head, BackgroundFields{});
}
int CKCXDataFile::ReadBackgroundStyles(CStylePool& pool, uint32_t head) {
  return ReadStyles<CGBackgroundStyle>(*this, pool, head, BackgroundFields{});
}
// Bar events use the class CGEventStyle and share the annotation layout, with their shadow taken
// from the event member.
int CKCXDataFile::WriteBarEventStyles(const CStylePool& pool, uint32_t& head) {
  return WriteStyles<CGEventStyle>(*this, pool, head, kBarEventStyles);
}
int CKCXDataFile::ReadBarEventStyles(CStylePool& pool, uint32_t head) {
  return ReadStyles<CGEventStyle>(*this, pool, head, kBarEventStyles);
}
int CKCXDataFile::WriteFooterStyles(const CStylePool& pool, uint32_t& head) {
  return WriteStyles<CGFooterStyle>(*this, pool, head, kFooterStyles);
}
int CKCXDataFile::ReadFooterStyles(CStylePool& pool, uint32_t head) {
  return ReadStyles<CGFooterStyle>(*this, pool, head, kFooterStyles);
}
// The picture level and flag are written as plain values beside the pooled outline and shadow.
int CKCXDataFile::WriteImageStyles(const CStylePool& pool, uint32_t& head) {
  return WriteStyles<CGImageStyle>(*this, pool, head, ImageFields{});
}
int CKCXDataFile::ReadImageStyles(CStylePool& pool, uint32_t head) {
  return ReadStyles<CGImageStyle>(*this, pool, head, ImageFields{});
}
int CKCXDataFile::WriteLegendStyles(const CStylePool& pool, uint32_t& head) {
  return WriteStyles<CGLegendStyle>(*this, pool, head, LegendFields{});
}
// The pools are checked before the version and the head, so without them even an empty legend
// chain fails.
int CKCXDataFile::ReadLegendStyles(CStylePool& pool, uint32_t head) {
  // A legend item without a usable swatch is given a white fill in the process-wide pool.
  if (!GetPools()) return -1;
  return ReadStyles<CGLegendStyle>(*this, pool, head, LegendFields{});
}
int CKCXDataFile::WriteTitleStyles(const CStylePool& pool, uint32_t& head) {
  return WriteStyles<CGTitleStyle>(*this, pool, head, kTitleStyles);
}
// A title goes through the same Map as an annotation, and only the template, 54, and the field
// numbers differ.
int CKCXDataFile::ReadTitleStyles(CStylePool& pool, uint32_t head) {
  return ReadStyles<CGTitleStyle>(*this, pool, head, kTitleStyles);
}
