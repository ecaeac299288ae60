// CCriterion and the searches over events: word matching in texts, date tests and range queries.
#pragma once

#include <cstdint>
#include <string>

#include "core/events/event.h"
#include "core/events/event_array.h"

// A search described as an event: its texts and dates are what to look for.
class CCriterion : public cEVENT {
 public:
  CCriterion() = default;

  bool isEmpty() const;
  static void trimBlanks(std::wstring& text);
  // The criterion's own members inside a record the caller has open: u32 date mode, the any-field
  // and category texts as journal strings, u32 scope, result mode and first-search flag.
  bool jwrite(cKCXobject& record, JOURNAL_OPERATIONS op);
  bool jread(cKCXobject& record, JOURNAL_OPERATIONS& op);
  using cEVENT::jread;
  using cEVENT::jwrite;

  int32_t m_nDateMode = 0;  // 0 overlap, 1 same start, 2 same end
  std::wstring m_szAnyText;
  std::wstring m_szCategoryText;
  int32_t m_nScope = 0;       // 1: selected events only
  int32_t m_nResultMode = 0;  // 0 the events that pass, 1 those that fail
  int32_t m_bFirstSearch = 1;
};

// Every search word begins some word of the field (without regard to case); the whole field is read.
bool MatchWords(const std::wstring& search, const std::wstring& field);

// Appends the positions of the events the criterion selects; always true.
bool scanEvents(const ARRAY<const cEVENT*>& events, const CCriterion& criterion, ARRAY<int>& found);
bool scanEvents(const EVENT_ARRAY& events, const CCriterion& criterion, ARRAY<int>& found);
ARRAY<int> IntersectingEvents(const ARRAY<const cEVENT*>& events, const CFuzzyDateTime& start,
                              const CFuzzyDateTime& end);
