// The importer's duplicate filter and its look-up of the sister product's events by their two keys.
#include <cstddef>
#include <set>
#include <vector>

#include "core/events/column_type_conformance.h"
#include "core/events/event_array.h"
#include "core/foundations/merge_sort.h"
#include "core/import/event_importer.h"
#include "platform/text/case_fold.h"

namespace import {
namespace {

using KcxTypes::EVENT_PROPERTY;

// The sister product's events are told apart by these two properties alone.
constexpr EVENT_PROPERTY kQlyKeys[] = {KcxTypes::EP_SPARE_TEXT_17, KcxTypes::EP_SPARE_TEXT_18};
// Every other import compares all the properties a file can fill.
constexpr EVENT_PROPERTY kAllKeys[] = {
    KcxTypes::EP_START_DATE, KcxTypes::EP_START_TIME, KcxTypes::EP_END_DATE, KcxTypes::EP_END_TIME,
    KcxTypes::EP_NAME,       KcxTypes::EP_PLACE,      KcxTypes::EP_NOTES,    KcxTypes::EP_SOURCES,
    KcxTypes::EP_CATEGORY,   KcxTypes::EP_USER1,      KcxTypes::EP_USER2,    KcxTypes::EP_USER3,
    KcxTypes::EP_ATTACHMENT};

struct Chain {
  const EVENT_PROPERTY* properties;
  int count;
};

// An event with the order key of the comparison's first property, read once: most comparisons end
// there, and only ties read the events again.
struct Keyed {
  cEVENT::OrderKey key;
  const cEVENT* event;
  int32_t index;  // in its list
};

Keyed KeyOf(const cEVENT& event, int32_t index, const Chain& chain) {
  const EVENT_PROPERTY first = chain.properties[0];
  return {event.GetOrderKey(first, RequestConformance()->Type(first)), &event, index};
}

// cEVENT::Compare over the chain: the key decides where it can; a key that settles its property equal
// leaves the rest of the chain to Compare.
int CompareKeyed(const Keyed& a, const Keyed& b, const Chain& chain) {
  if (a.key.words != b.key.words) return a.key.words < b.key.words ? -1 : 1;
  if (a.key.tail == cEVENT::OrderKey::kEnd && b.key.tail == cEVENT::OrderKey::kEnd)
    return a.event->Compare(*b.event, chain.properties + 1, chain.count - 1);
  return a.event->Compare(*b.event, chain.properties, chain.count);
}

// The list's events in the chain's order, ties in list order.
std::vector<Keyed> SortedKeys(const EVENT_ARRAY& events, const Chain& chain) {
  std::vector<Keyed> keyed;
  keyed.reserve(static_cast<size_t>(events.Length()));
  for (int32_t i = 0; i < events.Length(); ++i) keyed.push_back(KeyOf(events[i], i, chain));
  merge_sort::Sort(keyed.data(), keyed.size(),
                   [&chain](const Keyed& a, const Keyed& b) { return CompareKeyed(a, b, chain); });
  return keyed;
}

// Puts the list's events in the order of `order` (indices into the list as it stands) by swapping
// slots: no event is copied.
void Reorder(EVENT_ARRAY& events, const std::vector<int32_t>& order) {
  const size_t n = order.size();
  std::vector<int32_t> at(n), where(n);  // at[position] = original index there; where[original] = position
  for (size_t i = 0; i < n; ++i) at[i] = where[i] = static_cast<int32_t>(i);
  for (size_t p = 0; p < n; ++p) {
    const int32_t q = where[static_cast<size_t>(order[p])];
    if (static_cast<size_t>(q) == p) continue;
    events.Swap(static_cast<int32_t>(p), q);
    std::swap(at[p], at[static_cast<size_t>(q)]);
    where[static_cast<size_t>(at[p])] = static_cast<int32_t>(p);
    where[static_cast<size_t>(at[static_cast<size_t>(q)])] = q;
  }
}

}  // namespace

struct EventImporter::QlyIndex {
  struct Less {
    bool operator()(const Keyed& a, const Keyed& b) const { return CompareKeyed(a, b, {kQlyKeys, 2}) < 0; }
  };
  const EVENT_ARRAY* events = nullptr;
  int32_t length = 0;  // of the list when its last event was indexed
  std::multiset<Keyed, Less> entries;  // equal entries in list order

  void Build(const EVENT_ARRAY& list) {
    events = &list;
    length = 0;
    entries.clear();
    Extend(list);
  }
  // Events added since are taken to be at the end, as the caller appends what it did not find; a hit
  // that no longer stands at its position shows otherwise and rebuilds the index.
  void Extend(const EVENT_ARRAY& list) {
    for (; length < list.Length(); ++length) entries.insert(KeyOf(list[length], length, {kQlyKeys, 2}));
  }
};

void EventImporter::QlyIndexDeleter::operator()(QlyIndex* index) const { delete index; }

int32_t EventImporter::isExistingQLYEvent(const EVENT_ARRAY& events, const cEVENT& event) {
  if (!m_qlyIndex) m_qlyIndex.reset(new QlyIndex());
  QlyIndex& index = *m_qlyIndex;
  if (index.events != &events || index.length > events.Length()) index.Build(events);
  index.Extend(events);
  const Keyed probe = KeyOf(event, -1, {kQlyKeys, 2});
  for (int attempt = 0; attempt < 2; ++attempt) {
    const auto found = index.entries.lower_bound(probe);
    if (found == index.entries.end() || CompareKeyed(*found, probe, {kQlyKeys, 2}) != 0) return -1;
    if (found->index < events.Length() && &events[found->index] == found->event) return found->index;
    index.Build(events);
  }
  return -1;
}

void EventImporter::filterDuplicates(const EVENT_ARRAY& existing, EVENT_ARRAY& imported) {
  const bool zrw = m_szSourcePath.size() >= 4 &&
                   text::EqualsNoCase(std::wstring_view(m_szSourcePath).substr(m_szSourcePath.size() - 4), L".zrw");
  const Chain chain = zrw ? Chain{kQlyKeys, 2} : Chain{kAllKeys, static_cast<int>(std::size(kAllKeys))};
  const std::vector<Keyed> fresh = SortedKeys(imported, chain);
  const std::vector<Keyed> known = SortedKeys(existing, chain);

  std::vector<int32_t> kept, dropped;
  kept.reserve(fresh.size());
  size_t k = 0;  // the first known event not below the current fresh one
  for (size_t i = 0; i < fresh.size(); ++i) {
    // A repeat of the event before it in the file's sorted order: one copy stays.
    if (i > 0 && CompareKeyed(fresh[i - 1], fresh[i], chain) == 0) {
      dropped.push_back(fresh[i].index);
      --m_nAccepted;
      ++m_nUpdated;
      continue;
    }
    while (k < known.size() && CompareKeyed(known[k], fresh[i], chain) < 0) ++k;
    const bool inDocument = k < known.size() && CompareKeyed(known[k], fresh[i], chain) == 0;
    if (inDocument) {
      --m_nAccepted;
      ++m_nUpdated;
    }
    // The sister product's matches stay, for the caller to update the document's events with.
    (inDocument && !zrw ? dropped : kept).push_back(fresh[i].index);
  }
  std::vector<int32_t> order = kept;
  order.insert(order.end(), dropped.begin(), dropped.end());
  Reorder(imported, order);
  for (size_t i = 0; i < dropped.size(); ++i) imported.Remove(imported.Length() - 1);
  if (imported.GetCompareFunction()) imported.Sort();
}

}  // namespace import
