// The property sets' member lists, fill slots, map colours and the repairs their reading makes.
#include "core/styles/property_sets.h"

#include "core/styles/connector_property_set.h"
#include "core/foundations/stream.h"
#include "core/styles/member_kinds.h"

namespace {

// Describes each property set by a table of its members, from which the CStoredMembers
// instantiations work. A table gives the order of the stored record, in some cases a separate
// order for comparison, and the repairs made to members that were read. The remaining methods pass
// fills and map colours in and out as lists: GetFills adds one entry for each fill slot, an empty
// fill where the slot has none, and SetFills takes the entries back in the same order. A change to
// a set's slots must therefore be made in both.
CFillStyle FillOrEmpty(const CFillStyle* fill) { return fill ? *fill : CFillStyle(); }

// Whatever the stored alignment, 0 (not set, or dropped as out of range) becomes kFallback.
template <DIRECTION kFallback>
void AlignedByDefault(CDeviceTextProperties& text) {
  // SetAlignment takes a pointer and a template argument has no address, hence the local copy.
  const DIRECTION fallback = kFallback;
  if (!text.GetAlignment()) text.SetAlignment(&fallback);
}

}  // namespace

// Makes sure that a cap's first swatch can be seen. It is static because the member table passes
// it as a plain function.
void CGLegendPropertySet::RepairCap(CGLegendItemProperties& cap) {
  const CFillStyle* first = cap.GetSwatch(0);
  // All three conditions are needed: a FILL_SOLID swatch whose first colour is kNoColor is
  // replaced just like a missing one or one of kind FILL_NONE.
  if (first && first->m_nKind != CFillStyle::FILL_NONE && first->m_Color1 != CFillStyle::kNoColor) return;
  cap.RemoveSwatch(0);
  CFillStyle white;
  white.m_nKind = CFillStyle::FILL_SOLID;
  white.m_Color1 = kDefaultSwatchColor;
  cap.AddSwatch(&white);
}

namespace members {

template <>
struct Table<CAnnotationPropertySet> {
  using V = CAnnotationPropertySet;
  // The order inside List is the order of the record, so moving an entry would make stored data
  // unreadable. ComparedAs sets the comparison order apart from it: here the text is stored first
  // but compared last.
  static constexpr auto kList =
      List(Stored(&V::m_Text).Repaired(AlignedByDefault<DIR_CENTRE>), Stored(&V::m_Node), Stored(&V::m_Annotation))
          .ComparedAs(&V::m_Annotation, &V::m_Node, &V::m_Text)
          .JournaledByMember();
};

template <>
struct Table<CAxisPropertySet> {
  using V = CAxisPropertySet;
  static constexpr auto kList =
      List(Stored(&V::m_Axis), Stored(&V::m_MinorTic), Stored(&V::m_MajorTic), Stored(&V::m_Node))
          .ComparedAs(&V::m_Axis, &V::m_Node, &V::m_MajorTic, &V::m_MinorTic)
          .JournaledByMember();
};

template <>
struct Table<CBackgroundPropertySet> {
  static constexpr auto kList = List(Stored(&CBackgroundPropertySet::m_Background));
};

template <>
struct Table<CBarEventPropertySet> {
  using V = CBarEventPropertySet;
  static constexpr auto kList =
      List(Stored(&V::m_Event), Stored(&V::m_Text).Repaired(AlignedByDefault<DIR_CENTRE>), Stored(&V::m_Node));
};

template <>
struct Table<CFlagEventPropertySet> {
  using V = CFlagEventPropertySet;
  static constexpr auto kList = List(Stored(&V::m_FlagEvent), Stored(&V::m_HeadNode), Stored(&V::m_BodyNode),
                                     Stored(&V::m_HeadText).Repaired(AlignedByDefault<DIR_CENTRE>),
                                     Stored(&V::m_BodyText).Repaired(AlignedByDefault<DIR_CENTRE>));
};

template <>
struct Table<CGLegendPropertySet> {
  using V = CGLegendPropertySet;
  // Both caps share one repair, but their texts fall back to opposite sides: an unset alignment
  // becomes DIR_LEFT for the left cap and DIR_RIGHT for the right.
  static constexpr auto kList =
      List(Stored(&V::m_Node), Stored(&V::m_LeftCap).Repaired(CGLegendPropertySet::RepairCap),
           Stored(&V::m_RightCap).Repaired(CGLegendPropertySet::RepairCap),
           Stored(&V::m_LeftCapText).Repaired(AlignedByDefault<DIR_LEFT>),
           Stored(&V::m_RightCapText).Repaired(AlignedByDefault<DIR_RIGHT>));
};

// The fade level and bevel flag are plain bytes after the frame's record.
template <>
struct Table<CImagePropertySet> {
  using V = CImagePropertySet;
  // The level and flag are compared before the box, though they are stored after it.
  static constexpr auto kList = List(Stored(&V::m_Node), Stored<Plain>(&V::m_PictureLevel), Stored<Plain>(&V::m_PictureFlag))
                                    .ComparedAs(&V::m_PictureLevel, &V::m_PictureFlag, &V::m_Node);
};

template <>
struct Table<CConnectorPropertySet> {
  static constexpr auto kList = List(Stored(&CConnectorPropertySet::m_Connector)).JournaledByMember();
};

}  // namespace members

