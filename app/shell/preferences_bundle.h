// CPreferencesBundle: the Format dialog's values, each a numbered item with a valid flag, carried
// between the chart objects and the dialog and journaled so that a chart-level format can be undone.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "core/foundations/big_date_time.h"
#include "core/foundations/kcx_object.h"
#include "core/styles/device_types.h"
#include "core/styles/direction.h"
#include "core/styles/fill_style.h"
#include "core/styles/image_path.h"
#include "core/styles/pen_style.h"
#include "platform/win/cstring.h"
#include "platform/win/logfont.h"

class CConnectorProperties;
class CDeviceAxis;
class CDeviceNode;
class CGAnnotation;
class CGBackgroundProperties;
class CGBaseObjectStyle;
class CGEVENT;
class CGFlagChart;
class CGFlagEvent;
class CGLegend;
class CGVuvaZova;
class CKcxOptions;
class CReportEngine;

// A fill that copies every field. CFillStyle's own assignment keeps only what its kind uses, but the
// dialog edits fields of other kinds too (the title fill of the chart style options keeps its colour
// under kind 0), so a bundle copied to the dialog and back must not lose them. From a plain
// CFillStyle it assigns as CFillStyle does.
class CBundleFill : public CFillStyle {
 public:
  CBundleFill() = default;
  CBundleFill(const CBundleFill& other) : CFillStyle() { *this = other; }
  CBundleFill& operator=(const CBundleFill& other);
  CBundleFill& operator=(const CFillStyle& other) {
    CFillStyle::operator=(other);
    return *this;
  }
};

// The item numbers of one value's fields; -1 where the value has no item for that field.
struct FillItems {
  int32_t kind, color, secondColor, direction, picture, placement, option, bevel;
};
struct PenItems {
  int32_t style, width;
};
struct FontItems {
  int32_t face, height, weight, italic;
};

