// Style defaults for a chart's new objects: the theme's default style where the object's look is
// incomplete, the program's options where a value is unset, and the fill clean-up for older files.
#include <memory>

#include "core/devices/connector.h"
#include "core/engine/graphic_event_flag.h"
#include "core/engine/kcx_options.h"
#include "core/engine/report_engine.h"
#include "core/engine/time_line_event.h"
#include "core/styles/axis_style.h"
#include "core/styles/connector_shape.h"
#include "core/styles/connector_style.h"
#include "core/styles/fill_style.h"
#include "core/styles/object_styles.h"
#include "core/styles/pen_style.h"
#include "core/styles/pools.h"

namespace {

// Settles the look of a chart's objects in two passes. SetDefault hands over a whole style when
// the object's own is missing or incomplete, and the Set...Defaults methods then fill single
// values that are still null. SetFrameDefaults runs both passes, in that order, over the title,
// footer, legend and axes, so a value the theme supplies wins over the options. Events and
// connectors go through their own methods, one object per call. Options are ids looked up in the
// shared pools, and a lookup may give null. RemoveGraphicFills stands apart and overwrites
// existing picture fills.
constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr uint32_t kTicBandOnly = 4;

// The pooled value the option names; null when the program has none.
template <class T>
const T* Option(CAttributePool<T>& pool, const typename CAttributePool<T>::CAttributeID& id) {
  return pool.Get(id);
}

const LOGFONTW* Font(const CFontID& id) { return Option(GetPools()->m_Fonts, id); }
const COLORREF* Color(const CColorID& id) { return Option(GetPools()->m_Colors, id); }
const CPenStyle* Pen(const CPenStyleID& id) { return Option(GetPools()->m_Pens, id); }

CFillStyle SolidFill(COLORREF color) {
  CFillStyle fill;
  fill.m_nKind = CFillStyle::FILL_SOLID;
  fill.m_Color1 = color;
  return fill;
}

// Setters that take a value only where the object has none.
void FontWhenUnset(CDeviceText& text, const LOGFONTW* font) {
  // The font may itself be null when the options name none, so the setter can receive null here.
  if (!text.GetFont()) text.SetFont(font);
}
void ColorWhenUnset(CDeviceText& text, const COLORREF* color) {
  if (!text.GetColor()) text.SetColor(color);
}
void TextLookWhenUnset(CDeviceText& text, const CFontID& font, const CColorID& color) {
  FontWhenUnset(text, Font(font));
  ColorWhenUnset(text, Color(color));
}
// Colour, pen and node type are tested one by one, so a node that has only its own colour keeps it
// and still gains the pen and the type.
void OutlineWhenUnset(CDeviceNodeProperties& node, const COLORREF* color, const CPenStyle* pen, NODE_TYPE type) {
  if (!node.GetFgColor()) node.SetFgColor(color);
  if (!node.GetFgStyle()) node.SetFgStyle(pen);
  if (!node.GetNodeType()) node.SetNodeType(type);
}
// The title and footer borrow the event border colour and event pen, so changing those two options
// also changes the outline of titles and footers that have none of their own.
void FrameOutlineFromOptions(CDeviceNodeProperties& node, const CKcxOptions& options) {
  OutlineWhenUnset(node, Color(options.m_EventBorderColor), Pen(options.m_EventPen), NODE_TYPE(3));
}

// An icon without a fill shows its picture shrunk to fit, proportions kept; its frame always follows
// the options.
void IconDefaults(CGImage& icon, const CKcxOptions& options) {
  CDeviceNode& node = icon.GetNode();
  if (!node.GetFill()) {
    CFillStyle picture;
    picture.m_nKind = CFillStyle::FILL_PICTURE;
    picture.m_TileMode = TILE_SHRINK_ASPECT;
    node.SetFill(&picture, false);
  }
  node.SetNodeType(NODE_TYPE(3));
  node.SetFgColor(Color(options.m_IconBorderColor));
}

// A flag cell framed and lettered as the options frame and letter events.
void FlagCellDefaults(CGFlagCell& cell, const CKcxOptions& options) {
  CDeviceNode& node = cell.m_Node;
  if (!node.GetFgColor()) node.SetFgColor(Color(options.m_EventBorderColor));
  if (!node.GetFgStyle()) node.SetFgStyle(Pen(options.m_EventPen));
  TextLookWhenUnset(cell.m_Text, options.m_BodyFont, options.m_BodyFontColor);
}

// Both conditions must hold: no width and no text. A box from left 1.0 to right 7.5 with an empty
// string does not count, so a text blanked in a box that has width is not replaced by the default
// wording.
bool IsWithoutText(const CGAnnotation& annotation) {
  const CTRect<double>& rect = annotation;
  return rect.right == rect.left && annotation.GetText().GetText().IsEmpty();
}

}  // namespace

