// CReportEngine: the base of every chart (time line, chronology, flag chart): its events and their date
// range, the order of its events, its frame objects, free annotations and pictures, free placement and
// redistribution of its objects over axis changes, axis breaks, and its undo record.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/axis/device_axis.h"
#include "core/engine/annotation.h"
#include "core/engine/background.h"
#include "core/engine/chart_title.h"
#include "core/engine/footer.h"
#include "core/engine/legend.h"
#include "core/engine/placed_image.h"
#include "core/engine/report_types.h"
#include "core/events/event_property_names.h"
#include "core/events/event_useable.h"
#include "core/foundations/array.h"
#include "core/foundations/big_date.h"
#include "core/foundations/big_date_time.h"
#include "core/foundations/fuzzy_date_time.h"
#include "core/foundations/geometry.h"
#include "core/foundations/journaled_array.h"
#include "core/foundations/kcx_object.h"
#include "core/styles/theme.h"
#include "platform/win/cstring.h"
#include "platform/win/rect.h"
#include "platform/win/types.h"

class CCategory;
class CChartObject;
class CChartView;
class CConnector;
class CConnectorStyle;
class CDC;
class CEventStyleTally;
class CGBaseEvent;
class CGEVENT;
class CGFlagEvent;
class CGraphicEvs;
class CGAnnotationStyle;
class CGBackgroundStyle;
class CGEventStyle;
class CGFlagEventStyle;
class CGImageStyle;
class CGLegendStyle;
class CGTitleStyle;
class CGFooterStyle;
class CDeviceAxisStyle;
class CGBaseObjectStyle;
class CKcxOptions;
class EVENT_ARRAY;
class cEVENT;
struct ObjectChartSpan;
struct ObjectTimeSpan;

// Room for count entries in one step: an array grows one entry at a time otherwise, an allocation each.
template <class T>
void ReserveEntries(ARRAY<T>& array, long count) {
  const long missing = count - array.MemAllocated();
  if (missing > 0) array.Resize(static_cast<int32_t>(missing));
}

class CReportEngine : public cKCXobject {
 public:
  // journalType: the derived chart's code (10 time line, 13 chronology, 29 flag chart); the options are
  // borrowed.
  CReportEngine(unsigned short journalType, CKcxOptions* options, unsigned int reportType);
  ~CReportEngine() override;
  // The journaled identity, the view, the report type and the second axis stay this chart's own.
  CReportEngine& operator=(const CReportEngine& other);

  // ---- Identity, links and life cycle ----
  CString whoAmI() const override;
  unsigned int GetID() const { return m_nReportType; }
  // The view's position in the chart stack; 0 without a view.
  int GetViewIndex() const;
  CChartView* GetChartView() const { return m_pChartView; }
  void SetChartView(CChartView* view) { m_pChartView = view; }
  EVENT_ARRAY* GetEventArray() const { return m_pEventArray; }
  // Rebuilds the order of events when the array is set and rebuild is true.
  void SetEventArray(EVENT_ARRAY* events, bool rebuild);
  CKcxOptions* GetOptions() const { return m_pOptions; }
  // The defaults the chart reads from now on (borrowed; null: none), without laying anything out.
  void SetOptions(CKcxOptions* options) { m_pOptions = options; }
  // Stores the options, rebuilds the order of events and updates the data; the base ignores the size.
  virtual void Init(CKcxOptions* options, CTSize<double>& size);
  virtual void Create(CDC* dc) {}
  virtual void UpdateData() {}
  void Clear();

  // ---- Rectangles (inches) ----
  CTSize<double> GetSize() const;
  void SetSize(const CTSize<double>& size);
  virtual void ResetOuterMargin();
  // Fits the chart rectangle around the objects (each side clamped to ±280 inches) and moves the objects
  // so that they begin at the outer margin.
  void UpdateChartRect();
  virtual CTRect<double> GetInnermostRect() { return CTRect<double>(0, 0, 0, 0); }
  virtual CTRect<double> GetChartRect() { return CTRect<double>(0, 0, 0, 0); }
  virtual CTRect<double> GetWorkingRect() { return CTRect<double>(0, 0, 0, 0); }
  const CTRect<double>& GetOuterMargin() const { return m_OuterMargin; }
  // Each side the margin on that side; neither setter lays anything out.
  void SetOuterMargin(const CTRect<double>& margin) { m_OuterMargin = margin; }
  void SetChartRect(const CTRect<double>& rect) { m_ChartRect = rect; }

