// CPreferencesBundle's loads: the values of the first object to format, with its item groups marked
// valid and the dialog's pages for its kind switched on.
#include "app/shell/app_options_readers.h"
#include "app/shell/data_files.h"
#include "app/shell/preferences_bundle.h"
#include "app/shell/preferences_bundle_private.h"
#include "core/axis/device_axis.h"
#include "core/engine/annotation.h"
#include "core/engine/flag_chart.h"
#include "core/engine/graphic_event_flag.h"
#include "core/engine/kcx_options.h"
#include "core/engine/legend.h"
#include "core/engine/time_line_chart.h"
#include "core/engine/time_line_event.h"
#include "core/events/event_array.h"

using bundle_values::AssignIfPresent;
using bundle_values::ShadowDirection;

namespace {

// A box's outline and fill, the parts every boxed object shares.
struct NodeTargets {
  // A null target means the caller does not want that part of the box. LoadFromPicture, for one,
  // passes null for the fill and copies a few of its fields itself.
  NODE_TYPE* nodeType;
  CPenStyle* pen;
  COLORREF* outlineColor;
  CFillStyle* fill;
};

// Two absences are handled apart. A null target skips the part, while a value the node lacks goes
// through AssignIfPresent and leaves the bundle's member as it was. A caller that needs a fixed
// default therefore sets it before the call, as LoadFromPicture does.
void LoadNode(const CDeviceNode& node, const NodeTargets& to) {
  if (to.nodeType) AssignIfPresent(*to.nodeType, node.GetNodeType());
  if (to.pen) AssignIfPresent(*to.pen, node.GetFgStyle());
  if (to.outlineColor) AssignIfPresent(*to.outlineColor, node.GetFgColor());
  if (to.fill) AssignIfPresent(*to.fill, node.GetFill());
}

// 0 when the text has no alignment of its own or says 0.
DIRECTION TextAlignment(const CDeviceText& text, DIRECTION whenZero) {
  // Starting from DIR_NONE lets one test cover both a missing alignment and a stored zero. With
  // whenZero as DIR_CENTRE either one reads as centred; with DIR_NONE, as the flag cells pass it,
  // either one stays zero.
  DIRECTION alignment = DIR_NONE;
  AssignIfPresent(alignment, text.GetAlignment());
  return alignment == DIR_NONE ? whenZero : alignment;
}

}  // namespace

// Fills whichever record it is given, so title, footer and annotation boxes share one reading. It
// marks nothing valid; LoadFromTextBox does that with the item range belonging to the record.
void CPreferencesBundle::LoadTextBoxValues(AnnotationValues& r, const CGAnnotation& box) {
  const CDeviceNode& node = box.GetNode();
  const CDeviceText& text = box.GetText();
  LoadNode(node, {&r.m_NodeType, &r.m_OutlinePen, &r.m_OutlineColor, &r.m_Fill});
  AssignIfPresent(r.m_Font, text.GetFont());
  AssignIfPresent(r.m_TextColor, text.GetColor());
  r.m_TextAlignment = TextAlignment(text, DIR_CENTRE);
  // The bevel is held twice, here and inside m_Fill. A box without a fill gets 0 here, while
  // m_Fill keeps its former bevel. MergeTextBoxValues compares the copy inside m_Fill.
  r.m_b3D = node.GetFill() ? node.GetFill()->m_nBevel : 0;
  r.m_Text = text.GetText();
  r.m_Shadow = ShadowDirection(box.GetShadow());
  AssignIfPresent(r.m_bHasForegroundImage, node.GetHasForegroundImage());
  r.m_bTextVisible = text.GetIsVisible() ? 1 : 0;
  AssignIfPresent(r.m_TextPosition, node.GetTextPosition());
  AssignIfPresent(r.m_ForegroundImagePosition, node.GetForegroundImagePosition());
  AssignIfPresent(r.m_bWatermark, node.GetIsForegroundImageWatermark());
  r.m_ForegroundImage = node.GetForegroundImageFileName();
}

// Reads the text, font, colour and outline of both boxes and leaves their node type and fill
// alone. LoadFromChart reads those two for the title on its own.
void CPreferencesBundle::ReadTitleAndFooter(const CReportEngine& chart) {
  for (auto [box, record] : {std::pair{&chart.GetTitle(), &m_Title}, std::pair{&chart.GetFooter(), &m_Footer}}) {
    const CDeviceText& text = box->GetText();
    record->m_Text = text.GetText();
    // Unlike the AssignIfPresent loads, a missing font or colour resets the member, to an empty
    // LOGFONTW or to 0, so nothing from an earlier load shows through.
    record->m_Font = text.GetFont() ? *text.GetFont() : LOGFONTW{};
    record->m_TextColor = text.GetColor() ? *text.GetColor() : 0;
    LoadNode(box->GetNode(), {nullptr, &record->m_OutlinePen, &record->m_OutlineColor, nullptr});
  }
}

