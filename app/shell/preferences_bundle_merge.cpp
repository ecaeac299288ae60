// CPreferencesBundle's merges: every further object of a kind clears the items whose value it does not
// share with the bundle, so the dialog shows and writes back only what all the objects have in common.
#include "app/shell/preferences_bundle.h"
#include "app/shell/preferences_bundle_private.h"
#include "core/axis/device_axis.h"
#include "core/engine/annotation.h"
#include "core/engine/graphic_event_flag.h"
#include "core/engine/legend.h"
#include "core/engine/time_line_event.h"
#include "platform/text/case_fold.h"

using namespace bundle_items;
using bundle_values::ClearIfDifferent;
using bundle_values::ShadowDirection;

namespace {

// Decides whether two face names that differ only in case count as the same font. Events and flag
// events ignore case; text boxes and legends do not.
enum class FaceCase { Ignored, Kept };

// Compares an object's optional values with the bundle's members, item by item; -1 names no item.
class Merger {
 public:
  // Works directly on the bundle's own flags, so every clear takes effect at once. Nothing here
  // sets a flag again: with colours red, blue and red, the second object clears the item and the
  // third cannot restore it.
  explicit Merger(std::array<uint8_t, kCount>& valid) : m_Valid(valid) {}

  template <class A, class B>
  void Value(int32_t item, const A* theirs, const B& mine) {
    // The test has to come before the indexing, since -1 would reach outside the array. It also
    // lets callers pass tables in which some items do not exist.
    if (item >= 0) ClearIfDifferent(m_Valid[item], theirs, &mine);
  }
  void Clear(int32_t item) {
    if (item >= 0) m_Valid[item] = 0;
  }

  void Pen(const PenItems& items, const CPenStyle* pen, const CPenStyle& mine) {
    // A missing pen is handed on as a null for style and for width, so both items are judged by
    // the same rule as any other missing value.
    Value(items.style, pen ? &pen->m_nStyle : nullptr, mine.m_nStyle);
    Value(items.width, pen ? &pen->m_dWidth : nullptr, mine.m_dWidth);
  }

  void Font(const FontItems& items, const LOGFONTW* font, const LOGFONTW& mine, FaceCase faceCase) {
    // No font means nothing can be shared, so all four font items are cleared, whatever the bundle
    // holds.
    if (!font) {
      for (int32_t item : {items.face, items.height, items.weight, items.italic}) Clear(item);
      return;
    }
    const std::wstring theirs = GetFaceName(*font), ours = GetFaceName(mine);
    // The names are compared as strings, apart from the rest of the LOGFONTW, because only here
    // does the case rule matter.
    const bool sameFace = faceCase == FaceCase::Ignored ? text::EqualsNoCase(theirs, ours) : theirs == ours;
    if (!sameFace) Clear(items.face);
    Value(items.height, &font->lfHeight, mine.lfHeight);
    // Each property has its own item, so a font of weight 700 against one of weight 400 clears the
    // weight and leaves face, height and italic valid if they agree.
    Value(items.weight, &font->lfWeight, mine.lfWeight);
    Value(items.italic, &font->lfItalic, mine.lfItalic);
  }

  // Compares field by field so that fills can stay partly shared: two solid fills of different
  // first colour lose the colour item and keep the kind. A missing fill clears all eight items.
  void Fill(const FillItems& items, const CFillStyle* fill, const CFillStyle& mine) {
    if (!fill) {
      for (int32_t item : {items.kind, items.color, items.secondColor, items.direction, items.picture,
                           items.placement, items.option, items.bevel})
        Clear(item);
      return;
    }
    Value(items.kind, &fill->m_nKind, mine.m_nKind);
    Value(items.color, &fill->m_Color1, mine.m_Color1);
    Value(items.secondColor, &fill->m_Color2, mine.m_Color2);
    Value(items.direction, &fill->m_Direction, mine.m_Direction);
    Value(items.picture, &fill->m_Picture, mine.m_Picture);
    Value(items.placement, &fill->m_TileMode, mine.m_TileMode);
    Value(items.option, &fill->m_nFadeLevel, mine.m_nFadeLevel);
    Value(items.bevel, &fill->m_nBevel, mine.m_nBevel);
  }