  // ---- Settings (neither journaled nor marking anything dirty) ----
  const tagBIGDATETIME& GetReqStartDate() const { return m_ReqStartDate; }
  const tagBIGDATETIME& GetReqEndDate() const { return m_ReqEndDate; }
  void SetReqStartDate(const tagBIGDATETIME& date);
  void SetReqEndDate(const tagBIGDATETIME& date);
  const bool& IsUserStartDate() const { return m_bUserStartDate; }
  const bool& IsUserEndDate() const { return m_bUserEndDate; }
  void SetUserStartDate(bool user) { m_bUserStartDate = user; }
  void SetUserEndDate(bool user) { m_bUserEndDate = user; }
  const bool& IsManualTimeIncrements() const { return m_bManualTimeIncrements; }
  void SetManualTimeIncrement(bool manual) { m_bManualTimeIncrements = manual; }
  void SetReqMinPrecision(unsigned long precision) { m_nReqMinPrecision = precision; }
  void SetReqMaxPrecision(unsigned long precision) { m_nReqMaxPrecision = precision; }
  unsigned long GetReqMinPrecision() const { return m_nReqMinPrecision; }
  unsigned long GetReqMaxPrecision() const { return m_nReqMaxPrecision; }
  // Both precisions from a menu choice; the axis takes the finest.
  void SetReqTimeIncrement(unsigned long choice);
  int GetAxisOrientation() const { return m_nAxisOrientation; }
  void SetAxisOrientation(int orientation) { m_nAxisOrientation = orientation; }
  // Null when unset; otherwise a pointer that stays valid while the flag is set.
  const bool* GetBorder() const { return m_Border ? &*m_Border : nullptr; }
  const bool* GetGridlines() const { return m_Gridlines ? &*m_Gridlines : nullptr; }
  // The value pointed to, or unset for null; journaled before and after unless journaling is suppressed.
  void ShowBorder(const bool* show);
  void ShowGridlines(const bool* show);

  // ---- Marks the views keep on the chart (neither stored nor journaled) ----
  // Set by the import on every chart it makes; the time-line view arranges the chart at its first paint
  // and clears it. A copy of the chart carries it.
  bool IsArrangeOnFirstPaint() const { return m_bArrangeOnFirstPaint; }
  void SetArrangeOnFirstPaint(bool arrange) { m_bArrangeOnFirstPaint = arrange; }
  // Set by a view around a layout it runs inside a change of its own (an arrangement, a theme refresh),
  // so that what the layout calls opens no second change. The chart's own, never copied.
  bool IsChangeOpen() const { return m_bChangeOpen; }
  void SetChangeOpen(bool open) { m_bChangeOpen = open; }

  // ---- Journal and dirty state ----
  // The chart's record, its dirty sub-objects nested (layout in report_engine_journal.cpp). False, the
  // record abandoned, when a part fails, an event lacks a graphic event of the chart's kind in its view
  // or (reading) the record was written over another number of events; a refused record changes nothing.
  bool jwrite(JOURNAL_OPERATIONS op) override;
  bool jread(JOURNAL_OPERATIONS& op) override;
  // The unique id of the view the chart belongs to, which its records carry first; -1 without a view.
  int32_t JournalOwnerId() const;
  // The event count and every event's graphic event record.
  bool graphicEvs_jwrite(JOURNAL_OPERATIONS op);
  bool graphicEvs_jread(JOURNAL_OPERATIONS& op);
  // One sub-object's own record under the chart's transaction; the reads hand it the record the chart
  // has taken over (copy: a copy of the chart's state) and read its body.
  bool background_jwrite(JOURNAL_OPERATIONS op);
  bool image_jwrite(JOURNAL_OPERATIONS op);
  bool annotation_jwrite(JOURNAL_OPERATIONS op);
  bool title_jwrite(JOURNAL_OPERATIONS op);
  bool footer_jwrite(JOURNAL_OPERATIONS op);
  bool legend_jwrite(JOURNAL_OPERATIONS op);
  bool background_jread(JOURNAL_OPERATIONS& op, bool copy);
  bool image_jread(JOURNAL_OPERATIONS& op, bool copy);
  bool annotation_jread(JOURNAL_OPERATIONS& op, bool copy);
  bool title_jread(JOURNAL_OPERATIONS& op, bool copy);
  bool footer_jread(JOURNAL_OPERATIONS& op, bool copy);
  bool legend_jread(JOURNAL_OPERATIONS& op, bool copy);
  virtual void SetAllDirty();
  void ClearDirty();
  bool IsAnyDirty() const;
  void DirtyAllChartObjects(bool dirty);
  void DirtyChartObject(bool dirty, CChartObject* object);
  void SetAxisDirty(bool dirty);
  void SetConnectorsDirty(bool dirty);
  // Each victim found in the chart's list is journaled as deleted (the list's record holds that victim
  // alone, whatever else is marked dirty) and removed; the first one found opens a transaction unless
  // one is open (deleteImages tells the caller through its flag). The caller closes it.
  virtual void deleteImages(bool& transactionOpen, ARRAY<CGImage*>& victims);
  virtual void deleteAnnotations(bool transactionOpen, ARRAY<CGAnnotation*>& victims);