void CPreferencesBundle::LoadFromChart(const CGVuvaZova& chart) {
  StartLoad(BUNDLE_BAR_CHART);
  m_nMode = BUNDLE_MODE_CHART;
  // This switch is part of the journal record, and LoadFromChartOptions sets it to 0, so a replay
  // can tell a real chart's values from those of the options.
  m_bPageSwitches[kLoadedFromChart] = 1;
  m_ReqStartDate = chart.GetReqStartDate();
  m_ReqEndDate = chart.GetReqEndDate();
  // The range is automatic only while the user has fixed neither end. A chart with a user start
  // date and no user end date gives false.
  m_bAutoDateRange = !chart.IsUserStartDate() && !chart.IsUserEndDate();
  const CGAnnotation& title = chart.GetTitle();
  AssignIfPresent(m_Title.m_NodeType, title.GetNode().GetNodeType());
  m_Title.m_Shadow = ShadowDirection(title.GetShadow());
  ReadTitleAndFooter(chart);
  AssignIfPresent(m_Title.m_Fill, title.GetNode().GetFill());
  AssignIfPresent(m_BackgroundFill, chart.GetBackground().GetFill());
  m_bGridLines = chart.IsGridLinesVisible();
  // The border setting is optional, so the pointer is tested before it is read; no setting counts
  // as no border.
  m_bBorder = chart.GetBorder() && *chart.GetBorder();
  MarkValid(46, 47);  // title text
  MarkValid(54, 58);
  MarkValid(40, 45);  // title shape
  MarkValid(59, 65);  // title fill
  // The footer's values were read above, but its items, 66 to 91, are not marked by this load.
  MarkValid(92, 98);  // background fill
}

// Marks the same title items as LoadFromChart except 59 to 65, because the title's fill is not
// read here, and has no background items for the same reason.
void CPreferencesBundle::LoadFromChronology(const CReportEngine& chronology) {
  StartLoad(BUNDLE_CHRONOLOGY);
  m_nMode = BUNDLE_MODE_CHRONOLOGY;
  ReadTitleAndFooter(chronology);
  MarkValid(46, 47);
  MarkValid(54, 58);
  MarkValid(40, 45);
}

// The options hold references into shared pools rather than values, so each one is resolved here
// and the bundle receives the value itself. Later code can then work on the bundle without the
// pools.
void CPreferencesBundle::LoadFromChartOptions(const CKcxOptions& options) {
  StartLoad(BUNDLE_CHART_OPTIONS);
  m_nMode = BUNDLE_MODE_CHART_OPTIONS;
  m_bPageSwitches[kLoadedFromChart] = 0;
  // Through the pools, so an invalid reference reads as the pool's default.
  const CPools& pools = *GetPools();
  m_ReqStartDate = tagBIGDATETIME(options.m_RangeStart);
  m_ReqEndDate = tagBIGDATETIME(options.m_RangeEnd);
  m_OptionsTicFont = pools.m_Fonts[options.m_TicFont];
  m_MajorTicColor = pools.m_Colors[options.m_TicFontColor];
  m_Title.m_Text = options.m_HeaderText;
  m_Title.m_Font = pools.m_Fonts[options.m_HeaderFont];
  m_Title.m_TextColor = pools.m_Colors[options.m_HeaderFontColor];
  // Both branches end with FILL_NONE, so the header loads as unfilled whatever the options refer
  // to. A valid reference still brings over its colours and other fields. An invalid one resets
  // only the first colour and the direction.
  if (const CFillStyle* fill = pools.m_Fills.Get(options.m_HeaderBackgroundFill)) {
    m_Title.m_Fill = *fill;
    m_Title.m_Fill.m_nKind = CFillStyle::FILL_NONE;
  } else {
    m_Title.m_Fill.m_nKind = CFillStyle::FILL_NONE;
    m_Title.m_Fill.m_Color1 = 0;
    m_Title.m_Fill.m_Direction = DIR_NONE;
  }
  m_Footer.m_Text = options.m_FooterText;
  m_Footer.m_Font = pools.m_Fonts[options.m_FooterFont];
  m_Footer.m_TextColor = pools.m_Colors[options.m_FooterFontColor];
  m_EventNodeType = pools.m_NodeTypes[options.m_EventBoxType];
  // The options carry a single colour for the event fill, so only the first colour is written and
  // this load leaves the other fields of m_EventFill alone.
  m_EventFill.m_Color1 = pools.m_Colors[options.m_EventFillColor];
  m_EventPen = pools.m_Pens[options.m_EventPen];
  m_EventOutlineColor = pools.m_Colors[options.m_EventBorderColor];
  m_nEventCaption = static_cast<uint32_t>(pools.m_Longs[options.m_EventCaptionType]);
  m_EventFont = pools.m_Fonts[options.m_BodyFont];
  m_EventTextColor = pools.m_Colors[options.m_BodyFontColor];
  m_EventIconPen = pools.m_Pens[options.m_IconPen];
  m_EventIconColor = pools.m_Colors[options.m_IconBorderColor];
  // Get is used in place of the index operator so that an invalid reference can be noticed and
  // replaced by white, 0xFFFFFF, and not by the pool's own default.
  const COLORREF* background = pools.m_Colors.Get(options.m_ChartBackgroundColor);
  m_BackgroundFill.m_Color1 = background ? *background : 0xFFFFFF;
  // The options give a colour without a fill kind, so the kind has to be set to solid for the
  // background to count as filled with that colour.
  m_BackgroundFill.m_nKind = CFillStyle::FILL_SOLID;
  m_bGridLines = options.m_bShowGridlines;
  m_bBorder = options.m_bShowBorders;
  MarkValid(0, 13);
  MarkValid(202, 218);
  MarkValid(46, 47);
  MarkValid(54, 58);
  MarkValid(40, 45);
}

