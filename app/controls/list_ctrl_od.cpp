// The owner-drawn report list: it leaves its items' drawing to its parent.
#include "app/controls/list_ctrl_od.h"

VZ_IMPLEMENT_DYNAMIC(CListCtrlOD, CListCtrl)

BOOL CListCtrlOD::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  return CWnd::OnChildNotify(message, wParam, lParam, result);
}