  // ---- Events of the chart and their date range ----
  long GevLength() const;
  // Gev and GraphicEvent throw std::out_of_range for an index outside the event array (or no array),
  // and std::logic_error for an event whose set for the chart's view is missing or holds no graphic
  // event of the chart's kind. Operations that walk the events pass over such an event instead.
  CGBaseEvent& Gev(int index);
  const CGBaseEvent& Gev(int index) const;
  CGBaseEvent& GraphicEvent(CGraphicEvs& set) const;
  // The event's graphic event in this chart (through its set for the view, the chart's own by default),
  // or null where GraphicEvent would throw.
  CGBaseEvent* FindGraphicEvent(const cEVENT& event) const { return FindGraphicEvent(event, GetViewIndex()); }
  CGBaseEvent* FindGraphicEvent(const cEVENT& event, int view) const;
  CGBaseEvent& GraphicEvent(cEVENT* event);
  CGBaseEvent& GraphicEvent(cEVENT& event);
  const CGBaseEvent& GraphicEvent(const cEVENT* event) const;
  const CGBaseEvent& GraphicEvent(const cEVENT& event) const;
  // 0 for an event without a set for the chart's view.
  EV_USEABLE GetUseable(const cEVENT* event) const;
  EV_USEABLE GetUseable(const cEVENT& event) const;
  // Stores nothing and answers 0 for an event without a set for the chart's view.
  EV_USEABLE SetUseable(cEVENT* event, EV_USEABLE useable);
  EV_USEABLE SetUseable(cEVENT& event, EV_USEABLE useable);
  long GetUsableCount() const;
  long GetPotentialUseableCount() const;
  // The typed forms take the caller's word that the chart's graphic events are of that type.
  void GetAllGraphicEvents(ARRAY<CGEVENT*>& events);
  void GetAllGraphicEvents(ARRAY<CGFlagEvent*>& events);
  void GetGraphicEvents(ARRAY<CGEVENT*>& events);
  void GetGraphicEvents(ARRAY<CGFlagEvent*>& events);
  void EnumerateEvents(const CCategory* category, ARRAY<CChartObject*>& events);
  // The chart's earliest-starting and latest-ending events, null without one. While a layout hold lasts
  // they are the ones found when it began: a layout changes no date and no check.
  struct ExtremeEvents {
    const cEVENT* low = nullptr;
    const cEVENT* high = nullptr;
  };
  ExtremeEvents FindExtremeEvents() const;
  CFuzzyDateTime FindLowDate() const;
  CFuzzyDateTime FindHighDate() const;
  CFuzzyDateTime GetMinDataDate() const;
  CFuzzyDateTime GetMaxDataDate() const;
  unsigned long FindMinPrecision() const { return 1; }
  unsigned long FindMaxPrecision() const;
  unsigned long GetMinPrecision() const;
  unsigned long GetMaxPrecision() const;
  // The time line's ends; true when they come from the axis.
  bool GetVuvazova(tagBIGDATETIME& start, tagBIGDATETIME& end) const;
  bool GetVuvazova(CFuzzyDateTime& start, CFuzzyDateTime& end) const;
  virtual void GetVisibleEventDates(ARRAY<tagBIGDATETIME>& dates) const;
  void SetVisibleEvents(const CFuzzyDateTime& from, const CFuzzyDateTime& to, ARRAY<long>* indices);
  void RefreshVisibleEvents();
  static DATETIME_UNIT_TYPES BigDateTypeToUnitType(BIGDATE::DATE_QUAL type);
  static int UnitTypeToBigDateType(DATETIME_UNIT_TYPES type);

