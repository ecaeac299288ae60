// CPreferencesBundle's writes back: the valid items onto chart objects, and the chart-level values onto
// a chart, the chronology report, the chart style defaults or a chart's date range.
#include <algorithm>
#include <initializer_list>

#include "app/shell/preferences_bundle.h"
#include "app/shell/preferences_bundle_private.h"
#include "core/axis/device_axis.h"
#include "core/devices/connector.h"
#include "core/engine/annotation.h"
#include "core/engine/flag_chart.h"
#include "core/engine/graphic_event_flag.h"
#include "core/engine/kcx_options.h"
#include "core/engine/legend.h"
#include "core/engine/time_line_chart.h"
#include "core/engine/time_line_event.h"
#include "core/styles/connector_shape.h"
#include "core/styles/flag_event_shape.h"

using namespace bundle_items;
using bundle_values::AssignIfChanged;
using bundle_values::AssignIfPresent;

namespace {

// Overlays the bundle's valid items onto working copies of an object's values; each overlay answers
// whether any of its items was valid, so a caller can set the copy back only then.
class Overlay {
 public:
  // Keeps a reference to the flag array, not a copy, so the array has to outlive the overlay. The
  // methods below build one on the stack over their own m_bValid and drop it on return.
  explicit Overlay(const std::array<uint8_t, kCount>& valid) : m_Valid(valid) {}

  // A negative item is never valid, which lets a caller switch off one field by passing -1, as
  // ApplyToPicture does for the fill kind. Any other item must be below kCount, because the index
  // is used as it stands.
  bool Valid(int32_t item) const { return item >= 0 && m_Valid[item] != 0; }

  // Target and Source are separate parameters, so a value can go into a field of another type;
  // ApplyTextBoxValues uses this to write m_b3D into a fill's m_nBevel.
  template <class Target, class Source>
  bool Item(int32_t item, Target& target, const Source& value) const {
    return AssignIfChanged(target, value, Valid(item));
  }

  // Covers style and width only. Colour is a separate item that callers write with a colour
  // setter, so a valid colour alone makes this answer false and leaves the pen as it was.
  bool Pen(const PenItems& items, CPenStyle& work, const CPenStyle& mine) const {
    return AnyOf({Item(items.style, work.m_nStyle, mine.m_nStyle), Item(items.width, work.m_dWidth, mine.m_dWidth)});
  }

  bool Font(const FontItems& items, LOGFONTW& work, const LOGFONTW& mine) const {
    // The face is a character array rather than a plain value, so it goes through the name helpers
    // instead of Item. LOGFONTW fields not named here, such as lfCharSet and lfUnderline, keep
    // what the working copy had.
    const bool face = Valid(items.face);
    if (face) SetFaceName(work, GetFaceName(mine));
    return AnyOf({face, Item(items.height, work.lfHeight, mine.lfHeight), Item(items.weight, work.lfWeight, mine.lfWeight),
                  Item(items.italic, work.lfItalic, mine.lfItalic)});
  }

  // Fields are overlaid one by one, so a partly valid bundle mixes with the object's fill: if only
  // the color item is valid, m_Color1 comes from the bundle while kind, picture and the rest stay
  // the object's.
  bool Fill(const FillItems& items, CFillStyle& work, const CFillStyle& mine) const {
    return AnyOf({Item(items.kind, work.m_nKind, mine.m_nKind), Item(items.color, work.m_Color1, mine.m_Color1),
                  Item(items.secondColor, work.m_Color2, mine.m_Color2),
                  Item(items.direction, work.m_Direction, mine.m_Direction),
                  Item(items.picture, work.m_Picture, mine.m_Picture),
                  Item(items.placement, work.m_TileMode, mine.m_TileMode),
                  Item(items.option, work.m_nFadeLevel, mine.m_nFadeLevel),
                  Item(items.bevel, work.m_nBevel, mine.m_nBevel)});
  }

 private:
  // Every overlay is made before the answer is taken (a braced list evaluates all its elements).
  static bool AnyOf(std::initializer_list<bool> applied) {
    // An || chain would stop at the first valid item: with both pen items valid, the style would
    // be assigned and the width skipped. With no valid item the search reaches the end and the
    // answer is false.
    return std::find(applied.begin(), applied.end(), true) != applied.end();
  }

