// The event list's date range: the earliest and latest checked events, kept between calls so that an
// edit of one event need not read every event again.
#include "core/events/event_array.h"

#include "core/events/event_private.h"

namespace {

// Whether the candidate at its index takes the end from the one at best's index: by the event's own
// comparison, or on a tie by coming first in the list, as a scan from the front decides.
template <class Beyond>
bool TakesEnd(const cEVENT& candidate, int32_t index, const cEVENT& best, int32_t bestIndex, Beyond beyond) {
  if (beyond(candidate, best)) return true;
  return index < bestIndex && !beyond(best, candidate);
}

bool Earlier(const cEVENT& a, const cEVENT& b) { return a.IsLesserDate(b); }
bool Later(const cEVENT& a, const cEVENT& b) { return a.IsGreaterDate(b); }

}  // namespace

bool EVENT_ARRAY::DateRangeKnown() const {
  return m_DateRange.changes == m_nChanges && m_DateRange.dateEpoch == event_private::g_dateEpoch &&
         m_DateRange.length == Length();
}

void EVENT_ARRAY::KeepDateRange() const {
  m_DateRange.changes = m_nChanges;
  m_DateRange.dateEpoch = event_private::g_dateEpoch;
  m_DateRange.length = Length();
}

const EVENT_ARRAY::DateRange& EVENT_ARRAY::KnownDateRange() const {
  if (DateRangeKnown() && m_DateRange.low != kUnknownEnd && m_DateRange.high != kUnknownEnd) return m_DateRange;
  int32_t low = -1, high = -1;
  for (int32_t i = 0; i < Length(); ++i) {
    const cEVENT& event = (*this)[i];
    // An event that came in some other way than through this list counts its changes from now on.
    Adopt(event);
    if (!event.IsUseable(0)) continue;
    if (low < 0 || event.IsLesserDate((*this)[low])) low = i;
    if (high < 0 || event.IsGreaterDate((*this)[high])) high = i;
  }
  m_DateRange.low = low;
  m_DateRange.high = high;
  KeepDateRange();
  return m_DateRange;
}

void EVENT_ARRAY::TakeIntoDateRange(int32_t index) const {
  const cEVENT& event = (*this)[index];
  if (event.IsUseable(0)) {
    if (m_DateRange.low == -1 || (m_DateRange.low >= 0 && TakesEnd(event, index, (*this)[m_DateRange.low],
                                                                    m_DateRange.low, Earlier)))
      m_DateRange.low = index;
    if (m_DateRange.high == -1 || (m_DateRange.high >= 0 && TakesEnd(event, index, (*this)[m_DateRange.high],
                                                                      m_DateRange.high, Later)))
      m_DateRange.high = index;
  }
  KeepDateRange();
}

void EVENT_ARRAY::Replace(long index, const cEVENT& event) {
  if (index < 0 || index >= Length()) return;
  const bool rangeKnown = DateRangeKnown();
  const int32_t at = static_cast<int32_t>(index);
  (*this)[at] = event;
  if (!rangeKnown) return;
  // An end that was this event may have moved inwards: only then is the whole list read again.
  for (int32_t* end : {&m_DateRange.low, &m_DateRange.high}) {
    if (*end == at) *end = kUnknownEnd;
  }
  TakeIntoDateRange(at);
}

CFuzzyDateTime EVENT_ARRAY::FindLowDate() const {
  const int32_t low = KnownDateRange().low;
  return low >= 0 ? (*this)[low].GetStartDate() : CFuzzyDateTime();
}

CFuzzyDateTime EVENT_ARRAY::FindHighDate() const {
  const int32_t high = KnownDateRange().high;
  return high >= 0 ? (*this)[high].GetEndDate() : CFuzzyDateTime();
}