namespace bundle_items {

inline constexpr int32_t kCount = 226;

// Chart event (time line); 202 to 205 have no value of their own, their flags go with the group's.
inline constexpr int32_t kEventNodeType = 0;
inline constexpr int32_t kEventCaption = 2;
inline constexpr PenItems kEventPen{3, 4};
inline constexpr int32_t kEventOutlineColor = 5;
inline constexpr int32_t kEventShadow = 6;
inline constexpr FillItems kEventFill{7, 8, 9, 10, 11, 12, 13, 1};
inline constexpr FontItems kEventFont{206, 207, 208, 209};
inline constexpr int32_t kEventTextColor = 210;
inline constexpr int32_t kEventTextAlignment = 211;
inline constexpr PenItems kEventIconPen{212, 214};
inline constexpr int32_t kEventIconColor = 213;
inline constexpr int32_t kEventIconSize = 215;
inline constexpr int32_t kEventIconPicture = 216;
inline constexpr int32_t kEventIconAlignment = 217;
inline constexpr int32_t kEventIconVisible = 218;

// Background, time scale, picture.
inline constexpr FillItems kBackgroundFill{92, 93, 94, 95, 96, 97, 98, -1};
inline constexpr FillItems kScaleFill{99, 100, 101, 102, 103, 104, 105, 107};
inline constexpr int32_t kScaleShadow = 106;
inline constexpr int32_t kScaleNodeType = 108;
inline constexpr PenItems kScalePen{109, 110};
inline constexpr int32_t kScaleOutlineColor = 111;
inline constexpr int32_t kScaleMajorTicColor = 112;
inline constexpr int32_t kScaleMinorTicColor = 113;
inline constexpr int32_t kScaleMinorTicsVisible = 114;
inline constexpr FontItems kScaleLesserFont{115, 116, 117, 118};
inline constexpr int32_t kScaleLesserColor = 119;
inline constexpr FontItems kScaleGreaterFont{120, 121, 122, 123};
inline constexpr int32_t kScaleGreaterColor = 124;
inline constexpr PenItems kPicturePen{125, 126};
inline constexpr int32_t kPictureOutlineColor = 127;
inline constexpr int32_t kPictureNodeType = 128;
inline constexpr int32_t kPictureShadow = 130;
inline constexpr FillItems kPictureFill{134, -1, -1, -1, 132, 131, 133, 129};

// Flag event.
inline constexpr FillItems kFlagHeadFill{135, 136, 137, 138, 139, 140, 141, -1};
inline constexpr FillItems kFlagBodyFill{142, 143, 144, 145, 146, 147, 148, -1};
inline constexpr FontItems kFlagHeadFont{149, 150, 151, 152};
inline constexpr int32_t kFlagHeadTextColor = 153;
inline constexpr int32_t kFlagHeadAlignment = 154;
inline constexpr FontItems kFlagBodyFont{155, 156, 157, 158};
inline constexpr int32_t kFlagBodyTextColor = 159;
inline constexpr int32_t kFlagBodyAlignment = 160;
inline constexpr int32_t kFlagHeadCaption = 161;
inline constexpr int32_t kFlagBodyCaption = 162;
inline constexpr PenItems kFlagHeadPen{163, 164};
inline constexpr int32_t kFlagHeadOutlineColor = 165;
inline constexpr PenItems kFlagBodyPen{166, 167};
inline constexpr int32_t kFlagBodyOutlineColor = 168;
inline constexpr int32_t kFlagShadow = 169;
inline constexpr int32_t kFlagShape = 170;
inline constexpr PenItems kFlagIconPen{219, 221};
inline constexpr int32_t kFlagIconColor = 220;
inline constexpr int32_t kFlagIconSize = 222;
inline constexpr int32_t kFlagIconPicture = 223;
inline constexpr int32_t kFlagIconAlignment = 224;
inline constexpr int32_t kFlagIconVisible = 225;

// Connectors; 178 has no value of its own, its flag goes with the group's.
inline constexpr PenItems kConnectorOuterPen{171, 172};
inline constexpr int32_t kConnectorOuterColor = 173;
inline constexpr PenItems kConnectorInnerPen{174, 175};
inline constexpr int32_t kConnectorInnerColor = 176;
inline constexpr int32_t kConnectorShape = 177;

// Legend.
inline constexpr int32_t kLegendShadow = 179;
inline constexpr FillItems kLegendFill{180, 181, 182, 183, 184, 185, 186, 188};
inline constexpr int32_t kLegendNodeType = 187;
inline constexpr PenItems kLegendPen{189, 190};
inline constexpr int32_t kLegendOutlineColor = 191;
inline constexpr int32_t kLegendFontColor = 192;
inline constexpr FontItems kLegendFont{193, 196, 194, 195};
inline constexpr int32_t kLegendLeftCap = 197;
inline constexpr int32_t kLegendRightCap = 198;
inline constexpr int32_t kLegendLeftCapVisible = 199;
inline constexpr int32_t kLegendRightCapVisible = 200;
inline constexpr int32_t kLegendVisible = 201;

// The fields of a text-box record in slot order; a record's slot table gives each slot's item.
enum Slot : int32_t {
  kSlotNodeType, kSlot3D, kSlotPenStyle, kSlotPenWidth, kSlotOutlineColor, kSlotShadow, kSlotText,
  kSlotTextColor, kSlotFace, kSlotWeight, kSlotItalic, kSlotHeight, kSlotFillKind, kSlotFillColor,
  kSlotFillSecondColor, kSlotFillDirection, kSlotFillPicture, kSlotFillPlacement, kSlotFillOption,
  kSlotAlignment, kSlotHasForegroundImage, kSlotTextVisible, kSlotTextPosition, kSlotWatermark,
  kSlotForegroundImage, kSlotForegroundImagePosition, kSlotCount
};
using SlotTable = std::array<int32_t, kSlotCount>;
inline constexpr SlotTable kAnnotationSlots{14, 15, 16, 17, 18, 19, 20, 28, 29, 30, 31, 32, 33,
                                            34, 35, 36, 37, 38, 39, 21, 22, 23, 24, 26, 27, 25};
inline constexpr SlotTable kTitleSlots{40, 41, 42, 43, 44, 45, 46, 54, 55, 56, 57, 58, 59,
                                       60, 61, 62, 63, 64, 65, 47, 48, 49, 50, 52, 53, 51};
inline constexpr SlotTable kFooterSlots{66, 67, 68, 69, 70, 71, 72, 80, 81, 82, 83, 84, 85,
                                        86, 87, 88, 89, 90, 91, 73, 74, 75, 76, 78, 79, 77};

}  // namespace bundle_items

// The object kinds the dialog formats (m_nKind).
enum BUNDLE_KIND : uint32_t {
  BUNDLE_NONE = 0, BUNDLE_CHART_OPTIONS = 1, BUNDLE_BAR_CHART = 2, BUNDLE_CHRONOLOGY = 3,
  BUNDLE_EVENTS = 4, BUNDLE_EVENT = 5, BUNDLE_TITLE = 6, BUNDLE_FOOTER = 7, BUNDLE_ANNOTATION = 8,
  BUNDLE_ANNOTATION_2 = 9, BUNDLE_TIME_SCALE = 10, BUNDLE_PICTURES = 11, BUNDLE_FLAG_EVENTS = 12,
  BUNDLE_CONNECTORS = 13, BUNDLE_LEGEND = 14, BUNDLE_TEST_TEXT_BOX = 15, BUNDLE_FLAG_CHART = 16,
  BUNDLE_BACKGROUND = 17, BUNDLE_FOOTER_CONTENT = 18, BUNDLE_TITLE_CONTENT = 19, BUNDLE_DATE_RANGE = 20,
};

