// The property sets' comparisons, fill slots, map colours, stored records and journal transfers.
#include "core/styles/property_sets.h"

#include "core/foundations/journal_guard.h"
#include "core/foundations/stream.h"
#include "core/foundations/stream_transfers.h"
#include "core/styles/property_sets_private.h"

using property_sets::Greater;
using property_sets::Less;

namespace {

CFillStyle FillOrEmpty(const CFillStyle* fill) { return fill ? *fill : CFillStyle(); }

// Whatever the stored alignment, 0 (not set, or dropped as out of range) becomes the given default.
void DefaultAlignment(CDeviceTextProperties& text, DIRECTION fallback) {
  if (!text.GetAlignment()) text.SetAlignment(&fallback);
}

// A cap whose first swatch is missing, of no kind or without a colour gets a solid white one instead.
void RepairCap(CGLegendItemProperties& cap) {
  const CFillStyle* first = cap.GetSwatch(0);
  if (first && first->m_nKind != CFillStyle::FILL_NONE && first->m_Color1 != CFillStyle::kNoColor) return;
  cap.RemoveSwatch(0);
  CFillStyle white;
  white.m_nKind = CFillStyle::FILL_SOLID;
  white.m_Color1 = CGLegendPropertySet::kDefaultSwatchColor;
  cap.AddSwatch(&white);
}

}  // namespace

// Annotation ------------------------------------------------------------------------------------------

bool CAnnotationPropertySet::operator==(const CAnnotationPropertySet& o) const {
  return m_Annotation == o.m_Annotation && m_Node == o.m_Node && m_Text == o.m_Text;
}
bool CAnnotationPropertySet::operator<(const CAnnotationPropertySet& o) const {
  return Less()(m_Annotation, o.m_Annotation)(m_Node, o.m_Node)(m_Text, o.m_Text).Result();
}
bool CAnnotationPropertySet::operator>(const CAnnotationPropertySet& o) const {
  return Greater()(m_Annotation, o.m_Annotation)(m_Node, o.m_Node)(m_Text, o.m_Text).Result();
}

void CAnnotationPropertySet::GetFills(ARRAY<CFillStyle>& fills) const { fills.Insert(FillOrEmpty(m_Node.GetFill())); }

void CAnnotationPropertySet::SetFills(const ARRAY<CFillStyle>& fills) {
  if (fills.Length() == 1) m_Node.SetFill(&fills[0]);
}

uint64_t CAnnotationPropertySet::Read(SeekableStream* stream) {
  CAnnotationPropertySet fresh;
  uint64_t bytes = fresh.m_Text.Read(stream);
  bytes += fresh.m_Node.Read(stream);
  bytes += fresh.m_Annotation.Read(stream);
  DefaultAlignment(fresh.m_Text, DIR_CENTRE);
  *this = fresh;
  return bytes;
}

uint64_t CAnnotationPropertySet::Write(Stream* stream) const {
  return m_Text.Write(stream) + m_Node.Write(stream) + m_Annotation.Write(stream);
}

bool CAnnotationPropertySet::jread(cKCXobject& owner, JOURNAL_OPERATIONS& op) {
  const bool text = m_Text.jread(owner, op);
  const bool node = m_Node.jread(owner, op);
  const bool annotation = m_Annotation.jread(owner, op);
  return text && node && annotation;
}

bool CAnnotationPropertySet::jwrite(cKCXobject& owner, JOURNAL_OPERATIONS op) const {
  const bool text = m_Text.jwrite(owner, op);
  const bool node = m_Node.jwrite(owner, op);
  const bool annotation = m_Annotation.jwrite(owner, op);
  return text && node && annotation;
}

// Axis ------------------------------------------------------------------------------------------------

bool CAxisPropertySet::operator==(const CAxisPropertySet& o) const {
  return m_Axis == o.m_Axis && m_MinorTic == o.m_MinorTic && m_MajorTic == o.m_MajorTic && m_Node == o.m_Node;
}
bool CAxisPropertySet::operator<(const CAxisPropertySet& o) const {
  return Less()(m_Axis, o.m_Axis)(m_Node, o.m_Node)(m_MajorTic, o.m_MajorTic)(m_MinorTic, o.m_MinorTic).Result();
}
bool CAxisPropertySet::operator>(const CAxisPropertySet& o) const {
  return Greater()(m_Axis, o.m_Axis)(m_Node, o.m_Node)(m_MajorTic, o.m_MajorTic)(m_MinorTic, o.m_MinorTic).Result();
}

