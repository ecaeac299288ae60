// CGVuvaZova: the time-line (bar) chart: its options, rectangles, dirty marks, drawing in a fixed order
// and the journaled frame around axis breaks and expansion.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/engine/report_engine.h"
#include "core/engine/time_line_interval_index.h"
#include "core/engine/timeline_options.h"

class CGEVENT;
class PlacedColumns;
struct EventFootprint;

// The events lie in the band between the top axis (the base's axis) and the bottom axis (the base's
// second axis). Rectangles are inches; drawing takes the paint and the visible area in device pixels,
// the visible area's top-left the chart point drawn at the device origin.
// The extent of one category group of the time line: the union of its events' node and caption
// rectangles (inches), the earliest start day of its events and the latest end day.
struct CGroupZone {
  CTRect<double> rect{0, 0, 0, 0};
  BIGDATE start;
  BIGDATE end;
};

class CGVuvaZova : public CReportEngine {
 public:
  // Neither argument is kept: the options come through Init.
  CGVuvaZova(EVENT_ARRAY* events, CKcxOptions* options);
  CGVuvaZova(const CGVuvaZova& other);
  // The journal identity, the base, both option sets, the bottom axis, the inner margins and the
  // custom-layout flag; a fade in progress is not.
  CGVuvaZova& operator=(const CGVuvaZova& other);
  ~CGVuvaZova() override;

  CString whoAmI() const override { return L"VuvaZova"; }
  void Clear();
  // Every inner margin 1/24 inch: above and below the events, and beside the axes.
  void ResetInnerMargin();
  const CTRect<double>& GetInnerMargin() const { return m_InnerMargin; }
  // Set once the chart is laid out or events are placed by hand; the layout then keeps positions.
  void SetCustomLayout(bool custom) { m_bCustomLayout = custom; }
  bool IsCustomLayout() const { return m_bCustomLayout; }

  // ---- Options ----
  // The options in force.
  const CGVuvaZovaOptions& GetOptions() const { return m_AppliedOptions; }
  // Takes over the values flagged in options, to be applied by ApplyOptions.
  void QueueOptions(const CGVuvaZovaOptions& options);
  // A queued page size makes the chart pages wide times the page wide and one page high; the queued
  // values come into force, the chart starts at (0, 0), an empty time format becomes the standard one,
  // and neither option set keeps a flag.
  void ApplyOptions();
  // Keeps the application options, rebuilds the order of events, asks the axis for the data's range
  // and precisions and applies the options with the page size given.
  void Init(CKcxOptions* options, CTSize<double>& pageSize) override;

  // ---- Rectangles ----
  CTRect<double> GetChartRect() override { return m_ChartRect; }
  // The chart less its outer margins.
  CTRect<double> GetWorkingRect() override;
  // The band between the axes, as wide as the top axis.
  CTRect<double> GetInnermostRect() override;
  // The working rectangle's strips as high as the title at its top and the footer at its bottom.
  CTRect<double> GetHeaderRect();
  CTRect<double> GetFooterRect();

  // ---- State ----
  void SetGridLinesVisible(bool visible);
  // False when unset.
  bool IsGridLinesVisible() const;
  using cKCXobject::SetDirty;
  void SetDirty() { ResetAllDirty(true); }
  void ClearDirty() { ResetAllDirty(false); }
  // Every picture, free annotation and graphic event, the background, both axes, the legend, the title,
  // the footer and the theme.
  void ResetAllDirty(bool dirty);
  // Throws std::out_of_range as the base does, std::bad_cast for an entry that is no bar event.
  CGEVENT& Bros(long index);

  // ---- Objects ----
  // The base's list with the bottom axis after it.
  void GetChartObjects(ARRAY<CChartObject*>& objects) override;
  void CompressEmptySpace() override;

  // ---- Axis changes: the objects keep their dates ----
  // testOnly answers whether a break can go (or is) there and changes nothing, journals nothing.
  // Otherwise the change is one undoable step after which the objects return to their dates.
  bool InsertBreak(const tagBIGDATETIME& at, bool testOnly) override;
  bool DeleteBreak(double tic, bool testOnly) override;
  // Both axes grow to the right by inches and the top axis chooses its scale again over the data.
  void Expand(double inches) override;

