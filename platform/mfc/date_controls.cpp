// SYSTEMTIME and the toolkit's dates.
#include "platform/mfc/date_controls_private.h"

namespace mfc_detail {

// Converts between SYSTEMTIME and wxDateTime field by field, moving the month by one because
// SYSTEMTIME counts January as 1 and wxDateTime as 0, and carrying no milliseconds either way.
wxDateTime ToWxDate(const SYSTEMTIME& t) {
  if (t.wMonth < 1 || t.wMonth > 12 || t.wDay < 1) return wxDateTime();
  const auto month = static_cast<wxDateTime::Month>(t.wMonth - 1);
  // The month was checked first, so its length can be asked for: 31 April fails as 31 > 30.
  if (t.wDay > wxDateTime::GetNumberOfDays(month, t.wYear) || t.wHour > 23 || t.wMinute > 59 || t.wSecond > 59)
    return wxDateTime();
  return wxDateTime(t.wDay, month, t.wYear, t.wHour, t.wMinute, t.wSecond);
}

SYSTEMTIME FromWxDate(const wxDateTime& d) {
  SYSTEMTIME t;
  if (!d.IsValid()) return t;
  t.wYear = static_cast<WORD>(d.GetYear());
  t.wMonth = static_cast<WORD>(d.GetMonth() + 1);
  t.wDay = static_cast<WORD>(d.GetDay());
  t.wDayOfWeek = static_cast<WORD>(d.GetWeekDay());
  t.wHour = static_cast<WORD>(d.GetHour());
  t.wMinute = static_cast<WORD>(d.GetMinute());
  t.wSecond = static_cast<WORD>(d.GetSecond());
  return t;
}

}  // namespace mfc_detail
