// DocumentEventRows: the rows an unsorted event grid shows, taken straight from the document's events.
#pragma once

#include <vector>

#include "app/grid/event_row_source.h"

class EVENT_ARRAY;

// One row per event that is not a recurring instance, in the list's order, then the blank new-event row.
// The rows are read when asked for, so the document may change between two reports.
class DocumentEventRows : public EventRowSource {
 public:
  explicit DocumentEventRows(EVENT_ARRAY& events) : m_events(events) {}

  long GetNumberRows() const override;
  cEVENT* GetEventAtRow(long row) const override;

 private:
  void Refresh() const;

  EVENT_ARRAY& m_events;
  mutable std::vector<cEVENT*> m_rows;
};
