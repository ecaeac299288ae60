// The date edit's drop-down: the date of its text offered to the parent, the calendar opened on it, and
// the chosen day written back in the document's date format.
#include <memory>

#include "app/controls/date_edit.h"
#include "core/foundations/fuzzy_date.h"

namespace {

// One calendar at a time in the whole program: messages keep flowing while one waits.
bool g_bDateEditCalendarOpen = false;

// The calendar's day for a date: unknown parts are the first; none for an empty date, for a year the
// calendar cannot show and for a day that does not exist.
SYSTEMTIME CalendarDay(const BIGDATE& date) {
  SYSTEMTIME day{};
  if (date.IsEmpty()) return day;
  const int64_t year = date.year;
  const int month = date.month ? date.month : 1, dayOfMonth = date.day ? date.day : 1;
  if (year < 1 || year > 9999 || month > 12 || static_cast<uint32_t>(dayOfMonth) > DaysInMonth(month, year)) return day;
  day.wYear = static_cast<WORD>(year);
  day.wMonth = static_cast<WORD>(month);
  day.wDay = static_cast<WORD>(dayOfMonth);
  return day;
}

}  // namespace

void CDateEdit::DropDownIfFree(CPoint at) {
  if (!InButton(at) || g_bDateEditCalendarOpen) return;
  g_bDateEditCalendarOpen = true;
  DropDown();
  g_bDateEditCalendarOpen = false;
}

void CDateEdit::DropDown() {
  const CString text = GetWindowTextString();
  m_picker.SetSelection(SYSTEMTIME{});
  CFuzzyDate parsed;
  parsed.Parse(text);
  // The today word stands for a day the calendar can show only once it is resolved.
  if (parsed.IsToday()) parsed = parsed.Expand();
  auto notice = std::make_unique<NMDATEEDIT>();
  notice->hdr.hwndFrom = m_hWnd;
  notice->hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
  notice->hdr.code = DEN_DROPDOWN;
  notice->date = parsed.earliest;
  if (CWnd* parent = GetParent()) parent->SendMessage(WM_NOTIFY, notice->hdr.idFrom, reinterpret_cast<LPARAM>(notice.get()));
  m_picker.SetSelection(CalendarDay(notice->date));
  notice.reset();

  CRect window;
  GetWindowRect(&window);
  m_picker.Track(this, window.BottomRight(), TRUE);
  if (!m_hWnd) return;
  if (m_picker.IsDateChosen()) {
    const SYSTEMTIME& day = m_picker.GetSelection();
    SetWindowText(CFuzzyDate(day.wDay, day.wMonth, day.wYear, 0, 0, 0).FormatDefault(false));
  }
  SetFocus();
}
