// The main window's run-time class and its chart selection.
#include "app/mainwnd/main_frame.h"

#include "app/shell/yarnlog_doc.h"

VZ_IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)

void CMainFrame::SelectChart(int n) {
  if (auto* doc = dynamic_cast<CYarnlogDoc*>(GetActiveDocument())) doc->SelectChartByNumber(n);
}