void CAxisPropertySet::GetFills(ARRAY<CFillStyle>& fills) const { fills.Insert(FillOrEmpty(m_Node.GetFill())); }

void CAxisPropertySet::SetFills(const ARRAY<CFillStyle>& fills) {
  if (fills.Length() == 1) m_Node.SetFill(&fills[0]);
}

uint64_t CAxisPropertySet::Read(SeekableStream* stream) {
  CAxisPropertySet fresh;
  uint64_t bytes = fresh.m_Axis.Read(stream);
  bytes += fresh.m_MinorTic.Read(stream);
  bytes += fresh.m_MajorTic.Read(stream);
  bytes += fresh.m_Node.Read(stream);
  *this = fresh;
  return bytes;
}

uint64_t CAxisPropertySet::Write(Stream* stream) const {
  return m_Axis.Write(stream) + m_MinorTic.Write(stream) + m_MajorTic.Write(stream) + m_Node.Write(stream);
}

bool CAxisPropertySet::jread(cKCXobject& owner, JOURNAL_OPERATIONS& op) {
  const bool axis = m_Axis.jread(owner, op);
  const bool minor = m_MinorTic.jread(owner, op);
  const bool major = m_MajorTic.jread(owner, op);
  const bool node = m_Node.jread(owner, op);
  return axis && minor && major && node;
}

bool CAxisPropertySet::jwrite(cKCXobject& owner, JOURNAL_OPERATIONS op) const {
  const bool axis = m_Axis.jwrite(owner, op);
  const bool minor = m_MinorTic.jwrite(owner, op);
  const bool major = m_MajorTic.jwrite(owner, op);
  const bool node = m_Node.jwrite(owner, op);
  return axis && minor && major && node;
}

// Background ------------------------------------------------------------------------------------------

bool CBackgroundPropertySet::operator==(const CBackgroundPropertySet& o) const { return m_Background == o.m_Background; }
bool CBackgroundPropertySet::operator<(const CBackgroundPropertySet& o) const { return m_Background < o.m_Background; }
bool CBackgroundPropertySet::operator>(const CBackgroundPropertySet& o) const { return m_Background > o.m_Background; }

void CBackgroundPropertySet::GetFills(ARRAY<CFillStyle>& fills) const {
  fills.Insert(FillOrEmpty(m_Background.GetFill()));
}

void CBackgroundPropertySet::SetFills(const ARRAY<CFillStyle>& fills) {
  m_Background.SetFill(&fills[0]);  // an empty list gives the empty fill of an out-of-range element
}

uint64_t CBackgroundPropertySet::Read(SeekableStream* stream) { return m_Background.Read(stream); }
uint64_t CBackgroundPropertySet::Write(Stream* stream) const { return m_Background.Write(stream); }
bool CBackgroundPropertySet::jread(cKCXobject&, JOURNAL_OPERATIONS&) { return JournalReadRecord(*this); }
bool CBackgroundPropertySet::jwrite(cKCXobject&, JOURNAL_OPERATIONS) const { return JournalWriteRecord(*this); }

// Bar event -------------------------------------------------------------------------------------------

bool CBarEventPropertySet::operator==(const CBarEventPropertySet& o) const {
  return m_Event == o.m_Event && m_Text == o.m_Text && m_Node == o.m_Node;
}
bool CBarEventPropertySet::operator<(const CBarEventPropertySet& o) const {
  return Less()(m_Event, o.m_Event)(m_Text, o.m_Text)(m_Node, o.m_Node).Result();
}
bool CBarEventPropertySet::operator>(const CBarEventPropertySet& o) const {
  return Greater()(m_Event, o.m_Event)(m_Text, o.m_Text)(m_Node, o.m_Node).Result();
}

void CBarEventPropertySet::GetFills(ARRAY<CFillStyle>& fills) const { fills.Insert(FillOrEmpty(m_Node.GetFill())); }

void CBarEventPropertySet::SetFills(const ARRAY<CFillStyle>& fills) {
  if (fills.Length() == 1) m_Node.SetFill(&fills[0]);
}

void CBarEventPropertySet::GetMapColors(ARRAY<COLORREF>& colors) const { m_Node.GetFillColors(colors); }

int32_t CBarEventPropertySet::SetMapColors(const ARRAY<COLORREF>& colors, int32_t index) {
  return m_Node.SetFillColors(colors, index);
}

