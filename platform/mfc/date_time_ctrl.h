// CDateTimeCtrl: a date or time picker over wxDatePickerCtrl or wxTimePickerCtrl, telling its parent of
// every change with DTN_DATETIMECHANGE.
#pragma once

#include "platform/mfc/common_control.h"
#include "platform/win/cstring.h"
#include "platform/win/system_time.h"

inline constexpr DWORD DTS_SHORTDATEFORMAT = 0x0, DTS_UPDOWN = 0x1, DTS_SHOWNONE = 0x2, DTS_TIMEFORMAT = 0x9;
inline constexpr DWORD GDT_VALID = 0, GDT_NONE = 1, GDT_ERROR = 0xFFFFFFFF;

class CDateTimeCtrl : public CCommonControl {
  VZ_DECLARE_DYNAMIC(CDateTimeCtrl)

 public:
  static constexpr const wchar_t* kClassName = L"SysDateTimePick32";
  static CWnd* CreateFromTable(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateControlFromTable<CDateTimeCtrl>(style, rect, parent, id);
  }

  // GDT_VALID with the shown date and time, GDT_NONE when a DTS_SHOWNONE picker is cleared.
  DWORD GetTime(SYSTEMTIME* time) const;
  // Null clears a DTS_SHOWNONE picker; false for a date the calendar does not have.
  BOOL SetTime(const SYSTEMTIME* time);
  // The picture the value is shown in ("MM/dd/yyyy", "hh:mm tt"). The toolkit shows dates and times in
  // the program's one locale, so the picture is kept and answered, and the value is what counts.
  BOOL SetFormat(const wchar_t* format);
  CString GetFormat() const { return m_strFormat; }

 protected:
  wxWindow* CreateControl(wxWindow* parent, DWORD style, const CRect& rect, int wxId) override;
  void BindNotifications() override;

 private:
  bool IsTimePicker() const { return (m_dwStyle & DTS_TIMEFORMAT) == DTS_TIMEFORMAT; }
  CString m_strFormat;
};