// Returns true only when the style was applied. A null style is refused, so callers can pass on a
// theme's default without checking it. An object that reports no style at all counts as incomplete
// and takes the new one. GetStyle hands over an object that must be freed here, hence the
// unique_ptr.
bool CReportEngine::SetDefault(CChartObject& object, const CGBaseObjectStyle* style) {
  const std::unique_ptr<CGBaseObjectStyle> look(object.GetStyle());
  if (!style || (look && look->IsComplete())) return false;
  object.SetStyle(style);
  return true;
}

void CReportEngine::SetTitleDefaults(CKcxOptions* options, CGTitle& title) {
  if (options) {
    TextLookWhenUnset(title.GetText(), options->m_HeaderFont, options->m_HeaderFontColor);
    if (IsWithoutText(title)) title.GetText().SetText(L"Untitled");
    if (!title.GetFill()) {
      // When the options name no fill, an empty fill style is set instead of null, so the title
      // ends up with a fill of its own either way.
      const CFillStyle* fill = Option(GetPools()->m_Fills, options->m_HeaderBackgroundFill);
      const CFillStyle empty;
      title.SetFill(fill ? fill : &empty);
    }
    FrameOutlineFromOptions(title.GetNode(), *options);
  }
  // Outside the options test, so the title gets its lock even when there are no options.
  title.EnableLock(BINDING_OBJ::kLockVerticalMoves);
}

void CReportEngine::SetFooterDefaults(CKcxOptions* options, CGFooter& footer) {
  if (options) {
    TextLookWhenUnset(footer.GetText(), options->m_FooterFont, options->m_FooterFontColor);
    CDeviceNode& node = footer.GetNode();
    // A null answer means the flag was never set and is treated as no picture.
    const bool* hasPicture = node.GetHasForegroundImage();
    if (!hasPicture || !*hasPicture) {
      // Without a picture these three settings are written on each call, whatever they were
      // before. Once the footer has a picture, its layout is left as it is.
      const ANN_POSITION picturePosition = ANN_POSITION(2), textPosition = ANN_POSITION(1);
      const bool noWatermark = false;
      node.SetForegroundImagePosition(&picturePosition);
      node.SetIsForegroundImageWatermark(&noWatermark);
      node.SetTextPosition(&textPosition);
    }
    if (IsWithoutText(footer)) footer.GetText().SetText(options->m_FooterText.GetString());
  }
  // Asked again because the first answer is local to the options block, while visibility must be
  // settled without options too. The default text goes in above, before the text's visibility is
  // read here.
  const bool* hasPicture = footer.GetNode().GetHasForegroundImage();
  footer.Show(footer.GetText().GetIsVisible() || (hasPicture && *hasPicture));
  if (options) FrameOutlineFromOptions(footer.GetNode(), *options);
  footer.EnableLock(BINDING_OBJ::kLockVerticalMoves);
}

