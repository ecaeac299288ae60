// EventExtras: the parts of an event that few events use, held apart so that a plain event is small.
#pragma once

#include <cstdint>
#include <string>

#include "core/foundations/fuzzy_date_time.h"

// The user texts, texts 17 and 18 and the recurrence data. An event without them holds none, and reads
// them as a default-made EventExtras.
struct EventExtras {
  std::wstring m_szUser1;
  std::wstring m_szUser2;
  std::wstring m_szUser3;
  std::wstring m_szText17;
  std::wstring m_szText18;
  int32_t m_nRecurrence = 0;
  int32_t m_nSeries = 0;
  int32_t m_RecurrencePattern[20] = {};
  int32_t m_nRecurrenceTimeMode = 0;
  CFuzzyDateTime m_dtRecurrence[3];

  // Every field as a default-made one has it, the date-times byte for byte as the event's record
  // stores them, so that dropping the part changes no record.
  bool IsDefault() const;
  // The event's reset: empties texts 17 and 18 and the recurrence; the user texts stay.
  void Reset();
};