// Which chart-level write a replayed record makes (m_nMode).
enum BUNDLE_MODE : int32_t { BUNDLE_MODE_CHART = 0, BUNDLE_MODE_CHART_OPTIONS = 1, BUNDLE_MODE_CHRONOLOGY = 2 };

// It owns all its values and points at no chart object. Filled by one load and any number of merges,
// copied into the dialog, edited there and written back: items that are not valid are neither shown
// nor written.
class CPreferencesBundle : public cKCXobject {
 public:
  static constexpr int32_t kSwitchCount = 58;
  static constexpr int32_t kLoadedFromChart = 57;  // not a page: 1 after a chart load, 0 after the options

  // One title, footer or annotation box. The members stand in their record order; the slot of each is
  // in bundle_items::Slot.
  struct AnnotationValues {
    LOGFONTW m_Font{};
    COLORREF m_TextColor = 0;
    DIRECTION m_TextAlignment = DIR_NONE;  // 0 reads as 16
    int32_t m_nSpare1 = 0;
    CString m_Text;
    uint8_t m_bTextVisible = 0;
    ANN_POSITION m_TextPosition = ANN_POS_NONE;
    DIRECTION m_Shadow = DIR_NONE;
    int32_t m_nSpare2 = 0;
    CPenStyle m_OutlinePen;
    COLORREF m_OutlineColor = 0;
    int32_t m_nSpare3 = 0;
    NODE_TYPE m_NodeType = NODE_NONE;
    uint8_t m_b3D = 0;  // apart from the fill's own bevel byte
    CBundleFill m_Fill;
    uint8_t m_bHasForegroundImage = 0;
    uint8_t m_bWatermark = 0;
    tagImagePath m_ForegroundImage;
    ANN_POSITION m_ForegroundImagePosition = ANN_POS_NONE;

    // Every field but the spares; the text exactly, the font as CompareFont sees fonts.
    bool operator==(const AnnotationValues& other) const;
  };

  CPreferencesBundle();
  ~CPreferencesBundle() override;
  CPreferencesBundle(const CPreferencesBundle&) = default;
  CPreferencesBundle& operator=(const CPreferencesBundle&) = default;

  // An item number outside 0 to 225 (taken as unsigned, so negatives too) reads as not valid; setting
  // it stores nothing and answers false. SetItemValid answers the old flag.
  bool IsItemValid(int32_t item) const;
  bool SetItemValid(int32_t item, bool valid);

  // Over the values and the valid flags; kind, mode, page switches, the loaded-from-chart byte, the
  // event date range and the text-box byte take no part. Grid lines and border do: the Chart page sets
  // only those and the background, and a change the comparison missed would be dropped on OK.
  bool operator==(const CPreferencesBundle& other) const;
  bool operator!=(const CPreferencesBundle& other) const { return !(*this == other); }

  bool jwrite(JOURNAL_OPERATIONS op) override;
  // False when the record is short or its trailer does not match: a replay then stops instead of
  // applying a damaged record.
  bool jread(JOURNAL_OPERATIONS& op) override;
  CString whoAmI() const override { return L"CPreferencesBundle"; }

  // Every page switch (not the loaded-from-chart byte) to value.
  void ClearPageSwitches(uint8_t value);
  // All page switches off, then those of the kind on.
  void ResetPageSwitches();

  // Loads: the kind becomes the load's when it is 0, the page switches are reset for the kind, the
  // object's values are copied and the load's item groups marked valid (whether or not the object had
  // a value). Values the object does not have keep what the bundle held.
  void LoadFromChart(const CGVuvaZova& chart);
  void LoadFromChronology(const CReportEngine& chronology);
  void LoadFromChartOptions(const CKcxOptions& options);
  void LoadFromEvent(const CGEVENT& event);
  void LoadFromFlagEvent(const CGFlagEvent& event);
  void LoadFromTextBox(const CGAnnotation& box);
  void LoadFromTimeScale(const CDeviceAxis& axis);
  void LoadFromPicture(const CDeviceNode& node);
  void LoadFromConnectors(const CConnectorProperties& connectors);
  void LoadFromLegend(const CGLegend& legend);
  void LoadFromBackground(const CGBackgroundProperties& background);
  void LoadFromFlagChart(const CGFlagChart& chart);
  // The date range and time increments of the chart; the automatic increment choice comes from the
  // program's INI file (the second form names the file).
  void ReadChartDateRange(const CReportEngine& chart);
  void ReadChartDateRange(const CReportEngine& chart, const wchar_t* iniPath);
  void ReadTitleAndFooter(const CReportEngine& chart);
  static void LoadTextBoxValues(AnnotationValues& record, const CGAnnotation& box);

