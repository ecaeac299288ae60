// CStatic: its creation, its font and the plain painting of its text on the button face.
#include "platform/mfc/static_ctrl.h"

#include "platform/mfc/message_map.h"
#include "platform/mfc/window_dc.h"
#include "platform/win/system_metrics.h"

// Paints the window's text itself on a face-coloured background and passes the mouse messages it
// is mapped to on to the parent. The message map ties both to the window, and every paint reads
// the font that SetFont last stored.
VZ_IMPLEMENT_DYNAMIC(CStatic, CWnd)

const CMessageMap* CStatic::GetThisMessageMap() {
  static const CMessageMap map{CWnd::GetThisMessageMap(),
                               {
                                   msgmap::Paint(&CStatic::OnPaint),
                                   msgmap::Message(WM_MOUSEMOVE, &CStatic::OnMouseMove),
                                   msgmap::Message(WM_LBUTTONDOWN, &CStatic::OnLButtonDown),
                                   msgmap::Message(WM_LBUTTONUP, &CStatic::OnLButtonUp),
                                   msgmap::Message(WM_LBUTTONDBLCLK, &CStatic::OnLButtonDblClk),
                               }};
  return &map;
}

BOOL CStatic::Create(const wchar_t* text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(L"STATIC", text, style, rect, parent, id);
}

void CStatic::SetFont(CFont* font, BOOL redraw) {
  m_pFont = font;
  if (redraw) Invalidate();
}

// The answer is the parent's own. A child whose client area starts at (10, 20) in the parent turns
// a hit at (3, 4) into (13, 24).
LRESULT CStatic::OnMouse(UINT message, WPARAM wParam, LPARAM lParam) {
  CWnd* parent = GetParent();
  if (!parent) return 0;
  // These macros keep the sign, so a point left of or above the control stays negative.
  CPoint p(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
  ClientToScreen(&p);
  parent->ScreenToClient(&p);
  return parent->SendMessage(message, wParam, MAKELPARAM(p.x, p.y));
}

void CStatic::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  // The fill comes first because the text is drawn without a background of its own.
  dc.FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
  if (m_pFont) dc.SelectObject(m_pFont);
  else dc.SelectStockObject(DEFAULT_GUI_FONT);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
  dc.DrawText(GetWindowTextString(), &client, DT_LEFT | DT_WORDBREAK);
}