uint64_t CBarEventPropertySet::Read(SeekableStream* stream) {
  CBarEventPropertySet fresh;
  uint64_t bytes = fresh.m_Event.Read(stream);
  bytes += fresh.m_Text.Read(stream);
  bytes += fresh.m_Node.Read(stream);
  DefaultAlignment(fresh.m_Text, DIR_CENTRE);
  *this = fresh;
  return bytes;
}

uint64_t CBarEventPropertySet::Write(Stream* stream) const {
  return m_Event.Write(stream) + m_Text.Write(stream) + m_Node.Write(stream);
}

bool CBarEventPropertySet::jread(cKCXobject&, JOURNAL_OPERATIONS&) { return JournalReadRecord(*this); }
bool CBarEventPropertySet::jwrite(cKCXobject&, JOURNAL_OPERATIONS) const { return JournalWriteRecord(*this); }

// Flag event ------------------------------------------------------------------------------------------

bool CFlagEventPropertySet::operator==(const CFlagEventPropertySet& o) const {
  return m_FlagEvent == o.m_FlagEvent && m_HeadNode == o.m_HeadNode && m_BodyNode == o.m_BodyNode &&
         m_HeadText == o.m_HeadText && m_BodyText == o.m_BodyText;
}
bool CFlagEventPropertySet::operator<(const CFlagEventPropertySet& o) const {
  return Less()(m_FlagEvent, o.m_FlagEvent)(m_HeadNode, o.m_HeadNode)(m_BodyNode, o.m_BodyNode)(
             m_HeadText, o.m_HeadText)(m_BodyText, o.m_BodyText)
      .Result();
}
bool CFlagEventPropertySet::operator>(const CFlagEventPropertySet& o) const {
  return Greater()(m_FlagEvent, o.m_FlagEvent)(m_HeadNode, o.m_HeadNode)(m_BodyNode, o.m_BodyNode)(
             m_HeadText, o.m_HeadText)(m_BodyText, o.m_BodyText)
      .Result();
}

void CFlagEventPropertySet::GetFills(ARRAY<CFillStyle>& fills) const {
  fills.Insert(FillOrEmpty(m_HeadNode.GetFill()));
  fills.Insert(FillOrEmpty(m_BodyNode.GetFill()));
}

void CFlagEventPropertySet::SetFills(const ARRAY<CFillStyle>& fills) {
  if (fills.Length() != 2) return;
  m_HeadNode.SetFill(&fills[0]);
  m_BodyNode.SetFill(&fills[1]);
}

void CFlagEventPropertySet::GetMapColors(ARRAY<COLORREF>& colors) const { m_HeadNode.GetFillColors(colors); }

int32_t CFlagEventPropertySet::SetMapColors(const ARRAY<COLORREF>& colors, int32_t index) {
  return m_HeadNode.SetFillColors(colors, index);
}

uint64_t CFlagEventPropertySet::Read(SeekableStream* stream) {
  CFlagEventPropertySet fresh;
  uint64_t bytes = fresh.m_FlagEvent.Read(stream);
  bytes += fresh.m_HeadNode.Read(stream);
  bytes += fresh.m_BodyNode.Read(stream);
  bytes += fresh.m_HeadText.Read(stream);
  bytes += fresh.m_BodyText.Read(stream);
  DefaultAlignment(fresh.m_HeadText, DIR_CENTRE);
  DefaultAlignment(fresh.m_BodyText, DIR_CENTRE);
  *this = fresh;
  return bytes;
}

uint64_t CFlagEventPropertySet::Write(Stream* stream) const {
  return m_FlagEvent.Write(stream) + m_HeadNode.Write(stream) + m_BodyNode.Write(stream) + m_HeadText.Write(stream) +
         m_BodyText.Write(stream);
}

bool CFlagEventPropertySet::jread(cKCXobject&, JOURNAL_OPERATIONS&) { return JournalReadRecord(*this); }
bool CFlagEventPropertySet::jwrite(cKCXobject&, JOURNAL_OPERATIONS) const { return JournalWriteRecord(*this); }

// Legend ----------------------------------------------------------------------------------------------

