// CDeviceAxis: the time axis of a chart: its rectangle, look, tic unit and scale, breaks and undo record.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/axis/axis_break.h"
#include "core/axis/axis_caps.h"
#include "core/axis/axis_label.h"
#include "core/axis/axis_zones.h"
#include "core/axis/axis_tic.h"
#include "core/axis/tic_output_info.h"
#include "core/devices/chart_object.h"
#include "core/devices/device_node.h"
#include "core/devices/device_text.h"
#include "core/foundations/bound_object.h"
#include "core/foundations/kcx_object.h"
#include "core/styles/axis_properties.h"
#include "core/styles/direction.h"
#include "core/styles/tic_mark_properties.h"

class CDC;
class CGBaseObjectStyle;
namespace Gdiplus {
class GraphicsPath;
}

// The rectangle is in inches. A horizontal axis (orientation 0) runs along x, any other orientation
// along y. Without a unit the axis has no scale: no start or end, no tics to draw. The axis owns its
// unit, true end date, breaks (which point at the unit) and label node.
class CDeviceAxis : public BINDING_OBJ, public CDeviceAxisProperties, public CChartObject, public cKCXobject {
 public:
  // Label zones across a horizontal axis, top to bottom; a vertical axis uses the unions 3 (left
  // column), 4 (middle) and 24 (right column).
  enum ZONE_TYPE : uint32_t {
    ZONE_SECONDARY_ABOVE = 1,
    ZONE_TICS_ABOVE = 2,
    ZONE_MAIN = 4,
    ZONE_TICS_BELOW = 8,
    ZONE_SECONDARY_BELOW = 16,
    ZONE_LEFT = 3,
    ZONE_RIGHT = 24,
  };
  enum TIC_TYPE : int32_t { TIC_HIDDEN = 0, TIC_MAJOR = 1, TIC_MINOR = 2 };
  static constexpr uint32_t kNoUnit = 0x7FFFFFFF;

  CDeviceAxis();
  CDeviceAxis(const CDeviceAxis& other);
  ~CDeviceAxis() override;

  // Everything but the zone layout, which the axis lays out again when it is drawn.
  CDeviceAxis& operator=(const CDeviceAxis& other);
  CDeviceAxis& operator=(const CTRect<double>& rect);
  CDeviceAxis& operator=(const BINDING_OBJ& binding);
  CDeviceAxis& operator=(const CDeviceAxisProperties& properties);

  // No unit, tics, breaks or visible zones, tic marks and label box cleared, every rebuild flag set.
  // The rectangle, orientation, secondary unit, true end date and fonts stay.
  void Clear() override;

  VZ_CHART_OBJECT_IS_ITS_RECTANGLE
  void Offset(const double& dx, const double& dy) override;
  // An axis style's label box, tic marks and axis properties; any other style changes nothing.
  void SetStyle(const CGBaseObjectStyle* style) override;
  // A new axis style of how the axis looks now, which the caller deletes.
  CGBaseObjectStyle* GetStyle() const override;

  CTPoint<double> GetTopLeft() const { return CTPoint<double>(left, top); }
  // Moves left and top to the point keeping the width; a horizontal axis keeps its height, a vertical
  // one takes its old height as its new bottom.
  void SetTopLeft(const CTPoint<double>& point);
  // A negative size is 0.
  void SetWidth(double width);
  void SetHeight(double height);
  // Along the axis its own length; across it the depth of its zones, for which the tic types, label
  // depths and zones are brought up to date first (0 without a unit).
  double GetWidth();
  double GetHeight();
  // The label node takes the main zone's rectangle, the zones laid out again first when reshuffle is set.
  void UpdateNode(bool reshuffle);
  // Horizontal axes may only move vertically and vertical ones horizontally.
  void SetOrientation(int orientation);
  int GetOrientation() const { return m_nOrientation; }
  bool IsVertical() const { return m_nOrientation != 0; }

  // Keeps the five zone bits.
  virtual void SetVisibleZones(uint32_t zones);
  virtual const uint32_t& GetVisibleZones() const { return m_nVisibleZones; }
  // True when any bit of the zone (or union of zones) is visible.
  virtual bool IsZoneVisible(ZONE_TYPE zone) const;
  bool IsBorderVisible(DIRECTION side) const;

