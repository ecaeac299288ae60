// The annotation records of a chart, its title and footer among them, and the two index lists that say
// which records of the chain are the title and the footer.
#include <vector>

#include "core/devices/convert_pix.h"
#include "core/docio/pooled_members.h"
#include "core/docio/text_alignment.h"
#include "core/engine/report_engine.h"
#include "core/schema/binding_obj_field.h"
#include "core/schema/memo_field.h"
#include "core/styles/embed_file_field.h"

namespace {

// Reader and writer share these template and field numbers, so changing one makes the annotations
// of existing files unreadable.
constexpr int kAnnotationTemplate = 15, kIndexTemplate = 16;
constexpr uint32_t kFont = 118, kColour = 119, kText = 120, kBinding = 121, kFill = 203, kNodeType = 205,
                   kShadow = 213, kPen = 214, kOutlineColour = 215, kAlignment = 311, kHasPicture = 663,
                   kTextShown = 664, kTextPosition = 665, kPicturePosition = 666, kWatermark = 667,
                   kPicture = 668;
constexpr uint32_t kPosition = 123;  // of an index record
// The first file version that holds each group of fields. A file of version 310, for example, has
// fill and node type, but its shadow, outline, alignment and picture get the defaults chosen in
// AnnotationOf.
constexpr uint32_t kFirstVersion = 276, kFillVersion = 307, kNodeTypeVersion = 308, kShadowVersion = 311,
                   kOutlineVersion = 312, kAlignmentVersion = 341, kPictureVersion = 373;
// Files before it kept only the text of the title and footer.
constexpr uint32_t kWholeTitleVersion = 309;
constexpr NODE_TYPE kRectangle = static_cast<NODE_TYPE>(3);

// Builds one annotation from its record. A field newer than the file is not looked up; a fixed
// default, null or the annotation's current value takes its place.
CGAnnotation AnnotationOf(const CKCXDataFile& file, CDataRecord& record, uint32_t version) {
  CPools& pools = *GetPools();
  CGAnnotation annotation(true, KcxTypes::KCX_CGAnnotation);
  if (const CBindingObjField* binding = record_chain::Field<CBindingObjField>(record, kBinding)) {
    annotation = binding->GetValue();
  }
  const CMemoField* text = record_chain::Field<CMemoField>(record, kText);
  annotation.GetText().SetText(text ? text->GetValue().GetString() : L"");
  annotation.GetText().SetColor(record_chain::PooledAt(file, record, kColour, pools.m_Colors));
  annotation.GetText().SetFont(record_chain::PooledAt(file, record, kFont, pools.m_Fonts));
  CDeviceNode& node = annotation.GetNode();
  // A null pointer stands for no stored fill; shadow, pen and outline colour below follow the same
  // pattern with their own versions.
  annotation.SetFill(version >= kFillVersion ? record_chain::PooledAt(file, record, kFill, pools.m_Fills) : nullptr);
  // Before version 308 the shape is forced to a rectangle. From 308 on, a position that finds no
  // pool entry leaves the shape the annotation already has.
  if (version < kNodeTypeVersion) {
    node.SetNodeType(kRectangle);
  } else if (const NODE_TYPE* type = record_chain::PooledAt(file, record, kNodeType, pools.m_NodeTypes)) {
    node.SetNodeType(*type);
  }
  annotation.SetShadow(version >= kShadowVersion ? record_chain::PooledAt(file, record, kShadow, pools.m_Shadows) : nullptr);
  const bool outlined = version >= kOutlineVersion;
  node.SetFgStyle(outlined ? record_chain::PooledAt(file, record, kPen, pools.m_Pens) : nullptr);
  node.SetFgColor(outlined ? record_chain::PooledAt(file, record, kOutlineColour, pools.m_Colors) : nullptr);
  const DIRECTION* current = annotation.GetText().GetAlignment();
  // Three sources in order: the record from version 341 on, else the alignment the new text
  // already carries, else DIR_NONE. FixAlignment is applied to whichever was chosen.
  const DIRECTION alignment = record_chain::FixAlignment(
      version >= kAlignmentVersion ? record_chain::Number<DIRECTION>(record, kAlignment) : current ? *current : DIR_NONE);
  annotation.GetText().SetAlignment(&alignment);
  const bool pictured = version >= kPictureVersion;
  const bool hasPicture = pictured && record_chain::Number<bool>(record, kHasPicture);
  // The one picture-era flag that defaults to true: in files before version 373 the text is shown,
  // while picture and watermark are off.
  const bool textShown = !pictured || record_chain::Number<bool>(record, kTextShown);
  const ANN_POSITION textPosition = pictured ? record_chain::Number<ANN_POSITION>(record, kTextPosition) : ANN_POS_CENTER;
  const ANN_POSITION picturePosition = pictured ? record_chain::Number<ANN_POSITION>(record, kPicturePosition) : ANN_POS_LEFT;
  const bool watermark = pictured && record_chain::Number<bool>(record, kWatermark);
  const CEmbedFileField* picture = pictured ? record_chain::Field<CEmbedFileField>(record, kPicture) : nullptr;
  node.SetHasForegroundImage(&hasPicture);
  annotation.GetText().SetIsVisible(&textShown);
  node.SetTextPosition(&textPosition);
  node.SetForegroundImagePosition(&picturePosition);
  node.SetIsForegroundImageWatermark(&watermark);
  node.SetForegroundImageFileName(tagImagePath(picture ? picture->GetPath().c_str() : L"", 0, 0, 0, 0));
  return annotation;
}

// Compares addresses, not contents, so the pointer must point into this very array; an equal copy
// elsewhere gives -1.
int32_t IndexOf(const ARRAY<CGAnnotation>& annotations, const CGAnnotation* annotation) {
  for (int32_t i = 0; i < annotations.Length(); ++i) {
    if (&annotations[i] == annotation) return i;
  }
  return -1;
}

// Old files kept the title's and footer's text alone; the frame is the one those versions drew.
void TakeOldFooter(CGAnnotation& footer, const CGAnnotation& stored) {
  footer.GetText() = stored.GetText();
  CDeviceNode& node = footer.GetNode();
  node.SetNodeType(kRectangle);
  const CPenStyle pen(5, 0.0);
  node.SetFgStyle(&pen);
  const COLORREF black = 0;
  node.SetFgColor(&black);
  // Takes the stored rectangle with its right edge moved out by 0.15: a box from 1.0 to 3.0
  // becomes 1.0 to 3.15. The other edges stay as stored.
  footer = CTRect<double>(stored.left, stored.top, stored.right + 0.15, stored.bottom);
  footer.SetAutoArrange(true);
  // An old footer without text is hidden, so no empty box appears on the chart.
  footer.Show(!stored.GetText().GetText().IsEmpty());
  CFillStyle fill;
  fill.m_nKind = CFillStyle::FILL_NONE;
  fill.m_Color1 = 0xFFFFFF;
  footer.SetFill(&fill);
}

// Unlike the old footer, the title takes only the stored text and a black frame one pixel wide,
// converted to inches; its rectangle, fill and visibility are not set here.
void TakeOldTitle(CGAnnotation& title, const CGAnnotation& stored) {
  title.GetText() = stored.GetText();
  CDeviceNode& node = title.GetNode();
  node.SetNodeType(kRectangle);
  const CPenStyle pen(0, ConvertPix::PixToInch(1.0, nullptr, ConvertPix::AXIS_X));
  node.SetFgStyle(&pen);
  const COLORREF black = 0;
  node.SetFgColor(&black);
}

// Moves each listed annotation still in the array into the chart's title or footer.
void MoveInto(CGAnnotation& target, const std::vector<CGAnnotation*>& list, ARRAY<CGAnnotation>& annotations,
              bool whole, void (*takeOld)(CGAnnotation&, const CGAnnotation&)) {
  // Every entry found overwrites the target, so with several entries the last one found wins. With
  // an empty list the chart keeps the title or footer it had.
  for (const CGAnnotation* entry : list) {
    const int32_t index = IndexOf(annotations, entry);
    if (index < 0) continue;
    if (whole) target = annotations[index];
    else takeOld(target, annotations[index]);
    // Set after the copy for whole and old files alike, so the stored binding cannot override how
    // the title and footer may be moved and sized.
    target.SetRelativePos(false);
    target.EnableLock(BINDING_OBJ::kLockVerticalMoves);
    target.EnableSizing(BINDING_OBJ::kSizeAllEdges);
    annotations[index].Clear();
    annotations.Remove(index);
  }
}

// The fetched list serves only for its length. Removal runs from the back, for three annotations
// 2, 1, 0, so the remaining indexes stay valid.
void ReplaceAnnotations(CReportEngine& chart, const ARRAY<CGAnnotation>& annotations) {
  ARRAY<CChartObject*> current;
  chart.GetAnnotations(current);
  for (int32_t i = current.Length(); i > 0; --i) chart.RemoveAnnotation(i - 1);
  for (int32_t i = 0; i < annotations.Length(); ++i) chart.AddAnnotation(annotations[i]);
}

}  // namespace

