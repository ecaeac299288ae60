// CPreferencesBundle's items, page switches, copy and equality.
#include "app/shell/preferences_bundle.h"

#include <initializer_list>

#include "core/devices/font_helpers.h"

// Keeps the state around a set of chart formatting values: which items are valid, which dialog
// pages are switched on, and whether two bundles match. The valid flags change through
// SetItemValid, whose range check also protects ClearItem and MarkValid. StartLoad settles the
// kind first and then rebuilds the page switches from the table for that kind. Equality compares
// values and flags together, while this fill assignment carries over fields that the base class
// would drop.
CBundleFill& CBundleFill::operator=(const CBundleFill& other) {
  m_nKind = other.m_nKind;
  m_Color1 = other.m_Color1;
  m_Color2 = other.m_Color2;
  m_Direction = other.m_Direction;
  m_Picture = other.m_Picture;
  m_TileMode = other.m_TileMode;
  m_nFadeLevel = other.m_nFadeLevel;
  m_nBevel = other.m_nBevel;
  return *this;
}

CPreferencesBundle::CPreferencesBundle() : cKCXobject(KcxTypes::KCX_CPreferencesBundle, true) {}

CPreferencesBundle::~CPreferencesBundle() = default;

bool CPreferencesBundle::IsItemValid(int32_t item) const {
  // As unsigned, -1 becomes 4294967295, well past the 226 flags, so one comparison rejects numbers
  // off either end.
  const auto n = static_cast<uint32_t>(item);
  return n < m_bValid.size() && m_bValid[n] != 0;
}

bool CPreferencesBundle::SetItemValid(int32_t item, bool valid) {
  const auto n = static_cast<uint32_t>(item);
  // This false looks the same as the answer for an item that was off, so the result cannot tell a
  // caller that the number was out of range.
  if (n >= m_bValid.size()) return false;
  const bool old = m_bValid[n] != 0;
  // Flags are stored strictly as 0 or 1, which lets operator== compare the arrays byte by byte.
  m_bValid[n] = valid ? 1 : 0;
  return old;
}

void CPreferencesBundle::ClearItem(int32_t item) { SetItemValid(item, false); }

// Both ends are included: 3 to 4 marks two items, and a first above last marks none. Items outside
// the range stay as they were, so successive calls add up.
void CPreferencesBundle::MarkValid(int32_t first, int32_t last) {
  for (int32_t item = first; item <= last; ++item) SetItemValid(item, true);
}

namespace {

// The pages each kind shows, by kind 0 to 20.
const std::initializer_list<int> kKindSwitches[] = {
    {},
    {0, 1, 2, 3, 49, 9, 39},
    {3, 49, 9, 0, 38, 39, 40, 41},
    {49, 0},
    {13, 14, 17, 18, 16, 12, 20},
    {},
    {0, 38, 39, 40, 41},
    {49, 51, 52, 53, 54},
    {7, 8, 4, 5, 6},
    {7, 8, 4, 5, 6},
    {32, 33, 31, 34, 36},
    {26, 27, 28, 29},
    {42, 43, 44, 45, 19, 46, 47, 48},
    {10, 11},
    {22, 23, 24, 25, 21},
    {6, 4},
    {9, 10, 11},
    {9},
    {49},
    {0},
    {55, 56},
};

}  // namespace

void CPreferencesBundle::ClearPageSwitches(uint8_t value) {
  // The loop covers 0 to 56, and 56 is also the highest page in kKindSwitches. A page added to the
  // table must stay below kLoadedFromChart, or it would overwrite that byte and escape this
  // clearing.
  for (int32_t i = 0; i < kLoadedFromChart; ++i) m_bPageSwitches[i] = value;
}

void CPreferencesBundle::ResetPageSwitches() {
  // Clearing comes first, since the loop below only switches pages on and those of an earlier kind
  // would otherwise remain.
  ClearPageSwitches(0);
  // The table has 21 rows, so a kind above 20 leaves all pages off. Kinds 0 and 5 end the same way
  // through their empty rows.
  if (m_nKind >= std::size(kKindSwitches)) return;
  // The kind is the row index, so the order of the rows matters: kind 13 switches on pages 10 and
  // 11. The page numbers index the array unchecked.
  for (int page : kKindSwitches[m_nKind]) m_bPageSwitches[page] = 1;
}

