// The toolbar base's tooltips: the hit test that names the tool under the mouse, and showing its text;
// and the buttons' control's messages.
#include "app/controls/custom_tool_bar.h"

#include <wx/window.h>

#include "platform/mfc/message_map.h"
#include "platform/mfc/resources.h"
#include "platform/wxui/wx_text.h"

// Each mouse move over the buttons goes first to the base control and then to the bar. The bar
// looks for the button under the point and takes the tip from the string resource of its command.
// The text last shown is kept in m_strTip, so the wx window is touched just when the text changes.
const CMessageMap* CCustomToolBar::CButtons::GetThisMessageMap() {
  static const CMessageMap map{CToolBarCtrl::GetThisMessageMap(),
                               {msgmap::Mouse(WM_MOUSEMOVE, &CCustomToolBar::CButtons::OnMouseMove),
                                msgmap::Paint(&CCustomToolBar::CButtons::OnPaint),
                                msgmap::NotifyReflect(NM_CUSTOMDRAW, &CCustomToolBar::CButtons::OnCustomDraw)}};
  return &map;
}

void CCustomToolBar::CButtons::OnMouseMove(UINT flags, CPoint point) {
  CToolBarCtrl::OnMouseMove(flags, point);
  m_bar.ShowToolTip(point);
}

INT_PTR CCustomToolBar::OnToolHitTest(CPoint point, TOOLINFO* info) const {
  if (!info) return -1;
  for (int i = 0; i < m_ctrl.GetButtonCount(); ++i) {
    TBBUTTON b{};
    CRect place;
    m_ctrl.GetButton(i, &b);
    // A separator is passed over even when it carries a command id, so a control placed on it gets
    // no tip from here.
    if (b.fsStyle == TBSTYLE_SEP || !m_ctrl.GetItemRect(i, &place) || !place.PtInRect(point)) continue;
    const CString text = LoadStringResource(static_cast<UINT>(b.idCommand));
    const int lineBreak = text.Find(L'\n');
    info->hwnd = m_ctrl.m_hWnd;
    info->uId = static_cast<UINT_PTR>(b.idCommand);
    info->rect = place;
    // The tip is the part after the first line break, up to a second one if present: "Opens a
    // file\nOpen" gives "Open". A string without a break is used whole.
    info->text = lineBreak < 0 ? text : text.Mid(lineBreak + 1);
    const int end = info->text.Find(L'\n');
    if (end >= 0) info->text = info->text.Left(end);
    return b.idCommand;
  }
  return -1;
}

void CCustomToolBar::ShowToolTip(CPoint point) {
  TOOLINFO info;
  const CString tip = OnToolHitTest(point, &info) >= 0 ? info.text : CString();
  if (tip == m_strTip || !m_ctrl.GetWx()) return;
  m_strTip = tip;
  if (tip.IsEmpty()) m_ctrl.GetWx()->UnsetToolTip();
  else m_ctrl.GetWx()->SetToolTip(wxui::ToWx(tip.str()));
}
