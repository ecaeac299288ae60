// CMonthCalCtrl: a month calendar over wxCalendarCtrl; choosing a day sends MCN_SELCHANGE and MCN_SELECT.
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
  // False for a date the calendar does not have.
  BOOL SetCurSel(const SYSTEMTIME* date);
  // The smallest rectangle that shows a whole month, at (0, 0).
  BOOL GetMinReqRect(RECT* rect) const;

 protected:
  wxWindow* CreateControl(wxWindow* parent, DWORD style, const CRect& rect, int wxId) override;
  void BindNotifications() override;
};