  // Some objects count a missing shadow as direction 0, others as a difference.
  void Shadow(int32_t item, const CShadow* shadow, DIRECTION mine, bool missingDiffers) {
    // With missingDiffers set, a missing shadow clears the item even if the bundle's direction is
    // DIR_NONE. Without it, the same pair counts as equal and the item stays valid.
    if (!shadow && missingDiffers) return Clear(item);
    const DIRECTION theirs = ShadowDirection(shadow);
    Value(item, &theirs, mine);
  }

  // A value the object always has.
  template <class A, class B>
  void Always(int32_t item, const A& theirs, const B& mine) {
    // Taking the address is sound for temporaries too, such as the casts at the call sites,
    // because they live until the whole call has ended.
    Value(item, &theirs, mine);
  }

 private:
  std::array<uint8_t, kCount>& m_Valid;
};

// A fill's items without its kind, for the merges that compare the kind apart or not at all.
constexpr FillItems WithoutKind(FillItems items) {
  // The table comes in by value, so the shared constant is not changed. The -1 makes both Value
  // and Clear pass over the kind.
  items.kind = -1;
  return items;
}

}  // namespace

// Compares with the values LoadFromEvent stored and never changes them, so the first event remains
// the base however many are merged, and their order does not matter.
void CPreferencesBundle::MergeEvent(const CGEVENT& event) {
  Merger m(m_bValid);
  const CDeviceNode& node = event.GetNode();
  const CDeviceText& text = event.GetText();
  m.Value(kEventNodeType, node.GetNodeType(), m_EventNodeType);
  m.Pen(kEventPen, node.GetFgStyle(), m_EventPen);
  m.Value(kEventOutlineColor, node.GetFgColor(), m_EventOutlineColor);
  m.Shadow(kEventShadow, event.GetShadow(), m_EventShadow, true);
  // Only the caption's date, time and title parts show on the pages.
  const LONG* caption = event.GetCaptionOptions();
  // The mask 0x33 keeps bits 0, 1, 4 and 5. Captions 0x0F and 0x03 both become 0x03 and count as
  // equal, while 0x13 and 0x03 differ. The bundle's own caption is masked only for the comparison
  // and keeps its other bits.
  const uint32_t theirCaption = caption ? static_cast<uint32_t>(*caption) & 0x33 : 0;
  m.Value(kEventCaption, caption ? &theirCaption : nullptr, m_nEventCaption & 0x33);
  m.Font(kEventFont, text.GetFont(), m_EventFont, FaceCase::Ignored);
  m.Value(kEventTextColor, text.GetColor(), m_EventTextColor);
  m.Value(kEventTextAlignment, text.GetAlignment(), m_EventTextAlignment);
  m.Fill(kEventFill, node.GetFill(), m_EventFill);
  const CDeviceNode& icon = event.GetIcon().GetNode();
  m.Pen(kEventIconPen, icon.GetFgStyle(), m_EventIconPen);
  m.Value(kEventIconColor, icon.GetFgColor(), m_EventIconColor);
  // Of the icon's fill only the picture takes part, so icons with the same picture and different
  // fill colours still agree. An icon without a fill passes null.
  m.Value(kEventIconPicture, icon.GetFill() ? &icon.GetFill()->m_Picture : nullptr, m_EventIconFill.m_Picture);
  m.Always(kEventIconVisible, static_cast<uint8_t>(event.GetIcon().IsVisible()), m_bEventIconVisible);
  m.Value(kEventIconAlignment, event.GetIconAlignment(), m_EventIconAlignment);
  m.Always(kEventIconSize, static_cast<int32_t>(event.GetIconSize()), m_nEventIconSize);
}

