// CFlagChartView: the main window's flag chart page, which shows and edits the flag chart of the
// document's current chart view.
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

  // The document's current flag chart, never kept, so a chart switch needs only a refresh.
  CReportEngine* GetChart() override;
  int GetChartType() override { return KcxTypes::KCX_FLAGCHART; }
  void OnChartChanged() override;

 protected:
  void SetChartPageSize(const CTSize<double>& page) override;

 private:
  CGFlagChart* GetFlagChart();

  void OnSize(UINT type, int cx, int cy) { OnChartSize(type, cx, cy); }
  void OnDestroy() { OnChartDestroy(); }
};
