// The demonstration frame: toolbar, status bar, the list view in the pane and the page view beside it,
// one of them active at a time.
#pragma once

#include "platform/mfc/control_bar.h"
#include "platform/mfc/frame_wnd.h"

namespace demo {

class CDemoListView;
class CDemoPageView;

class CDemoFrame : public CFrameWnd {
  VZ_DECLARE_DYNCREATE(CDemoFrame)
  VZ_DECLARE_MESSAGE_MAP()

 public:
  BOOL OnCreateClient(LPCREATESTRUCT cs, CCreateContext* context) override;
  CDemoListView* ListView() const { return m_pListView; }
  CDemoPageView* PageView() const { return m_pPageView; }

  CToolBar m_wndToolBar;
  CStatusBar m_wndStatusBar;
  bool m_bMark = false;

 protected:
  int OnCreate(LPCREATESTRUCT cs);
  void OnRouteFrame();
  void OnShared();
  void OnMark();
  void OnUpdateMark(CCmdUI* cmdUI);
  void OnSwitchView();
  void OnRange(UINT id);

 private:
  CDemoListView* m_pListView = nullptr;
  CDemoPageView* m_pPageView = nullptr;
};

}  // namespace demo
