// The chart list's name field: the keys that end an edit and the cancelled mark.
#include "app/mainwnd/chart_list_edit_ctrl.h"

#include "platform/mfc/message_map.h"

VZ_IMPLEMENT_DYNAMIC(CChartListEditCtrl, CEdit)

namespace {

constexpr UINT kCtrlBreak = 3;

}  // namespace

const CMessageMap* CChartListEditCtrl::GetThisMessageMap() {
  static const CMessageMap map{
      CEdit::GetThisMessageMap(),
      {
          msgmap::KeyDown(&CChartListEditCtrl::OnKeyDown),
          msgmap::Decoded<CChartListEditCtrl>(
              WM_KEYUP, [](CChartListEditCtrl& t, MessageCall& c) { t.OnKeyUp(static_cast<UINT>(c.wParam), 1, 0); }),
          msgmap::Decoded<CChartListEditCtrl>(WM_SETFOCUS,
                                              [](CChartListEditCtrl& t, MessageCall&) { t.OnSetFocus(nullptr); }),
      }};
  return &map;
}

bool CChartListEditCtrl::EndsEdit(UINT key) {
  if (key == VK_ESCAPE || key == kCtrlBreak) m_bCancelled = 1;
  else if (key != VK_TAB && key != VK_RETURN) return false;
  // The list hears the focus leave and takes the name, or not.
  if (CWnd* list = GetParent()) list->SetFocus();
  return true;
}

void CChartListEditCtrl::OnKeyDown(UINT key, UINT, UINT) { EndsEdit(key); }

void CChartListEditCtrl::OnKeyUp(UINT key, UINT, UINT) { EndsEdit(key); }

void CChartListEditCtrl::OnSetFocus(CWnd*) { m_bCancelled = 0; }
