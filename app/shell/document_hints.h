// The update hints that the document sends its views, with the records some of them carry. A record
// lives only while the views are told: a view copies what it keeps.
#pragma once

#include <cstdint>

#include "core/events/event_array.h"
#include "platform/mfc/object.h"
#include "platform/mfc/message_ids.h"

enum DocumentHint : LPARAM {
  HINT_NEW_DOCUMENT = 4,
  HINT_OPENED = 5,
  HINT_SAVED = 6,
  HINT_IMPORTED = 7,           // none: an import ended
  HINT_EVENT_INSERTED = 8,     // EventInsertedHint
  HINT_EVENT_REPLACED = 9,     // EventIndexHint: the event's index
  HINT_EVENT_REMOVED = 10,     // EventIndexHint: the grid row it had; no record when it had none
  HINT_EVENTS_REMOVED = 11,    // EventIndexListHint: the sorted former indexes
  HINT_CHECKED_CHANGED = 12,   // none
  HINT_EVENTS_INSERTED = 12795,  // EventsInsertedHint
};

// Hint 8: the new event's index and whether the views should refresh the charts too.
struct EventInsertedHint : CObject {
  int32_t m_nIndex = 0;
  bool m_bRefreshCharts = false;
};

// Hints 9 and 10: one index or row.
struct EventIndexHint : CObject {
  int32_t m_nIndex = 0;
};

// Hint 11.
struct EventIndexListHint : CObject {
  ARRAY<int32_t> m_indexes;
};

// Hint 12795: the event list that was inserted as a whole.
struct EventsInsertedHint : CObject {
  const EVENT_ARRAY* m_pEvents = nullptr;
};