  // Installs a scale without choosing one: the unit from the registry, set up with start and units per
  // tic; the breaks follow the new unit. The number of tics is the caller's to set (SetNumTics).
  void SetUnits(DATETIME_UNIT_TYPES unit, DATETIME_UNIT_TYPES secondary, const tagBIGDATETIME* start,
                const tagBIGDATETIME* end, int64_t unitsPerTic, int minorTicCount);
  // A fresh registered unit of that type, or none for a type that is not registered.
  void SetUnitType(uint32_t type);
  const CBaseAxisTic* GetUnits() const { return m_pUnit.get(); }
  // kNoUnit without a unit.
  uint32_t GetUnitType() const;
  DATETIME_UNIT_TYPES GetSecondaryUnit() const { return m_nSecondaryUnit; }
  int GetMinorTicCount() const { return m_nMinorTicCount; }
  // Tics and visible tics become n, less the whole length of each break that is valid for n tics; the
  // tic types are all hidden until they are built again.
  void SetNumTics(double n);
  const double& GetNumTics() const { return m_dNumTics; }
  const double& GetNumVisibleTics() const { return m_dNumVisibleTics; }
  void SetMaxUnitResolution(DATETIME_UNIT_TYPES finest) { m_nMaxUnitResolution = finest; }
  DATETIME_UNIT_TYPES GetMaxUnitResolution() const { return m_nMaxUnitResolution; }

  // Chooses and installs the finest scale between the unit levels finest and coarsest (never finer
  // than the maximum unit resolution) whose tic span is wide enough for its labels, and rebuilds the tic
  // types and labels for it. When none is, the coarsest one tried stays installed.
  void ApproximateDateScale(const tagBIGDATETIME* start, const tagBIGDATETIME* end, uint32_t finest = DTU_SECOND,
                            uint32_t coarsest = DTU_YEAR);
  // The unit levels the last scale choice was bounded by, as it was given them.
  uint32_t GetFinestLevel() const { return m_nFinestLevel; }
  uint32_t GetCoarsestLevel() const { return m_nCoarsestLevel; }
  // Each tic hidden (inside a break), major or minor; false without a unit or with 2^32 - 1 tics or more.
  bool BuildTicTypeList();
  // Minor (2) when the two label texts share a leading run holding a field separator, major (1) otherwise.
  int GetTicLevelFromLabel(const wchar_t* previous, const wchar_t* current) const;

  // The unit's true start buffer, null without a unit; the true end date, null when none was given.
  const void* GetTrueStartUnit() const { return m_pUnit ? m_pUnit->GetTrueStartUnit() : nullptr; }
  const tagBIGDATETIME* GetTrueEndUnit() const { return m_pTrueEnd.get(); }
  // The start of the unit period holding the true start; false without a unit or a target.
  bool GetStartUnit(tagBIGDATETIME* start) const;
  // The last instant of the unit period at the last tic; false without a unit or a target.
  bool GetEndUnit(tagBIGDATETIME* end) const;
  // The axis is laid out (sizes and edges below 280 inches), has a unit, and its range meets [first, last].
  bool HaveBuiltAxis(const tagBIGDATETIME& first, const tagBIGDATETIME& last) const;
  // The scale no longer stands for [start, end]: no unit, no true start or end, or either date differs
  // from the first instant of the day of the one the scale was built for.
  bool ShouldRebuildAxis(const tagBIGDATETIME& start, const tagBIGDATETIME& end) const;