// Collects the records in a local array first. A file before version 276 has no such chain and
// yields an empty array and success.
int CKCXDataFile::ReadAnnotations(ARRAY<CGAnnotation>& annotations, uint32_t head) {
  const uint32_t version = GetFileVersion();
  ARRAY<CGAnnotation> read;
  int result = 0;
  if (version >= kFirstVersion) {
    result = record_chain::ReadChain(*this, head, kAnnotationTemplate, [&](CDataRecord& record) {
      return read.Insert(AnnotationOf(*this, record, version)) < 0 ? -1 : 0;
    });
  }
  // Reached after a failed chain too: the caller gets the records read up to the failure together
  // with the error code. The old elements go, so pointers into the array must be taken after this
  // call.
  annotations.destroy();
  for (int32_t i = 0; i < read.Length(); ++i) {
    if (annotations.Insert(read[i]) < 0) return -1;
  }
  return result;
}

// Writes every field without version checks; the gates exist only for reading. Fonts, colours and
// other styles are saved as positions in the shared pools, so they have meaning only together with
// the pools written to the same file.
int CKCXDataFile::WriteAnnotations(const ARRAY<CGAnnotation>& annotations, uint32_t& head) {
  CPools& pools = *GetPools();
  record_chain::ChainWriter chain(*this, kAnnotationTemplate);
  const int result = chain.WriteEach(annotations, [&](record_chain::ChainWriter& record, const CGAnnotation& annotation) {
    const CDeviceText& text = annotation.GetText();
    const CDeviceNode& node = annotation.GetNode();
    record.Set(kFont, CNumberField<LONG>(record_chain::PositionOf(pools.m_Fonts, text.GetFont())));
    record.Set(kColour, CNumberField<LONG>(record_chain::PositionOf(pools.m_Colors, text.GetColor())));
    record.Set(kText, CMemoField(text.GetText()));
    record.Set(kBinding, CBindingObjField(annotation));
    record.Set(kFill, CNumberField<LONG>(record_chain::PositionOf(pools.m_Fills, annotation.GetFill())));
    record.Set(kNodeType, CNumberField<LONG>(record_chain::PositionOf(pools.m_NodeTypes, node.GetNodeType())));
    record.Set(kShadow, CNumberField<LONG>(record_chain::PositionOf(pools.m_Shadows, annotation.GetShadow())));
    record.Set(kPen, CNumberField<LONG>(record_chain::PositionOf(pools.m_Pens, node.GetFgStyle())));
    record.Set(kOutlineColour, CNumberField<LONG>(record_chain::PositionOf(pools.m_Colors, node.GetFgColor())));
    const DIRECTION* alignment = text.GetAlignment();
    record.Set(kAlignment, CNumberField<DIRECTION>(alignment ? *alignment : DIR_NONE));
    record.Set(kHasPicture, CNumberField<bool>(*node.GetHasForegroundImage()));
    record.Set(kTextShown, CNumberField<bool>(text.GetIsVisible()));
    const ANN_POSITION* textPosition = node.GetTextPosition();
    // A position that was never set is stored as ANN_POS_NONE, so the field is present in each
    // record.
    record.Set(kTextPosition, CNumberField<ANN_POSITION>(textPosition ? *textPosition : ANN_POS_NONE));
    const ANN_POSITION* picturePosition = node.GetForegroundImagePosition();
    record.Set(kPicturePosition, CNumberField<ANN_POSITION>(picturePosition ? *picturePosition : ANN_POS_NONE));
    record.Set(kWatermark, CNumberField<bool>(*node.GetIsForegroundImageWatermark()));
    record.Set(kPicture, CEmbedFileField(node.GetForegroundImageFileName().m_Path.GetString()));
  });
  // With no record written, as for an empty array, the caller's head keeps its value. After a
  // failure it still receives the head if the chain has one.
  if (chain.Head() != 0) head = chain.Head();
  return result;
}

