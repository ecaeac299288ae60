// CVuvaZovaView's construction, message map, chart and the framework's slots.
#include "app/mainwnd/vuvazova_view.h"

#include "app/shell/yarnlog_doc.h"
#include "core/engine/time_line_chart.h"
#include "platform/mfc/message_map.h"

VZ_IMPLEMENT_DYNCREATE(CVuvaZovaView, CBaseChartView)

const CMessageMap* CVuvaZovaView::GetThisMessageMap() {
  static const CMessageMap map{
      CBaseChartView::GetThisMessageMap(),
      {
          msgmap::Size(&CVuvaZovaView::OnSize),
          msgmap::Destroy(&CVuvaZovaView::OnDestroy),
          msgmap::CommandRange(12935, 12941, &CBaseChartView::OnZoomCommand),
          msgmap::CommandRange(13183, 13183, &CBaseChartView::OnZoomCommand),
          msgmap::CommandRange(13285, 13288, &CBaseChartView::OnZoomCommand),
          msgmap::CommandRange(12870, 12871, &CBaseChartView::OnZoomInOut),
          msgmap::UpdateRange(12935, 12941, &CBaseChartView::OnUpdateZoomCommand),
          msgmap::UpdateRange(13183, 13183, &CBaseChartView::OnUpdateZoomCommand),
          msgmap::UpdateRange(13285, 13288, &CBaseChartView::OnUpdateZoomCommand),
          msgmap::UpdateRange(12870, 12871, &CBaseChartView::OnUpdateZoomInOut),
      }};
  return &map;
}

CVuvaZovaView::CVuvaZovaView() : CBaseChartView(KcxTypes::KCX_CVuvaZovaView) {}

CVuvaZovaView::~CVuvaZovaView() = default;

bool CVuvaZovaView::jwrite(JOURNAL_OPERATIONS op) {
  if (!startWrite(op, 0xFFFF)) return false;
  if (!CBaseChartView::jwrite(op)) return false;
  return endWrite();
}

bool CVuvaZovaView::jread(JOURNAL_OPERATIONS& op) {
  if (!CBaseChartView::jread(op)) return false;
  return endRead();
}

CGVuvaZova* CVuvaZovaView::GetBarChart() {
  CYarnlogDoc* doc = GetDocument();
  return doc ? doc->GetBarChart() : nullptr;
}

CReportEngine* CVuvaZovaView::GetChart() { return GetBarChart(); }

BOOL CVuvaZovaView::OnScrollBy(CSize sizeScroll, BOOL doScroll) {
  CGVuvaZova* chart = GetBarChart();
  if (!chart) return FALSE;
  ScrollChart(chart->GetChartRect(), sizeScroll, doScroll);
  return TRUE;
}

void CVuvaZovaView::OnInitialUpdate() { CScrollView::OnInitialUpdate(); }

void CVuvaZovaView::OnUpdate(CView*, LPARAM hint, CObject*) { OnDocumentUpdate(hint); }

void CVuvaZovaView::SetChartPageSize(const CTSize<double>& page) {
  if (CGVuvaZova* chart = GetBarChart()) QueuePageSize(*chart, page);
}

void CVuvaZovaView::OnChartChanged() {
  RecalcScrollSizes();
  Invalidate(TRUE);
}

void CVuvaZovaView::OnDestroy() {
  CView::OnDestroy();
  DeleteBackBuffer();
}
