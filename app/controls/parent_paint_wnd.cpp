// The preview area asks its parent to erase and paint it; unanswered, it shows the window colour.
#include "app/controls/parent_paint_wnd.h"

#include "app/controls/parent_paint_messages.h"
#include "platform/mfc/erase_message.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/window_dc.h"
#include "platform/win/system_metrics.h"

VZ_IMPLEMENT_DYNAMIC(CParentPaintWnd, CWnd)

const CMessageMap* CParentPaintWnd::GetThisMessageMap() {
  static const CMessageMap map{CWnd::GetThisMessageMap(),
                               {
                                   msgmap::Create(&CParentPaintWnd::OnCreate),
                                   msgmap::EraseBkgnd(&CParentPaintWnd::OnEraseBkgnd),
                                   msgmap::Paint(&CParentPaintWnd::OnPaint),
                               }};
  return &map;
}

int CParentPaintWnd::OnCreate(LPCREATESTRUCT) {
  SendEraseMessages(*this);
  return 0;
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
    // The window class has no background of its own, so after this fill the default erase has nothing
    // left to do; the toolkit's background colour would only paint over it.
    dc->FillSolidRect(&client, GetSysColor(COLOR_WINDOW));
    result = TRUE;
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