  // ---- Layout ----
  // SizeAll, then the options come into force and the chart rectangle closes around the objects.
  void Create(CDC* dc) override;
  // The whole layout: defaults, axes over the data, title, events, legend and footer; afterwards every
  // visible object is fixed and the layout is a custom one.
  void SizeAll(CDC* dc);
  // After edits of event texts or dates: visibility, captions and horizontal places without a layout.
  void SizeEventsAndAnnotations(CDC* dc);
  void ReWrapEventsToTime(CDC* dc, ARRAY<CGEVENT*>& events);

  // ---- Drawing ----
  using CReportEngine::DrawAll;
  void DrawAll(double fade, CDC* dc, CRect* paint, CRect* view) override;
  // The background, then the axes and grid lines.
  void PaintBackground(CDC* dc, CRect* paint, CRect* view) override;
  // Title and footers, pictures, events, annotations, then the border when it is on.
  void PaintForeground(CDC* dc, CRect* paint, CRect* view) override;
  void DrawBackground(double fade, CDC* dc, CRect* paint, CRect* view) override;
  void DrawBackground(CDC* dc, CRect* paint, CRect* view) override;
  // Both axes over their shadows; with grid lines on, a grey dotted line at every major tic of the top
  // axis across the band between the axes.
  void DrawGrid(double fade, CDC* dc, CRect* paint, CRect* view) override;
  void DrawGrid(CDC* dc, CRect* paint, CRect* view) override;
  // The shadows of the range's visible events (sparing their captions), then each event with its
  // document icons. A caption outside its node is drawn in a colour that reads on the background.
  void DrawEvents(double fade, CDC* dc, CRect* paint, CRect* view, long first, long last) override;
  void DrawEvents(CDC* dc, CRect* paint, CRect* view, long first, long last) override;

 protected:
  // ---- Layout steps ----
  void PrepareTimescales();
  // The axes around the title and the events; the second flag has no effect.
  void VerticallyPositionAxis(bool adjustHeight, bool);
  void AdjustChartHeight(double delta, bool);
  void ShuffleHeaders(CDC* dc);
  void PrepareHeaderPositions(CDC* dc);
  void PrepareHeadFoot(CDC* dc, CGAnnotation& annotation, const CTRect<double>& reference, int32_t direction);
  void VerticallyPositionHeaders();
  void VerticallyPositionAnnotations(const CTRect<double>& reference, const ARRAY<CGAnnotation*>& annotations);
  void ShuffleFooters(CDC* dc);
  void VerticallyPositionFooters();
  void ShuffleLegend(CDC* dc);
  void RefreshEventTexts();
  void FitAnnotationsToBindingObj(CDC* dc);
  void SetAutoArrangeFlags();
  void UpdateRelativePosition(BINDING_OBJ& object);
  void SetDefaults(CTheme& theme);
  void SetEventDefaults(CTheme& theme);
  using CReportEngine::SetEventDefaults;
  // The top axis has a scale over the data's range.
  bool IsAxisBuilt() const;
  // The earliest and the latest date of the data; nothing in a layout changes them, so a layout looks
  // them up once (each look-up goes over every event).
  std::pair<tagBIGDATETIME, tagBIGDATETIME> DataDates() const;