void CPreferencesBundle::StartLoad(uint32_t kind) {
  // The first kind sticks: when the bundle is already kind 1, a start with 17 leaves it at 1 and
  // switches on the pages of kind 1. A caller can therefore set the kind beforehand to load
  // several parts under one set of pages.
  if (m_nKind == BUNDLE_NONE) m_nKind = kind;
  // This runs on each load, so page switches changed by hand before it are lost.
  ResetPageSwitches();
}

bool CPreferencesBundle::AnnotationValues::operator==(const AnnotationValues& o) const {
  // Fonts go through CompareFont because LOGFONTW is a plain structure without an equality
  // operator. A field added to the record must be added here too, or boxes differing only in it
  // would count as equal.
  return m_Text == o.m_Text && m_TextColor == o.m_TextColor && CompareFont(m_Font, o.m_Font) &&
         m_TextAlignment == o.m_TextAlignment && m_NodeType == o.m_NodeType && m_b3D == o.m_b3D &&
         m_Shadow == o.m_Shadow && m_OutlinePen == o.m_OutlinePen && m_OutlineColor == o.m_OutlineColor &&
         m_Fill == o.m_Fill && m_bHasForegroundImage == o.m_bHasForegroundImage &&
         m_bTextVisible == o.m_bTextVisible && m_TextPosition == o.m_TextPosition &&
         m_bWatermark == o.m_bWatermark && m_ForegroundImage == o.m_ForegroundImage &&
         m_ForegroundImagePosition == o.m_ForegroundImagePosition;
}