  // ---- Chart objects and their order ----
  long AddAnnotation(const CGAnnotation& annotation);
  void AddHeader(const wchar_t* text, bool show);
  void AddFooter(const wchar_t* text, bool show);
  void ClearHeaders();
  void ClearFooters();
  // The frame objects themselves; the forms taking an object list collect them for the layout instead.
  CGBackground& GetBackground() { return m_Background; }
  const CGBackground& GetBackground() const { return m_Background; }
  JARRAY<CGImage>& GetImages() { return m_Images; }
  const JARRAY<CGImage>& GetImages() const { return m_Images; }
  CGLegend& GetLegend() { return m_Legend; }
  const CGLegend& GetLegend() const { return m_Legend; }
  CDeviceAxis& GetAxis() { return m_Axis; }
  const CDeviceAxis& GetAxis() const { return m_Axis; }
  // Time lines only: the bottom axis.
  CDeviceAxis& GetSecondAxis() { return m_SecondAxis; }
  const CDeviceAxis& GetSecondAxis() const { return m_SecondAxis; }
  CGAnnotation& GetTitle() { return m_Title; }
  const CGAnnotation& GetTitle() const { return m_Title; }
  CGAnnotation& GetFooter() { return m_Footer; }
  const CGAnnotation& GetFooter() const { return m_Footer; }
  bool IsTitle(const CGAnnotation& annotation) const { return &annotation == &m_Title; }
  bool IsTitle(const CGAnnotation* annotation) const { return annotation == &m_Title; }
  bool IsFooter(const CGAnnotation& annotation) const { return &annotation == &m_Footer; }
  bool IsFooter(const CGAnnotation* annotation) const { return annotation == &m_Footer; }
  void RemoveAnnotation(int index);
  static int ComparePtrAnnotation(const void* first, const void* second);
  static int CompareLongs(const long* const* first, const long* const* second);
  // The order holds each event with its position in the event array and its object id when the order
  // was built. An entry whose event no longer stands at that position (events were added or removed
  // since) is out of date until the next ResetBrosList: GetBros answers null for it (and for an index
  // out of range), Bros throws std::out_of_range, and the enumerations below pass over it.
  long BrosLength() const;
  CGBaseEvent& Bros(long index);
  const CGBaseEvent& Bros(long index) const;
  CGBaseEvent* GetBros(long index);
  const CGBaseEvent* GetBros(long index) const;
  bool CanAddToBrosList(const CGBaseEvent& event) const;
  void ResetBrosList();
  // The event array's slots were reordered, its event objects staying where they are: newPositions[p]
  // is where the event that stood at p stands now. The order keeps its events and follows them.
  void EventsMoved(const std::vector<uint32_t>& newPositions);
  // Counts the changes of the objects' places and order that the chart makes or is told of (a layout, an
  // order made again, a change marked on every object), so that what is kept of them knows it is stale.
  unsigned long PlacementChanges() const { return m_nPlacementChanges; }
  void NotePlacementChange() { ++m_nPlacementChanges; }
  // Mode 1 groups the events by category (the categories in pool order, events without one first) and
  // orders the groups by their earliest start; any other mode orders the events by start. Events that
  // start together go by the tops of their graphic events; full ties keep their order. Out-of-date
  // entries are dropped.
  void ResetBrosOrder(int mode);
  virtual void GetMoveableObjects(ARRAY<CChartObject*>& objects);
  virtual void GetChartObjects(ARRAY<CChartObject*>& objects);
  void GetEvents(ARRAY<CChartObject*>& objects);
  void GetAnnotations(ARRAY<CChartObject*>& objects);
  void GetImages(ARRAY<CChartObject*>& objects);
  void GetAxis(ARRAY<CChartObject*>& objects);
  void GetLegend(ARRAY<CChartObject*>& objects);
  void GetTitle(ARRAY<CChartObject*>& objects);
  void GetFooter(ARRAY<CChartObject*>& objects);
  void GetBackground(ARRAY<CChartObject*>& objects);
  void GetConnectors(ARRAY<CChartObject*>& objects);
  int GetHigherObjects(double y, CChartObject& reference, ARRAY<CChartObject*>& objects);
  int GetLowerObjects(double y, CChartObject& reference, ARRAY<CChartObject*>& objects);
  virtual CTRect<double> GetBoundingRect(CChartObject** excluded, int count);
  virtual CTRect<double> GetEventBoundingRect();

  // ---- Free placement ----
  // Whether the candidate (inches) can stand without colliding with an obstacle or event of the indexes
  // [start, end) other than skip; end is cut at the count, a start below 0 throws std::invalid_argument.
  // On a collision the collider (when given) receives the obstacle, or the event's whole extent. An
  // obstacle collides on contact along a length (a shared edge), not on a shared corner; an event's bar
  // only from two pixels of overlap across. The integer form takes the candidate's edges as top,
  // bottom, left, right.
  bool CanMoveRect(const CTRect<double>& candidate, const ARRAY<CTRect<double>*>& obstacles, long skip,
                   long start, long end, CTRect<double>* collider) const;
  bool CanMoveRect(CDC* dc, const CTRect<double>& candidate, const ARRAY<CGEVENT*>& events, long skip,
                   long start, long end, CTRect<double>* collider) const;
  bool CanMoveRect(CDC* dc, int top, int bottom, int left, int right, const ARRAY<CGEVENT*>& events,
                   long skip, long start, long end, CTRect<double>* collider) const;
  // Appends a copy of the annotation, free to move and size, one inch wide from the point and sized to
  // its text wrapped on the context; its index, or -1 (nothing changed) when the list cannot grow.
  long AttachAnnotation(CDC* dc, const CTPoint<double>& point, const CGAnnotation& annotation);

