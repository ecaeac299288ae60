// The event entry view without its grid.
#include "app/grid/yarnlog_view.h"

#include "app/mainwnd/main_frame.h"
#include "platform/gdi/dc.h"
#include "platform/win/system_metrics.h"

VZ_IMPLEMENT_DYNCREATE(CYarnlogView, CView)

void CYarnlogView::OnDraw(CDC* dc) {
  CRect client;
  GetClientRect(&client);
  dc->FillSolidRect(&client, ::GetSysColor(COLOR_WINDOW));
}

void CYarnlogView::OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) {
  CView::OnUpdate(sender, hint, hintObject);
  if (auto* frame = dynamic_cast<CMainFrame*>(GetParentFrame())) frame->EnableTabs();
}