// Supplies the base that MergeEvent compares further events with, so a field added here needs its
// comparison there if several events are to be edited together.
void CPreferencesBundle::LoadFromEvent(const CGEVENT& event) {
  StartLoad(BUNDLE_EVENTS);
  const CDeviceNode& node = event.GetNode();
  const CDeviceText& text = event.GetText();
  LoadNode(node, {&m_EventNodeType, &m_EventPen, &m_EventOutlineColor, &m_EventFill});
  AssignIfPresent(m_nEventCaption, event.GetCaptionOptions());
  AssignIfPresent(m_EventFont, text.GetFont());
  AssignIfPresent(m_EventTextColor, text.GetColor());
  const CDeviceNode& icon = event.GetIcon().GetNode();
  LoadNode(icon, {nullptr, &m_EventIconPen, &m_EventIconColor, &m_EventIconFill});
  // Left is set first, so an event without an icon alignment reads as left. A stored value
  // replaces it even when that value is zero, unlike the text alignment below, where zero becomes
  // centre.
  m_EventIconAlignment = DIR_LEFT;
  AssignIfPresent(m_EventIconAlignment, event.GetIconAlignment());
  m_nEventIconSize = event.GetIconSize();
  m_bEventIconVisible = event.GetIcon().IsVisible();
  m_EventTextAlignment = TextAlignment(text, DIR_CENTRE);
  m_EventShadow = ShadowDirection(event.GetShadow());
  MarkValid(0, 13);
  MarkValid(202, 218);
}

void CPreferencesBundle::LoadFromFlagEvent(const CGFlagEvent& event) {
  StartLoad(BUNDLE_FLAG_EVENTS);
  m_FlagShadow = ShadowDirection(event.GetShadow());
  // The shape is kept as a number, with -1 for an event that has none. MergeFlagEvent builds a
  // shape object from this number again to compare it.
  m_nFlagShape = event.GetShape() ? event.GetShape()->AsShape() : -1;
  const CGFlagCell& head = event.Head();
  const CGFlagCell& body = event.Body();
  LoadNode(head.m_Node, {nullptr, &m_FlagHeadPen, &m_FlagHeadOutlineColor, &m_FlagHeadFill});
  LoadNode(body.m_Node, {nullptr, &m_FlagBodyPen, &m_FlagBodyOutlineColor, &m_FlagBodyFill});
  AssignIfPresent(m_FlagHeadFont, head.m_Text.GetFont());
  AssignIfPresent(m_FlagHeadTextColor, head.m_Text.GetColor());
  AssignIfPresent(m_FlagBodyFont, body.m_Text.GetFont());
  AssignIfPresent(m_FlagBodyTextColor, body.m_Text.GetColor());
  AssignIfPresent(m_nFlagHeadCaption, event.GetHeadCaption());
  AssignIfPresent(m_nFlagBodyCaption, event.GetBodyCaption());
  // Passing DIR_NONE keeps a missing or zero alignment at zero, where event and text box loads
  // turn it into centre.
  m_FlagHeadAlignment = TextAlignment(head.m_Text, DIR_NONE);
  m_FlagBodyAlignment = TextAlignment(body.m_Text, DIR_NONE);
  m_FlagIconAlignment = DIR_LEFT;
  AssignIfPresent(m_FlagIconAlignment, event.GetIconAlignment());
  m_nFlagIconSize = event.GetIconSize();
  LoadNode(event.GetIcon().GetNode(), {nullptr, &m_FlagIconPen, &m_FlagIconColor, &m_FlagIconFill});
  m_bFlagIconVisible = event.GetIcon().IsVisible();
  MarkValid(135, 170);
  MarkValid(219, 225);
}

