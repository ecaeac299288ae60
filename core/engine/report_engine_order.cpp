// The order of the chart's events (the bros list): which events it holds, how it is sorted and grouped,
// and reading it safely after the event array has changed.
#include "core/engine/report_engine.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/engine/graphic_event.h"
#include "core/events/event.h"
#include "core/events/event_array.h"

namespace {

// An event of the order with what its sort compares, worked out once per sort instead of at every
// comparison (expanding a fuzzy date is not cheap).
struct SortedEvent {
  cEVENT* event = nullptr;
  int32_t position = -1;
  tagBIGDATETIME start;   // the lower bound of the expanded start
  double top = 0;         // the top of the event's graphic event, which orders events that start together
  int32_t category = -1;  // the category's position in its pool; -1 for none, which comes first
};

// Earlier moment first, else the higher top; each part is compared once, not once per operator.
bool EarlierOrHigher(const tagBIGDATETIME& aStart, double aTop, const tagBIGDATETIME& bStart, double bTop) {
  if (const int date = aStart.date.Compare(bStart.date); date != 0) return date < 0;
  if (const int time = aStart.time.Compare(bStart.time); time != 0) return time < 0;
  return aTop < bTop;
}

bool StartsBefore(const SortedEvent& a, const SortedEvent& b) {
  return EarlierOrHigher(a.start, a.top, b.start, b.top);
}

// One category's events, ordered by start; the run's first event starts earliest.
struct Group {
  std::vector<SortedEvent> events;
  double top = 0;  // the top of the union of its events' rectangles
};

bool GroupStartsBefore(const Group& a, const Group& b) {
  return EarlierOrHigher(a.events.front().start, a.top, b.events.front().start, b.top);
}

// Runs of equal category of the events sorted by category, each ordered by start, the runs by their
// first start. Every sort is stable, so events that tie keep the order they had.
std::vector<SortedEvent> GroupedByCategory(std::vector<SortedEvent> events) {
  std::stable_sort(events.begin(), events.end(),
                   [](const SortedEvent& a, const SortedEvent& b) { return a.category < b.category; });
  std::vector<Group> groups;
  for (const SortedEvent& event : events) {
    if (groups.empty() || groups.back().events.front().category != event.category) groups.emplace_back();
    Group& group = groups.back();
    group.top = group.events.empty() ? event.top : std::min(group.top, event.top);
    group.events.push_back(event);
  }
  for (Group& group : groups) std::stable_sort(group.events.begin(), group.events.end(), StartsBefore);
  std::stable_sort(groups.begin(), groups.end(), GroupStartsBefore);
  std::vector<SortedEvent> ordered;
  ordered.reserve(events.size());
  for (const Group& group : groups) ordered.insert(ordered.end(), group.events.begin(), group.events.end());
  return ordered;
}

}  // namespace

long CReportEngine::BrosLength() const { return static_cast<long>(m_BrosList.size()); }

cEVENT* CReportEngine::BrosEvent(long index) const {
  if (index < 0 || index >= BrosLength() || !m_pEventArray) return nullptr;
  const BrosEntry& entry = m_BrosList[static_cast<size_t>(index)];
  // The entry's own pointer is only compared, never followed: what is read is the array's element.
  if (entry.position < 0 || entry.position >= m_pEventArray->Length()) return nullptr;
  cEVENT& held = (*m_pEventArray)[entry.position];
  return &held == entry.event && held.getId() == entry.id ? &held : nullptr;
}

CGBaseEvent* CReportEngine::GetBros(long index) {
  return const_cast<CGBaseEvent*>(static_cast<const CReportEngine&>(*this).GetBros(index));
}

const CGBaseEvent* CReportEngine::GetBros(long index) const {
  return BrosEvent(index) ? GraphicEventAt(m_BrosList[static_cast<size_t>(index)].position) : nullptr;
}

CGBaseEvent& CReportEngine::Bros(long index) {
  CGBaseEvent* event = GetBros(index);
  if (!event) throw std::out_of_range("no current event at that position of the chart's order of events");
  return *event;
}

const CGBaseEvent& CReportEngine::Bros(long index) const {
  const CGBaseEvent* event = GetBros(index);
  if (!event) throw std::out_of_range("no current event at that position of the chart's order of events");
  return *event;
}

void CReportEngine::EventsMoved(const std::vector<uint32_t>& newPositions) {
  for (BrosEntry& entry : m_BrosList) {
    if (entry.position >= 0 && static_cast<size_t>(entry.position) < newPositions.size())
      entry.position = static_cast<int32_t>(newPositions[static_cast<size_t>(entry.position)]);
  }
}

bool CReportEngine::CanAddToBrosList(const CGBaseEvent& event) const {
  const cEVENT* parent = event.GetEvent();
  return parent && (GetUseable(*parent) & 1) && parent->HasDate();
}

void CReportEngine::ResetBrosList() {
  if (!m_pEventArray) return;
  NotePlacementChange();
  m_BrosList.clear();
  CFuzzyDateTime from;
  CFuzzyDateTime to;
  GetVuvazova(from, to);
  std::vector<signed char>* const meetings = HeldMeetings(from, to, false);
  for (int32_t i = 0; i < m_pEventArray->Length(); ++i) {
    cEVENT& event = (*m_pEventArray)[i];
    const CGBaseEvent* graphic = GraphicEventAt(i);
    if (graphic && CanAddToBrosList(*graphic) && graphic->IsVisible() &&
        MeetsRange(meetings, i, event, from, to, false)) {
      m_BrosList.push_back({&event, i, event.getId()});
    }
  }
  ResetBrosOrder(0);
}

void CReportEngine::ResetBrosOrder(int mode) {
  std::vector<SortedEvent> events;
  events.reserve(m_BrosList.size());
  for (long i = 0; i < BrosLength(); ++i) {
    cEVENT* event = BrosEvent(i);
    if (!event) continue;
    SortedEvent sorted;
    sorted.event = event;
    sorted.position = m_BrosList[static_cast<size_t>(i)].position;
    sorted.start = EarliestStart(sorted.position, *event);
    if (const CGBaseEvent* graphic = GraphicEventAt(sorted.position)) sorted.top = static_cast<CTRect<double>>(*graphic).top;
    sorted.category = m_pEventArray->m_Categories.GetIndexFromID(event->GetCategoryID());
    events.push_back(sorted);
  }
  if (mode == 1) {
    events = GroupedByCategory(std::move(events));
  } else {
    std::stable_sort(events.begin(), events.end(), StartsBefore);
  }
  NotePlacementChange();
  m_BrosList.clear();
  for (const SortedEvent& event : events) m_BrosList.push_back({event.event, event.position, event.event->getId()});
  if (m_HeldEvents) m_HeldEvents->orderCurrent = false;
}

bool CReportEngine::GetGroupedEvents(ARRAY<ARRAY<cEVENT*>>& groups, ARRAY<cEVENT*>::CompareFunction compare) {
  ARRAY<cEVENT*> order;
  for (long i = 0; i < BrosLength(); ++i) {
    if (cEVENT* event = BrosEvent(i)) order.Insert(event);
  }
  order.SetCompareFunction(compare);
  order.GetGrouped(groups);
  return true;
}
