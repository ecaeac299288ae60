// CVuvaZovaView: the main window's "Chart" page, which shows and edits the time-line (bar) chart of the
// document's current chart view: picking its objects, writing moved objects back, arranging its events
// and laying it out again after every change.
#pragma once

#include "app/mainwnd/base_chart_view.h"
#include "core/engine/time_line_event.h"

class CGVuvaZova;

class CVuvaZovaView : public CBaseChartView {
  VZ_DECLARE_DYNCREATE(CVuvaZovaView)
  VZ_DECLARE_MESSAGE_MAP()

 public:
  CVuvaZovaView();
  ~CVuvaZovaView() override;

  // The view's own record (type 0xFFFF) around the base's zoom and fit flag; false when the record
  // cannot be started or completed.
  bool jwrite(JOURNAL_OPERATIONS op) override { return WriteViewRecord(op); }
  bool jread(JOURNAL_OPERATIONS& op) override { return ReadViewRecord(op); }
  CString whoAmI() const override { return L"CVuvaZovaView"; }

  // Framework slots.
  // No chart: nothing scrolls and the answer is FALSE.
  BOOL OnScrollBy(CSize sizeScroll, BOOL doScroll = TRUE) override { return ScrollShownChart(sizeScroll, doScroll); }
  void OnInitialUpdate() override;
  void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override;
  // The base's drawing; the first paint of a chart an import made arranges it once.
  void OnDraw(CDC* dc) override;
  // Printing goes through the chart view base: the job's image is the chart's pixel size plus one.
  void OnBeginPrinting(CDC* dc, CPrintInfo* info) override;
  void OnPrint(CDC* dc, CPrintInfo* info) override { PrintTilePage(dc, info); }

  // Refuses (answering the zoom unchanged) a zoom that would change the chart on screen by less than 2 %
  // of the window both ways; answers the previous zoom.
  double SetZoom(double zoom) override;
  void GetSelectionGroups(ARRAY<RectGroup>& groups) override;
  // The objects the rectangle (the chart's logical pixels) touches, topmost first: free annotations,
  // bar events, pictures, the legend, footer, title, time axis and second time axis. An empty rectangle
  // (a click) takes the first hit only. With add each hit toggles; without, the selection is replaced.
  int SelectInRect(CRect rect, BOOL add) override;
  // Bar events keep their size and time axes their place; resized annotations wrap again and a resized
  // legend flows its items again; every rectangle anchors itself again.
  void ApplyTrackedRect(RectGroup* group, int mode, const CTRect<double>& before,
                        const CTRect<double>& after) override;
  // Hand-placed bar events make the chart's layout a custom one.
  void OnObjectsMoved(bool moved) override;
  // The view's chart: the document's current bar chart, never kept, so a chart switch needs only a
  // refresh.
  CReportEngine* GetChart() override;
  int GetChartType() override { return KcxTypes::KCX_TIMELINE; }
  // The chart laid out again, under the wait cursor, and the view resized and repainted.
  void OnChartChanged() override;

  // Staircase (positioning true) or compact, all events together (interspersed true) or by category:
  // one undoable step that marks the document modified.
  void ArrangeEvents(bool positioning, bool interspersed);
  // Every bar event placed automatically again; the custom layout ends.
  void OnReArrange();
  // The arrangement stored in the program's INI file, asked for first unless asking is switched off.
  void OnAutoArrange();
  void SetTextPosition(EVENT_TEXT_POS position);

  // The menu a right click opens for the selection, its states set; a time scale's is built in
  // timeScale. Null without a chart.
  CMenu* ChooseContextMenu(CMenu& timeScale);
  // Right click: the object under the point selected unless it is, then its menu; the command chosen
  // runs at once with the context point.
  void OnRButtonUp(UINT flags, CPoint point);
  // Double click: the format command of the one object under the point, or the background's.
  void OnLButtonDblClk(UINT flags, CPoint point);

 protected:
  void SetChartPageSize(const CTSize<double>& page) override;

 private:
  CGVuvaZova* GetBarChart();

  int OnCreate(LPCREATESTRUCT cs);
  void OnSize(UINT type, int cx, int cy) { OnChartSize(type, cx, cy); }
  // The base's, then the menus built on creation.
  void OnDestroy();
  void BuildMenus();
  BOOL OnEraseBkgnd(CDC*) { return TRUE; }
  void OnLButtonDown(UINT flags, CPoint point) { OnChartLButtonDown(flags, point); }
  void OnLButtonUp(UINT flags, CPoint point) { OnChartLButtonUp(flags, point); }
  void OnMouseMove(UINT flags, CPoint point) { OnChartMouseMove(flags, point); }
  void OnTimer(UINT_PTR id) { OnChartTimer(id); }

  // Commands.
  void OnArrange(UINT id);
  void OnSelectAll();
  void OnGridlines();
  void OnUpdateGridlines(CCmdUI* cmdUI);
  void OnTextPositionCommand(UINT id);
  void OnUpdateTextPosition(CCmdUI* cmdUI);
  void OnUpdateUnchanged(CCmdUI*) {}
  // Formatting (12977) and hiding (12820) the selected events need one selected.
  void OnUpdateBarEventsSelected(CCmdUI* cmdUI);
  // The selected events formatted and, when confirmed, fitted to the time range again.
  void OnFormatEvents();
  // Expand (12943) or compress the time scale; the events are sized again, and after an expansion
  // arranged when the options ask for it.
  void OnStretchTimeScale(UINT id);

  ContextMenus m_Menus;
};
