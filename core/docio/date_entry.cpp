// The hosts' date settings, handed to the date library.
#include "core/docio/date_entry.h"

#include "core/foundations/date_settings.h"

int SetDLLDateFormat(const wchar_t* format) { return ApplyDllDateFormat(format); }

void SetDLLUseBCE(int useBce) { SetUseBCE((useBce & 0xFF) != 0); }

void initDateRoutines(const uint32_t* lengths) {
  if (!lengths) return;
  SetCalendarLengths(lengths);
}
