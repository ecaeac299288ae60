// CMonthCalCtrl: a month calendar over wxCalendarCtrl. Every change of the day sends MCN_SELCHANGE; a day
// the user picks (a click on a day, Space or Enter) also sends MCN_SELECT, and the release of a press in
// the calendar NM_RELEASEDCAPTURE.
#pragma once

#include "platform/mfc/common_control.h"
#include "platform/win/system_time.h"

class CMonthCalCtrl : public CCommonControl {
  VZ_DECLARE_DYNAMIC(CMonthCalCtrl)

 public:
  static constexpr const wchar_t* kClassName = L"SysMonthCal32";
  static CWnd* CreateFromTable(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateControlFromTable<CMonthCalCtrl>(style, rect, parent, id);
  }

  BOOL GetCurSel(SYSTEMTIME* date) const;
  // False for a date the calendar does not have. Tells nobody.
  BOOL SetCurSel(const SYSTEMTIME* date);
  // The smallest rectangle that shows a whole month, at (0, 0).
  BOOL GetMinReqRect(RECT* rect) const;
  // The calendar picks one day: TRUE for 1, FALSE for any other count.
  BOOL SetMaxSelCount(int count);

 protected:
  wxWindow* CreateControl(wxWindow* parent, DWORD style, const CRect& rect, int wxId) override;
  void BindNotifications() override;

 private:
  friend struct MonthCalSignals;
  void TellPicked();

  bool m_bSetting = false;      // SetCurSel is moving the day
  bool m_bStepPending = false;  // the month or year was stepped: the day the step moves to is no pick
};