  // Positions are inches on the chart page. A valid break (one whose whole range hides at least one whole
  // tic span of the axis) takes kBreakWidth of the axis, across which positions move linearly; the tic
  // span itself does not change when breaks come and go. Without a unit dates count as tic 0.
  static constexpr double kBreakWidth = 0.2;
  static double GetBreakWidth() { return kBreakWidth; }
  double GetXPosFromTic(double tic) const;
  double GetYPosFromTic(double tic) const;
  double GetXPosFromUnit(const tagBIGDATETIME* date) const;
  double GetYPosFromUnit(const tagBIGDATETIME* date) const;
  // From the breaks' placements, refreshed when they are out of date.
  double GetTicFromXPos(double x) const;
  double GetTicFromYPos(double y) const;
  // The same worked out from the breaks themselves.
  double GetTicFromXPos(double x);
  // The date at x (the uncached tic); nothing without a unit.
  void GetUnitFromXPos(double x, tagBIGDATETIME* date);
  // Empty without a unit.
  tagBIGDATETIME GetDateFromXPos(double x) const;
  tagBIGDATETIME GetDateFromYPos(double y) const;
  // The length of one tic span along the axis; GetTicSpanWidth of a vertical axis is its height span.
  double GetTicSpanWidth() const;
  double GetTicSpanHeight() const;
  // How many valid breaks lie before the tic (a break holding it counts by the part before it), and how
  // many tics they hide before it. kAllBreaks counts them all.
  static constexpr double kAllBreaks = 4294967295.0;
  double GetNumBreaks(double tic) const;
  double GetNumBreakTics(double tic) const;
  double GetNumBreaksFromXPos(double x) const;
  double GetNumBreakTicsFromXPos(double x) const;
  double GetNumBreaksFromYPos(double y) const;
  double GetNumBreakTicsFromYPos(double y) const;
  double UnCachedGetNumBreaks(double tic) const;
  double UnCachedGetNumBreaksFromXPos(double x) const;
  double UnCachedGetNumBreaksFromYPos(double y) const;
  double UnCachedGetNumBreakTicsFromXPos(double x) const;
  double UnCachedGetNumBreakTicsFromYPos(double y) const;
  // The pen width of the tic marks of that tic's type; 0 past the last tic or without a pen.
  double GetTicWidth(double tic) const;

  // Adds a break over the dates, merged with every break it meets or lies in, and shortens the axis by
  // the span it hides less the gap it takes; answers the break that holds the dates.
  CBreak& AddBreak(const void* startDate, const void* endDate);
  // Nothing for an index outside the breaks; the axis grows back by what the break hid.
  void RemoveBreak(int index);
  // Uncovers [startDate, endDate] wherever breaks hide it, keeping the parts of them outside it.
  void RemoveBreaks(const void* startDate, const void* endDate);
  // Replaces the breaks with copies of these pointed at the axis's unit, as a stored axis had them: its
  // rectangle already leaves their gaps, so it stays, and the visible tics are counted again.
  void RestoreBreaks(const ARRAY<CBreak>& breaks);
  // The valid break whose whole range holds the tic or date; -1 when none.
  int GetBreakFromTic(const double& tic) const;
  int GetBreakFromDate(const tagBIGDATETIME& date) const;
  // Whether the gap around date between the dates (sorted here) would make a new break: before and
  // after get the nearest dates on either side.
  bool FindBreakSpan(ARRAY<tagBIGDATETIME>& dates, const tagBIGDATETIME& date, tagBIGDATETIME& before,
                     tagBIGDATETIME& after) const;
  // Walks forward through the breaks for rising tics: start with index -1 and ws = we = -1. Answers the
  // index of the valid break that holds the tic, or -1.
  int GetBreak_Loop(double tic, int& index, double& wholeStart, double& wholeEnd) const;
  const ARRAY<CBreak>& GetBreaks() const { return m_Breaks; }
  const std::vector<TIC_TYPE>& GetTicTypes() const { return m_TicTypes; }
  // Whether tic types, labels and the cached break positions must be rebuilt.
  bool IsTicTypeDirty() const { return m_bTicTypesDirty; }
  bool IsLabelDirty() const { return m_bLabelsDirty; }
  // The next drawing or measuring builds the tic types and labels afresh.
  void MarkTicsAndLabelsStale() { m_bTicTypesDirty = m_bLabelsDirty = true; }
  bool IsBreakCacheDirty() const { return m_bBreakCacheDirty; }
  // Tic types and labels are rebuilt before the next measurement or drawing.
  void MarkForRebuild() { SetRebuildFlags(); }