void CPreferencesBundle::MergeFlagEvent(const CGFlagEvent& event) {
  Merger m(m_bValid);
  // The bundle stores only a direction, so a standard shadow is built from it and compared with
  // the event's shadow as an object. Other merges reduce the event's side to a direction instead.
  const CShadow standard = CShadow::GetStandardShadow(m_FlagShadow);
  m.Value(kFlagShadow, event.GetShadow(), standard);
  // The stored number is turned back into a shape object for the same reason, as the event holds a
  // shape and not a number.
  const CFlagEventShape shape = CFlagEventShape::FromShape(static_cast<FLAG_SHAPE>(m_nFlagShape));
  m.Value(kFlagShape, event.GetShape(), shape);
  const CGFlagCell& head = event.Head();
  const CGFlagCell& body = event.Body();
  m.Fill(kFlagHeadFill, head.m_Node.GetFill(), m_FlagHeadFill);
  m.Fill(kFlagBodyFill, body.m_Node.GetFill(), m_FlagBodyFill);
  m.Font(kFlagHeadFont, head.m_Text.GetFont(), m_FlagHeadFont, FaceCase::Ignored);
  m.Font(kFlagBodyFont, body.m_Text.GetFont(), m_FlagBodyFont, FaceCase::Ignored);
  m.Value(kFlagHeadTextColor, head.m_Text.GetColor(), m_FlagHeadTextColor);
  m.Value(kFlagBodyTextColor, body.m_Text.GetColor(), m_FlagBodyTextColor);
  m.Value(kFlagHeadAlignment, head.m_Text.GetAlignment(), m_FlagHeadAlignment);
  m.Value(kFlagBodyAlignment, body.m_Text.GetAlignment(), m_FlagBodyAlignment);
  m.Pen(kFlagHeadPen, head.m_Node.GetFgStyle(), m_FlagHeadPen);
  m.Pen(kFlagBodyPen, body.m_Node.GetFgStyle(), m_FlagBodyPen);
  m.Value(kFlagHeadOutlineColor, head.m_Node.GetFgColor(), m_FlagHeadOutlineColor);
  m.Value(kFlagBodyOutlineColor, body.m_Node.GetFgColor(), m_FlagBodyOutlineColor);
  // The 0 for missing parts only gives the locals a value. The calls below pass null in that case,
  // so a missing caption is never compared as 0. Unlike the event caption, all bits take part.
  const auto caption = [](const LONG* parts) { return parts ? static_cast<uint32_t>(*parts) : 0u; };
  const uint32_t headCaption = caption(event.GetHeadCaption()), bodyCaption = caption(event.GetBodyCaption());
  m.Value(kFlagHeadCaption, event.GetHeadCaption() ? &headCaption : nullptr, m_nFlagHeadCaption);
  m.Value(kFlagBodyCaption, event.GetBodyCaption() ? &bodyCaption : nullptr, m_nFlagBodyCaption);
  const CDeviceNode& icon = event.GetIcon().GetNode();
  m.Pen(kFlagIconPen, icon.GetFgStyle(), m_FlagIconPen);
  m.Value(kFlagIconColor, icon.GetFgColor(), m_FlagIconColor);
  m.Value(kFlagIconPicture, icon.GetFill() ? &icon.GetFill()->m_Picture : nullptr, m_FlagIconFill.m_Picture);
  m.Always(kFlagIconVisible, static_cast<uint8_t>(event.GetIcon().IsVisible()), m_bFlagIconVisible);
  m.Value(kFlagIconAlignment, event.GetIconAlignment(), m_FlagIconAlignment);
  m.Always(kFlagIconSize, static_cast<int32_t>(event.GetIconSize()), m_nFlagIconSize);
}

