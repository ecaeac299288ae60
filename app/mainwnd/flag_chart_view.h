// CFlagChartView: the main window's flag chart page, which shows and edits the flag chart of the
// document's current chart view: picking flags and the other chart objects, writing moved and resized
// ones back (a resized flag is re-shaped, a resized time axis chooses its scale again), reshuffling
// the flags, and laying the chart out again after every change.
#pragma once

#include "app/mainwnd/base_chart_view.h"

class CGFlagChart;

class CFlagChartView : public CBaseChartView {
  VZ_DECLARE_DYNCREATE(CFlagChartView)
  VZ_DECLARE_MESSAGE_MAP()

 public:
  CFlagChartView();
  ~CFlagChartView() override;

  bool jwrite(JOURNAL_OPERATIONS op) override { return WriteViewRecord(op); }
  bool jread(JOURNAL_OPERATIONS& op) override { return ReadViewRecord(op); }
  CString whoAmI() const override { return L"CFlagChartView"; }

  // Framework slots.
  // No document or flag chart: nothing scrolls and the answer is FALSE.
  BOOL OnScrollBy(CSize sizeScroll, BOOL doScroll = TRUE) override { return ScrollShownChart(sizeScroll, doScroll); }
  // The framework's, then a scroll area of 100 x 100 pixels until the first size.
  void OnInitialUpdate() override;
  void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override;
  // Printing goes through the chart view base: the job's image is the chart's pixel size plus one.
  void OnBeginPrinting(CDC* dc, CPrintInfo* info) override;
  void OnPrint(CDC* dc, CPrintInfo* info) override { PrintTilePage(dc, info); }

  void GetSelectionGroups(ARRAY<RectGroup>& groups) override;
  // The objects the rectangle (the chart's logical pixels) touches, topmost first: free annotations,
  // flag events (each by its own rectangle), pictures, the legend, footer, title and time axis.
  int SelectInRect(CRect rect, BOOL add) override;
  // A resized flag moves its parts by the top-left difference and is re-shaped at the new rectangle; a
  // resized time axis keeps its first and last dates over its new length; time axes move like anything
  // else. The work is done on a screen context prepared like the view's.
  void ApplyTrackedRect(RectGroup* group, int mode, const CTRect<double>& before,
                        const CTRect<double>& after) override;
  // The document's current flag chart, never kept, so a chart switch needs only a refresh.
  CReportEngine* GetChart() override;
  int GetChartType() override { return KcxTypes::KCX_FLAGCHART; }
  // The chart laid out again, and the view resized and repainted.
  void OnChartChanged() override;

  // Every flag placed automatically again: one undoable step that marks the document modified.
  void OnAutoArrange();
  // The selected pictures removed as one undoable step (the document modified when one was removed).
  void OnDeletePicture();
  // Every flag event of the chart selected, hidden ones too.
  void OnSelectAll();
  // The selected flag events formatted.
  void OnFormatFlagEvents();
  void OnUpdateFormatFlagEvents(CCmdUI* cmdUI);
  // Every flag's connectors take the look of the first flag's, which the dialog shows; nothing without
  // flag events.
  void OnFormatConnectors();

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
  // The document's other views hear of every relayout (hint 12).
  void OnChartLaidOut() override;

 private:
  CGFlagChart* GetFlagChart();

  // The menus are built on creation and destroyed with the window.
  int OnCreate(LPCREATESTRUCT cs);
  void OnSize(UINT type, int cx, int cy) { OnChartSize(type, cx, cy); }
  void OnDestroy();
  void BuildMenus();
  // The time scale stretched (12943) or shrunk, then the chart laid out again.
  void OnStretchTimeScale(UINT id);
  BOOL OnEraseBkgnd(CDC*) { return TRUE; }
  void OnLButtonDown(UINT flags, CPoint point) { OnChartLButtonDown(flags, point); }
  void OnLButtonUp(UINT flags, CPoint point) { OnChartLButtonUp(flags, point); }
  void OnMouseMove(UINT flags, CPoint point) { OnChartMouseMove(flags, point); }
  void OnTimer(UINT_PTR id) { OnChartTimer(id); }

  ContextMenus m_Menus;
};