  const std::array<uint8_t, kCount>& m_Valid;
};

// The object's pen, or a solid one point wide when it has none.
CPenStyle PenOf(const CPenStyle* pen) {
  CPenStyle work;
  // Callers edit this copy, so the object sees no change until they pass it to a setter.
  AssignIfPresent(work, pen);
  return work;
}

// The object's fill, or a cleared one.
CFillStyle FillOf(const CFillStyle* fill) {
  CFillStyle work;
  AssignIfPresent(work, fill);
  return work;
}

// The object's font, or the given one when it has none.
LOGFONTW FontOf(const LOGFONTW* font, const LOGFONTW& without) {
  LOGFONTW work = without;
  AssignIfPresent(work, font);
  return work;
}

// Starting font for flag cells, text boxes and legends that have none. Events and the time scale
// start from an all-zero LOGFONTW instead, so the two starting points are not interchangeable.
LOGFONTW DefaultBundleFont() {
  LOGFONTW font{};
  CPreferencesBundle::SetDefaultFont(font);
  return font;
}

// Says what DIR_NONE means to SetShadow. Flag events and the legend frame pass Kept and so receive
// a standard shadow object for that direction; the other callers use the default, which passes a
// null shadow.
enum class NoShadow { Removes, Kept };

// The standard shadow of the side; direction 0 removes the shadow unless it is kept as one.
template <class Owner>
void SetShadow(Owner& owner, DIRECTION direction, NoShadow none = NoShadow::Removes) {
  if (direction == DIR_NONE && none == NoShadow::Removes) {
    owner.SetShadow(nullptr);
    return;
  }
  // DIR_NONE gets this far only with NoShadow::Kept.
  const CShadow shadow = CShadow::GetStandardShadow(direction);
  owner.SetShadow(&shadow);
}

// The icon's fill (its picture replaced when one is given) set again, and the event's icon file text
// made its picture's path.
void ApplyIconFill(CGBaseEvent& event, const tagImagePath* picture) {
  // A null picture keeps the icon's own one. The fill is then still set again and the file name
  // refreshed, which is what ApplyToEvent asks for when only the icon size is valid.
  CDeviceNode& icon = event.GetIcon().GetNode();
  CFillStyle fill = FillOf(icon.GetFill());
  if (picture) fill.m_Picture = *picture;
  icon.SetFill(&fill, false);
  // Read from the working fill after any replacement, so the file name and the fill's picture path
  // agree.
  event.SetIconFileName(fill.m_Picture.m_Path);
}

// An event icon's frame, visibility, alignment and size.
struct IconItems {
  PenItems pen;
  // Callers fill this struct by position in a braced list. These four share one type, so swapping
  // two of them still compiles but tests the wrong validity flag.
  int32_t color, visible, alignment, size;
};

// Shared by ApplyToEvent and ApplyToFlagEvent, which pass their own item numbers and values. Each
// value is written only if its item is valid, so an icon keeps whatever the bundle does not cover.
void ApplyIconLook(const Overlay& overlay, const IconItems& items, CGBaseEvent& event, const CPenStyle& pen,
                   COLORREF color, uint8_t visible, DIRECTION alignment, int32_t size) {
  CDeviceNode& icon = event.GetIcon().GetNode();
  CPenStyle work = PenOf(icon.GetFgStyle());
  // Written back only when style or width was valid; otherwise an icon without a pen would be
  // given the solid one made by PenOf.
  if (overlay.Pen(items.pen, work, pen)) icon.SetFgStyle(&work);
  if (overlay.Valid(items.color)) icon.SetFgColor(&color);
  if (overlay.Valid(items.visible)) event.GetIcon().Show(visible != 0);
  if (overlay.Valid(items.alignment)) event.SetIconAlignment(&alignment);
  if (overlay.Valid(items.size)) {
    const auto iconSize = static_cast<ICON_SIZE>(size);
    event.SetIconSize(&iconSize);
  }
}

// A flag cell's fill (always set), font, text colour and alignment.
struct CellItems {
  // Filled by position as well: fill, font, text colour, alignment, in the order ApplyFlagEvent's
  // two cell lists use.
  FillItems fill;
  FontItems font;
  int32_t textColor, alignment;
};

void ApplyFlagCell(const Overlay& overlay, const CellItems& items, CGFlagCell& cell, const CFillStyle& fill,
                   const LOGFONTW& font, COLORREF textColor, DIRECTION alignment) {
  CFillStyle workFill = FillOf(cell.m_Node.GetFill());
  // The answer is ignored on purpose of the next line, which sets the fill in either case: a cell
  // that had none ends up with a cleared fill even if no fill item is valid.
  overlay.Fill(items.fill, workFill, fill);
  cell.m_Node.SetFill(&workFill, false);
  LOGFONTW workFont = FontOf(cell.m_Text.GetFont(), DefaultBundleFont());
  // If a cell has no font and only the height item is valid, it gets the default bundle font at
  // that height. With no valid font item the cell's font is not touched.
  if (overlay.Font(items.font, workFont, font)) cell.m_Text.SetFont(&workFont);
  if (overlay.Valid(items.textColor)) cell.m_Text.SetColor(&textColor);
  if (overlay.Valid(items.alignment)) cell.m_Text.SetAlignment(&alignment);
}

// Each pooled reference first lets go of its old value, so the pool's count follows the record.
template <class ID, class Pool, class Value>
void Replace(ID& reference, Pool& pool, const Value& value) {
  // The value must not refer into the pool entry being released. The calls in ApplyToChartOptions
  // pass the bundle's own members or temporaries.
  reference.Release();
  reference = pool.Add(value);
}

}  // namespace

