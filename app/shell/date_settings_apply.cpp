// The user's date settings handed to the date library.
#include "app/shell/date_settings_apply.h"

#include <cstdint>

#include "app/shell/app_options.h"
#include "core/docio/date_entry.h"

void ApplyDateSettings(const CAppOptions& options) {
  // The program and the core library share one date library, so one call of each sets both.
  SetDLLDateFormat(options.m_strDateFormat.GetString());
  SetDLLUseBCE(options.m_bUseBce ? 1 : 0);
  static const uint32_t kCalendar[5] = {365, 366, 1461, 36524, 146097};
  initDateRoutines(kCalendar);
}
