// CMonthPicker: the drop-down of a date edit, a pop-up with a thin border holding a month calendar and,
// when asked, the "&Recurring event" check box. It waits in its own modal loop until a day is chosen or
// it loses the focus.
#pragma once

#include <memory>

#include "platform/mfc/button.h"
#include "platform/mfc/month_cal_ctrl.h"
#include "platform/win/system_time.h"

class CMonthPicker : public CWnd {
  VZ_DECLARE_DYNCREATE(CMonthPicker)
  VZ_DECLARE_MESSAGE_MAP()

 public:
  static constexpr UINT kCalendarId = 1125, kRecurringId = 1126;
  CMonthPicker() = default;
  ~CMonthPicker() override;

  // Makes and places the pop-up for the owner control, its top left at (x, y), or its top right with
  // alignRight; FALSE when it could not be made.
  BOOL Show(CWnd* owner, int x, int y, BOOL alignRight);
  // Show, then the pop-up's wait, which ends when the pop-up is gone.
  BOOL Track(CWnd* owner, CPoint at, BOOL alignRight);
  // The pop-up's window rectangle for a calendar of w x h below the point, kept in bounds (the owner's
  // top-level window): 20 pixels more than the calendar's height, for the check box.
  static CRect PlacePopup(const CRect& bounds, int x, int y, int w, int h, BOOL alignRight);

  BOOL IsDateChosen() const { return m_bDateChosen; }
  BOOL IsRecurrenceRequested() const { return m_bRecurrenceRequested; }
  void SetRecurringInitialState(BOOL checked) { m_bRecurringChecked = checked ? 1 : 0; }
  void SetShowRecurring(BOOL show) { m_bShowRecurring = show ? 1 : 0; }
  // The day the calendar opens on (a year of 0: none), and after the wait the day it showed last.
  const SYSTEMTIME& GetSelection() const { return m_selection; }
  void SetSelection(const SYSTEMTIME& day) { m_selection = day; }
  CMonthCalCtrl& GetCalendar() { return m_calendar; }
  // Null while no pop-up showed the box.
  CButton* GetRecurringBox() const { return m_pRecurring.get(); }

 private:
  LRESULT OnActivate(WPARAM state, LPARAM);
  void OnClose();
  void OnDestroy();
  void OnButtonUp(UINT flags, CPoint at);
  void OnRecurring();
  void OnSelect(NMHDR*, LRESULT*);
  void OnClick(NMHDR*, LRESULT*);
  void OnReleasedCapture(NMHDR*, LRESULT*);
  void OnCalendarKillFocus(NMHDR*, LRESULT*);
  LRESULT OnFocusMoved(WPARAM, LPARAM);

  CMonthCalCtrl m_calendar;
  std::unique_ptr<CButton> m_pRecurring;
  SYSTEMTIME m_selection{};
  BYTE m_bDateChosen = 0;
  BYTE m_bRecurrenceRequested = 0;
  BYTE m_bRecurringChecked = 0;  // the check box's state when it appears
  BYTE m_bShowRecurring = 0;
};