// Pen, font and fill follow one pattern: copy the event's value, overlay the valid items, set it
// back only if something was overlaid. An event therefore keeps every setting for which the bundle
// has no valid item.
void CPreferencesBundle::ApplyToEvent(CGEVENT& event) const {
  const Overlay overlay(m_bValid);
  CDeviceNode& node = event.GetNode();
  CDeviceText& text = event.GetText();
  if (overlay.Valid(kEventNodeType)) node.SetNodeType(m_EventNodeType);
  CPenStyle pen = PenOf(node.GetFgStyle());
  if (overlay.Pen(kEventPen, pen, m_EventPen)) node.SetFgStyle(&pen);
  if (overlay.Valid(kEventOutlineColor)) node.SetFgColor(&m_EventOutlineColor);
  if (overlay.Valid(kEventShadow)) SetShadow(event, m_EventShadow);
  if (overlay.Valid(kEventCaption)) event.SetCaptionOptions(static_cast<LONG>(m_nEventCaption));
  LOGFONTW font = FontOf(text.GetFont(), LOGFONTW{});
  if (overlay.Font(kEventFont, font, m_EventFont)) text.SetFont(&font);
  if (overlay.Valid(kEventTextColor)) text.SetColor(&m_EventTextColor);
  if (overlay.Valid(kEventTextAlignment)) text.SetAlignment(&m_EventTextAlignment);
  CFillStyle fill = FillOf(node.GetFill());
  if (overlay.Fill(kEventFill, fill, m_EventFill)) node.SetFill(&fill, false);
  // A valid size also sets the icon's fill again, though the size itself is written later by
  // ApplyIconLook. The picture is passed only if its own item is valid, so a size change alone
  // cannot replace the event's picture.
  if (overlay.Valid(kEventIconSize) || overlay.Valid(kEventIconPicture))
    ApplyIconFill(event, overlay.Valid(kEventIconPicture) ? &m_EventIconFill.m_Picture : nullptr);
  ApplyIconLook(overlay, {kEventIconPen, kEventIconColor, kEventIconVisible, kEventIconAlignment, kEventIconSize},
                event, m_EventIconPen, m_EventIconColor, m_bEventIconVisible, m_EventIconAlignment, m_nEventIconSize);
}

