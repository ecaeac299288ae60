// Internals that cEVENT's files share: the epoch of kept dates and keys, and the stored forms of values.
#pragma once

#include <cstdint>
#include <string>

#include "core/events/event.h"

namespace event_private {

// Bumped by cEVENT::InvalidateParsedDates; every parsed date or sort key older than it is stale.
inline uint64_t g_dateEpoch = 1;

// Drops leading and trailing blanks (U+0020 only).
void TrimBlanks(std::wstring& text);
// A date's display text as the event shows it: trimmed of blanks, and no longer the text itself (known
// false) when trimming changed it.
void TrimShownDate(std::wstring& shown, bool& known);
// A text as cEVENT::Set takes it: tabs made blanks, then the blanks trimmed.
void TidyValueText(std::wstring& text);

// A custom date column's value as a date alone, or a time column's as a time alone.
CFuzzyDateTime StoredDate(const EventPropertiesCollection& properties, KcxTypes::EVENT_PROPERTY property, bool date);
// Start and end dates compare by date, then time; start and end times by time alone.
bool ComparesWithDate(KcxTypes::EVENT_PROPERTY property);
// Texts held outside the value collection change without Set, so they are never kept as keys.
inline bool IsHeldOutside(KcxTypes::EVENT_PROPERTY property) {
  return property == KcxTypes::EP_IS_VISIBLE || (property >= KcxTypes::EP_USER1 && property <= KcxTypes::EP_USER3) ||
         property == KcxTypes::EP_SPARE_TEXT_17 || property == KcxTypes::EP_SPARE_TEXT_18;
}

}  // namespace event_private