  // ---- Time spans, redistribution and axis breaks ----
  // When the data range no longer fits the axis: records the free objects' spans on the old scale (when
  // both arrays are given and the axis has a unit), rescales the axis and gives the second axis its scale.
  // False, with both arrays emptied, when the range still fits.
  bool RebuildAxis(ARRAY<CChartObject*>* objects, ARRAY<ObjectTimeSpan>* spans);
  virtual void CompressEmptySpace() {}
  void ResetEventsAutoArrange();
  virtual void Expand(double) {}
  virtual bool FindBreakSpan(const tagBIGDATETIME& at, tagBIGDATETIME& start, tagBIGDATETIME& end) const;
  virtual bool FindExistingBreakSpan(double tic, double& from, double& to) const;
  // A test only answers and changes nothing. After a change the second axis ends where the main one does;
  // a deletion never lets the main axis end beyond 240 inches (it is rescaled there).
  virtual bool InsertBreak(const tagBIGDATETIME& at, bool testOnly);
  virtual bool DeleteBreak(double tic, bool testOnly);

  // ---- Drawing: the layers under and over the chart's objects ----
  // Every form takes the paint area and the visible area (pixels, the visible area's top-left the drawing
  // origin) and hands both to the objects it draws. A fade form paints what its plain form paints with
  // every colour blended toward white by fade (0 to 1) and every picture at intensity fade x 255, and
  // leaves the objects' colours, fills and picture intensities as it found them, also when drawing
  // throws. first and last index the annotation or picture list: -1 as first means 0, -1 as last the
  // end of the list, otherwise last is inclusive. The base paints no background, grid or events.
  virtual void PaintBackground(CDC* dc, CRect* paint, CRect* view) {}
  virtual void DrawBackground(double fade, CDC* dc, CRect* paint, CRect* view) {}
  virtual void DrawBackground(CDC* dc, CRect* paint, CRect* view) {}
  virtual void DrawGrid(double fade, CDC* dc, CRect* paint, CRect* view) {}
  virtual void DrawGrid(CDC* dc, CRect* paint, CRect* view) {}
  // The title, the footer and the legend, each visible one over its shadow.
  virtual void DrawTitleAndFooters(double fade, CDC* dc, CRect* paint, CRect* view);
  virtual void DrawTitleAndFooters(CDC* dc, CRect* paint, CRect* view);
  // A black line 1/72 inch wide one point inside the chart rectangle; on a printer 1.5 points inside at
  // the right, on screen half a point at the bottom. Never faded.
  virtual void DrawBorder(CDC* dc, CRect* paint, CRect* view);
  virtual void DrawEvents(double fade, CDC* dc, CRect* paint, CRect* view, long first, long last) {}
  virtual void DrawEvents(CDC* dc, CRect* paint, CRect* view, long first, long last) {}
  // The shadows of the range first, then the annotations of the range over them.
  virtual void DrawAnnotations(double fade, CDC* dc, CRect* paint, CRect* view, long first, long last);
  virtual void DrawAnnotations(CDC* dc, CRect* paint, CRect* view, long first, long last);
  // The shadows of the range first, then the pictures of the range over them.
  virtual void DrawImages(double fade, CDC* dc, CRect* paint, CRect* view, long first, long last);
  virtual void DrawImages(CDC* dc, CRect* paint, CRect* view, long first, long last);
  virtual void DrawAll(double fade, CDC* dc, CRect* paint, CRect* view) {}
  // PaintBackground, then PaintForeground.
  virtual void DrawAll(CDC* dc, CRect* paint, CRect* view);
  virtual void PaintForeground(CDC* dc, CRect* paint, CRect* view) {}

  // ---- Captions and colours ----
  // The caption of the graphic event's record from the chosen parts it has a value for (caption_template.h),
  // in the program's date and time pictures; replaces caption.
  void GenerateCaption(const CGBaseEvent& event, KcxTypes::CAPTION_PARTS parts, CString& caption) const;
  // The colour blended toward white by fade (0 leaves it, 1 gives white); no colour (0xFFFFFFFF) stays.
  static COLORREF CreateFadeColor(COLORREF color, double fade);
  static void CreateFadeColors(ARRAY<COLORREF>& colors, double fade);
  // A foreground near wanted that stays readable on a plain background, on a gradient from one colour to
  // another, or on a picture given its darkest and lightest colours (the third only takes part in the
  // brightness test).
  static COLORREF GetFgColor(const COLORREF& background, const COLORREF& wanted);
  static COLORREF GetFgColor(const COLORREF& from, const COLORREF& to, const COLORREF& wanted);
  static COLORREF GetFgColor(const COLORREF& darkest, const COLORREF& lightest, const COLORREF& third,
                             const COLORREF& wanted);