bool CGLegendPropertySet::operator==(const CGLegendPropertySet& o) const {
  return m_Node == o.m_Node && m_LeftCap == o.m_LeftCap && m_RightCap == o.m_RightCap &&
         m_LeftCapText == o.m_LeftCapText && m_RightCapText == o.m_RightCapText;
}
bool CGLegendPropertySet::operator<(const CGLegendPropertySet& o) const {
  return Less()(m_Node, o.m_Node)(m_LeftCap, o.m_LeftCap)(m_RightCap, o.m_RightCap)(m_LeftCapText, o.m_LeftCapText)(
             m_RightCapText, o.m_RightCapText)
      .Result();
}
bool CGLegendPropertySet::operator>(const CGLegendPropertySet& o) const {
  return Greater()(m_Node, o.m_Node)(m_LeftCap, o.m_LeftCap)(m_RightCap, o.m_RightCap)(
             m_LeftCapText, o.m_LeftCapText)(m_RightCapText, o.m_RightCapText)
      .Result();
}

void CGLegendPropertySet::GetFills(ARRAY<CFillStyle>& fills) const {
  fills.Insert(FillOrEmpty(m_Node.GetFill()));
  fills.Insert(FillOrEmpty(m_LeftCap.GetSwatch(0)));
  fills.Insert(FillOrEmpty(m_RightCap.GetSwatch(0)));
}

void CGLegendPropertySet::SetFills(const ARRAY<CFillStyle>& fills) {
  if (fills.Length() != 3) return;
  m_Node.SetFill(&fills[0]);
  while (m_LeftCap.GetSwatchCount() > 0) m_LeftCap.RemoveSwatch(0);
  while (m_RightCap.GetSwatchCount() > 0) m_RightCap.RemoveSwatch(0);
  m_LeftCap.AddSwatch(&fills[1]);
  m_RightCap.AddSwatch(&fills[2]);
}

uint64_t CGLegendPropertySet::Read(SeekableStream* stream) {
  CGLegendPropertySet fresh;
  uint64_t bytes = fresh.m_Node.Read(stream);
  bytes += fresh.m_LeftCap.Read(stream);
  RepairCap(fresh.m_LeftCap);
  bytes += fresh.m_RightCap.Read(stream);
  RepairCap(fresh.m_RightCap);
  bytes += fresh.m_LeftCapText.Read(stream);
  bytes += fresh.m_RightCapText.Read(stream);
  DefaultAlignment(fresh.m_LeftCapText, DIR_LEFT);
  DefaultAlignment(fresh.m_RightCapText, DIR_RIGHT);
  *this = fresh;
  return bytes;
}

uint64_t CGLegendPropertySet::Write(Stream* stream) const {
  return m_Node.Write(stream) + m_LeftCap.Write(stream) + m_RightCap.Write(stream) + m_LeftCapText.Write(stream) +
         m_RightCapText.Write(stream);
}

bool CGLegendPropertySet::jread(cKCXobject&, JOURNAL_OPERATIONS&) { return JournalReadRecord(*this); }
bool CGLegendPropertySet::jwrite(cKCXobject&, JOURNAL_OPERATIONS) const { return JournalWriteRecord(*this); }

// Picture ---------------------------------------------------------------------------------------------

bool CImagePropertySet::operator==(const CImagePropertySet& o) const {
  return m_PictureLevel == o.m_PictureLevel && m_PictureFlag == o.m_PictureFlag && m_Node == o.m_Node;
}
bool CImagePropertySet::operator<(const CImagePropertySet& o) const {
  return Less()(m_PictureLevel, o.m_PictureLevel)(m_PictureFlag, o.m_PictureFlag)(m_Node, o.m_Node).Result();
}
bool CImagePropertySet::operator>(const CImagePropertySet& o) const {
  return Greater()(m_PictureLevel, o.m_PictureLevel)(m_PictureFlag, o.m_PictureFlag)(m_Node, o.m_Node).Result();
}

uint64_t CImagePropertySet::Read(Stream* stream) {
  CImagePropertySet fresh;
  uint64_t bytes = fresh.m_Node.Read(stream);
  bytes += StreamReadBytes(&fresh.m_PictureLevel, 1, stream);
  bytes += StreamReadBytes(&fresh.m_PictureFlag, 1, stream);
  *this = fresh;
  return bytes;
}

uint64_t CImagePropertySet::Write(Stream* stream) const {
  uint64_t bytes = m_Node.Write(stream);
  bytes += StreamWriteBytes(&m_PictureLevel, 1, stream);
  return bytes + StreamWriteBytes(&m_PictureFlag, 1, stream);
}

bool CImagePropertySet::jread(cKCXobject&, JOURNAL_OPERATIONS&) { return JournalReadRecord(*this); }
bool CImagePropertySet::jwrite(cKCXobject&, JOURNAL_OPERATIONS) const { return JournalWriteRecord(*this); }