  // Labels. Rebuilds what the unit, tics, breaks or fonts changed since the last rebuild; a null
  // context borrows a screen one. False without a unit or with 2^32 - 1 tics or more.
  bool RebuildTicAndLabelInformation(CDC* dc);
  // Both label rows, then (with a context) their text boxes, thinned.
  bool BuildLabels(CDC* dc);
  void BuildMajorLabels();
  void BuildMinorLabels();
  // The main label of a tic or date, its position less offset; false when the unit type is 0.
  bool BuildMajorLabel(int tic, double offset, CLabel& label) const;
  bool BuildMajorLabel(const tagBIGDATETIME& date, double offset, CLabel& label) const;
  // The secondary label of a date, short when previous (the last labelled date, null for none) lies in
  // the same next coarser period; true and nothing built without a secondary unit.
  bool BuildMinorLabel(const tagBIGDATETIME& date, const tagBIGDATETIME* previous, double offset, CLabel& label) const;
  // The date alone in the picture, as a date text for units above hours and a time text otherwise.
  static CString BuildLabelString(const tagBIGDATETIME& date, const wchar_t* picture, int unit);
  // Lays one label out in the zone's font, its box wrapped to the text and moved to (0, 0).
  void BuildLabel(CDC* dc, ZONE_TYPE zone, CDeviceText& out, const CLabel& label, const CLabel* next,
                  const CLabel* previous) const;
  // Every label laid out and placed along the axis, the main row kept clear of the axis ends.
  void BuildTextOutput(CDC* dc, const std::vector<CLabel>& labels, std::vector<CDeviceText>& texts, ZONE_TYPE zone) const;
  // Thins a row of boxes so that neighbours stay a tenth of an inch apart.
  void ShuffleTextOutput(std::vector<CDeviceText>& texts) const;
  const std::vector<CLabel>& GetMajorLabels() const { return m_MajorLabels; }
  const std::vector<CLabel>& GetSecondaryLabels() const { return m_SecondaryLabels; }
  const std::vector<CDeviceText>& GetMajorLabelTexts() const { return m_MajorTexts; }
  const std::vector<CDeviceText>& GetSecondaryLabelTexts() const { return m_SecondaryTexts; }

  // Drawing. pageRect and clipRect are device pixels; clipRect is the part of the page shown, its top-left
  // corner the context's origin, and every part (break gaps too) is placed from that corner. Brings tic
  // types, labels, zones and the tic output up to date, stretches the axis across its zones and puts the
  // label node on the main zone; the shadow is the caller's to paint first. On a horizontal axis only the
  // marks and labels of the shown part are drawn. Nothing without a unit or when the rebuild fails.
  void Draw(CDC* dc, const CRect* pageRect, const CRect* clipRect);
  // The tic marks to draw, current after a rebuild; a horizontal axis's list is ordered by x.
  const ARRAY<CTicOutputInfo>& GetTicInfo() const { return m_TicOutput; }
  // The larger of the major and minor tic heights (inches).
  double GetMaxTicHeight() const;
  // Thirteen points outlining one break's gap in the label node, inches: a and b are the gap's ends along
  // the axis, penWidth the node's outline width. Stored (along, across) as (x, y) on a horizontal axis and
  // as (y, x) on a vertical one; the last point closes the outline.
  void BuildBreakPolyPoints(double a, double b, double penWidth, ARRAY<CTPoint<double>>& points) const;

  // Zone depths, inches: heights across a horizontal axis, widths across a vertical one.
  void SetLabelAreaHeights(CDC* dc);
  void SetLabelAreaWidths(CDC* dc);
  // The tallest label box of the zone's row. It leaves the label flag set, so the labels are built again
  // at the next rebuild; without a context (no labels laid out) two sample labels are measured.
  double GetRequiredTextHeight(CDC* dc, ZONE_TYPE zone);
  double GetRequiredTextWidth(CDC* dc, ZONE_TYPE zone);
  // A negative depth is 0.
  void SetLabelAreaHeight(double height, ZONE_TYPE zone) { m_LabelHeights[ZoneTypeToTextZone(zone)] = height > 0 ? height : 0; }
  void SetLabelAreaWidth(double width, ZONE_TYPE zone) { m_LabelWidths[ZoneTypeToTextZone(zone)] = width > 0 ? width : 0; }
  const double& GetLabelAreaHeight(ZONE_TYPE zone) const { return m_LabelHeights[ZoneTypeToTextZone(zone)]; }
  const double& GetLabelAreaWidth(ZONE_TYPE zone) const { return m_LabelWidths[ZoneTypeToTextZone(zone)]; }
  // Zone 1 is 0, zone 16 is 2, zone 3 is 3, zone 24 is 4, every other zone 1.
  static int ZoneTypeToTextZone(ZONE_TYPE zone);
  // Stacks the zones across the axis from its depths and the tic band.
  void ShuffleZones();
  const AxisZones& GetZones() const { return m_Zones; }
  // Zones 1 and 16 show the lesser font, every other zone the greater.
  const LOGFONTW* GetFont(ZONE_TYPE zone) const;
  const COLORREF* GetFontColor(ZONE_TYPE zone) const;
  // Whether either label font differs from what the labels were last built with.
  bool IsChangedFonts() const;
  void SetFontsUnChanged();

