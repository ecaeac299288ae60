// The preview area asks its parent to erase and paint it; unanswered, it shows the window colour.
#include "app/controls/parent_paint_wnd.h"

#include "app/controls/parent_paint_messages.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/window_dc.h"
#include "platform/win/system_metrics.h"

VZ_IMPLEMENT_DYNAMIC(CParentPaintWnd, CWnd)

const CMessageMap* CParentPaintWnd::GetThisMessageMap() {
  static const CMessageMap map{CWnd::GetThisMessageMap(),
                               {
                                   msgmap::EraseBkgnd(&CParentPaintWnd::OnEraseBkgnd),
                                   msgmap::Paint(&CParentPaintWnd::OnPaint),
                               }};
  return &map;
}

BOOL CParentPaintWnd::OnEraseBkgnd(CDC* dc) {
  if (!dc) return FALSE;
  const int saved = dc->SaveDC();
  CRect client;
  GetClientRect(&client);
  BOOL result = FALSE;
  CWnd* parent = GetParent();
  const LRESULT answer =
      parent ? parent->SendMessage(ParentEraseMessage(), PreviewDCParam(dc), PreviewRectParam(&client)) : 0;
  if (answer) {
    result = static_cast<BOOL>(answer);
  } else {
    dc->FillSolidRect(&client, GetSysColor(COLOR_WINDOW));
    result = CWnd::OnEraseBkgnd(dc);
  }
  dc->RestoreDC(saved);
  return result;
}

void CParentPaintWnd::OnPaint() {
  CPaintDC dc(this);
  const int saved = dc.SaveDC();
  CRect client;
  GetClientRect(&client);
  if (CWnd* parent = GetParent()) parent->SendMessage(ParentPaintMessage(), PreviewDCParam(&dc), PreviewRectParam(&client));
  dc.RestoreDC(saved);
}
