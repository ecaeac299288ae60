// CBaseChartView's size handling, document updates, scrolling and destruction, shared by the time-line and
// flag chart views:
// the scroll area follows the pages the chart spans on the printable page.
#include "app/mainwnd/base_chart_view.h"
#include "app/shell/frame_messages.h"
#include "app/shell/yarnlog_doc.h"
#include "core/engine/report_engine.h"
#include "platform/mfc/frame_wnd.h"

namespace {
constexpr LPARAM kNewDocument = 4, kOpenedDocument = 5, kSavedDocument = 6;
}  // namespace

CWnd* CBaseChartView::GetMainWindow() const { return m_hWnd ? GetParentFrame() : nullptr; }

void CBaseChartView::OnChartSize(UINT type, int cx, int cy) {
  CScrollView::OnSize(type, cx, cy);
  CReportEngine* chart = GetChart();
  if (!GetDocument() || !chart || !m_hWnd) return;
  if (IsFitToWindow()) ZoomToFit();
  const CTSize<double> page = DocumentPageSize();
  SetChartPageSize(page);
  UpdateScrollSizes(CountPages(page, chart->GetChartRect()));
  if (CWnd* main = GetMainWindow()) main->PostMessage(WM_REFRESH_STATUS_TEXTS, 0, 0);
  CreateBackBuffer();
}

void CBaseChartView::OnDocumentUpdate(LPARAM hint) {
  m_pHitIndex.reset();
  if (hint != kNewDocument && hint != kOpenedDocument && hint != kSavedDocument) return;
  ClearSelection();
  // The document's printer may have changed with it: the main window measures the page again.
  if (CWnd* main = GetMainWindow()) main->SendMessage(WM_RELAYOUT, 1, 0);
  if (hint != kSavedDocument) ResetZoomAndScroll();
}

BOOL CBaseChartView::ScrollShownChart(CSize offset, BOOL doScroll) {
  CReportEngine* chart = GetChart();
  return chart ? ScrollChart(chart->GetChartRect(), offset, doScroll) : FALSE;
}

void CBaseChartView::OnChartDestroy() {
  CView::OnDestroy();
  DeleteBackBuffer();
  ReleaseHover();
}
