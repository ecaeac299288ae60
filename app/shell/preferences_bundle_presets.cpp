// CPreferencesBundle's presets: the program's built-in values for groups of items, from which the chart
// style defaults are reset.
#include "app/resources/resource_ids.h"
#include "app/shell/preferences_bundle.h"
#include "app/shell/preferences_bundle_private.h"
#include "core/devices/convert_pix.h"
#include "core/devices/library_strings.h"
#include "platform/mfc/resources.h"

namespace {

// Fills a bundle with the program's built-in look, one group of values per method: fonts, text
// colours, pens, outlines and fills for the title, footer, time scale, page, events, flags,
// annotations and legend. Two local helpers build a complete font or a fill without a picture, and
// the methods store the results straight into the bundle's members. The event and flag methods,
// and the annotation ones for fill and text, also mark number ranges of items as valid; the others
// only set values. No group calls another, so a full reset needs a call to each.
constexpr COLORREF kBlack = 0, kWhite = 0xFFFFFF, kGrey = 0x808080;
// COLORREF keeps red in its lowest byte and blue in the highest of the three, so 0xA9A954 is red
// 0x54, green 0xA9, blue 0xA9: a teal, not an olive.
constexpr COLORREF kPresetEventOutline = 0xA9A954, kPresetEventFill = 0xD6D6AB;
constexpr uint32_t kPresetEventCaption = 4;
constexpr uint32_t kEventIconFramePenStyle = 5;

// A cleared font with the program's face and the height.
LOGFONTW PresetFont(LONG height) {
  // The font starts cleared because SetDefaultFont leaves width, italic and underline as it finds
  // them.
  LOGFONTW font{};
  CPreferencesBundle::SetDefaultFont(font);
  font.lfHeight = height;
  return font;
}

// A fill's colours and layout for a box that shows no picture.
void SetPlainFill(CFillStyle& fill, COLORREF color, COLORREF second) {
  // m_nKind is not touched, so the fill keeps its kind unless the caller sets one, as
  // SetDefaultFlagFills does.
  fill.m_Color1 = color;
  fill.m_Color2 = second;
  fill.m_Direction = DIR_NONE;
  fill.m_TileMode = TILE_BOTH;
  fill.m_Picture.Clear();
}

}  // namespace

// Leaves lfHeight alone: the annotation and flag fonts, reset in place, keep their size, while
// PresetFont adds a height of its own.
void CPreferencesBundle::SetDefaultFont(LOGFONTW& font) {
  font.lfWeight = 0;
  font.lfCharSet = bundle_values::kDefaultCharSet;
  font.lfOutPrecision = 0;
  font.lfClipPrecision = 0;
  font.lfQuality = 0;
  font.lfPitchAndFamily = 32;
  SetFaceName(font, L"Arial");
}

void CPreferencesBundle::SetDefaultTimeScale() {
  m_OptionsTicFont = PresetFont(8);
  m_MajorTicColor = kBlack;
  m_MinorTicColor = kBlack;
  m_ScaleOutlineColor = kBlack;
}

void CPreferencesBundle::SetDefaultTitle() {
  m_Title.m_Font = PresetFont(18);
  m_Title.m_TextColor = kBlack;
  // Only the kind and first colour are reset; the second colour, direction and picture of the
  // title's fill stay.
  m_Title.m_Fill.m_nKind = CFillStyle::FILL_NONE;
  m_Title.m_Fill.m_Color1 = kWhite;
  m_Title.m_Text = LoadStringResource(IDS_CHART_UNTITLED);
  m_Title.m_OutlinePen = CPenStyle(0, 0);
  m_Title.m_OutlineColor = kBlack;
  m_Title.m_Shadow = DIR_NONE;
  m_Title.m_NodeType = NODE_RECTANGLE;
}

void CPreferencesBundle::SetDefaultFooterText() {
  m_Footer.m_Font = PresetFont(8);
  m_Footer.m_TextColor = kBlack;
  m_Footer.m_Text = GenerateCopyright(LoadStringResource(IDS_PRODUCT_NAME));
}

void CPreferencesBundle::SetDefaultEventShape() {
  m_EventPen = CPenStyle(0, ConvertPix::PointToInch(1.0));
  m_EventOutlineColor = kPresetEventOutline;
  m_EventNodeType = NODE_RECTANGLE;
  m_EventIconPen = CPenStyle(kEventIconFramePenStyle, 0);
  m_EventIconColor = kWhite;
  // Validity matters when values go back to an object: bundle_values::AssignIfChanged skips an
  // item that is not valid.
  MarkValid(0, 1);
  MarkValid(3, 13);
  MarkValid(212, 218);
}

void CPreferencesBundle::SetDefaultEventFill() {
  SetPlainFill(m_EventFill, kPresetEventFill, kWhite);
  // The icon's fill loses just its picture; its kind and colours stay.
  m_EventIconFill.m_Picture.Clear();
  m_bEventIconVisible = 0;
  MarkValid(7, 13);
  MarkValid(215, 218);
}

void CPreferencesBundle::SetDefaultEventFont() {
  m_EventFont = PresetFont(10);
  m_nEventCaption = kPresetEventCaption;
  m_EventTextColor = kBlack;
  MarkValid(2, 2);
  MarkValid(202, 211);
}

void CPreferencesBundle::ResetChartPageDefaults() {
  m_BackgroundFill.m_nKind = CFillStyle::FILL_NONE;
  m_BackgroundFill.m_Color1 = kWhite;
  m_bGridLines = 1;
  m_bBorder = 1;
}

void CPreferencesBundle::SetDefaultAnnotationShape() { m_Annotation.m_NodeType = NODE_RECTANGLE; }

void CPreferencesBundle::SetDefaultAnnotationFill() {
  SetPlainFill(m_Annotation.m_Fill, kWhite, kGrey);
  MarkValid(33, 39);
}

void CPreferencesBundle::SetDefaultAnnotationText() {
  m_Annotation.m_Text = L"Type your text here...";
  SetDefaultFont(m_Annotation.m_Font);
  m_Annotation.m_TextColor = kBlack;
  MarkValid(20, 21);
  MarkValid(28, 32);
}

void CPreferencesBundle::SetDefaultFlagFills() {
  for (CBundleFill* fill : {&m_FlagHeadFill, &m_FlagBodyFill}) {
    fill->m_nKind = CFillStyle::FILL_SOLID;
    SetPlainFill(*fill, kWhite, kWhite);
  }
  m_FlagIconFill.m_Picture.Clear();
  m_bFlagIconVisible = 0;
  MarkValid(135, 148);
  MarkValid(222, 225);
}

void CPreferencesBundle::SetDefaultFlagShape() {
  m_nFlagShape = -1;
  m_FlagShadow = DIR_NONE;
  m_FlagHeadPen = CPenStyle(0, 0);
  m_FlagBodyPen = CPenStyle(0, 0);
  m_FlagHeadOutlineColor = kBlack;
  m_FlagBodyOutlineColor = kBlack;
  m_FlagIconPen = CPenStyle(0, ConvertPix::PointToInch(1.0));
  m_FlagIconColor = kBlack;
  MarkValid(163, 170);
  MarkValid(219, 221);
}

void CPreferencesBundle::SetDefaultFlagFonts() {
  SetDefaultFont(m_FlagHeadFont);
  SetDefaultFont(m_FlagBodyFont);
  m_FlagHeadTextColor = kBlack;
  m_FlagBodyTextColor = kBlack;
  MarkValid(149, 162);
}

void CPreferencesBundle::SetDefaultLegendShadow() { m_LegendShadow = DIR_NONE; }
