// CFormTitle: the menu font it owns, its button and highlight, and its paint.
#include "app/mainwnd/form_title.h"

#include "platform/mfc/message_map.h"
#include "platform/mfc/window_dc.h"
#include "platform/win/nonclient_metrics.h"

// A static control that paints itself as a title bar in the system's menu font, which it creates
// with the window and deletes with it. Painting reads the public side and expanded state afresh,
// so a change to them shows at the next repaint, while SetHighlight requests one itself.
const CMessageMap* CFormTitle::GetThisMessageMap() {
  static const CMessageMap map{CStatic::GetThisMessageMap(),
                               {
                                   msgmap::Create(&CFormTitle::OnCreate),
                                   msgmap::Destroy(&CFormTitle::OnDestroy),
                                   msgmap::Paint(&CFormTitle::OnPaint),
                               }};
  return &map;
}

int CFormTitle::OnCreate(LPCREATESTRUCT) {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0) &&
      m_menuFont.CreateFontIndirect(&metrics.lfMenuFont)) {
    SetFont(&m_menuFont, FALSE);
  }
  // Creation goes on even when the font could not be made; the bar then has no font of its own.
  return 0;
}

void CFormTitle::OnDestroy() {
  // The control lets go of the font before the font is deleted.
  SetFont(nullptr, FALSE);
  m_menuFont.DeleteObject();
}

CRect CFormTitle::GetButtonRect() const {
  CRect client;
  GetClientRect(&client);
  return FormTitleButtonRect(client, m_nSide);
}

void CFormTitle::SetHighlight(bool on) {
  m_bHighlight = on;
  Invalidate(TRUE);
}

void CFormTitle::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  FormTitleLook look;
  look.text = GetWindowTextString();
  if (GetFont()) GetFont()->GetLogFont(&look.font);
  look.side = m_nSide;
  look.expanded = m_bExpanded != 0;
  look.highlight = m_bHighlight != 0;
  PaintFormTitle(dc, client, look);
}