void CPreferencesBundle::ApplyToFlagEvent(CGFlagEvent& event) const {
  const Overlay overlay(m_bValid);
  // DIR_NONE is set as a standard shadow here rather than as a null one, unlike in ApplyToEvent.
  if (overlay.Valid(kFlagShadow)) SetShadow(event, m_FlagShadow, NoShadow::Kept);
  if (overlay.Valid(kFlagShape)) {
    const CFlagEventShape shape = CFlagEventShape::FromShape(static_cast<FLAG_SHAPE>(m_nFlagShape));
    event.SetShape(&shape);
  }
  ApplyFlagCell(overlay, {kFlagHeadFill, kFlagHeadFont, kFlagHeadTextColor, kFlagHeadAlignment}, event.Head(),
                m_FlagHeadFill, m_FlagHeadFont, m_FlagHeadTextColor, m_FlagHeadAlignment);
  ApplyFlagCell(overlay, {kFlagBodyFill, kFlagBodyFont, kFlagBodyTextColor, kFlagBodyAlignment}, event.Body(),
                m_FlagBodyFill, m_FlagBodyFont, m_FlagBodyTextColor, m_FlagBodyAlignment);
  CDeviceNode& head = event.Head().m_Node;
  CPenStyle headPen = PenOf(head.GetFgStyle());
  if (overlay.Pen(kFlagHeadPen, headPen, m_FlagHeadPen)) head.SetFgStyle(&headPen);
  if (overlay.Valid(kFlagHeadOutlineColor)) head.SetFgColor(&m_FlagHeadOutlineColor);
  CDeviceNode& body = event.Body().m_Node;
  // The body starts from style 0 and width 0, not from PenOf's one point line. If a body has no
  // pen and only the style item is valid, its width stays 0, whereas a head in the same case
  // becomes one point wide.
  CPenStyle bodyPen(0, 0);
  AssignIfPresent(bodyPen, body.GetFgStyle());
  if (overlay.Pen(kFlagBodyPen, bodyPen, m_FlagBodyPen)) body.SetFgStyle(&bodyPen);
  if (overlay.Valid(kFlagBodyOutlineColor)) body.SetFgColor(&m_FlagBodyOutlineColor);
  if (overlay.Valid(kFlagHeadCaption)) {
    // The setter takes a pointer, so the stored number is first cast into a local of the enum
    // type.
    const auto parts = static_cast<KcxTypes::CAPTION_PARTS>(m_nFlagHeadCaption);
    event.SetHeadCaption(&parts);
  }
  if (overlay.Valid(kFlagBodyCaption)) {
    const auto parts = static_cast<KcxTypes::CAPTION_PARTS>(m_nFlagBodyCaption);
    event.SetBodyCaption(&parts);
  }
  // Only a valid picture sets the fill again here; a valid icon size alone does not, unlike in
  // ApplyToEvent.
  if (overlay.Valid(kFlagIconPicture)) ApplyIconFill(event, &m_FlagIconFill.m_Picture);
  ApplyIconLook(overlay, {kFlagIconPen, kFlagIconColor, kFlagIconVisible, kFlagIconAlignment, kFlagIconSize}, event,
                m_FlagIconPen, m_FlagIconColor, m_bFlagIconVisible, m_FlagIconAlignment, m_nFlagIconSize);
}

void CPreferencesBundle::ApplyToTextBox(CGAnnotation& box) const {
  // The bundle's kind picks both the record and the slot table that maps shared slots to that
  // record's items; the two must belong together. For any other kind the box is left unchanged.
  switch (m_nKind) {
    case BUNDLE_TITLE:
    case BUNDLE_TITLE_CONTENT: ApplyTextBoxValues(m_Title, kTitleSlots, box); break;
    case BUNDLE_FOOTER:
    case BUNDLE_FOOTER_CONTENT: ApplyTextBoxValues(m_Footer, kFooterSlots, box); break;
    case BUNDLE_ANNOTATION:
    case BUNDLE_ANNOTATION_2: ApplyTextBoxValues(m_Annotation, kAnnotationSlots, box); break;
    default: break;
  }
}

