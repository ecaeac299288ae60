// The date-time picker on the toolkit's date and time pickers.
#include "platform/mfc/date_time_ctrl.h"

#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/timectrl.h>

#include "platform/mfc/control_notify.h"
#include "platform/mfc/date_controls_private.h"

// Puts one of two toolkit pickers behind a single control, chosen by the style when the window is
// made. GetTime and SetTime work out the kind again from m_dwStyle to pick their static cast, so
// those bits must keep matching the window that was created. A change event reads the value back
// through GetTime and sends it on as DTN_DATETIMECHANGE.
VZ_IMPLEMENT_DYNAMIC(CDateTimeCtrl, CCommonControl)

wxWindow* CDateTimeCtrl::CreateControl(wxWindow* parent, DWORD style, const CRect& rect, int wxId) {
  const wxPoint at(rect.left, rect.top);
  const wxSize size(rect.Width(), rect.Height());
  // DTS_TIMEFORMAT (0x9) includes the DTS_UPDOWN bit (0x1), so the whole mask is compared: style
  // 0x1 gives 0x1, not 0x9, and makes a date picker with a spin.
  if ((style & DTS_TIMEFORMAT) == DTS_TIMEFORMAT) return new wxTimePickerCtrl(parent, wxId, wxDefaultDateTime, at, size);
  const long pickerStyle = (style & DTS_SHOWNONE ? wxDP_ALLOWNONE : 0) | (style & DTS_UPDOWN ? wxDP_SPIN : wxDP_DROPDOWN);
  return new wxDatePickerCtrl(parent, wxId, wxDefaultDateTime, at, size, pickerStyle | wxDP_SHOWCENTURY);
}

void CDateTimeCtrl::BindNotifications() {
  auto changed = [this](wxDateEvent&) {
    NMDATETIMECHANGE change{};
    change.dwFlags = GetTime(&change.st);
    mfc_detail::SendNotify(*this, change.nmhdr, DTN_DATETIMECHANGE);
  };
  GetWx()->Bind(IsTimePicker() ? wxEVT_TIME_CHANGED : wxEVT_DATE_CHANGED, changed);
}

DWORD CDateTimeCtrl::GetTime(SYSTEMTIME* time) const {
  if (!time || !m_hWnd) return GDT_ERROR;
  const wxDateTime value = IsTimePicker() ? static_cast<wxTimePickerCtrl*>(GetWx())->GetValue()
                                          : static_cast<wxDatePickerCtrl*>(GetWx())->GetValue();
  if (!value.IsValid()) return GDT_NONE;
  *time = mfc_detail::FromWxDate(value);
  return GDT_VALID;
}

BOOL CDateTimeCtrl::SetTime(const SYSTEMTIME* time) {
  if (!m_hWnd) return FALSE;
  if (!time && !(m_dwStyle & DTS_SHOWNONE)) return FALSE;
  const wxDateTime value = time ? mfc_detail::ToWxDate(*time) : wxDateTime();
  // An invalid value is wanted when time is null, as it clears the picker; only a given time that
  // failed to convert is refused, before the control is touched.
  if (time && !value.IsValid()) return FALSE;
  if (IsTimePicker()) {
    static_cast<wxTimePickerCtrl*>(GetWx())->SetValue(value);
  } else {
    static_cast<wxDatePickerCtrl*>(GetWx())->SetValue(value);
  }
  return TRUE;
}

BOOL CDateTimeCtrl::SetFormat(const wchar_t* format) {
  m_strFormat = format ? format : L"";
  return TRUE;
}
