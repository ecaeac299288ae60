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
          EndingKey(WM_KEYDOWN),
          EndingKey(WM_KEYUP),
          msgmap::Decoded<CChartListEditCtrl>(WM_SETFOCUS,
                                              [](CChartListEditCtrl& t, MessageCall&) { t.OnSetFocus(nullptr); }),
      }};
  return &map;
}

bool CChartListEditCtrl::EndsEdit(UINT key) {
  if (key == VK_ESCAPE || key == kCtrlBreak) m_bCancelled = 1;
  else if (key != VK_TAB && key != VK_RETURN) return false;
  // The list hears the focus leave and takes the name, or not.
  CWnd* list = GetParent();
  if (!list) return true;
  list->SetFocus();
  // A list the toolkit gives no focus leaves it here: the list is told as if it had gone.
  if (CWnd::GetFocus() == this) {
    list->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID()), static_cast<WORD>(EN_KILLFOCUS)),
                      reinterpret_cast<LPARAM>(m_hWnd));
  }
  return true;
}

MessageMapEntry CChartListEditCtrl::EndingKey(UINT message) {
  return {MessageMapEntry::Kind::kMessage, message, 0, 0xFFFFFFFF, nullptr,
          [](CCmdTarget& target, UINT, MessageCall& call, void*) {
            return static_cast<CChartListEditCtrl&>(target).EndsEdit(static_cast<UINT>(call.wParam));
          }};
}

void CChartListEditCtrl::OnSetFocus(CWnd*) { m_bCancelled = 0; }