// One comparison serves three records because the slot table translates each property into that
// record's item number. The record and the table must belong together, or a difference would clear
// the items of another box.
void CPreferencesBundle::MergeTextBoxValues(const AnnotationValues& r, const SlotTable& slots,
                                            const CGAnnotation& box) {
  Merger m(m_bValid);
  const CDeviceNode& node = box.GetNode();
  const CDeviceText& text = box.GetText();
  m.Value(slots[kSlotNodeType], node.GetNodeType(), r.m_NodeType);
  m.Pen({slots[kSlotPenStyle], slots[kSlotPenWidth]}, node.GetFgStyle(), r.m_OutlinePen);
  m.Value(slots[kSlotOutlineColor], node.GetFgColor(), r.m_OutlineColor);
  // A box without a shadow counts as direction 0 here, so it agrees with a first box that had
  // none; for events the same case is a difference.
  m.Shadow(slots[kSlotShadow], box.GetShadow(), r.m_Shadow, false);
  m.Always(slots[kSlotText], text.GetText(), r.m_Text);
  m.Value(slots[kSlotTextColor], text.GetColor(), r.m_TextColor);
  m.Font({slots[kSlotFace], slots[kSlotHeight], slots[kSlotWeight], slots[kSlotItalic]}, text.GetFont(), r.m_Font,
         FaceCase::Kept);
  m.Value(slots[kSlotAlignment], text.GetAlignment(), r.m_TextAlignment);
  // The 3D item stands in the bevel's place, so it is cleared when the bevels of the two fills
  // differ, or when the box has no fill.
  const FillItems fillItems{slots[kSlotFillKind],      slots[kSlotFillColor],     slots[kSlotFillSecondColor],
                            slots[kSlotFillDirection], slots[kSlotFillPicture],   slots[kSlotFillPlacement],
                            slots[kSlotFillOption],    slots[kSlot3D]};
  m.Fill(fillItems, node.GetFill(), r.m_Fill);
  // The record keeps its switches in a form the journal can write, so they are turned into bool
  // first; any nonzero value then equals true.
  m.Value(slots[kSlotHasForegroundImage], node.GetHasForegroundImage(), static_cast<bool>(r.m_bHasForegroundImage));
  m.Always(slots[kSlotTextVisible], text.GetIsVisible(), static_cast<bool>(r.m_bTextVisible));
  m.Value(slots[kSlotTextPosition], node.GetTextPosition(), r.m_TextPosition);
  m.Value(slots[kSlotWatermark], node.GetIsForegroundImageWatermark(), static_cast<bool>(r.m_bWatermark));
  m.Always(slots[kSlotForegroundImage], node.GetForegroundImageFileName(), r.m_ForegroundImage);
  m.Value(slots[kSlotForegroundImagePosition], node.GetForegroundImagePosition(), r.m_ForegroundImagePosition);
}

void CPreferencesBundle::MergeTextBox(const CGAnnotation& box) {
  // Set before the kind is looked at, so it records that a further box was merged even where no
  // comparison follows.
  m_bTextBox = 1;
  switch (m_nKind) {
    case BUNDLE_TITLE: return MergeTextBoxValues(m_Title, kTitleSlots, box);
    case BUNDLE_FOOTER: return MergeTextBoxValues(m_Footer, kFooterSlots, box);
    case BUNDLE_ANNOTATION:
    case BUNDLE_ANNOTATION_2: return MergeTextBoxValues(m_Annotation, kAnnotationSlots, box);
    // The two content kinds, which LoadFromTextBox does load, also end here, and their items stay
    // as they were marked.
    default: return;
  }
}

// Only the outline, shadow and fill of the band take part. The items for tics and fonts stay as
// LoadFromTimeScale marked them.
void CPreferencesBundle::MergeTimeScale(const CDeviceAxis& axis) {
  Merger m(m_bValid);
  const CDeviceNode& band = axis.GetLabelNode();
  m.Value(kScaleNodeType, band.GetNodeType(), m_ScaleNodeType);
  m.Pen(kScalePen, band.GetFgStyle(), m_ScalePen);
  m.Value(kScaleOutlineColor, band.GetFgColor(), m_ScaleOutlineColor);
  m.Shadow(kScaleShadow, axis.GetShadow(), m_ScaleShadow, false);
  // A band without a fill of its own keeps the kind valid; only the fields after it count as differing.
  const CFillStyle* fill = band.GetFill();
  // The kind is compared here on its own and taken out of the table for the next call, because
  // Fill would clear it together with the rest when the band has no fill.
  if (fill) m.Value(kScaleFill.kind, &fill->m_nKind, m_ScaleFill.m_nKind);
  m.Fill(WithoutKind(kScaleFill), fill, m_ScaleFill);
}

