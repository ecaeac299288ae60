// CStatusToolbar: the bar at the bottom of the main window: the page buttons, the presentation and date
// range buttons, the chart's date range with its lock mark, the event count, the page count, and the
// progress bar shown while a document is read or written.
#pragma once

#include "app/controls/custom_tool_bar.h"
#include "app/controls/date_lock_static.h"
#include "platform/gdi/gdi_object.h"
#include "platform/mfc/progress_ctrl.h"
#include "platform/mfc/static_ctrl.h"

// The placeholders' ids, which are their controls' ids.
inline constexpr UINT ID_STATUS_DATE_RANGE = 13347, ID_STATUS_EVENT_COUNT = 13348, ID_STATUS_PAGE_COUNT = 13349,
                      ID_STATUS_PROGRESS = 13372;

class CStatusToolbar : public CCustomToolBar {
  VZ_DECLARE_DYNAMIC(CStatusToolbar)

 public:
  BOOL CreateEx(CWnd* parent, DWORD ctrlStyle = TBSTYLE_FLAT, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                CRect borders = CRect(), UINT id = AFX_IDW_STATUS_BAR) override;

  // Over the date range's lock mark: "Manual date range" with the display's id; elsewhere over the
  // display nothing; over a button its tooltip.
  INT_PTR OnToolHitTest(CPoint point, TOOLINFO* info) const override;

  // The progress bar: shown at 0 of 0 to 10000, moved to a fraction (0 to 1) of it, hidden.
  void StartProgress();
  void SetProgress(float fraction);
  void EndProgress();

  CDateLockStatic& GetDateRange() { return m_dateRange; }
  CStatic& GetEventCount() { return m_eventCount; }
  CStatic& GetPageCount() { return m_pageCount; }
  CProgressCtrl& GetProgress() { return m_progress; }

 protected:
  void SetupButtons() override;

 private:
  // The window's rectangle in the buttons' client coordinates.
  CRect InBar(const CWnd& wnd, CRect rect) const;

  CDateLockStatic m_dateRange;
  CStatic m_eventCount;
  CStatic m_pageCount;
  CProgressCtrl m_progress;
};
