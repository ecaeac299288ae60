// The grid's column comparators (one column, then properties 0 to 14 to break ties) and the list's
// sort by them.
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

#include "core/events/column_type_conformance.h"
#include "core/events/event_array.h"
#include "core/foundations/merge_sort.h"

int CompareEventsBy(const cEVENT* a, const cEVENT* b, KcxTypes::EVENT_PROPERTY property) {
  if (!a) return b ? -1 : 0;
  if (!b) return 1;
  if (const int result = a->Compare(*b, property)) return result;
  for (int32_t p = KcxTypes::EP_START_DATE; p <= KcxTypes::EP_RECURRING; ++p) {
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

namespace {

struct Keyed {
  cEVENT::OrderKey key;
  const cEVENT* event;
};

struct Column {
  KcxTypes::EVENT_PROPERTY property;
  VKEP_EventProperty::SUBTYPE kind;
};

// Events [first, first + count) compare equal by every property before chain[link], and by the parts of
// that one's value before `part`.
struct Run {
  size_t first;
  size_t count;
  size_t link;
  size_t part;
};

int ByKey(const Keyed& a, const Keyed& b) {
  return a.key.words < b.key.words ? -1 : (a.key.words == b.key.words ? 0 : 1);
}

// Sorts by the key of one property (or part of it) per run, then splits the run where the keys differ
// and sorts each run of equal keys by the next part or property, or by the comparator itself when the
// keys cannot tell. An event is read once per property that matters for it, not once per comparison,
// and mostly only its key is touched while sorting. Lets std::bad_alloc through.
void SortRuns(Keyed* keyed, size_t n, const Column* chain, size_t links, KcxTypes::EVENT_PROPERTY column) {
  auto byComparator = [column](const Keyed& a, const Keyed& b) { return CompareEventsBy(a.event, b.event, column); };
  std::vector<Run> pending{{0, n, 0, 0}};
  while (!pending.empty()) {
    const Run run = pending.back();
    pending.pop_back();
    Keyed* const items = keyed + run.first;
    const Column& by = chain[run.link];
    for (size_t i = 0; i < run.count; ++i) items[i].key = items[i].event->GetOrderKey(by.property, by.kind, run.part);
    merge_sort::Sort(items, run.count, ByKey);
    for (size_t first = 0, last = 0; first < run.count; first = last) {
      bool more = false, unknown = false;
      for (last = first; last < run.count && ByKey(items[first], items[last]) == 0; ++last) {
        more = more || items[last].key.tail == cEVENT::OrderKey::kMore;
        unknown = unknown || items[last].key.tail == cEVENT::OrderKey::kUnknown;
      }
      const size_t count = last - first;
      if (count < 2) continue;
      if (unknown) {
        merge_sort::Sort(items + first, count, byComparator);
      } else if (more) {
        pending.push_back({run.first + first, count, run.link, run.part + 1});
      } else if (run.link + 1 < links) {
        pending.push_back({run.first + first, count, run.link + 1, 0});
      }
    }
  }
}

}  // namespace

// The comparator is lexicographic over properties, each compared by a total preorder, so the stable
// order it gives is unique, and sorting key by key reaches it.
bool EVENT_ARRAY::SortByColumn(KcxTypes::EVENT_PROPERTY column, ARRAY<const cEVENT*>& sorted) const {
  AsConstPointers(sorted);
  if (sorted.Length() != Length()) return false;
  const size_t n = static_cast<size_t>(Length());
  std::unique_ptr<Keyed[]> keyed(new (std::nothrow) Keyed[n]);
  if (!keyed) return false;
  // The comparator's sequence: the column, then properties 0 to 14 without it.
  Column chain[KcxTypes::EP_RECURRING + 2];
  size_t links = 0;
  chain[links++] = {column, RequestConformance()->Type(column)};
  for (int32_t p = KcxTypes::EP_START_DATE; p <= KcxTypes::EP_RECURRING; ++p) {
    const auto property = static_cast<KcxTypes::EVENT_PROPERTY>(p);
    if (property != column) chain[links++] = {property, RequestConformance()->Type(property)};
  }
  for (int32_t i = 0; i < Length(); ++i) keyed[static_cast<size_t>(i)].event = sorted[i];
  try {
    SortRuns(keyed.get(), n, chain, links, column);
  } catch (const std::bad_alloc&) {
    return false;
  }
  for (int32_t i = 0; i < Length(); ++i) sorted[i] = keyed[static_cast<size_t>(i)].event;
  return true;
}
