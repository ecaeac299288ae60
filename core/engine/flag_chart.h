// CGFlagChart: the flag chart: every shown event a flag above or below one time axis, joined to the
// axis by a connector; its options, rectangles, layout steps, drawing order and journaled axis changes.
#pragma once

#include "core/engine/report_engine.h"
#include "core/engine/timeline_options.h"

class CGFlagEvent;
class CTheme;

// Rectangles are inches; drawing takes the paint and the visible area in device pixels, the visible
// area's top-left the chart point drawn at the device origin. The journal record is the chart base's.
class CGFlagChart : public CReportEngine {
 public:
  static constexpr double kObjectGap = 0.075;
  static constexpr double kLongestAxis = 240;  // Expand never takes the axis's far end beyond this
  static constexpr double kUnsetLimit = 280;   // a title, footer or legend this big is not laid out
  // A flag that has stepped this far from the origin is placed where it stands: no chart reaches further.
  static constexpr double kFarthestFlag = 280;

  CGFlagChart();
  CGFlagChart(const CGFlagChart& other);
  // The journal identity, the base, both option sets and the chart rectangle.
  CGFlagChart& operator=(const CGFlagChart& other);
  ~CGFlagChart() override;

  void Clear();
  // Every picture, annotation and flag, the background, the axis, the legend, the title, the footer and
  // the theme become clean.
  void ClearDirty();

  // ---- Options ----
  void QueueOptions(const CGVuvaZovaOptions& options) { m_QueuedOptions = options; }
  const CGVuvaZovaOptions& GetOptions() const { return m_AppliedOptions; }
  // A queued page size sizes the chart (pages wide times the page's width); the queued options come
  // into force; an axis with a scale is rescaled over the data and the axis, legend and connectors
  // are laid out again.
  void ApplyOptions();
  // Keeps the application options, rebuilds the chart's order, asks for the data's dates and precisions
  // and applies the page size (its sides swapped for a vertical chart).
  void Init(CKcxOptions* options, CTSize<double>& size) override;

  // ---- Flags ----
  // Throws std::out_of_range as the base does, std::bad_cast for an entry that is no flag.
  CGFlagEvent& Bros(long index);
  // A flag with a head or body caption takes the caption text for it; one without keeps its text.
  void SetEventText(CGFlagEvent& flag);
  // Against the visible axis; a hidden axis leaves the flag an empty connector, drawing no line.
  void BuildConnector(CGFlagEvent& flag);
  // For every visible flag of the chart's order.
  void BuildConnectors();
  // A fresh automatic layout: the legend and every flag free to be placed again.
  void Reshuffle(CDC* dc);
  // Orderings for callers: by the left edges of the flags' bounding rectangles, then by CompareDates; by
  // the start dates, then the end dates (0 when both are equal).
  static int CompareHPos(CGFlagEvent* const* a, CGFlagEvent* const* b);
  static int CompareDates(CGFlagEvent* const* a, CGFlagEvent* const* b);
  // For each flag of the chart's order, where the centring of HorizontallyPlaceFlags would start it,
  // without keeping it within the axis.
  void CalcEventPositionList(ARRAY<double>& positions);

  // ---- Rectangles ----
  CTRect<double> GetChartRect() override { return m_ChartRect; }
  // Both the chart rectangle less the left outer margin on every side.
  CTRect<double> GetWorkingRect() override;
  CTRect<double> GetInnermostRect() override { return GetWorkingRect(); }
  // The working rectangle's bottom strip as high as the footer.
  CTRect<double> GetFooterRect();
  // The base's list, then every flag's connector in the event array's order.
  void GetChartObjects(ARRAY<CChartObject*>& objects) override;

  // ---- Layout ----
  void Create(CDC* dc) override;
  // The empty space under the axis, under the lowest object above the axis's bottom, and under the
  // title, each closed up to a gap.
  void CompressEmptySpace() override;
  // The axis grows at its far end by inches, as one undoable step; refused (nothing changed or written)
  // when the new end would pass kLongestAxis or when twice the change's size exceeds the new end.
  void Expand(double inches) override;
  // testOnly answers whether a break can go (or is) there and changes nothing, journals nothing.
  bool InsertBreak(const tagBIGDATETIME& at, bool testOnly) override;
  bool DeleteBreak(double tic, bool testOnly) override;

  // ---- Drawing ----
  using CReportEngine::DrawAll;
  void DrawAll(double fade, CDC* dc, CRect* paint, CRect* view) override;
  // The background, then the axis over its shadow.
  void PaintBackground(CDC* dc, CRect* paint, CRect* view) override;
  // Title and footers, pictures, flags, annotations, then the border when it is on.
  void PaintForeground(CDC* dc, CRect* paint, CRect* view) override;
  void DrawBackground(double fade, CDC* dc, CRect* paint, CRect* view) override;
  void DrawBackground(CDC* dc, CRect* paint, CRect* view) override;
  void DrawGrid(double fade, CDC* dc, CRect* paint, CRect* view) override;
  void DrawGrid(CDC* dc, CRect* paint, CRect* view) override;
  // The range's connectors (with the axis shown), then its flags' shadows, then its flags; the fade
  // form dims every flag of the chart whatever the range.
  void DrawEvents(double fade, CDC* dc, CRect* paint, CRect* view, long first, long last) override;
  void DrawEvents(CDC* dc, CRect* paint, CRect* view, long first, long last) override;

 protected:
  void ShuffleTitle(CDC* dc);
  void ShuffleFooter(CDC* dc);
  void ShuffleLegend();
  // Shows the tic bands and secondary rows on the sides where flags stand.
  void ShuffleAxis();
  // Tic heights from the axis's font, and the axis across the working rectangle's middle.
  void SetInitialAxisLayout(CDeviceAxis& axis);
  void ClearLayout(CDeviceAxis& axis);
  void SetDefaults(CTheme& theme);
  void SetEventDefaults(CTheme& theme);
  using CReportEngine::SetEventDefaults;

  // One placement pass over the shown flags: prepared, then placed. False when a flag fell on the legend,
  // which moved; the flags placed so far are fixed and the pass must run again for the rest.
  bool ShuffleEvents(CDC* dc);
  // Each flag's event icon and captions, then its shape (measuring its texts): an auto-arranged flag at
  // the default size below the title, a fixed one in its own rectangle.
  void PrepareFlags(CDC* dc, const ARRAY<CGFlagEvent*>& flags);
  // Places the auto-arranged flags clear of each other's date bands, of the fixed and placed flags, the
  // axis, the title, the legend and long connector stems; each placed flag becomes fixed.
  bool PlaceFlags(const ARRAY<CGFlagEvent*>& flags);
  // Every shown auto-arranged flag centred on its dates along the time direction, within the axis's ends
  // (the far end first).
  void HorizontallyPlaceFlags();
  // The positions of the two dates along the time direction (inches).
  void TimeSpanToChartSpan(const CDeviceAxis& axis, const tagBIGDATETIME& start, const tagBIGDATETIME& end,
                           double& from, double& to) const;

  CGVuvaZovaOptions m_QueuedOptions;
  CGVuvaZovaOptions m_AppliedOptions;

 private:
  // The data's dates widened to their precision.
  void ExpandedDataDates(tagBIGDATETIME& first, tagBIGDATETIME& last) const;
  void RescaleAxis();
  void RelayoutAfterBreak(const ARRAY<ObjectTimeSpan>& spans, ARRAY<CChartObject*>& objects);
  // The flag's date span along the time direction.
  void ChartSpanOf(const CGFlagEvent& flag, double& from, double& to) const;

  class PlacementPass;  // the state of one PlaceFlags call
};