  // ---- Theme and style defaults ----
  CTheme& GetTheme() { return m_Theme; }
  const CTheme& GetTheme() const { return m_Theme; }
  // The theme takes in the styles the objects have now; the event pool the chart does not show is
  // derived from the one it does.
  void RefreshTheme();
  // Each pool's default style is marked default and locked.
  void FixThemeDefaults();
  // Empty pools and unset colours come from the default theme.
  void MergeDefaultTheme(CTheme* defaults);
  // One undoable step: the objects take the styles of the theme that stand where theirs stood, and the
  // theme becomes the chart's.
  void ApplyTheme(CTheme* theme);
  // Removes the styles no object of the chart uses; a pool that had styles keeps at least one.
  void PurgeTheme(CTheme& theme);
  // The purged, unlocked theme to a theme file; the chart's own theme stays as it is.
  int WriteTheme(const wchar_t* path, wchar_t* errorText, int errorTextSize);
  void KCXBMergeDefaultTheme(CTheme* defaults, bool journal);
  // The replacement becomes the default style of the type's pool.
  void KCXBChangeStyle(unsigned long type, CGBaseObjectStyle* current, CGBaseObjectStyle* replacement,
                       bool journal);
  COLORREF* GetThemeColors();
  const COLORREF* GetDefaultThemeColors() const;
  // The pooled event style a new event of the category gets: the one its events use most, else the
  // first unused one, else the pool's default. Null for a chronology.
  const CGBaseObjectStyle* GetDefaultStyle(const CCategory* category);
  // The counts GetDefaultStyle answers from, for a pass that styles many events: tell the tally of each
  // event whose look changed, and it answers as GetDefaultStyle would at that moment.
  CEventStyleTally TallyEventStyles();
  // The first pooled event style no event uses that is neither avoid nor equal to it; null when none.
  CGBaseObjectStyle* GetFirstUnusedEventStyle(const CGBaseObjectStyle* avoid);
  // Applies style to an object whose look is incomplete; false when nothing was applied.
  bool SetDefault(CChartObject& object, const CGBaseObjectStyle* style);
  bool SetTitleDefault(CGTitle& title, const CGTitleStyle* style);
  bool SetFooterDefault(CGFooter& footer, const CGFooterStyle* style);
  bool SetAnnotationDefault(CGAnnotation& annotation, const CGAnnotationStyle* style);
  bool SetAxisDefault(CDeviceAxis& axis, const CDeviceAxisStyle* style);
  bool SetBackgroundDefault(CGBackground& background, const CGBackgroundStyle* style);
  bool SetImageDefault(CGImage& image, const CGImageStyle* style);
  bool SetLegendDefault(CGLegend& legend, const CGLegendStyle* style);
  bool SetEventDefault(CGEVENT& event, const CGEventStyle* style);
  bool SetEventDefault(CGFlagEvent& flag, const CGFlagEventStyle* style);
  bool SetConnectorDefault(CConnector& connector, const CConnectorStyle* style);
  // The options' values for what the object leaves unset.
  virtual void SetTitleDefaults(CKcxOptions* options, CGTitle& title);
  virtual void SetFooterDefaults(CKcxOptions* options, CGFooter& footer);
  virtual void SetAxisDefaults(CKcxOptions* options, CDeviceAxis& axis);
  virtual void SetEventDefaults(CKcxOptions* options, CGEVENT& event);
  // Both cells white, framed and lettered as events are, the rounded body-in-head shape, the dates as
  // head caption and the name as body caption; no caption text is made here.
  virtual void SetEventDefaults(CKcxOptions* options, CGFlagEvent& flag);
  virtual void SetLegendDefaults(CKcxOptions* options, CGLegend& legend);
  // Both pens the event pen, both colours the event frame colour, the first standard arrowhead.
  virtual void SetConnectorDefaults(CKcxOptions* options, CConnector& connector);
  // Every flag's connector takes a connector style; other charts and other styles change nothing.
  void SetConnectorStyle(const CGBaseObjectStyle* style);
  // Each free annotation, picture, axis (the second one in time lines), the legend, title, footer and
  // background takes its pool's default style where its look is incomplete, then the options' values
  // where it has none.
  void SetFrameDefaults(CTheme& theme);
  // Every picture fill of the frame objects, annotations and event heads becomes solid white.
  void RemoveGraphicFills();
  // The theme journals itself.
  bool theme_jread(JOURNAL_OPERATIONS&) { return true; }
  bool theme_jwrite(JOURNAL_OPERATIONS) { return true; }

