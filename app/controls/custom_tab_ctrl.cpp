// The disabled state of the tab strip's tabs, and the press that a disabled tab swallows.
#include "app/controls/custom_tab_ctrl.h"

#include "platform/mfc/message_map.h"

VZ_IMPLEMENT_DYNAMIC(CCustomTabCtrl, CTabCtrl)

const CMessageMap* CCustomTabCtrl::GetThisMessageMap() {
  static const CMessageMap map{CTabCtrl::GetThisMessageMap(),
                               {msgmap::Mouse(WM_LBUTTONDOWN, &CCustomTabCtrl::OnLButtonDown)}};
  return &map;
}

namespace {

constexpr LPARAM kDisabled = 1;

bool ReadParam(const CTabCtrl& tabs, int index, LPARAM& param) {
  TCITEMW item{};
  item.mask = TCIF_PARAM;
  if (!tabs.GetItem(index, &item)) return false;
  param = item.lParam;
  return true;
}

}  // namespace

void CCustomTabCtrl::EnableTab(int index, BOOL enable) {
  LPARAM param = 0;
  if (!ReadParam(*this, index, param)) return;
  if ((param != kDisabled) == (enable != FALSE)) return;
  TCITEMW item{};
  item.mask = TCIF_PARAM;
  item.lParam = enable ? 0 : kDisabled;
  SetItem(index, &item);
  CRect tab;
  if (GetItemRect(index, &tab)) InvalidateRect(&tab, FALSE);
}

BOOL CCustomTabCtrl::IsTabEnabled(int index) const {
  LPARAM param = 0;
  return !(ReadParam(*this, index, param) && param == kDisabled);
}

void CCustomTabCtrl::OnLButtonDown(UINT flags, CPoint point) {
  // From the last tab to the first, as overlapping tabs are drawn.
  for (int i = GetItemCount() - 1; i >= 0; --i) {
    CRect tab;
    if (!GetItemRect(i, &tab) || !tab.PtInRect(point)) continue;
    if (!IsTabEnabled(i)) return;
    break;
  }
  CTabCtrl::OnLButtonDown(flags, point);
}
