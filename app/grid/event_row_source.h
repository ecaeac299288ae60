// EventRowSource: the rows of an event table as the chronology reads them, in the table's order.
#pragma once

class cEVENT;

// The event grid answers these for its rows; a row that shows no event (the blank new-event row)
// answers null.
class EventRowSource {
 public:
  virtual ~EventRowSource() = default;
  virtual long GetNumberRows() const = 0;
  virtual cEVENT* GetEventAtRow(long row) const = 0;
};