// The list receives pointers into the given array, so it is usable only while that array's
// elements stay where they are.
int CKCXDataFile::ReadAnnotationList(ARRAY<CGAnnotation>& annotations, std::vector<CGAnnotation*>& list, uint32_t head) {
  list.clear();
  if (GetFileVersion() < kFirstVersion) return 0;
  return record_chain::ReadChain(*this, head, kIndexTemplate, [&](CDataRecord& record) {
    const LONG position = record_chain::Number<LONG>(record, kPosition);
    // Positions outside the array are skipped without an error: with five annotations 0 to 4
    // count, while 5 is dropped, as is the -1 that WriteAnnotationList stores for an entry it
    // cannot find.
    if (position >= 0 && position < annotations.Length()) list.push_back(&annotations[position]);
    return 0;
  });
}

// Stores one index record per entry, stopping at the first failed write. Entries must be elements
// of the array passed in, since IndexOf looks them up by address.
int CKCXDataFile::WriteAnnotationList(const ARRAY<CGAnnotation>& annotations, const std::vector<const CGAnnotation*>& list,
                                      uint32_t& head) {
  record_chain::ChainWriter chain(*this, kIndexTemplate);
  int result = 0;
  for (const CGAnnotation* entry : list) {
    chain.Set(kPosition, CNumberField<LONG>(IndexOf(annotations, entry)));
    if (result = chain.Write(); result != 0) break;
  }
  if (chain.Head() != 0) head = chain.Head();
  return result;
}

