// The event list's sort by a column: keys first, the comparator only where the keys cannot tell.
#include "core/events/event_array.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "core/events/column_type_conformance.h"
#include "core/foundations/merge_sort.h"

namespace {

// `index` is the event's position in the list.
struct Keyed {
  cEVENT::OrderKey key;
  uint32_t index;
};

struct Column {
  KcxTypes::EVENT_PROPERTY property;
  VKEP_EventProperty::SUBTYPE kind;
};

// Events [first, first + count) compare equal by every property before chain[link], and by the parts of
// that one's value before the level's part.
struct Run {
  size_t first;
  size_t count;
};

// The property (chain[link]) and part that the runs of one level are keyed by. Runs split from a level
// belong to a later one, so taking levels in order meets every run once its level is complete.
using Level = std::pair<size_t, size_t>;

int ByKey(const Keyed& a, const Keyed& b) {
  return a.key.words < b.key.words ? -1 : (a.key.words == b.key.words ? 0 : 1);
}

// `ties` orders two events whose keys cannot tell them apart, ascending.
using TieCompare = int (*)(const cEVENT& a, const cEVENT& b, KcxTypes::EVENT_PROPERTY column);

int ByColumnThenTheRest(const cEVENT& a, const cEVENT& b, KcxTypes::EVENT_PROPERTY column) {
  return CompareEventsBy(&a, &b, column);
}

int ByColumnAlone(const cEVENT& a, const cEVENT& b, KcxTypes::EVENT_PROPERTY column) { return a.Compare(b, column); }

// From this share of the list up, a level's keys are read in list order: events lie in memory roughly
// as they were added, and the events of tied runs, read run by run, are scattered across the whole list.
constexpr size_t kListOrderShare = 16;

// Sets the key of every item of the level's runs. `where` (one entry per event, kNowhere on entry and
// on return) maps an event to its item while the keys are read in list order.
void KeyLevel(Keyed* keyed, const std::vector<Run>& runs, const cEVENT* const* events, size_t n, const Column& by,
              size_t part, std::vector<uint32_t>& where) {
  constexpr uint32_t kNowhere = UINT32_MAX;
  size_t total = 0;
  for (const Run& run : runs) total += run.count;
  if (total < n / kListOrderShare) {
    for (const Run& run : runs) {
      for (Keyed* item = keyed + run.first; item != keyed + run.first + run.count; ++item)
        item->key = events[item->index]->GetOrderKey(by.property, by.kind, part);
    }
    return;
  }
  if (where.empty()) where.assign(n, kNowhere);
  for (const Run& run : runs) {
    for (size_t i = run.first; i < run.first + run.count; ++i) where[keyed[i].index] = static_cast<uint32_t>(i);
  }
  for (size_t e = 0; e < n; ++e) {
    if (where[e] == kNowhere) continue;
    keyed[where[e]].key = events[e]->GetOrderKey(by.property, by.kind, part);
    where[e] = kNowhere;
  }
}

// Sorts each run of a level by its key, then splits the run where the keys differ and leaves each run
// of equal keys to the next part or property, or sorts it by the comparator itself when the keys cannot
// tell. An event is read once per property that matters for it, not once per comparison, and mostly
// only its key is touched while sorting. Lets std::bad_alloc through.
// Descending reverses every comparison, so equal events still keep their list order.
void SortRuns(Keyed* keyed, const cEVENT* const* events, size_t n, const Column* chain, size_t links,
              KcxTypes::EVENT_PROPERTY column, TieCompare ties, bool descending) {
  const int sign = descending ? -1 : 1;
  auto byComparator = [events, column, ties, sign](const Keyed& a, const Keyed& b) {
    return sign * ties(*events[a.index], *events[b.index], column);
  };
  auto byKey = [sign](const Keyed& a, const Keyed& b) { return sign * ByKey(a, b); };
  std::map<Level, std::vector<Run>> levels;
  levels[{0, 0}].push_back({0, n});
  std::vector<uint32_t> where;
  while (!levels.empty()) {
    const auto [link, part] = levels.begin()->first;
    const std::vector<Run> runs = std::move(levels.begin()->second);
    levels.erase(levels.begin());
    KeyLevel(keyed, runs, events, n, chain[link], part, where);
    for (const Run& run : runs) {
      Keyed* const items = keyed + run.first;
      merge_sort::Sort(items, run.count, byKey);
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
          levels[{link, part + 1}].push_back({run.first + first, count});
        } else if (link + 1 < links) {
          levels[{link + 1, 0}].push_back({run.first + first, count});
        }
      }
    }
  }
}