void CPreferencesBundle::MergePicture(const CDeviceNode& node) {
  Merger m(m_bValid);
  m.Value(kPictureNodeType, node.GetNodeType(), m_PictureNodeType);
  m.Pen(kPicturePen, node.GetFgStyle(), m_PicturePen);
  m.Value(kPictureOutlineColor, node.GetFgColor(), m_PictureOutlineColor);
  m.Shadow(kPictureShadow, node.GetShadow(), m_PictureShadow, false);
  // The fill kind is not compared at all for pictures, so its item stays as it was even if the
  // kinds differ.
  m.Fill(WithoutKind(kPictureFill), node.GetFill(), m_PictureFill);
}

void CPreferencesBundle::MergeConnectors(const CConnectorProperties& connectors) {
  Merger m(m_bValid);
  m.Pen(kConnectorOuterPen, connectors.GetOuterPenStyle(), m_ConnectorOuterPen);
  m.Value(kConnectorOuterColor, connectors.GetOuterPenColor(), m_ConnectorOuterColor);
  m.Pen(kConnectorInnerPen, connectors.GetInnerPenStyle(), m_ConnectorInnerPen);
  m.Value(kConnectorInnerColor, connectors.GetInnerPenColor(), m_ConnectorInnerColor);
  const CConnectorShape* shape = connectors.GetShape();
  // As with the captions, the 0 is only a filler: a connector without a shape passes null below.
  const int32_t theirShape = shape ? static_cast<int32_t>(shape->AsSTD_SHAPE()) : 0;
  m.Value(kConnectorShape, shape ? &theirShape : nullptr, m_nConnectorShape);
}

void CPreferencesBundle::MergeLegend(CGLegend& legend) {
  Merger m(m_bValid);
  const CDeviceNode& frame = legend.GetFrame();
  m.Shadow(kLegendShadow, frame.GetShadow(), m_LegendShadow, true);
  m.Value(kLegendNodeType, frame.GetNodeType(), m_LegendNodeType);
  m.Pen(kLegendPen, frame.GetFgStyle(), m_LegendPen);
  m.Value(kLegendOutlineColor, frame.GetFgColor(), m_LegendOutlineColor);
  m.Fill(kLegendFill, frame.GetFill(), m_LegendFill);
  // The font is taken from the first legend item, while LoadFromLegend takes it from the legend
  // itself. An empty legend gives null, which clears all four font items.
  const CGLegendItem* first = legend.Get(0);
  m.Font(kLegendFont, first ? first->GetFont() : nullptr, m_LegendFont, FaceCase::Kept);
  m.Value(kLegendFontColor, legend.GetFontColor(), m_LegendFontColor);
  // Each cap is compared as one whole CFillStyle under a single item, so any difference found
  // between the two fills clears the entire cap and not just one field.
  m.Value(kLegendLeftCap, legend.GetLeftCapBackground(), static_cast<const CFillStyle&>(m_LegendLeftCap));
  m.Value(kLegendRightCap, legend.GetRightCapBackground(), static_cast<const CFillStyle&>(m_LegendRightCap));
  m.Always(kLegendLeftCapVisible, static_cast<uint8_t>(legend.IsLeftCapVisible()), m_bLegendLeftCapVisible);
  m.Always(kLegendRightCapVisible, static_cast<uint8_t>(legend.IsRightCapVisible()), m_bLegendRightCapVisible);
  m.Always(kLegendVisible, static_cast<uint8_t>(legend.IsVisible()), m_bLegendVisible);
}