void CPreferencesBundle::LoadFromTextBox(const CGAnnotation& box) {
  // Zero stands for a single box so far; MergeTextBox sets it to 1 as soon as a further box is
  // merged.
  m_bTextBox = 0;
  StartLoad(BUNDLE_ANNOTATION);
  // The record is chosen by m_nKind as it stands after StartLoad, not by the kind passed to it.
  // Any kind not listed here loads no values and marks no items.
  switch (m_nKind) {
    case BUNDLE_TITLE:
    case BUNDLE_TITLE_CONTENT:
      LoadTextBoxValues(m_Title, box);
      // Items 48 to 53 lie between the two title ranges and are left unmarked, as in
      // LoadFromChart. The annotation's ranges leave out 22 to 27 in the same way.
      MarkValid(40, 47);
      MarkValid(54, 65);
      break;
    case BUNDLE_FOOTER:
    case BUNDLE_FOOTER_CONTENT:
      LoadTextBoxValues(m_Footer, box);
      MarkValid(66, 91);
      break;
    case BUNDLE_ANNOTATION:
    case BUNDLE_ANNOTATION_2:
      LoadTextBoxValues(m_Annotation, box);
      MarkValid(14, 21);
      MarkValid(28, 39);
      break;
    default:
      break;
  }
}

void CPreferencesBundle::LoadFromTimeScale(const CDeviceAxis& axis) {
  StartLoad(BUNDLE_TIME_SCALE);
  LoadNode(axis.GetLabelNode(), {&m_ScaleNodeType, &m_ScalePen, &m_ScaleOutlineColor, &m_ScaleFill});
  AssignIfPresent(m_MajorTicColor, axis.GetMajorTic().GetFGColor());
  AssignIfPresent(m_MinorTicColor, axis.GetMinorTic().GetFGColor());
  m_bMinorTicsVisible = axis.GetMinorTic().GetVisibility();
  m_ScaleShadow = ShadowDirection(axis.GetShadow());
  AssignIfPresent(m_GreaterFont, axis.GetGreaterFont());
  AssignIfPresent(m_LesserFont, axis.GetLesserFont());
  AssignIfPresent(m_GreaterFontColor, axis.GetGreaterFontColor());
  AssignIfPresent(m_LesserFontColor, axis.GetLesserFontColor());
  MarkValid(99, 124);
}

void CPreferencesBundle::LoadFromPicture(const CDeviceNode& node) {
  StartLoad(BUNDLE_PICTURES);
  // These three defaults must come before LoadNode, which skips what the node lacks. A picture
  // without an outline then reads as a zero-width black pen on a rectangle and not as the picture
  // loaded before it.
  m_PicturePen = CPenStyle(0, 0);
  m_PictureOutlineColor = 0;
  m_PictureNodeType = NODE_RECTANGLE;
  LoadNode(node, {&m_PictureNodeType, &m_PicturePen, &m_PictureOutlineColor, nullptr});
  m_PictureShadow = ShadowDirection(node.GetShadow());
  if (const CFillStyle* fill = node.GetFill()) {
    // Only the fields that concern a picture are copied, one by one, so the colours and direction
    // already in m_PictureFill survive.
    m_PictureFill.m_Picture = fill->m_Picture;
    m_PictureFill.m_TileMode = fill->m_TileMode;
    m_PictureFill.m_nFadeLevel = fill->m_nFadeLevel;
    m_PictureFill.m_nKind = fill->m_nKind;
    m_PictureFill.m_nBevel = fill->m_nBevel;
  }
  MarkValid(125, 134);
}

