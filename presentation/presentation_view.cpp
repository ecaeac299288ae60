// The control's view of its document's current chart.
#include "presentation/presentation_view.h"

#include "app/shell/yarnlog_doc.h"

namespace showdeck {

VZ_IMPLEMENT_DYNCREATE(CPresentationView, CBaseChartView)

CReportEngine* CPresentationView::GetChart() {
  CYarnlogDoc* doc = GetDocument();
  return doc ? doc->GetActiveChart() : nullptr;
}

}  // namespace showdeck