// The positions of the events in the order the chain's keys and the tie comparator give.
bool SortedPositions(const cEVENT* const* events, size_t n, const Column* chain, size_t links,
                     TieCompare ties, bool descending, std::vector<uint32_t>& positions) {
  std::unique_ptr<Keyed[]> keyed(new (std::nothrow) Keyed[n]);
  if (!keyed) return false;
  for (size_t i = 0; i < n; ++i) keyed[i].index = static_cast<uint32_t>(i);
  try {
    SortRuns(keyed.get(), events, n, chain, links, chain[0].property, ties, descending);
    positions.resize(n);
  } catch (const std::bad_alloc&) {
    return false;
  }
  for (size_t i = 0; i < n; ++i) positions[i] = keyed[i].index;
  return true;
}

Column ColumnOf(KcxTypes::EVENT_PROPERTY property) { return {property, RequestConformance()->Type(property)}; }

}  // namespace

// The comparator is lexicographic over properties, each compared by a total preorder, so the stable
// order it gives is unique, and sorting key by key reaches it.
bool EVENT_ARRAY::SortByColumn(KcxTypes::EVENT_PROPERTY column, ARRAY<const cEVENT*>& sorted) const {
  AsConstPointers(sorted);
  if (sorted.Length() != Length()) return false;
  const size_t n = static_cast<size_t>(Length());
  // The comparator's sequence: the column, then properties 0 to 14 without it. A start or end date
  // compares by its time too, so events tied by it are tied by that time, and the time is left out.
  Column chain[KcxTypes::EP_RECURRING + 2];
  size_t links = 0;
  chain[links++] = ColumnOf(column);
  for (int32_t p = KcxTypes::EP_START_DATE; p <= KcxTypes::EP_RECURRING; ++p) {
    const auto property = static_cast<KcxTypes::EVENT_PROPERTY>(p);
    if (property == column) continue;
    if (property == KcxTypes::EP_START_TIME && column != KcxTypes::EP_START_TIME) continue;
    if (property == KcxTypes::EP_END_TIME && column != KcxTypes::EP_END_TIME) continue;
    chain[links++] = ColumnOf(property);
  }
  std::unique_ptr<const cEVENT*[]> events(new (std::nothrow) const cEVENT*[n]);
  if (!events) return false;
  for (size_t i = 0; i < n; ++i) events[i] = sorted[static_cast<int32_t>(i)];
  std::vector<uint32_t> positions;
  if (!SortedPositions(events.get(), n, chain, links, ByColumnThenTheRest, false, positions)) return false;
  for (size_t i = 0; i < n; ++i) sorted[static_cast<int32_t>(i)] = events[positions[i]];
  return true;
}

bool EVENT_ARRAY::SortOrderBy(KcxTypes::EVENT_PROPERTY property, bool descending,
                              std::vector<uint32_t>& positions) const {
  ARRAY<const cEVENT*> pointers;
  AsConstPointers(pointers);
  if (pointers.Length() != Length()) return false;
  const size_t n = static_cast<size_t>(Length());
  std::unique_ptr<const cEVENT*[]> events(new (std::nothrow) const cEVENT*[n]);
  if (!events) return false;
  for (size_t i = 0; i < n; ++i) events[i] = pointers[static_cast<int32_t>(i)];
  const Column chain[] = {ColumnOf(property)};
  return SortedPositions(events.get(), n, chain, 1, ByColumnAlone, descending, positions);
}