// One routine serves title, footer and annotation. Slots are positions common to the three, and
// slots[slot] gives the item number whose flag counts, so a new text box value needs an entry in
// each table.
void CPreferencesBundle::ApplyTextBoxValues(const AnnotationValues& r, const SlotTable& slots,
                                            CGAnnotation& box) const {
  const Overlay overlay(m_bValid);
  const auto valid = [&](Slot slot) { return overlay.Valid(slots[slot]); };
  CDeviceNode& node = box.GetNode();
  CDeviceText& text = box.GetText();
  if (valid(kSlotNodeType)) node.SetNodeType(r.m_NodeType);
  CPenStyle pen = PenOf(node.GetFgStyle());
  overlay.Pen({slots[kSlotPenStyle], slots[kSlotPenWidth]}, pen, r.m_OutlinePen);
  // Pen, font and fill are set back whether or not an item was valid, so a box that lacked one
  // gets the starting value explicitly.
  node.SetFgStyle(&pen);
  if (valid(kSlotOutlineColor)) node.SetFgColor(&r.m_OutlineColor);
  if (valid(kSlotText)) text.SetText(r.m_Text);
  if (valid(kSlotTextColor)) text.SetColor(&r.m_TextColor);
  if (valid(kSlotShadow)) SetShadow(box, r.m_Shadow);
  LOGFONTW font = FontOf(text.GetFont(), DefaultBundleFont());
  overlay.Font({slots[kSlotFace], slots[kSlotHeight], slots[kSlotWeight], slots[kSlotItalic]}, font, r.m_Font);
  // Overlay.Font leaves lfCharSet alone. Windows weighs the character set when it matches a font,
  // so a set left over from the old face could lead it to choose a different face from the one
  // just named.
  if (valid(kSlotFace)) font.lfCharSet = bundle_values::kDefaultCharSet;
  text.SetFont(&font);
  if (valid(kSlotAlignment)) text.SetAlignment(&r.m_TextAlignment);
  CFillStyle fill = FillOf(node.GetFill());
  // The closing -1 stands in the bevel position, so this call leaves m_nBevel as it was. The bevel
  // comes from m_b3D under its own slot, and that has to happen before the fill is set.
  overlay.Fill({slots[kSlotFillKind], slots[kSlotFillColor], slots[kSlotFillSecondColor], slots[kSlotFillDirection],
                slots[kSlotFillPicture], slots[kSlotFillPlacement], slots[kSlotFillOption], -1},
               fill, r.m_Fill);
  overlay.Item(slots[kSlot3D], fill.m_nBevel, r.m_b3D);
  box.SetFill(&fill);
  // The record holds these as numeric flags while the setters take pointers to bool, hence the
  // converted locals.
  const bool hasImage = r.m_bHasForegroundImage != 0, textVisible = r.m_bTextVisible != 0,
             watermark = r.m_bWatermark != 0;
  if (valid(kSlotHasForegroundImage)) node.SetHasForegroundImage(&hasImage);
  if (valid(kSlotTextVisible)) text.SetIsVisible(&textVisible);
  if (valid(kSlotTextPosition)) node.SetTextPosition(&r.m_TextPosition);
  if (valid(kSlotWatermark)) node.SetIsForegroundImageWatermark(&watermark);
  if (valid(kSlotForegroundImage)) node.SetForegroundImageFileName(r.m_ForegroundImage);
  if (valid(kSlotForegroundImagePosition)) node.SetForegroundImagePosition(&r.m_ForegroundImagePosition);
}