bool CPreferencesBundle::operator==(const CPreferencesBundle& o) const {
  // The groups only split up a long condition: each is worked out in full, and one mismatch in one
  // of them makes the bundles unequal.
  const bool events =
      m_nEventCaption == o.m_nEventCaption && CompareFont(m_EventFont, o.m_EventFont) &&
      m_EventTextColor == o.m_EventTextColor && m_EventTextAlignment == o.m_EventTextAlignment &&
      m_EventNodeType == o.m_EventNodeType && m_EventPen == o.m_EventPen &&
      m_EventOutlineColor == o.m_EventOutlineColor && m_EventShadow == o.m_EventShadow &&
      m_EventFill == o.m_EventFill && m_EventIconPen == o.m_EventIconPen && m_EventIconColor == o.m_EventIconColor &&
      m_EventIconFill == o.m_EventIconFill && m_bEventIconVisible == o.m_bEventIconVisible &&
      m_EventIconAlignment == o.m_EventIconAlignment && m_nEventIconSize == o.m_nEventIconSize;
  const bool flags =
      m_FlagHeadFill == o.m_FlagHeadFill && m_FlagBodyFill == o.m_FlagBodyFill && m_FlagShadow == o.m_FlagShadow &&
      CompareFont(m_FlagHeadFont, o.m_FlagHeadFont) && m_FlagHeadTextColor == o.m_FlagHeadTextColor &&
      CompareFont(m_FlagBodyFont, o.m_FlagBodyFont) && m_FlagBodyTextColor == o.m_FlagBodyTextColor &&
      m_nFlagShape == o.m_nFlagShape && m_FlagHeadPen == o.m_FlagHeadPen &&
      m_FlagHeadOutlineColor == o.m_FlagHeadOutlineColor && m_FlagBodyPen == o.m_FlagBodyPen &&
      m_FlagBodyOutlineColor == o.m_FlagBodyOutlineColor && m_nFlagHeadCaption == o.m_nFlagHeadCaption &&
      m_nFlagBodyCaption == o.m_nFlagBodyCaption && m_FlagBodyAlignment == o.m_FlagBodyAlignment &&
      m_FlagHeadAlignment == o.m_FlagHeadAlignment && m_FlagIconColor == o.m_FlagIconColor &&
      m_FlagIconPen == o.m_FlagIconPen && m_FlagIconFill == o.m_FlagIconFill &&
      m_bFlagIconVisible == o.m_bFlagIconVisible && m_FlagIconAlignment == o.m_FlagIconAlignment &&
      m_nFlagIconSize == o.m_nFlagIconSize;
  const bool pictures = m_PictureNodeType == o.m_PictureNodeType && m_PictureShadow == o.m_PictureShadow &&
                        m_PictureOutlineColor == o.m_PictureOutlineColor && m_PicturePen == o.m_PicturePen &&
                        m_PictureFill == o.m_PictureFill;
  const bool legend =
      m_LegendShadow == o.m_LegendShadow && m_LegendFill == o.m_LegendFill && m_LegendNodeType == o.m_LegendNodeType &&
      m_LegendOutlineColor == o.m_LegendOutlineColor && m_LegendPen == o.m_LegendPen &&
      CompareFont(m_LegendFont, o.m_LegendFont) && m_LegendFontColor == o.m_LegendFontColor &&
      m_LegendLeftCap == o.m_LegendLeftCap && m_LegendRightCap == o.m_LegendRightCap &&
      m_bLegendLeftCapVisible == o.m_bLegendLeftCapVisible && m_bLegendRightCapVisible == o.m_bLegendRightCapVisible &&
      m_bLegendVisible == o.m_bLegendVisible;
  // This group mixes the requested dates and automatic choices of the chart with the look of the
  // axis, so a new date range alone makes two bundles differ.
  const bool scale =
      m_ReqStartDate == o.m_ReqStartDate && m_ReqEndDate == o.m_ReqEndDate &&
      CompareFont(m_OptionsTicFont, o.m_OptionsTicFont) && m_bAutoDateRange == o.m_bAutoDateRange &&
      CompareFont(m_LesserFont, o.m_LesserFont) && CompareFont(m_GreaterFont, o.m_GreaterFont) &&
      m_bAutoTimeIncrement == o.m_bAutoTimeIncrement && m_nTimeIncrement == o.m_nTimeIncrement &&
      m_LesserFontColor == o.m_LesserFontColor && m_GreaterFontColor == o.m_GreaterFontColor &&
      m_ScaleFill == o.m_ScaleFill && m_ScalePen == o.m_ScalePen && m_ScaleOutlineColor == o.m_ScaleOutlineColor &&
      m_ScaleShadow == o.m_ScaleShadow && m_ScaleNodeType == o.m_ScaleNodeType &&
      m_MajorTicColor == o.m_MajorTicColor && m_MinorTicColor == o.m_MinorTicColor &&
      m_bMinorTicsVisible == o.m_bMinorTicsVisible;
  // The inner pen counts by whether it draws at all, not by its width.
  const bool connectors =
      m_ConnectorOuterPen == o.m_ConnectorOuterPen && m_ConnectorOuterColor == o.m_ConnectorOuterColor &&
      (m_ConnectorInnerPen.m_dWidth != 0) == (o.m_ConnectorInnerPen.m_dWidth != 0) &&
      m_ConnectorInnerPen.m_nStyle == o.m_ConnectorInnerPen.m_nStyle &&
      m_ConnectorInnerColor == o.m_ConnectorInnerColor && m_nConnectorShape == o.m_nConnectorShape &&
      m_bConnectorInnerLine == o.m_bConnectorInnerLine;
  const bool chartPage =
      m_BackgroundFill == o.m_BackgroundFill && m_bGridLines == o.m_bGridLines && m_bBorder == o.m_bBorder;
  // The flags count as well as the values, because an object apply writes only valid items: two
  // bundles with the same colours but different flags would change an object differently.
  return events && flags && pictures && legend && scale && connectors && chartPage && m_Title == o.m_Title &&
         m_Footer == o.m_Footer && m_Annotation == o.m_Annotation && m_bValid == o.m_bValid;
}