void CReportEngine::SetAxisDefaults(CKcxOptions* options, CDeviceAxis& axis) {
  // Set unconditionally, before the options test, so it replaces whatever zones the axis had.
  axis.SetVisibleZones(kTicBandOnly);
  if (!options) return;
  CDeviceNode& node = axis.GetLabelNode();
  if (!node.GetFill()) {
    // The colour is dereferenced to build the fill, so with no such colour in the pool the label
    // node stays without a fill.
    if (const COLORREF* background = Color(options->m_ChartBackgroundColor)) {
      const CFillStyle fill = SolidFill(*background);
      node.SetFill(&fill, false);
    }
  }
  const CPenStyle onePoint(0, CPenStyle::kOnePoint), halfPoint(0, CPenStyle::kOnePoint / 2);
  OutlineWhenUnset(node, &kBlack, &onePoint, NODE_TYPE(3));
  // Both label levels start from the same tic font and colour; they differ only where the style
  // already set one of them.
  if (!axis.GetGreaterFont()) axis.SetGreaterFont(Font(options->m_TicFont));
  if (!axis.GetLesserFont()) axis.SetLesserFont(Font(options->m_TicFont));
  if (!axis.GetGreaterFontColor()) axis.SetGreaterFontColor(Color(options->m_TicFontColor));
  if (!axis.GetLesserFontColor()) axis.SetLesserFontColor(Color(options->m_TicFontColor));
  CTicMarkProperties& major = axis.GetMajorTic();
  if (!major.GetFGColor()) major.SetFGColor(&kBlack);
  if (!major.GetPenStyle()) major.SetPenStyle(&onePoint);
  CTicMarkProperties& minor = axis.GetMinorTic();
  if (!minor.GetPenStyle()) minor.SetPenStyle(&halfPoint);
  if (!minor.GetFGColor()) minor.SetFGColor(&kBlack);
}

void CReportEngine::SetEventDefaults(CKcxOptions* options, CGEVENT& event) {
  if (!options) return;
  if (!event.GetHeadFill()) {
    if (const COLORREF* fillColor = Color(options->m_EventFillColor)) {
      const CFillStyle fill = SolidFill(*fillColor);
      event.SetHeadFill(&fill);
    }
  }
  // The box type comes from the options, with a fixed type as the fallback when the pool has no
  // entry.
  const NODE_TYPE* box = Option(GetPools()->m_NodeTypes, options->m_EventBoxType);
  OutlineWhenUnset(event.GetNode(), Color(options->m_EventBorderColor), Pen(options->m_EventPen),
                   box ? *box : NODE_TYPE(3));
  TextLookWhenUnset(event.GetText(), options->m_BodyFont, options->m_BodyFontColor);
  IconDefaults(event.GetIcon(), *options);
  if (!event.GetCaptionOptions()) {
    if (const LONG* parts = Option(GetPools()->m_Longs, options->m_EventCaptionType)) event.SetCaptionOptions(*parts);
  }
  // Read again after the default above, so parts just taken from the options count at once.
  // Nonzero parts replace the event's text with a generated caption, even a text already there;
  // null or zero parts leave it untouched.
  if (const LONG* parts = event.GetCaptionOptions(); parts && *parts) {
    CString caption;
    GenerateCaption(event, static_cast<KcxTypes::CAPTION_PARTS>(*parts), caption);
    event.GetText().SetText(caption.GetString());
  }
}

