// The month calendar on the toolkit's calendar.
#include "platform/mfc/month_cal_ctrl.h"

#include <wx/calctrl.h>

#include "platform/mfc/control_notify.h"
#include "platform/mfc/date_controls_private.h"
#include "platform/mfc/wnd_private.h"

// The calendar's own signals: a day selected, which the toolkit passes on only when the day changed
// (picking the day already selected must count too), and the release of a press, which the toolkit does
// not pass on for the calendar.
extern "C" {
unsigned long g_signal_connect_data(void* instance, const char* signal, void (*handler)(), void* data,
                                    void (*destroy)(void*, void*), int flags);
}

VZ_IMPLEMENT_DYNAMIC(CMonthCalCtrl, CCommonControl)

namespace {
wxCalendarCtrl* Calendar(const CWnd& wnd) { return static_cast<wxCalendarCtrl*>(wnd.GetWx()); }
constexpr int kConnectAfter = 1;
}  // namespace

struct MonthCalSignals {
  // A month or year step selects a day of the new month itself; any other selection is the user's
  // (a click on a day, Space), as SetCurSel's is not.
  static void DaySelected(void*, void* window) {
    auto* calendar = dynamic_cast<CMonthCalCtrl*>(mfc_detail::Lookup(static_cast<wxWindow*>(window)));
    if (!calendar || calendar->m_bSetting) return;
    if (calendar->m_bStepPending) {
      calendar->m_bStepPending = false;
      return;
    }
    calendar->TellPicked();
  }
  static int Released(void*, void*, void* window) {
    if (auto* calendar = dynamic_cast<CMonthCalCtrl*>(mfc_detail::Lookup(static_cast<wxWindow*>(window)))) {
      NMHDR header{};
      mfc_detail::SendNotify(*calendar, header, NM_RELEASEDCAPTURE);
    }
    return 0;  // the calendar handles the release as well
  }
};

wxWindow* CMonthCalCtrl::CreateControl(wxWindow* parent, DWORD, const CRect& rect, int wxId) {
  return new wxCalendarCtrl(parent, wxId, wxDateTime::Today(), wxPoint(rect.left, rect.top),
                            wxSize(rect.Width(), rect.Height()), wxCAL_SHOW_HOLIDAYS | wxCAL_SUNDAY_FIRST);
}

void CMonthCalCtrl::TellPicked() {
  NMSELCHANGE pick{};
  GetCurSel(&pick.stSelStart);
  pick.stSelEnd = pick.stSelStart;
  mfc_detail::SendNotify(*this, pick.nmhdr, MCN_SELECT);
}

void CMonthCalCtrl::BindNotifications() {
  wxWindow* window = GetWx();
  window->Bind(wxEVT_CALENDAR_SEL_CHANGED, [this](wxCalendarEvent& e) {
    NMSELCHANGE change{};
    change.stSelStart = change.stSelEnd = mfc_detail::FromWxDate(e.GetDate());
    mfc_detail::SendNotify(*this, change.nmhdr, MCN_SELCHANGE);
  });
  // The toolkit tells of a step before the calendar selects the day it steps to.
  for (auto step : {wxEVT_CALENDAR_MONTH_CHANGED, wxEVT_CALENDAR_YEAR_CHANGED})
    window->Bind(step, [this](wxCalendarEvent&) { m_bStepPending = true; });
  // Connected after the toolkit's own handler, so the change is told before the pick.
  g_signal_connect_data(window->GetHandle(), "day-selected", reinterpret_cast<void (*)()>(&MonthCalSignals::DaySelected),
                        window, nullptr, kConnectAfter);
  window->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& e) {
    if (e.GetKeyCode() != WXK_RETURN && e.GetKeyCode() != WXK_NUMPAD_ENTER) {
      e.Skip();
      return;
    }
    TellPicked();
  });
  g_signal_connect_data(window->GetHandle(), "button-release-event",
                        reinterpret_cast<void (*)()>(&MonthCalSignals::Released), window, nullptr, 0);
  window->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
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
  if (!day.IsValid()) return FALSE;
  m_bSetting = true;
  const bool set = Calendar(*this)->SetDate(day);
  m_bSetting = false;
  return set;
}

BOOL CMonthCalCtrl::GetMinReqRect(RECT* rect) const {
  if (!rect || !m_hWnd) return FALSE;
  const wxSize best = GetWx()->GetBestSize();
  *rect = {0, 0, best.x, best.y};
  return TRUE;
}

BOOL CMonthCalCtrl::SetMaxSelCount(int count) { return count == 1; }
