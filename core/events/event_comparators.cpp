// The grid's column comparators: one column, then properties 0 to 14 to break ties.
#include <cstdint>

#include "core/events/event_array.h"

// Turns cEVENT::Compare into plain functions of two untyped pointers, the form that qsort takes.
// Each function made by the macro fixes one property and passes both pointers to CompareEventsBy,
// so an element must be a cEVENT itself and not a pointer to one. A null event sorts before one
// that is not null, and two nulls are equal. The result is 0 only when the chosen property and the
// whole tie-break range compare equal.
int CompareEventsBy(const cEVENT* a, const cEVENT* b, KcxTypes::EVENT_PROPERTY property) {
  if (!a) return b ? -1 : 0;
  if (!b) return 1;
  if (const int result = a->Compare(*b, property)) return result;
  for (int32_t p = KcxTypes::EP_START_DATE; p <= KcxTypes::EP_RECURRING; ++p) {
    // This one has already compared equal above, so a second look could not break the tie.
    if (p == property) continue;
    if (const int result = a->Compare(*b, static_cast<KcxTypes::EVENT_PROPERTY>(p))) return result;
  }
  return 0;
}

#define VZ_EVENT_COMPARATOR(name, property)                                                    \
  int name(const void* a, const void* b) {                                                     \
    return CompareEventsBy(static_cast<const cEVENT*>(a), static_cast<const cEVENT*>(b), property); \
  }

VZ_EVENT_COMPARATOR(cmp_start_date, KcxTypes::EP_START_DATE)
VZ_EVENT_COMPARATOR(cmp_start_time, KcxTypes::EP_START_TIME)
VZ_EVENT_COMPARATOR(cmp_end_date, KcxTypes::EP_END_DATE)
VZ_EVENT_COMPARATOR(cmp_end_time, KcxTypes::EP_END_TIME)
VZ_EVENT_COMPARATOR(cmp_event, KcxTypes::EP_NAME)
VZ_EVENT_COMPARATOR(cmp_place, KcxTypes::EP_PLACE)
VZ_EVENT_COMPARATOR(cmp_notes, KcxTypes::EP_NOTES)
VZ_EVENT_COMPARATOR(cmp_source, KcxTypes::EP_SOURCES)
VZ_EVENT_COMPARATOR(cmp_checkbox, KcxTypes::EP_IS_VISIBLE)
VZ_EVENT_COMPARATOR(cmp_sub_tag, KcxTypes::EP_CATEGORY)
VZ_EVENT_COMPARATOR(cmp_user_1, KcxTypes::EP_USER1)
VZ_EVENT_COMPARATOR(cmp_user_2, KcxTypes::EP_USER2)
VZ_EVENT_COMPARATOR(cmp_user_3, KcxTypes::EP_USER3)
VZ_EVENT_COMPARATOR(cmp_attachment, KcxTypes::EP_ATTACHMENT)
VZ_EVENT_COMPARATOR(cmp_recurr, KcxTypes::EP_RECURRING)

#undef VZ_EVENT_COMPARATOR