  // ---- Event placement ----
  // The view's bar events in event-array order, and the order's shown ones in its order.
  std::vector<CGEVENT*> AllBarEvents();
  std::vector<CGEVENT*> ShownBarEvents();
  void ShuffleEvents(CDC* dc);
  void PositionEvents(CDC* dc);
  bool PrepareNodePosition(CDC* dc, long index);
  bool PrepareNodePosition(CDC* dc, CGEVENT& event);
  // Virtual so that a suite can set a plain step-by-step placement beside it.
  virtual void VerticallyPositionEvents_Compact(CDC* dc, ARRAY<CGEVENT*>& group);
  void VerticallyPositionEvents_TBLRStairCase(CDC* dc, ARRAY<CGEVENT*>& group);
  bool MoveBeneathOffender(CDC* dc, CGEVENT& event, CTRect<double>& offender);
  // Whether the event's parts at position i meet none of the events before it, each part tested in turn
  // against the earliest event it meets; on a meeting the offender is that event's whole extent. The
  // staircase leaves the event icon out. The index holds the events before i and only narrows the test.
  bool IsClearOfEarlier(CDC* dc, const ARRAY<CGEVENT*>& group, long i, bool withIcon, CTRect<double>& offender,
                        PlacedEvents& index);
  // Moves the event at position i down past one obstacle after another, from below the offender, until
  // its parts as they stand are clear of the events before it. placed holds copies of the rectangles of
  // the events in the columns, by position.
  void DropPastObstacles(CDC* dc, const ARRAY<CGEVENT*>& group, long i, CTRect<double>& offender,
                         PlacedColumns& columns, std::vector<EventFootprint>& placed);
  // What each arrangement asks for the events a placement test must look at.
  virtual std::unique_ptr<PlacedEvents> NewPlacedEvents() const;
  void AdjustEventsToTime(CDC* dc, bool move);
  void AdjustEventToTime(CDC* dc, CGEVENT& event, bool move, bool fitText);
  // visibleFrom and visibleTo: the earliest instant of each end of the time line (OverheadRange).
  void AdjustEventToTime(CDC* dc, CGEVENT& event, bool move, bool fitText, const tagBIGDATETIME& visibleFrom,
                         const tagBIGDATETIME& visibleTo);
  // The time line's ends as the events' overhangs are measured from, for all the events at once.
  std::pair<tagBIGDATETIME, tagBIGDATETIME> OverheadRange() const;
  void AdjustTextsToEvents(CDC* dc);
  void AdjustTextToEvent(CDC* dc, CGEVENT& event);
  void AdjustEventHeightToText(CDC* dc, CGEVENT& event);
  void AlignTxt2Node(CDC* dc, ARRAY<CGEVENT*>& group, long index);
  void AlignTxt2NodeQuick(CDC* dc, CGEVENT& event, bool rightFirst, bool roomiestSide);
  void AlignTxt2Node_Move(CDC* dc, CGEVENT& event, int32_t side, int32_t align);
  void AdjustIconsToEvent(CGEVENT& event);
  void AdjustIconsToNode(CGEVENT& event);
  void AdjustIconsToText(CGEVENT& event);
  void ReloadEventIcons(CGEVENT& event);
  void ResetEventPosition(CGEVENT& event);
  void HideClippedEvents(CDC* dc);
  void TimeSpanToChartSpan(CDC* dc, const tagBIGDATETIME& start, const tagBIGDATETIME& end, double& x1,
                           double& x2);
  // Whether the event lies beyond the limits it must reach into to be shown; x1 its node's left.
  bool IsClipped(CDC* dc, const CGEVENT& event, double& x1);

  // ---- Category grouping ----
  void GetGroupedEvents(ARRAY<ARRAY<CGEVENT*>>& groups);
  // A zero zone for an empty group.
  CGroupZone GetGroupZone(const ARRAY<CGEVENT*>& group) const;
  void VerticallyPositionGroups(ARRAY<ARRAY<CGEVENT*>>& groups);
  // The downward offset of each zone, in the zones' order, each starting 1/16 inch under the zone before
  // it by start and clear of every zone placed before it; the zones' rectangles are moved by them.
  void OptimizeZonePlacement(ARRAY<CGroupZone>& zones, ARRAY<double>& offsets) const;
  // By start day: -1 earlier, 0 the same day, 1 later.
  static int CompareZoneTime(const CGroupZone* const* a, const CGroupZone* const* b);

  // The undoable frame around an axis change, after which the objects return to their dates.
  bool JournaledAxisChange(const std::function<bool()>& change);

  CGVuvaZovaOptions m_QueuedOptions;
  CGVuvaZovaOptions m_AppliedOptions;
  CTRect<double> m_InnerMargin{0, 0, 0, 0};  // each side the margin on that side
  bool m_bCustomLayout = false;
  std::optional<std::pair<tagBIGDATETIME, tagBIGDATETIME>> m_LayoutDataDates;  // while SizeAll runs
  bool m_bFading = false;
  double m_dFadeLevel = 0;

 private:
  // The caption colour that reads on the chart's background, worked out once per drawing.
  class ReadableCaptions;
};
