// CHyperLink: painting the link, the cursor over its text and the click it reports.
#include "app/controls/hyper_link.h"

#include "app/resources/resource_ids.h"
#include "platform/gdi/objects.h"
#include "platform/mfc/dialog_template.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/win_app.h"
#include "platform/mfc/window_dc.h"
#include "platform/res/resources.h"

// Draws the link, shows the hand over its text and turns a button release into a command for the
// parent. OnPaint makes the font once and stores the measured text size, from which TextRect works
// out the area that OnMouseMove tests. Until the first paint that size is 0 x 0, so no point
// counts as on the text.
const CMessageMap* CHyperLink::GetThisMessageMap() {
  static const CMessageMap map{CStatic::GetThisMessageMap(),
                               {
                                   msgmap::Paint(&CHyperLink::OnPaint),
                                   msgmap::Message(WM_MOUSEMOVE, &CHyperLink::OnMouseMove),
                                   msgmap::Message(WM_LBUTTONDOWN, &CHyperLink::OnLButtonDown),
                                   msgmap::Message(WM_LBUTTONUP, &CHyperLink::OnLButtonUp),
                                   msgmap::NcHitTest(&CHyperLink::OnNcHitTest),
                                   msgmap::Destroy(&CHyperLink::OnDestroy),
                               }};
  return &map;
}

CRect CHyperLink::TextRect() const {
  CRect client;
  GetClientRect(&client);
  CPoint at = client.TopLeft();
  // The type is a value in the low bits, not a flag, so it is masked and compared whole. Text of
  // 60 x 14 in a client area of 100 x 20 starts at (20, 3).
  if ((GetStyle() & SS_TYPEMASK) == SS_CENTER) {
    at.x += (client.Width() - m_textSize.cx) / 2;
    at.y += (client.Height() - m_textSize.cy) / 2;
  }
  return CRect(at, m_textSize);
}

void CHyperLink::SetHandCursor() {
  if (!m_hHand) m_hHand = LoadCursor(AfxGetInstanceHandle(), MAKEINTRESOURCEW(IDC_LINK_HAND));
  SetCursor(m_hHand);
}

void CHyperLink::OnPaint() {
  CPaintDC dc(this);
  const CString text = GetWindowTextString();
  CRect client;
  GetClientRect(&client);
  // The text is drawn with a transparent background, so what was there before must be cleared
  // first.
  CWnd::OnEraseBkgnd(&dc);
  // m_bBold is read only here, while m_color is applied at each paint.
  if (!m_font.GetSafeHandle()) {
    LOGFONTW font{};
    if (CFont* own = GetFont(); own && own->GetSafeHandle()) {
      own->GetLogFont(&font);
    } else {
      ::GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
    }
    font.lfUnderline = TRUE;
    if (m_bBold) font.lfWeight = 700;
    m_font.CreateFontIndirect(&font);
  }
  const int saved = dc.SaveDC();
  dc.SelectObject(&m_font);
  dc.SetTextColor(m_color);
  dc.SetBkMode(TRANSPARENT);
  // Measured with the link font already selected, since bold text may be wider than the control's
  // own font makes it.
  m_textSize = dc.GetTextExtent(text);
  const CRect at = TextRect();
  dc.TextOut(at.left, at.top, text);
  // Takes m_font out of the DC again, so that OnDestroy does not delete a font still in use.
  dc.RestoreDC(saved);
}

LRESULT CHyperLink::OnMouseMove(WPARAM, LPARAM lParam) {
  // Off the text the pointer is the arrow again, as a window's own cursor comes back on Windows.
  if (TextRect().PtInRect(msgmap::PointOf(lParam))) {
    SetHandCursor();
  } else {
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
  }
  return 0;
}

LRESULT CHyperLink::OnLButtonDown(WPARAM, LPARAM) {
  SetHandCursor();
  return 0;
}

LRESULT CHyperLink::OnLButtonUp(WPARAM, LPARAM) {
  SetHandCursor();
  // Posted rather than sent, so the parent's handler runs after this one has returned. Code 0 and
  // a zero lParam give it the form of a menu command.
  if (CWnd* parent = GetParent()) parent->PostMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID()), 0), 0);
  return 0;
}

LRESULT CHyperLink::OnNcHitTest(CPoint point) {
  CRect window;
  GetWindowRect(&window);
  // A static control without SS_NOTIFY answers HTTRANSPARENT, and the mouse messages would go to
  // the parent instead.
  return window.PtInRect(point) ? HTCLIENT : DefWindowProc(WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y));
}

void CHyperLink::OnDestroy() {
  m_font.DeleteObject();
}
