// CVuvaZovaView: the main window's "Chart" page, which shows and edits the time-line (bar) chart of the
// document's current chart view.
#pragma once

#include "app/mainwnd/base_chart_view.h"

class CGVuvaZova;

class CVuvaZovaView : public CBaseChartView {
  VZ_DECLARE_DYNCREATE(CVuvaZovaView)
  VZ_DECLARE_MESSAGE_MAP()

 public:
  CVuvaZovaView();
  ~CVuvaZovaView() override;

  // The view's own record (type 0xFFFF) around the base's zoom and fit flag; false when the record
  // cannot be started or completed.
  bool jwrite(JOURNAL_OPERATIONS op) override;
  bool jread(JOURNAL_OPERATIONS& op) override;
  CString whoAmI() const override { return L"CVuvaZovaView"; }

  // Framework slots.
  // No chart: nothing scrolls and the answer is FALSE.
  BOOL OnScrollBy(CSize sizeScroll, BOOL doScroll = TRUE) override;
  void OnInitialUpdate() override;
  void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override;

  // The view's chart: the document's current bar chart, never kept, so a chart switch needs only a
  // refresh.
  CReportEngine* GetChart() override;
  int GetChartType() override { return KcxTypes::KCX_TIMELINE; }
  void OnChartChanged() override;

 protected:
  void SetChartPageSize(const CTSize<double>& page) override;

 private:
  CGVuvaZova* GetBarChart();

  void OnSize(UINT type, int cx, int cy) { OnChartSize(type, cx, cy); }
  void OnDestroy();
};