void CPreferencesBundle::LoadFromConnectors(const CConnectorProperties& connectors) {
  StartLoad(BUNDLE_CONNECTORS);
  AssignIfPresent(m_ConnectorOuterPen, connectors.GetOuterPenStyle());
  AssignIfPresent(m_ConnectorInnerPen, connectors.GetInnerPenStyle());
  AssignIfPresent(m_ConnectorOuterColor, connectors.GetOuterPenColor());
  AssignIfPresent(m_ConnectorInnerColor, connectors.GetInnerPenColor());
  const CPenStyle* inner = connectors.GetInnerPenStyle();
  // There is no separate flag on the connector, so the inner line counts as present when its pen
  // exists and is wider than zero. A pen of width 0 gives false.
  m_bConnectorInnerLine = inner && inner->m_dWidth > 0;
  if (const CConnectorShape* shape = connectors.GetShape()) m_nConnectorShape = shape->AsSTD_SHAPE();
  MarkValid(171, 178);
}

void CPreferencesBundle::LoadFromLegend(const CGLegend& legend) {
  StartLoad(BUNDLE_LEGEND);
  const CDeviceNode& frame = legend.GetFrame();
  // A frame without a shadow leaves the member unchanged here, where the other loads go through
  // ShadowDirection.
  if (const CShadow* shadow = frame.GetShadow()) m_LegendShadow = shadow->GetDirection();
  LoadNode(frame, {&m_LegendNodeType, &m_LegendPen, &m_LegendOutlineColor, &m_LegendFill});
  AssignIfPresent(m_LegendFont, legend.GetFont());
  AssignIfPresent(m_LegendFontColor, legend.GetFontColor());
  AssignIfPresent(m_LegendLeftCap, legend.GetLeftCapBackground());
  AssignIfPresent(m_LegendRightCap, legend.GetRightCapBackground());
  m_bLegendLeftCapVisible = legend.IsLeftCapVisible();
  m_bLegendRightCapVisible = legend.IsRightCapVisible();
  m_bLegendVisible = legend.IsVisible();
  MarkValid(179, 201);
}

void CPreferencesBundle::LoadFromBackground(const CGBackgroundProperties& background) {
  StartLoad(BUNDLE_BACKGROUND);
  AssignIfPresent(m_BackgroundFill, background.GetFill());
  MarkValid(92, 98);
}

void CPreferencesBundle::LoadFromFlagChart(const CGFlagChart& chart) {
  StartLoad(BUNDLE_FLAG_CHART);
  // This load is built from two others, each of which calls StartLoad with its own kind, so
  // StartLoad runs two or three times in one call. The border is read last, after those calls.
  LoadFromBackground(chart.GetBackground());
  // The first object stands for all connectors of the chart. The cast gives null both for no
  // object and for one that is not a CGFlagEvent, and the connector values are then not loaded.
  if (const auto* first = dynamic_cast<const CGFlagEvent*>(chart.GetBros(0))) LoadFromConnectors(first->GetConnector());
  m_bBorder = chart.GetBorder() && *chart.GetBorder();
}

void CPreferencesBundle::ReadChartDateRange(const CReportEngine& chart) {
  ReadChartDateRange(chart, GetAppIniFilePath());
}

// Taking the settings path as a parameter lets a caller read from another file; the overload above
// passes the application's own.
void CPreferencesBundle::ReadChartDateRange(const CReportEngine& chart, const wchar_t* iniPath) {
  StartLoad(BUNDLE_DATE_RANGE);
  m_bAutoDateRange = !chart.IsUserStartDate() && !chart.IsUserEndDate();
  // The event dates must be read before the requested ones, which fall back on them. Without an
  // event array both keep their former values, and the fallback uses those.
  if (const EVENT_ARRAY* events = chart.GetEventArray()) {
    m_EarliestEventDate = events->FindLowDate().GetEarliest();
    m_LatestEventDate = events->FindHighDate().GetLatest();
  }
  // Each end is decided on its own. With a user start date and no user end date, the range runs
  // from that start to the latest event date, and m_bAutoDateRange is false.
  m_ReqStartDate = chart.IsUserStartDate() ? chart.GetReqStartDate() : m_EarliestEventDate;
  m_ReqEndDate = chart.IsUserEndDate() ? chart.GetReqEndDate() : m_LatestEventDate;
  m_bAutoTimeIncrement = !chart.IsManualTimeIncrements();
  if (chart.IsManualTimeIncrements()) {
    switch (chart.GetReqMinPrecision()) {
      case DTU_YEAR: m_nTimeIncrement = 2; break;
      case DTU_DAY: m_nTimeIncrement = 1; break;
      default: m_nTimeIncrement = 0; break;
    }
  } else {
    // The stored setting counts from one and the member from zero: a setting of 3 gives 2, the
    // same number DTU_YEAR gives for manual increments.
    m_nTimeIncrement = ReadTimeIncrementsDisplay(iniPath) - 1;
  }
}
