// The chronology view without its browser.
#include "app/mainwnd/chronology_view.h"

#include "platform/gdi/dc.h"
#include "platform/win/system_metrics.h"

VZ_IMPLEMENT_DYNCREATE(HTMLView, CView)

void HTMLView::OnDraw(CDC* dc) {
  CRect client;
  GetClientRect(&client);
  dc->FillSolidRect(&client, ::GetSysColor(COLOR_WINDOW));
}