// Unlike a box event, a flag starts with white head and body, not the event fill colour, and only
// its caption parts are chosen here: dates and times in the head, the name in the body. No caption
// text is generated.
void CReportEngine::SetEventDefaults(CKcxOptions* options, CGFlagEvent& flag) {
  if (!options) return;
  const CFillStyle white = SolidFill(kWhite);
  CDeviceNode& body = flag.Body().m_Node;
  if (!body.GetFill()) body.SetFill(&white, false);
  FlagCellDefaults(flag.Body(), *options);
  flag.LoadEventAttachmentIcons();
  if (!flag.GetHeadFill()) flag.SetHeadFill(&white);
  FlagCellDefaults(flag.Head(), *options);
  IconDefaults(flag.GetIcon(), *options);
  if (!flag.GetShape()) {
    const CFlagEventShape rounded = CFlagEventShape::FromShape(FLAG_SHAPE_ROUNDED_BODY_IN_HEAD);
    flag.SetShape(&rounded);
  }
  if (!flag.GetHeadCaption()) {
    const auto dates = static_cast<KcxTypes::CAPTION_PARTS>(KcxTypes::CP_START_DATE | KcxTypes::CP_END_DATE |
                                                            KcxTypes::CP_START_TIME | KcxTypes::CP_END_TIME);
    flag.SetHeadCaption(&dates);
  }
  if (!flag.GetBodyCaption()) {
    const auto name = KcxTypes::CP_NAME;
    flag.SetBodyCaption(&name);
  }
}

// Inner and outer lines get the same event pen and border colour, each only where it is unset.
void CReportEngine::SetConnectorDefaults(CKcxOptions* options, CConnector& connector) {
  if (!options) return;
  const CPenStyle* pen = Pen(options->m_EventPen);
  const COLORREF* color = Color(options->m_EventBorderColor);
  if (!connector.GetOuterPenStyle()) connector.SetOuterPenStyle(pen);
  if (!connector.GetInnerPenStyle()) connector.SetInnerPenStyle(pen);
  if (!connector.GetOuterPenColor()) connector.SetOuterPenColor(color);
  if (!connector.GetInnerPenColor()) connector.SetInnerPenColor(color);
  if (!connector.GetShape()) connector.SetShape(CConnectorShape::FromSTD_SHAPE(CConnectorShape::STD_SHAPE_FILLED_NOTCHED));
}

// FromStyle serves as a type test: a style that is not a connector style, or a chart that is not a
// flag chart, changes nothing. Otherwise each flag's connector takes the style even if its look
// was complete, since SetDefault is not used.
void CReportEngine::SetConnectorStyle(const CGBaseObjectStyle* style) {
  if (m_nReportType != KcxTypes::KCX_FLAGCHART || !CConnectorStyle::FromStyle(style)) return;
  ARRAY<CGFlagEvent*> flags;
  GetAllGraphicEvents(flags);
  for (int32_t i = 0; i < flags.Length(); ++i) flags[i]->GetConnector().SetStyle(style);
}

// Only the font depends on the options. Frame, caption, font colour and locks are set without
// them, so a legend is usable when options are null.
void CReportEngine::SetLegendDefaults(CKcxOptions* options, CGLegend& legend) {
  CDeviceNode& frame = legend.GetFrame();
  const CPenStyle twoPoints(0, 2 * CPenStyle::kOnePoint);
  OutlineWhenUnset(frame, &kBlack, &twoPoints, NODE_TYPE(4));
  if (legend.GetLeftCapText().IsEmpty()) legend.SetLeftCapText(L"Legend:");
  if (options && !legend.GetFont()) legend.SetFont(Font(options->m_TicFont));
  if (!legend.GetFontColor()) legend.SetFontColor(&kBlack);
  legend.EnableLock(0);
  legend.EnableSizing(BINDING_OBJ::kSizeAllEdges);
}

// The theme must come before the options for each object: the options fill every null they can,
// and would otherwise claim values first. Annotations, images and the background get the theme
// pass only, and the second axis is touched only on a time line.
void CReportEngine::SetFrameDefaults(CTheme& theme) {
  auto defaultOf = [&theme](int type) { return theme.Pool(type).GetDefaultStyle(nullptr); };
  for (int32_t i = 0; i < m_Annotations.Length(); ++i)
    SetDefault(m_Annotations[i], defaultOf(CTheme::kAnnotationStyles));
  for (int32_t i = 0; i < m_Images.Length(); ++i) SetDefault(m_Images[i], defaultOf(CTheme::kImageStyles));
  SetDefault(m_Axis, defaultOf(CTheme::kAxisStyles));
  SetAxisDefaults(m_pOptions, m_Axis);
  if (m_nReportType == KcxTypes::KCX_TIMELINE) {
    SetDefault(m_SecondAxis, defaultOf(CTheme::kAxisStyles));
    SetAxisDefaults(m_pOptions, m_SecondAxis);
  }
  SetDefault(m_Legend, defaultOf(CTheme::kLegendStyles));
  SetLegendDefaults(m_pOptions, m_Legend);
  SetDefault(m_Title, defaultOf(CTheme::kTitleStyles));
  SetTitleDefaults(m_pOptions, m_Title);
  SetDefault(m_Footer, defaultOf(CTheme::kFooterStyles));
  SetFooterDefaults(m_pOptions, m_Footer);
  SetDefault(m_Background, defaultOf(CTheme::kBackgroundStyles));
}