// These instantiations must stay below the Table specialisations: a specialisation has to be
// declared before anything makes the compiler instantiate the template for that type.
template class CStoredMembers<CAnnotationPropertySet, SeekableStream>;
template class CStoredMembers<CAxisPropertySet, SeekableStream>;
template class CStoredMembers<CBackgroundPropertySet, SeekableStream>;
template class CStoredMembers<CBarEventPropertySet, SeekableStream>;
template class CStoredMembers<CFlagEventPropertySet, SeekableStream>;
template class CStoredMembers<CGLegendPropertySet, SeekableStream>;
template class CStoredMembers<CImagePropertySet>;
template class CStoredMembers<CConnectorPropertySet>;

// Annotation ------------------------------------------------------------------------------------------

void CAnnotationPropertySet::GetFills(ARRAY<CFillStyle>& fills) const { fills.Insert(FillOrEmpty(m_Node.GetFill())); }

void CAnnotationPropertySet::SetFills(const ARRAY<CFillStyle>& fills) {
  // A list of another length is ignored as a whole. GetFills adds to what the list already holds,
  // so a list meant to come back here has to start empty.
  if (fills.Length() == 1) m_Node.SetFill(&fills[0]);
}

// Axis ------------------------------------------------------------------------------------------------

void CAxisPropertySet::GetFills(ARRAY<CFillStyle>& fills) const { fills.Insert(FillOrEmpty(m_Node.GetFill())); }

void CAxisPropertySet::SetFills(const ARRAY<CFillStyle>& fills) {
  if (fills.Length() == 1) m_Node.SetFill(&fills[0]);
}

// Background ------------------------------------------------------------------------------------------

void CBackgroundPropertySet::GetFills(ARRAY<CFillStyle>& fills) const {
  fills.Insert(FillOrEmpty(m_Background.GetFill()));
}

void CBackgroundPropertySet::SetFills(const ARRAY<CFillStyle>& fills) {
  // Unlike the bar event or legend, this has no length test: of a longer list the first entry is
  // used and the rest ignored.
  m_Background.SetFill(&fills[0]);  // an empty list gives the empty fill of an out-of-range element
}

// Bar event -------------------------------------------------------------------------------------------

void CBarEventPropertySet::GetFills(ARRAY<CFillStyle>& fills) const { fills.Insert(FillOrEmpty(m_Node.GetFill())); }

void CBarEventPropertySet::SetFills(const ARRAY<CFillStyle>& fills) {
  if (fills.Length() == 1) m_Node.SetFill(&fills[0]);
}

void CBarEventPropertySet::GetMapColors(ARRAY<COLORREF>& colors) const { m_Node.GetFillColors(colors); }

int32_t CBarEventPropertySet::SetMapColors(const ARRAY<COLORREF>& colors, int32_t index) {
  return m_Node.SetFillColors(colors, index);
}

// Flag event ------------------------------------------------------------------------------------------

void CFlagEventPropertySet::GetFills(ARRAY<CFillStyle>& fills) const {
  fills.Insert(FillOrEmpty(m_HeadNode.GetFill()));
  fills.Insert(FillOrEmpty(m_BodyNode.GetFill()));
}

void CFlagEventPropertySet::SetFills(const ARRAY<CFillStyle>& fills) {
  // Exactly two entries, head then body as GetFills adds them; a single fill changes neither box.
  if (fills.Length() != 2) return;
  m_HeadNode.SetFill(&fills[0]);
  m_BodyNode.SetFill(&fills[1]);
}

void CFlagEventPropertySet::GetMapColors(ARRAY<COLORREF>& colors) const { m_HeadNode.GetFillColors(colors); }

int32_t CFlagEventPropertySet::SetMapColors(const ARRAY<COLORREF>& colors, int32_t index) {
  // Only the head box follows the map colours, in step with GetMapColors; the body box keeps its
  // own.
  return m_HeadNode.SetFillColors(colors, index);
}

// Legend ----------------------------------------------------------------------------------------------

void CGLegendPropertySet::GetFills(ARRAY<CFillStyle>& fills) const {
  fills.Insert(FillOrEmpty(m_Node.GetFill()));
  fills.Insert(FillOrEmpty(m_LeftCap.GetSwatch(0)));
  fills.Insert(FillOrEmpty(m_RightCap.GetSwatch(0)));
}

void CGLegendPropertySet::SetFills(const ARRAY<CFillStyle>& fills) {
  // The three entries are the box, the left cap and the right cap; the test comes first so that a
  // wrong list cannot empty the caps.
  if (fills.Length() != 3) return;
  m_Node.SetFill(&fills[0]);
  while (m_LeftCap.GetSwatchCount() > 0) m_LeftCap.RemoveSwatch(0);
  while (m_RightCap.GetSwatchCount() > 0) m_RightCap.RemoveSwatch(0);
  // Both caps have been emptied by now, so the new swatch lands at index 0, the one GetFills
  // reads. A cap that had four swatches ends with one.
  m_LeftCap.AddSwatch(&fills[1]);
  m_RightCap.AddSwatch(&fills[2]);
}