  // Merges of a further object of the same kind: each clears the valid flag of every item whose value
  // differs from the bundle's (or that the object lacks), and never sets a flag or changes a value.
  void MergeEvent(const CGEVENT& event);
  void MergeFlagEvent(const CGFlagEvent& event);
  void MergeTextBox(const CGAnnotation& box);
  void MergeTimeScale(const CDeviceAxis& axis);
  void MergePicture(const CDeviceNode& node);
  void MergeConnectors(const CConnectorProperties& connectors);
  // Not const: the legend hands out its items only to a caller that may change them.
  void MergeLegend(CGLegend& legend);
  void MergeTextBoxValues(const AnnotationValues& record, const bundle_items::SlotTable& slots,
                          const CGAnnotation& box);

  // Writing back. An object apply writes only valid items, each over the object's current value; the
  // chart-level writes copy their values whether valid or not. None changes the bundle or fails.
  void ApplyToEvent(CGEVENT& event) const;
  void ApplyToFlagEvent(CGFlagEvent& event) const;
  // The record of the bundle's kind (title, footer or annotation); other kinds write nothing.
  void ApplyToTextBox(CGAnnotation& box) const;
  void ApplyTextBoxValues(const AnnotationValues& record, const bundle_items::SlotTable& slots,
                          CGAnnotation& box) const;
  void ApplyToTimeScale(CDeviceAxis& axis) const;
  void ApplyToPicture(CDeviceNode& node) const;
  void ApplyToConnectors(CConnectorProperties& connectors) const;
  void ApplyToLegend(CGLegend& legend) const;
  void ApplyToBackground(CGBackgroundProperties& background) const;
  // The connectors of every flag event, the background and the border.
  void ApplyToFlagChart(CGFlagChart& chart) const;
  void ApplyToChart(CGVuvaZova& chart) const;
  void ApplyToChronology(CReportEngine& chronology) const;
  // Each pooled reference of the record released, then replaced by the bundle's value added to its pool.
  void ApplyToChartOptions(CKcxOptions& options) const;
  void ApplyChartDateRange(CReportEngine& chart) const;

  // Styles: the style is set on a sample object of its kind, loaded from it or applied to it. The
  // given style is never changed; ApplyToStyle answers a new one, null for a type outside 0 to 9.
  void LoadFromStyle(const CGBaseObjectStyle& style);
  std::unique_ptr<CGBaseObjectStyle> ApplyToStyle(const CGBaseObjectStyle& style) const;

  // Presets: the program's built-in values for groups of items.
  void SetDefaultTimeScale();
  void SetDefaultTitle();
  void SetDefaultFooterText();
  void SetDefaultEventShape();
  void SetDefaultEventFill();
  void SetDefaultEventFont();
  void ResetChartPageDefaults();
  void SetDefaultAnnotationShape();
  void SetDefaultAnnotationFill();
  void SetDefaultAnnotationText();
  void SetDefaultFlagFills();
  void SetDefaultFlagShape();
  void SetDefaultFlagFonts();
  void SetDefaultLegendShadow();
  // The program's face and its font fields over font; the height and the other fields stay.
  static void SetDefaultFont(LOGFONTW& font);

  std::array<uint8_t, bundle_items::kCount> m_bValid{};
  std::array<uint8_t, kSwitchCount> m_bPageSwitches{};
  uint32_t m_nKind = BUNDLE_NONE;
  int32_t m_nMode = BUNDLE_MODE_CHART;

  // Chart level.
  tagBIGDATETIME m_ReqStartDate;
  tagBIGDATETIME m_ReqEndDate;
  tagBIGDATETIME m_EarliestEventDate;
  tagBIGDATETIME m_LatestEventDate;
  LOGFONTW m_OptionsTicFont{};
  uint8_t m_bAutoDateRange = 0;

  // Time-scale labels.
  LOGFONTW m_LesserFont{};
  LOGFONTW m_GreaterFont{};
  COLORREF m_LesserFontColor = 0;
  COLORREF m_GreaterFontColor = 0;
  uint8_t m_bAutoTimeIncrement = 0;
  int32_t m_nTimeIncrement = 0;  // CReportEngine::SetReqTimeIncrement's choice