void CPreferencesBundle::ApplyToTimeScale(CDeviceAxis& axis) const {
  const Overlay overlay(m_bValid);
  CDeviceNode& band = axis.GetLabelNode();
  CPenStyle pen = PenOf(band.GetFgStyle());
  overlay.Pen(kScalePen, pen, m_ScalePen);
  band.SetFgStyle(&pen);
  // The major tics take the band's resulting pen, including parts that came from the axis itself.
  // Tic colours do not follow the band and have their own items below.
  axis.GetMajorTic().SetPenStyle(&pen);
  // Minor tics keep the style at half the width: a band pen 1.0 wide gives minor tics 0.5 wide.
  // This must follow the overlay, or the half would be taken from the old width.
  const CPenStyle minor(pen.m_nStyle, pen.m_dWidth / 2);
  axis.GetMinorTic().SetPenStyle(&minor);
  if (overlay.Valid(kScaleOutlineColor)) band.SetFgColor(&m_ScaleOutlineColor);
  if (overlay.Valid(kScaleNodeType)) band.SetNodeType(m_ScaleNodeType);
  if (overlay.Valid(kScaleMajorTicColor)) axis.GetMajorTic().SetFGColor(&m_MajorTicColor);
  if (overlay.Valid(kScaleMinorTicColor)) axis.GetMinorTic().SetFGColor(&m_MinorTicColor);
  if (overlay.Valid(kScaleMinorTicsVisible)) axis.GetMinorTic().SetVisibility(m_bMinorTicsVisible != 0);
  if (overlay.Valid(kScaleShadow)) SetShadow(axis, m_ScaleShadow);
  CFillStyle fill = FillOf(band.GetFill());
  overlay.Fill(kScaleFill, fill, m_ScaleFill);
  band.SetFill(&fill, false);
  LOGFONTW greater = FontOf(axis.GetGreaterFont(), LOGFONTW{});
  overlay.Font(kScaleGreaterFont, greater, m_GreaterFont);
  // Both label fonts are set back even if no item was valid; an axis without a font starts from an
  // all-zero LOGFONTW.
  axis.SetGreaterFont(&greater);
  if (overlay.Valid(kScaleGreaterColor)) axis.SetGreaterFontColor(&m_GreaterFontColor);
  LOGFONTW lesser = FontOf(axis.GetLesserFont(), LOGFONTW{});
  overlay.Font(kScaleLesserFont, lesser, m_LesserFont);
  axis.SetLesserFont(&lesser);
  if (overlay.Valid(kScaleLesserColor)) axis.SetLesserFontColor(&m_LesserFontColor);
}

void CPreferencesBundle::ApplyToPicture(CDeviceNode& node) const {
  const Overlay overlay(m_bValid);
  if (overlay.Valid(kPictureNodeType)) node.SetNodeType(m_PictureNodeType);
  CPenStyle pen = PenOf(node.GetFgStyle());
  if (overlay.Pen(kPicturePen, pen, m_PicturePen)) node.SetFgStyle(&pen);
  if (overlay.Valid(kPictureOutlineColor)) node.SetFgColor(&m_PictureOutlineColor);
  if (overlay.Valid(kPictureShadow)) SetShadow(node, m_PictureShadow);
  // The kind stays the picture's own: a picture's fill is its picture.
  FillItems items = kPictureFill;
  // The change is made to a local copy, so the shared kPictureFill table stays intact. As -1 is
  // never valid, m_nKind keeps the value read from the node.
  items.kind = -1;
  CFillStyle fill = FillOf(node.GetFill());
  if (overlay.Fill(items, fill, m_PictureFill)) node.SetFill(&fill, true);
}

void CPreferencesBundle::ApplyToConnectors(CConnectorProperties& connectors) const {
  const Overlay overlay(m_bValid);
  CPenStyle outer = PenOf(connectors.GetOuterPenStyle());
  if (overlay.Pen(kConnectorOuterPen, outer, m_ConnectorOuterPen)) connectors.SetOuterPenStyle(&outer);
  if (overlay.Valid(kConnectorOuterColor)) connectors.SetOuterPenColor(&m_ConnectorOuterColor);
  // The inner line follows the outer style and exists only while it is switched on.
  const CPenStyle inner(m_ConnectorOuterPen.m_nStyle, m_bConnectorInnerLine ? m_ConnectorInnerPen.m_dWidth : 0.0);
  // Set without looking at validity flags, so the outer style, the inner width and the switch must
  // hold usable values in any bundle applied here. With an inner width of 0.5, switched on gives
  // 0.5 and switched off gives 0.0.
  connectors.SetInnerPenStyle(&inner);
  if (overlay.Valid(kConnectorInnerColor)) connectors.SetInnerPenColor(&m_ConnectorInnerColor);
  if (overlay.Valid(kConnectorShape))
    connectors.SetShape(CConnectorShape::FromSTD_SHAPE(static_cast<CConnectorShape::STD_SHAPE>(m_nConnectorShape)));
}