// Reads the chain first, then the two lists that point into it, moves the listed annotations into
// footer and title, and gives the chart the rest. The last steps also run after an error, so the
// chart then shows what could be read while the error is returned.
int CKCXDataFile::ReadChartAnnotations(CReportEngine& chart, uint32_t chain, uint32_t titles, uint32_t footers) {
  ARRAY<CGAnnotation> annotations;
  std::vector<CGAnnotation*> titleList, footerList;
  int result = ReadAnnotations(annotations, chain);
  if (result == 0) result = ReadAnnotationList(annotations, titleList, titles);
  if (result == 0) result = ReadAnnotationList(annotations, footerList, footers);
  const bool whole = GetFileVersion() >= kWholeTitleVersion;
  // The footer goes first: WriteChartAnnotations stores it last in the chain, so taking it out
  // leaves the title's place in the array unchanged.
  MoveInto(chart.GetFooter(), footerList, annotations, whole, TakeOldFooter);
  MoveInto(chart.GetTitle(), titleList, annotations, whole, TakeOldTitle);
  // Must follow both moves, or the title and footer would also appear among the chart's free
  // annotations.
  ReplaceAnnotations(chart, annotations);
  return result;
}

int CKCXDataFile::WriteChartAnnotations(CReportEngine& chart, uint32_t& chain, uint32_t& titles, uint32_t& footers) {
  // The title and footer go at the chain's end as copies; the chart's own list stays untouched, also
  // when a write fails.
  ARRAY<CChartObject*> free;
  chart.GetAnnotations(free);
  ARRAY<CGAnnotation> annotations;
  for (int32_t i = 0; i < free.Length(); ++i) {
    if (annotations.Insert(*static_cast<CGAnnotation*>(free[i])) < 0) return -1;
  }
  // A failed insert returns before anything is written, leaving all three heads untouched.
  if (annotations.Insert(chart.GetTitle()) < 0 || annotations.Insert(chart.GetFooter()) < 0) return -1;
  // Title and footer are the last two: with three free annotations the array holds five, the title
  // at 3 and the footer at 4.
  const int32_t title = annotations.Length() - 2;
  int result = WriteAnnotations(annotations, chain);
  // The address is that of the copy in the array, taken after the last insert; the chart's own
  // title would not be found by IndexOf and would be stored as -1.
  if (result == 0) result = WriteAnnotationList(annotations, {&annotations[title]}, titles);
  if (result == 0) result = WriteAnnotationList(annotations, {&annotations[title + 1]}, footers);
  return result;
}