void CReportEngine::RemoveGraphicFills() {
  const CFillStyle white = SolidFill(kWhite);
  // Replaces picture fills only; a null fill stays unset and other kinds are kept. The setter is
  // passed in because each owner stores its fill through its own method.
  auto whiten = [&white](const CFillStyle* fill, auto&& set) {
    if (fill && fill->m_nKind == CFillStyle::FILL_PICTURE) set(&white);
  };
  whiten(m_Background.GetFill(), [this](const CFillStyle* fill) { m_Background.SetFill(fill); });
  for (CGAnnotation* text : {static_cast<CGAnnotation*>(&m_Title), static_cast<CGAnnotation*>(&m_Footer)})
    whiten(text->GetFill(), [text](const CFillStyle* fill) { text->SetFill(fill); });
  // Both axes are treated whatever the chart type, unlike in SetFrameDefaults.
  for (CDeviceAxis* axis : {&m_Axis, &m_SecondAxis})
    whiten(axis->GetFill(), [axis](const CFillStyle* fill) { axis->SetFill(fill); });
  for (int32_t i = 0; i < m_Annotations.Length(); ++i) {
    CGAnnotation& annotation = m_Annotations[i];
    whiten(annotation.GetFill(), [&annotation](const CFillStyle* fill) { annotation.SetFill(fill); });
  }
  for (long i = 0; i < GevLength(); ++i) {
    CGBaseEvent& event = Gev(static_cast<int>(i));
    whiten(event.GetHeadFill(), [&event](const CFillStyle* fill) { event.SetHeadFill(fill); });
  }
}

// These typed entries pair each kind of object with its own kind of style at compile time, which
// SetDefault, taking base types, cannot do. They pass on its result: true only if the style was
// applied.
bool CReportEngine::SetTitleDefault(CGTitle& title, const CGTitleStyle* style) { return SetDefault(title, style); }
bool CReportEngine::SetFooterDefault(CGFooter& footer, const CGFooterStyle* style) {
  return SetDefault(footer, style);
}
bool CReportEngine::SetAnnotationDefault(CGAnnotation& annotation, const CGAnnotationStyle* style) {
  return SetDefault(annotation, style);
}
bool CReportEngine::SetAxisDefault(CDeviceAxis& axis, const CDeviceAxisStyle* style) { return SetDefault(axis, style); }
bool CReportEngine::SetBackgroundDefault(CGBackground& background, const CGBackgroundStyle* style) {
  return SetDefault(background, style);
}
bool CReportEngine::SetImageDefault(CGImage& image, const CGImageStyle* style) { return SetDefault(image, style); }
bool CReportEngine::SetLegendDefault(CGLegend& legend, const CGLegendStyle* style) {
  return SetDefault(legend, style);
}
bool CReportEngine::SetEventDefault(CGEVENT& event, const CGEventStyle* style) { return SetDefault(event, style); }
bool CReportEngine::SetEventDefault(CGFlagEvent& flag, const CGFlagEventStyle* style) {
  return SetDefault(flag, style);
}
bool CReportEngine::SetConnectorDefault(CConnector& connector, const CConnectorStyle* style) {
  return SetDefault(connector, style);
}
