// CStylePickerWnd: the style selector under a chart page's view, a tab per style kind over the styles of
// the chart's theme. It serves one chart view, of the time-line kind (0) or the flag chart kind (2); the
// style lists and their filling come with the style gallery itself.
#pragma once

#include <cstdint>

#include "app/controls/custom_tab_ctrl.h"

class CBaseChartView;
class CStylePool;

class CStylePickerWnd : public CWnd {
  VZ_DECLARE_DYNAMIC(CStylePickerWnd)
  VZ_DECLARE_MESSAGE_MAP()

 public:
  static constexpr UINT kTabId = 1025;

  CStylePickerWnd(int32_t chartKind, CBaseChartView* view);

  // Fills the lists from the ten pools of a theme, one per style kind; the lists come later.
  void LoadStylePools(CStylePool* pools);
  int32_t GetChartKind() const { return m_nChartKind; }
  CBaseChartView* GetChartView() const { return m_pView; }
  CCustomTabCtrl& GetTabCtrl() { return m_tabs; }

 private:
  int OnCreate(LPCREATESTRUCT cs);
  void OnSize(UINT type, int cx, int cy);

  int32_t m_nLastKind;  // 8 for the time-line gallery, 9 for the flag chart's with its connectors
  int32_t m_nChartKind;
  CBaseChartView* m_pView;
  CCustomTabCtrl m_tabs;
};