  AnnotationValues m_Title;
  AnnotationValues m_Footer;

  // Chart event (time line).
  NODE_TYPE m_EventNodeType = NODE_NONE;
  CPenStyle m_EventPen;
  COLORREF m_EventOutlineColor = 0;
  DIRECTION m_EventShadow = DIR_NONE;
  CBundleFill m_EventFill;
  uint32_t m_nEventCaption = 0;
  LOGFONTW m_EventFont{};
  COLORREF m_EventTextColor = 0;
  DIRECTION m_EventTextAlignment = DIR_NONE;
  CPenStyle m_EventIconPen;
  COLORREF m_EventIconColor = 0;
  CBundleFill m_EventIconFill;
  uint8_t m_bEventIconVisible = 0;
  DIRECTION m_EventIconAlignment = DIR_NONE;
  int32_t m_nEventIconSize = 0;  // ICON_SIZE

  // Flag event.
  CBundleFill m_FlagHeadFill;
  CBundleFill m_FlagBodyFill;
  DIRECTION m_FlagShadow = DIR_NONE;
  LOGFONTW m_FlagHeadFont{};
  COLORREF m_FlagHeadTextColor = 0;
  LOGFONTW m_FlagBodyFont{};
  COLORREF m_FlagBodyTextColor = 0;
  int32_t m_nFlagShape = 0;  // FLAG_SHAPE, -1 none
  CPenStyle m_FlagHeadPen;
  COLORREF m_FlagHeadOutlineColor = 0;
  CPenStyle m_FlagBodyPen;
  COLORREF m_FlagBodyOutlineColor = 0;
  uint32_t m_nFlagHeadCaption = 0;
  uint32_t m_nFlagBodyCaption = 0;
  DIRECTION m_FlagBodyAlignment = DIR_NONE;
  DIRECTION m_FlagHeadAlignment = DIR_NONE;
  CPenStyle m_FlagIconPen;
  COLORREF m_FlagIconColor = 0;
  CBundleFill m_FlagIconFill;
  uint8_t m_bFlagIconVisible = 0;
  DIRECTION m_FlagIconAlignment = DIR_LEFT;
  int32_t m_nFlagIconSize = 0;  // ICON_SIZE

  // Connectors.
  CPenStyle m_ConnectorOuterPen;
  COLORREF m_ConnectorOuterColor = 0;
  CPenStyle m_ConnectorInnerPen;
  COLORREF m_ConnectorInnerColor = 0;
  int32_t m_nConnectorShape = 0;  // standard shape 1 to 6, 0 none
  uint8_t m_bConnectorInnerLine = 0;

  // Chart page.
  uint8_t m_bGridLines = 0;
  uint8_t m_bBorder = 0;
  CBundleFill m_BackgroundFill;

  AnnotationValues m_Annotation;

  // Time scale.
  CBundleFill m_ScaleFill;
  CPenStyle m_ScalePen;
  COLORREF m_ScaleOutlineColor = 0;
  DIRECTION m_ScaleShadow = DIR_NONE;
  NODE_TYPE m_ScaleNodeType = NODE_NONE;
  COLORREF m_MajorTicColor = 0;
  COLORREF m_MinorTicColor = 0;
  uint8_t m_bMinorTicsVisible = 0;

  // Pictures.
  NODE_TYPE m_PictureNodeType = NODE_NONE;
  DIRECTION m_PictureShadow = DIR_NONE;
  COLORREF m_PictureOutlineColor = 0;
  CPenStyle m_PicturePen;
  CBundleFill m_PictureFill;

  // Legend.
  DIRECTION m_LegendShadow = DIR_NONE;
  CBundleFill m_LegendFill;
  NODE_TYPE m_LegendNodeType = NODE_NONE;
  COLORREF m_LegendOutlineColor = 0;
  CPenStyle m_LegendPen;
  LOGFONTW m_LegendFont{};
  COLORREF m_LegendFontColor = 0;
  CBundleFill m_LegendLeftCap;
  CBundleFill m_LegendRightCap;
  uint8_t m_bLegendLeftCapVisible = 0;
  uint8_t m_bLegendRightCapVisible = 0;
  uint8_t m_bLegendVisible = 0;

  // 0 after a text-box load, 1 after a text-box merge; the chart views overwrite it.
  uint8_t m_bTextBox = 0;

 private:
  void StartLoad(uint32_t kind);
  void MarkValid(int32_t first, int32_t last);
  void ClearItem(int32_t item);
};