 protected:
  // The drawing order the time-line and flag charts share: background and grid, then title and footers,
  // pictures, events and annotations, then the border when it is on.
  void DrawChartLayers(double fade, CDC* dc, CRect* paint, CRect* view);
  void PaintChartBackground(CDC* dc, CRect* paint, CRect* view);
  void PaintChartForeground(CDC* dc, CRect* paint, CRect* view);
  void DrawBorderWhenOn(CDC* dc, CRect* paint, CRect* view);
  // The background over the chart rectangle, plainly or faded.
  void DrawChartBackground(CDC* dc, CRect* paint, CRect* view);
  void DrawChartBackground(double fade, CDC* dc, CRect* paint, CRect* view);

  // A new object id and the source's journal type and report type, then everything operator= copies.
  CReportEngine(const CReportEngine& other);

  CFuzzyDateTime PrivateGetMinDataDate() const;
  CFuzzyDateTime PrivateGetMaxDataDate() const;
  void GetAllGraphicEvents(ARRAY<CGBaseEvent*>* events);
  void GetGraphicEvents(ARRAY<CGBaseEvent*>* events);
  // The view's graphic events of the chart's kind in event-array order; those of the order, in its
  // order; and of these the shown ones.
  void GatherAllGraphicEvents(std::vector<CGBaseEvent*>& events);
  void GatherOrderedGraphicEvents(std::vector<CGBaseEvent*>& events);
  void GatherShownGraphicEvents(std::vector<CGBaseEvent*>& events);

  // While a layout runs no event comes or goes and no graphic event is replaced, so the walks over the
  // events read lists gathered once (the order's again after the order is rebuilt) instead of looking
  // every event's graphic event up at every pass. Holds nest: the outermost one lets go.
  class LayoutHold {
   public:
    explicit LayoutHold(CReportEngine& chart);
    ~LayoutHold();
    LayoutHold(const LayoutHold&) = delete;
    LayoutHold& operator=(const LayoutHold&) = delete;
    // From here until the hold ends the axis keeps its scale, so the time line's ends are worked out
    // once, now.
    void HoldTimeLineEnds();

   private:
    CReportEngine& m_Chart;
    bool m_bOutermost;
  };
  // Runs of the order that compare equal, from a copy of it sorted (stably) by compare; the whole order
  // as one group without a compare function. Always true.
  bool GetGroupedEvents(ARRAY<ARRAY<cEVENT*>>& groups, ARRAY<cEVENT*>::CompareFunction compare);
  // The event of the order's entry while the event array still holds it at the entry's position; null
  // for an out-of-date entry or an index out of range.
  cEVENT* BrosEvent(long index) const;
  // FindGraphicEvent of the event at that position of the event array (one the array holds), read from
  // the hold while one lasts.
  CGBaseEvent* GraphicEventAt(long position) const;
  // Empties the list, then the moveable objects and, in time lines, the second axis.
  void LayerCandidates(ARRAY<CChartObject*>& objects);

  void CalcObjectTimeSpans(const ARRAY<CChartObject*>& objects, ARRAY<ObjectTimeSpan>& spans) const;
  // One undoable step around an axis change: the objects and their spans collected before it, the
  // chart's record written before and after, relayout (given the spans and objects) run only when the
  // change answers true. Answers the change's answer.
  using AxisRelayout = std::function<void(const ARRAY<ObjectTimeSpan>& spans, ARRAY<CChartObject*>& objects)>;
  bool JournaledAxisChange(const std::function<bool()>& change, const AxisRelayout& relayout);
  void TimeSpansToChartSpans(const ARRAY<ObjectTimeSpan>& spans, ARRAY<ObjectChartSpan>& positions) const;
  bool RedistributeChartObjects(const ARRAY<ObjectTimeSpan>& spans, ARRAY<CChartObject*>& objects);
  void CompressEmptySpace(CChartObject& object, double gap);
  void ResetImagesAutoArrange();
  void ResetTextsAutoArrange();