void CPreferencesBundle::ApplyToLegend(CGLegend& legend) const {
  const Overlay overlay(m_bValid);
  CDeviceNode& frame = legend.GetFrame();
  // The shadow belongs to the legend's frame node, not to the legend, and DIR_NONE is kept as a
  // shadow object.
  if (overlay.Valid(kLegendShadow)) SetShadow(frame, m_LegendShadow, NoShadow::Kept);
  if (overlay.Valid(kLegendNodeType)) frame.SetNodeType(m_LegendNodeType);
  CPenStyle pen = PenOf(frame.GetFgStyle());
  overlay.Pen(kLegendPen, pen, m_LegendPen);
  // Frame pen and fill are set back in every case, while the font below is set only when one of
  // its items was valid.
  frame.SetFgStyle(&pen);
  if (overlay.Valid(kLegendOutlineColor)) frame.SetFgColor(&m_LegendOutlineColor);
  CFillStyle fill = FillOf(frame.GetFill());
  overlay.Fill(kLegendFill, fill, m_LegendFill);
  frame.SetFill(&fill, false);
  LOGFONTW font = FontOf(legend.GetFont(), DefaultBundleFont());
  if (overlay.Font(kLegendFont, font, m_LegendFont)) legend.SetFont(&font);
  if (overlay.Valid(kLegendFontColor)) legend.SetFontColor(&m_LegendFontColor);
  if (overlay.Valid(kLegendLeftCap)) legend.SetLeftCapBackground(&m_LegendLeftCap);
  if (overlay.Valid(kLegendRightCap)) legend.SetRightCapBackground(&m_LegendRightCap);
  if (overlay.Valid(kLegendLeftCapVisible)) legend.SetLeftCapVisibility(m_bLegendLeftCapVisible != 0);
  if (overlay.Valid(kLegendRightCapVisible)) legend.SetRightCapVisiblity(m_bLegendRightCapVisible != 0);
  if (overlay.Valid(kLegendVisible)) legend.Show(m_bLegendVisible != 0);
}

void CPreferencesBundle::ApplyToBackground(CGBackgroundProperties& background) const {
  // The whole fill replaces the old one with no validity check, so m_BackgroundFill has to be
  // complete, not just the fields a user changed.
  background.SetFill(&m_BackgroundFill);
}

void CPreferencesBundle::ApplyToFlagChart(CGFlagChart& chart) const {
  // Each connector gets the same bundle values; with a length of 0 the loop does nothing and only
  // background and border are written.
  for (long i = 0; i < chart.BrosLength(); ++i) ApplyToConnectors(chart.Bros(i).GetConnector());
  ApplyToBackground(chart.GetBackground());
  const bool border = m_bBorder != 0;
  chart.ShowBorder(&border);
}

void CPreferencesBundle::ApplyToChart(CGVuvaZova& chart) const {
  // Both flags are cleared first and raised again only for a date that is really given. With the
  // automatic range off, a start date set and the end date empty, the chart ends with start true,
  // end false and its earlier end date untouched.
  chart.SetUserStartDate(false);
  chart.SetUserEndDate(false);
  if (!m_bAutoDateRange) {
    if (!m_ReqStartDate.date.IsEmpty()) {
      chart.SetReqStartDate(m_ReqStartDate);
      chart.SetUserStartDate(true);
    }
    if (!m_ReqEndDate.date.IsEmpty()) {
      chart.SetReqEndDate(m_ReqEndDate);
      chart.SetUserEndDate(true);
    }
  }
  CGAnnotation& title = chart.GetTitle();
  // Only the title's shape, shadow and fill are written here; its text, font, colours and pen
  // follow through ApplyToChronology. The footer gets nothing beyond what that call writes.
  // Validity flags are not consulted.
  title.GetNode().SetNodeType(m_Title.m_NodeType);
  SetShadow(title, m_Title.m_Shadow);
  title.SetFill(&m_Title.m_Fill);
  ApplyToChronology(chart);
  chart.GetBackground().SetFill(&m_BackgroundFill);
  chart.SetGridLinesVisible(m_bGridLines != 0);
  const bool border = m_bBorder != 0;
  chart.ShowBorder(&border);
}

void CPreferencesBundle::ApplyToChronology(CReportEngine& chronology) const {
  // Each pair holds pointers, so copying it into the loop variable is cheap and the edits reach
  // the real title and footer. Both pairs must have the same type for the braced list to compile.
  for (auto [box, record] : {std::pair{&chronology.GetTitle(), &m_Title}, std::pair{&chronology.GetFooter(), &m_Footer}}) {
    CDeviceText& text = box->GetText();
    text.SetText(record->m_Text);
    text.SetFont(&record->m_Font);
    text.SetColor(&record->m_TextColor);
    box->GetNode().SetFgStyle(&record->m_OutlinePen);
    box->GetNode().SetFgColor(&record->m_OutlineColor);
  }
}

