// The seldom used parts of an event: telling a default one, and the event's reset of them.
#include "core/events/event_extras.h"

#include <algorithm>
#include <cstring>

namespace {

template <class T>
bool SameBytes(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// The stored fields compared, not the dates they mean: two spellings of one date differ.
bool SameStored(const CFuzzyDateTime& a, const CFuzzyDateTime& b) {
  return SameBytes(a.earliest, b.earliest) && SameBytes(a.latest, b.latest) &&
         SameBytes(a.earliestTime, b.earliestTime) && SameBytes(a.latestTime, b.latestTime);
}

}  // namespace

bool EventExtras::IsDefault() const {
  static const CFuzzyDateTime none;
  return m_szUser1.empty() && m_szUser2.empty() && m_szUser3.empty() && m_szText17.empty() && m_szText18.empty() &&
         m_nRecurrence == 0 && m_nSeries == 0 && m_nRecurrenceTimeMode == 0 &&
         std::all_of(std::begin(m_RecurrencePattern), std::end(m_RecurrencePattern), [](int32_t w) { return w == 0; }) &&
         std::all_of(std::begin(m_dtRecurrence), std::end(m_dtRecurrence),
                     [](const CFuzzyDateTime& value) { return SameStored(value, none); });
}

void EventExtras::Reset() {
  m_szText17.clear();
  m_szText18.clear();
  m_nRecurrence = 0;
  m_nSeries = 0;
  std::fill(std::begin(m_RecurrencePattern), std::end(m_RecurrencePattern), 0);
  m_nRecurrenceTimeMode = 0;
  for (CFuzzyDateTime& value : m_dtRecurrence) value.Clear();
}
