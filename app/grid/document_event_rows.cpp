// The rows of an unsorted event grid over the document's events.
#include "app/grid/document_event_rows.h"

#include "core/events/event.h"
#include "core/events/event_array.h"

// Keeps pointers to the document's events, recurring instances left out. GetNumberRows rebuilds
// them on each call, GetEventAtRow only when there are none, so a changed document needs the count
// asked for first.
void DocumentEventRows::Refresh() const {
  m_rows.clear();
  for (int32_t i = 0; i < m_events.Length(); ++i)
    if (m_events[i].IsNotRecurringInstance()) m_rows.push_back(&m_events[i]);
}

long DocumentEventRows::GetNumberRows() const {
  Refresh();
  return static_cast<long>(m_rows.size()) + 1;
}

cEVENT* DocumentEventRows::GetEventAtRow(long row) const {
  if (m_rows.empty()) Refresh();
  // With 3 events the count is 4, and row 3, the blank one, answers null.
  return row >= 0 && row < static_cast<long>(m_rows.size()) ? m_rows[static_cast<size_t>(row)] : nullptr;
}
