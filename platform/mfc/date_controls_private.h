// Internal: SYSTEMTIME to and from the toolkit's dates, for the date-time picker and the month calendar.
#pragma once

#include <wx/datetime.h>

#include "platform/win/system_time.h"

namespace mfc_detail {

// Invalid for a date the calendar does not have (a month 0, a 31 April).
wxDateTime ToWxDate(const SYSTEMTIME& t);
// The day of the week filled in, milliseconds 0.
SYSTEMTIME FromWxDate(const wxDateTime& d);

}  // namespace mfc_detail