  CChartView* m_pChartView = nullptr;  // borrowed
  unsigned int m_nReportType;
  struct BrosEntry {
    cEVENT* event = nullptr;  // borrowed; read only while the event array holds it at position
    int32_t position = -1;
    uint32_t id = 0;  // the event's object id, which tells a reused slot from the event that was there
  };
  std::vector<BrosEntry> m_BrosList;     // the events the chart shows, in display order
  unsigned long m_nPlacementChanges = 0;
  struct HeldEvents {
    // Each event's graphic event by its position in the event array, null where FindGraphicEvent finds
    // none: a layout adds, removes and regroups no event, so each is looked up once per hold.
    std::vector<CGBaseEvent*> byPosition;
    std::vector<CGBaseEvent*> all;
    std::vector<CGBaseEvent*> ordered;  // valid while orderCurrent
    bool orderCurrent = false;
    ExtremeEvents extremes;
    struct Ends {
      tagBIGDATETIME start, end;
      bool fromAxis;
    };
    std::optional<Ends> timeLineEnds;
    // Whether each event (by its position in the event array) meets a range, answered once per range:
    // the latest range asked, one for each kind of meeting. -1 where not yet asked.
    struct Meetings {
      CFuzzyDateTime from, to;
      std::vector<signed char> answers;
    };
    std::optional<Meetings> meetings[2];  // exclusive, inclusive
    std::vector<std::optional<tagBIGDATETIME>> starts;  // each event's earliest start, by position
    struct Caption {
      KcxTypes::CAPTION_PARTS parts;
      CString text;
    };
    std::unordered_map<const CGBaseEvent*, Caption> captions;  // as generated, with the parts asked
  };
  std::optional<HeldEvents> m_HeldEvents;  // while a LayoutHold lasts
  // While a hold lasts, cEVENT::Intersects and the earliest start of each event are looked up once (a
  // layout changes no date). The hold's answers for the range, null without a hold; then whether the
  // event at position in the event array meets the range, from the answers where there are some.
  std::vector<signed char>* HeldMeetings(const CFuzzyDateTime& from, const CFuzzyDateTime& to, bool inclusive);
  static bool MeetsRange(std::vector<signed char>* held, long position, const cEVENT& event,
                         const CFuzzyDateTime& from, const CFuzzyDateTime& to, bool inclusive);
  tagBIGDATETIME EarliestStart(long position, const cEVENT& event);
  // GenerateCaption, generated once per hold for each event and parts (a layout changes no event text).
  void HeldCaption(const CGBaseEvent& event, KcxTypes::CAPTION_PARTS parts, CString& caption);
  EVENT_ARRAY* m_pEventArray = nullptr;  // borrowed
  std::optional<bool> m_Border;
  std::optional<bool> m_Gridlines = true;
  CTheme m_Theme;
  CGBackground m_Background;
  CTRect<double> m_ChartRect{0, 0, 0, 0};
  CTRect<double> m_OuterMargin{0, 0, 0, 0};  // each side the margin on that side
  CKcxOptions* m_pOptions;                   // borrowed
  JARRAY<CGImage> m_Images;
  JARRAY<CGAnnotation> m_Annotations;
  CGTitle m_Title;
  CTRect<double> m_PrevTitleRect{0, 0, 0, 0};
  CGFooter m_Footer;
  CGLegend m_Legend;
  CDeviceAxis m_Axis;
  CDeviceAxis m_SecondAxis;  // mirrors the axis's units; a chart object of time lines only
  tagBIGDATETIME m_ReqStartDate;
  tagBIGDATETIME m_ReqEndDate;
  bool m_bUserStartDate = false;
  bool m_bUserEndDate = false;
  bool m_bManualTimeIncrements = false;
  int m_nAxisOrientation = 0;            // 0 horizontal, 1 vertical
  unsigned long m_nReqMaxPrecision = 8;  // DATETIME_UNIT_TYPES
  unsigned long m_nReqMinPrecision = 1;
  bool m_bArrangeOnFirstPaint = false;
  bool m_bChangeOpen = false;

 private:
  // The chart's objects that take styles of the type (0 to 9).
  void GetObjectsOfStyleType(int type, ARRAY<CChartObject*>& objects);
  // The event style pool the chart shows (1 bars, 0 flags), -1 for none.
  int EventStylePool() const;
  void DeriveOtherEventStyles(CTheme& theme) const;

  void CarryOverGraphicEvents(const CReportEngine& other);
  void JournaledFlagChange(std::optional<bool>& flag, const bool* value);
  bool axis_jwrite(JOURNAL_OPERATIONS op);
  bool axis_jread(JOURNAL_OPERATIONS& op);
  bool ReadPartBody(cKCXobject& part, JOURNAL_OPERATIONS& op, bool copy);
  void transferOrCopyStateTo(cKCXobject& target, bool copy);
  void SetPartsDirty(bool dirty);
  void SetGraphicEventsDirty(bool dirty);
};
