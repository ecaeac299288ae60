// The month calendar on the toolkit's calendar.
#include "platform/mfc/month_cal_ctrl.h"

#include <wx/calctrl.h>

#include "platform/mfc/control_notify.h"
#include "platform/mfc/date_controls_private.h"

VZ_IMPLEMENT_DYNAMIC(CMonthCalCtrl, CCommonControl)

namespace {
wxCalendarCtrl* Calendar(const CWnd& wnd) { return static_cast<wxCalendarCtrl*>(wnd.GetWx()); }
}  // namespace

wxWindow* CMonthCalCtrl::CreateControl(wxWindow* parent, DWORD, const CRect& rect, int wxId) {
  return new wxCalendarCtrl(parent, wxId, wxDateTime::Today(), wxPoint(rect.left, rect.top),
                            wxSize(rect.Width(), rect.Height()), wxCAL_SHOW_HOLIDAYS | wxCAL_SUNDAY_FIRST);
}

void CMonthCalCtrl::BindNotifications() {
  GetWx()->Bind(wxEVT_CALENDAR_SEL_CHANGED, [this](wxCalendarEvent& e) {
    NMSELCHANGE change{};
    change.stSelStart = change.stSelEnd = mfc_detail::FromWxDate(e.GetDate());
    mfc_detail::SendNotify(*this, change.nmhdr, MCN_SELCHANGE);
    // A day picked by the user is also the explicit choice.
    mfc_detail::SendNotify(*this, change.nmhdr, MCN_SELECT);
  });
  GetWx()->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
    e.Skip();
    NMHDR header{};
    mfc_detail::SendNotify(*this, header, NM_KILLFOCUS);
  });
}

BOOL CMonthCalCtrl::GetCurSel(SYSTEMTIME* date) const {
  if (!date || !m_hWnd) return FALSE;
  *date = mfc_detail::FromWxDate(Calendar(*this)->GetDate());
  date->wHour = date->wMinute = date->wSecond = 0;
  return TRUE;
}

BOOL CMonthCalCtrl::SetCurSel(const SYSTEMTIME* date) {
  if (!date || !m_hWnd) return FALSE;
  const wxDateTime day = mfc_detail::ToWxDate(*date);
  return day.IsValid() && Calendar(*this)->SetDate(day);
}

BOOL CMonthCalCtrl::GetMinReqRect(RECT* rect) const {
  if (!rect || !m_hWnd) return FALSE;
  const wxSize best = GetWx()->GetBestSize();
  *rect = {0, 0, best.x, best.y};
  return TRUE;
}