  CTicMarkProperties& GetMajorTic() { return m_MajorTic; }
  const CTicMarkProperties& GetMajorTic() const { return m_MajorTic; }
  CTicMarkProperties& GetMinorTic() { return m_MinorTic; }
  const CTicMarkProperties& GetMinorTic() const { return m_MinorTic; }
  // The minor set for level 2, the major set for any other.
  const CTicMarkProperties& Tics(int level) const { return level == TIC_MINOR ? m_MinorTic : m_MajorTic; }
  // The label node: the box behind the main label row, whose fill is the axis background.
  const CDeviceNode& GetLabelNode() const { return m_LabelNode; }
  CDeviceNode& GetLabelNode() { return m_LabelNode; }
  const CFillStyle* GetFill() const { return m_LabelNode.GetFill(); }
  void SetFill(const CFillStyle* fill) { m_LabelNode.SetFill(fill); }
  const tagCAP& GetLeftCap() const { return m_LeftCap; }
  const tagCAP& GetRightCap() const { return m_RightCap; }
  void SetLeftCap(const CAP_TYPE& type, const CAP_STYLE& style) { m_LeftCap = {type, style}; }
  void SetRightCap(const CAP_TYPE& type, const CAP_STYLE& style) { m_RightCap = {type, style}; }

  // The axis properties' colours, then the minor and the major tic marks', then the label node's;
  // SetColors takes them back in that order from index and answers the index after them.
  void GetColors(ARRAY<COLORREF>& colors) const;
  int32_t SetColors(const ARRAY<COLORREF>& colors, int32_t index);

  // The record holds the true start, so that reading it back restores the scale exactly.
  bool jwrite(JOURNAL_OPERATIONS op) override;
  bool jread(JOURNAL_OPERATIONS& op) override;
  CString whoAmI() const override { return L"CDeviceAxis"; }

 protected:
  // The first and last index of the breaks whose whole ranges meet the whole range of [s, e], enclosing
  // ones included; false when there are none.
  bool GetBreakIntersection(double s, double e, long& first, long& last) const;
  // Refreshes every break's placement.
  void CacheBreakInfo() const;
  // The tic marks for the tic types, breaks and minor tic count as they are.
  void BuildTicOutputList(ARRAY<CTicOutputInfo>& list) const;
  // One label row of a zone drawn in direction; zoneRect in page inches, shiftedRect the same moved into
  // the frame of the visible rectangle (inches, at the origin).
  void DrawLabels(CDC* dc, ZONE_TYPE zone, DIRECTION direction, const CTRect<double>& zoneRect,
                  const CTRect<double>& shiftedRect, const CTRect<double>& visibleRect);
  // The label node with the breaks' gaps cut out of it, then the gaps' cut edges. rect is the shifted
  // main zone; pageRect the shown part of the page in inches, whose corner is the context's origin.
  void DrawLabelBackground(CDC* dc, const CTRect<double>& rect, const CTRect<double>& pageRect,
                           const CTRect<double>& visibleRect);
  // The break's gap outline in fractional pixels of the context's frame; empty for a break that hides
  // nothing or whose gap lies outside the visible rectangle along the axis.
  void BuildBreakPolyPoints(CDC* dc, const CTRect<double>& rect, const CTRect<double>& pageRect,
                            const CTRect<double>& visibleRect, ARRAY<CTPoint<double>>& points, const CBreak* gap) const;
  // The gap outline as a closed figure added to path, points at the node's edges pushed a pixel outward.
  void BuildBreakClipRegion(CDC* dc, const CTRect<double>& rect, const CTRect<double>& pageRect,
                            const CTRect<double>& visibleRect, Gdiplus::GraphicsPath& path, const CBreak* gap) const;
  // The two zig-zag cut edges of the gap in the node's outline pen.
  void DrawBreakLines(CDC* dc, const CTRect<double>& rect, const CTRect<double>& pageRect,
                      const CTRect<double>& visibleRect, const CBreak* gap) const;