void CPreferencesBundle::ApplyToChartOptions(CKcxOptions& options) const {
  CPools* pooled = GetPools();
  // Leaves before the first write, so without pools even the plain fields, such as the header text
  // and date range, stay as they were rather than being half updated.
  if (!pooled) return;
  CPools& pools = *pooled;
  // Only the date part of each requested date is stored, and it is copied whether or not the
  // automatic range is on.
  options.m_RangeStart = m_ReqStartDate.date;
  options.m_RangeEnd = m_ReqEndDate.date;
  Replace(options.m_TicFont, pools.m_Fonts, m_OptionsTicFont);
  // The tic labels have no colour of their own in these options; they take the major tic colour.
  Replace(options.m_TicFontColor, pools.m_Colors, m_MajorTicColor);
  options.m_HeaderText = m_Title.m_Text;
  Replace(options.m_HeaderFont, pools.m_Fonts, m_Title.m_Font);
  Replace(options.m_HeaderFontColor, pools.m_Colors, m_Title.m_TextColor);
  // The cast makes Replace deduce CFillStyle, so the pool is handed that type whatever m_Fill is
  // declared as.
  Replace(options.m_HeaderBackgroundFill, pools.m_Fills, static_cast<const CFillStyle&>(m_Title.m_Fill));
  options.m_FooterText = m_Footer.m_Text;
  Replace(options.m_FooterFont, pools.m_Fonts, m_Footer.m_Font);
  Replace(options.m_FooterFontColor, pools.m_Colors, m_Footer.m_TextColor);
  Replace(options.m_EventBoxType, pools.m_NodeTypes, m_EventNodeType);
  // The options hold a single colour for the event fill, so just the first one is carried over;
  // kind, second colour and picture are not. The chart background below is reduced in the same
  // way.
  Replace(options.m_EventFillColor, pools.m_Colors, m_EventFill.m_Color1);
  Replace(options.m_EventPen, pools.m_Pens, m_EventPen);
  Replace(options.m_EventBorderColor, pools.m_Colors, m_EventOutlineColor);
  Replace(options.m_EventCaptionType, pools.m_Longs, static_cast<LONG>(m_nEventCaption));
  Replace(options.m_BodyFont, pools.m_Fonts, m_EventFont);
  Replace(options.m_BodyFontColor, pools.m_Colors, m_EventTextColor);
  Replace(options.m_ChartBackgroundColor, pools.m_Colors, m_BackgroundFill.m_Color1);
  // The icon is always framed as a box, whatever the events' shape.
  Replace(options.m_IconBoxType, pools.m_NodeTypes, NODE_TYPE(3));
  Replace(options.m_IconBorderColor, pools.m_Colors, m_EventIconColor);
  Replace(options.m_IconPen, pools.m_Pens, m_EventIconPen);
  options.m_bShowGridlines = m_bGridLines != 0;
  options.m_bShowBorders = m_bBorder != 0;
}

void CPreferencesBundle::ApplyChartDateRange(CReportEngine& chart) const {
  // A date counts as the user's only when the automatic range is off and the date is not empty.
  // The dates themselves are passed on below in every case, unlike in ApplyToChart, so these flags
  // alone tell whether they are to be used.
  chart.SetUserStartDate(!m_bAutoDateRange && !m_ReqStartDate.date.IsEmpty());
  chart.SetUserEndDate(!m_bAutoDateRange && !m_ReqEndDate.date.IsEmpty());
  chart.SetManualTimeIncrement(!m_bAutoTimeIncrement);
  // Passed on only in manual mode, so an automatic chart keeps its earlier increment. The value
  // must not be negative, since the cast to unsigned long would turn it into a huge one.
  if (!m_bAutoTimeIncrement) chart.SetReqTimeIncrement(static_cast<unsigned long>(m_nTimeIncrement));
  chart.SetReqStartDate(m_ReqStartDate);
  chart.SetReqEndDate(m_ReqEndDate);
}
