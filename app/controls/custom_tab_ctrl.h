// CCustomTabCtrl: a tab strip whose tabs can be disabled; a disabled tab carries item data 1, so tabs
// inserted without item data are enabled, and a mouse press on a disabled tab is swallowed.
#pragma once

#include "platform/mfc/tab_ctrl.h"

class CCustomTabCtrl : public CTabCtrl {
  VZ_DECLARE_DYNAMIC(CCustomTabCtrl)
  VZ_DECLARE_MESSAGE_MAP()

 public:
  // Does nothing for a tab that cannot be read or is already in the asked state; otherwise the tab's
  // rectangle is invalidated without erasing so that it is drawn again.
  void EnableTab(int index, BOOL enable);
  // A tab whose item data cannot be read counts as enabled.
  BOOL IsTabEnabled(int index) const;

 private:
  void OnLButtonDown(UINT flags, CPoint point);
};