 private:
  // The breaks' placements, refreshed first when out of date; null while they are being refreshed.
  const ARRAY<CBreak>* PlacedBreaks() const;
  double TicOf(const void* date) const;
  // What the axis length changes by when a break of that whole range comes or goes.
  void GrowBy(double length);
  double AxisLength() const { return IsVertical() ? bottom - top : right - left; }
  // Inserts the break at its sorted place and shortens the axis by what it hides; answers its index.
  int32_t InsertBreak(const CBreak& gap);
  void HideWholeRangeOf(const CBreak& gap, double span, double sign);
  void SetRebuildFlags() { m_bTicTypesDirty = m_bLabelsDirty = m_bBreakCacheDirty = m_bTicOutputDirty = true; }
  void PointBreaksAtUnit();
  // The tic-type count SetNumTics allocates for n tics: floor(n + 1), none for a count that is no number
  // or 2^32 - 1 and more (no tic types can be built for those).
  static size_t TicTypeCount(double n);
  // Beyond this many tics the scale choice skips a candidate whose span is too narrow without installing
  // its tic count: neither its tic types nor its labels are built.
  static constexpr double kMaxUnplacedTics = 4096;
  // A tic count from which no tic types or labels are built.
  static constexpr double kTooManyTics = 4294967295.0;
  // The span one tic would take with n tics, the breaks valid for n counted.
  double TicSpanFor(double n) const;
  // Measures the two first main labels: how wide a tic span must be to show them.
  double LabelRoom(CDC* dc) const;
  double MaxTextDepth(const std::vector<CDeviceText>& texts, bool across) const;
  // The height a zone's labels need, measured on two sample labels on a memory context like dc (the
  // screen's when null): for lack of built labels. 0 without a unit.
  double SampleLabelHeight(CDC* dc, ZONE_TYPE zone) const;
  // The depth of the zones across the axis, brought up to date first; 0 without a unit.
  double DepthAcross();
  // What the tic output hangs on besides the rebuild flags: the axis's place and length along it (not
  // its depth, which drawing sets), the minor marks' visibility and both pen widths.
  using TicOutputKey = std::array<double, 6>;
  TicOutputKey GetTicOutputKey() const;
  // Rebuilds the tic output and records what it was built from.
  void RefreshTicOutput();
  bool IsTicOutputStale() const { return m_bTicOutputDirty || GetTicOutputKey() != m_TicOutputKey; }
  // The tic marks of the visible part of the page; origin is the shown part's corner, inches.
  void DrawTicMarks(CDC* dc, const CTPoint<double>& origin, const CTRect<double>& visible);
  bool WriteBody(JOURNAL_OPERATIONS op);
  bool ReadBody(JOURNAL_OPERATIONS& op);

  bool m_bTicTypesDirty = true;
  bool m_bLabelsDirty = true;
  mutable bool m_bBreakCacheDirty = true;
  mutable bool m_bCacheOn = true;  // off only while the placements are refreshed
  std::unique_ptr<CBaseAxisTic> m_pUnit;
  DATETIME_UNIT_TYPES m_nSecondaryUnit = DTU_NONE;
  int m_nMinorTicCount = 0;
  std::unique_ptr<tagBIGDATETIME> m_pTrueEnd;
  DATETIME_UNIT_TYPES m_nMaxUnitResolution = DTU_SECOND;
  ARRAY<CBreak> m_Breaks;
  tagCAP m_LeftCap;
  tagCAP m_RightCap;
  CTicMarkProperties m_MajorTic;
  CTicMarkProperties m_MinorTic;
  CDeviceNode m_LabelNode{KcxTypes::KCX_CDeviceNode};
  uint32_t m_nVisibleZones = 0;
  uint32_t m_nCoarsestLevel = 1;  // the last level bounds the scale choice was given
  uint32_t m_nFinestLevel = 8;
  int m_nOrientation = 0;
  double m_dNumTics = 0;
  double m_dNumVisibleTics = 0;
  std::vector<TIC_TYPE> m_TicTypes;
  std::vector<CLabel> m_MajorLabels;
  std::vector<CLabel> m_SecondaryLabels;
  std::vector<CDeviceText> m_MajorTexts;
  std::vector<CDeviceText> m_SecondaryTexts;
  LabelDepths m_LabelHeights{};
  LabelDepths m_LabelWidths{};
  AxisZones m_Zones;
  ARRAY<CTicOutputInfo> m_TicOutput;
  bool m_bTicOutputDirty = true;  // set with the tic-type flag, cleared when the list is rebuilt
  TicOutputKey m_TicOutputKey{};
  // The label fonts the labels were last built with; none before the first build.
  std::optional<LOGFONTW> m_CachedGreaterFont;
  std::optional<LOGFONTW> m_CachedLesserFont;
  bool m_bFontsRecorded = false;
};
