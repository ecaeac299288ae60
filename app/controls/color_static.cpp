// The colour swatch's painting.
#include "app/controls/color_static.h"

#include "platform/gdi/gdi_object.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/window_dc.h"

// Fills the client area from the stored colour at each paint, so changing the colour only needs a
// repaint.
VZ_IMPLEMENT_DYNAMIC(CColorStatic, CStatic)

const CMessageMap* CColorStatic::GetThisMessageMap() {
  static const CMessageMap map{CStatic::GetThisMessageMap(),
                               {
                                   msgmap::Paint(&CColorStatic::OnPaint),
                               }};
  return &map;
}

void CColorStatic::SetColor(COLORREF color) {
  m_color = color;
  // Before the window exists there is nothing to invalidate; the first paint picks the stored
  // colour up.
  if (GetSafeHwnd()) Invalidate();
}

void CColorStatic::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  CBrush brush(m_color);
  dc.FillRect(&client, &brush);
}
