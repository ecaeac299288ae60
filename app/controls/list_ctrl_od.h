// CListCtrlOD: a report list whose items its parent paints, through WM_DRAWITEM, as the owner-drawn
// style of its template asks.
#pragma once

#include "platform/mfc/list_ctrl.h"

class CListCtrlOD : public CListCtrl {
  VZ_DECLARE_DYNAMIC(CListCtrlOD)

 public:
  // Nothing is handled here: the parent's own handling draws the items.
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};
