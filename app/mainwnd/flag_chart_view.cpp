// CFlagChartView's construction, message map, chart and the framework's slots.
#include "app/mainwnd/flag_chart_view.h"

#include "app/shell/yarnlog_doc.h"
#include "core/engine/flag_chart.h"
#include "platform/mfc/message_map.h"

VZ_IMPLEMENT_DYNCREATE(CFlagChartView, CBaseChartView)

const CMessageMap* CFlagChartView::GetThisMessageMap() {
  static const CMessageMap map = [] {
    CMessageMap m{CBaseChartView::GetThisMessageMap(), ZoomCommandEntries()};
    m.entries.push_back(msgmap::Size(&CFlagChartView::OnSize));
    m.entries.push_back(msgmap::Destroy(&CFlagChartView::OnDestroy));
    return m;
  }();
  return &map;
}

CFlagChartView::CFlagChartView() : CBaseChartView(KcxTypes::KCX_CFlagChartView) {}

CFlagChartView::~CFlagChartView() = default;

CGFlagChart* CFlagChartView::GetFlagChart() {
  CYarnlogDoc* doc = GetDocument();
  return doc ? doc->GetFlagChart() : nullptr;
}

CReportEngine* CFlagChartView::GetChart() { return GetFlagChart(); }

void CFlagChartView::OnInitialUpdate() {
  CScrollView::OnInitialUpdate();
  SetScrollSizes(MM_TEXT, CSize(100, 100));
}

void CFlagChartView::OnUpdate(CView*, LPARAM hint, CObject*) { OnDocumentUpdate(hint); }

void CFlagChartView::SetChartPageSize(const CTSize<double>& page) {
  if (CGFlagChart* chart = GetFlagChart()) QueuePageSize(*chart, page);
}

void CFlagChartView::OnChartChanged() {
  RecalcScrollSizes();
  Invalidate(TRUE);
}

