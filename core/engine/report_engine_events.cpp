// The chart's graphic events, their checked state and counts, and the lists of them.
#include "core/engine/report_engine.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/engine/graphic_evs.h"
#include "core/events/event.h"
#include "core/events/event_array.h"

namespace {

// Finds the graphic event that stands for an event: the event holds one graphic set per view, and
// the chart's report type picks the timeline, flag or default member of that set. Accessors
// returning a reference throw when something is missing, while those returning a pointer give
// null. The Gather methods build plain vectors, and the list getters copy those into the caller's
// arrays. While a LayoutHold lives, lookups by position and the gathered lists come from the
// snapshot in m_HeldEvents instead of being resolved again.
CGBaseEvent* GraphicEventOfKind(CGraphicEvs& set, unsigned int reportType) {
  if (reportType == KcxTypes::KCX_TIMELINE) return set.BarEv();
  if (reportType == KcxTypes::KCX_FLAGCHART) return set.FlagEv();
  return set.ChronEv();
}

// The caller knows the chart's kind of graphic event.
template <class Event>
void Narrow(const ARRAY<CGBaseEvent*>& from, ARRAY<Event*>& to) {
  to.Clear();
  ReserveEntries(to, from.Length());
  // The cast is unchecked: the element type asked for must fit what GraphicEventOfKind picks for
  // the chart's report type.
  for (int32_t i = 0; i < from.Length(); ++i) to.Insert(static_cast<Event*>(from[i]));
}

void Fill(ARRAY<CGBaseEvent*>& to, const std::vector<CGBaseEvent*>& from) {
  to.Clear();
  ReserveEntries(to, static_cast<long>(from.size()));
  for (CGBaseEvent* event : from) to.Insert(event);
}

}  // namespace

// Without an event array the length is 0, so loops bounded by it never touch the null pointer.
long CReportEngine::GevLength() const { return m_pEventArray ? m_pEventArray->Length() : 0; }

CGBaseEvent& CReportEngine::Gev(int index) {
  // Also catches a chart without an event array, since its length is 0 and no index passes.
  if (index < 0 || index >= GevLength()) throw std::out_of_range("no event at that index of the chart's events");
  return GraphicEvent((*m_pEventArray)[index]);
}

const CGBaseEvent& CReportEngine::Gev(int index) const {
  if (index < 0 || index >= GevLength()) throw std::out_of_range("no event at that index of the chart's events");
  return GraphicEvent((*m_pEventArray)[index]);
}

CGBaseEvent& CReportEngine::GraphicEvent(CGraphicEvs& set) const {
  CGBaseEvent* event = GraphicEventOfKind(set, m_nReportType);
  if (!event) throw std::logic_error("the graphic set holds no graphic event of the chart's kind");
  return *event;
}

// Null means either that the event has no set for this view or that the set lacks the chart's
// kind.
CGBaseEvent* CReportEngine::FindGraphicEvent(const cEVENT& event, int view) const {
  CGraphicEvs* const set = event.GetGraphicEventSet(view);
  return set ? GraphicEventOfKind(*set, m_nReportType) : nullptr;
}

CGBaseEvent& CReportEngine::GraphicEvent(cEVENT* event) { return GraphicEvent(*event); }

CGBaseEvent& CReportEngine::GraphicEvent(cEVENT& event) {
  // The cast to a const chart selects the const overload; without it this method would call itself
  // without end.
  return const_cast<CGBaseEvent&>(static_cast<const CReportEngine&>(*this).GraphicEvent(event));
}

const CGBaseEvent& CReportEngine::GraphicEvent(const cEVENT* event) const { return GraphicEvent(*event); }

const CGBaseEvent& CReportEngine::GraphicEvent(const cEVENT& event) const {
  CGraphicEvs* const set = event.GetGraphicEventSet(GetViewIndex());
  if (!set) throw std::logic_error("the event has no graphic set for the chart's view");
  return GraphicEvent(*set);
}

EV_USEABLE CReportEngine::GetUseable(const cEVENT* event) const { return GetUseable(*event); }

EV_USEABLE CReportEngine::GetUseable(const cEVENT& event) const {
  CGraphicEvs* const set = event.GetGraphicEventSet(GetViewIndex());
  // An event without a set for the view reads as 0, so GetUsableCount leaves it out.
  return set ? set->GetUseable() : 0;
}

EV_USEABLE CReportEngine::SetUseable(cEVENT* event, EV_USEABLE useable) { return SetUseable(*event, useable); }

// Returns the value that was replaced. A result of 0 can also mean that there was no set and
// nothing was stored.
EV_USEABLE CReportEngine::SetUseable(cEVENT& event, EV_USEABLE useable) {
  CGraphicEvs* const set = event.GetGraphicEventSet(GetViewIndex());
  if (!set) return 0;
  const EV_USEABLE previous = set->GetUseable();
  set->SetUseable(useable);
  return previous;
}

long CReportEngine::GetUsableCount() const {
  long count = 0;
  for (long i = 0; i < GevLength(); ++i) {
    // Only the lowest bit decides: a value of 3 counts, a value of 2 does not.
    if (GetUseable((*m_pEventArray)[i]) & 1) ++count;
  }
  return count;
}

long CReportEngine::GetPotentialUseableCount() const {
  long count = 0;
  for (long i = 0; i < GevLength(); ++i) {
    if ((*m_pEventArray)[i].HasDate()) ++count;
  }
  return count;
}

// The position is one in the event array, not in the chart's order. The result may be null; during
// a hold a position beyond the snapshot throws, otherwise the caller must keep it within the
// array.
CGBaseEvent* CReportEngine::GraphicEventAt(long position) const {
  if (m_HeldEvents) return m_HeldEvents->byPosition.at(static_cast<size_t>(position));
  return FindGraphicEvent((*m_pEventArray)[position]);
}

void CReportEngine::GatherAllGraphicEvents(std::vector<CGBaseEvent*>& events) {
  if (m_HeldEvents) {
    events = m_HeldEvents->all;
    return;
  }
  events.clear();
  events.reserve(static_cast<size_t>(GevLength()));
  for (long i = 0; i < GevLength(); ++i) {
    // Events without a graphic event are left out, so an index into the result need not match the
    // event's array position.
    if (CGBaseEvent* event = FindGraphicEvent((*m_pEventArray)[i])) events.push_back(event);
  }
}

// Follows the bros list and skips entries that GetBros no longer resolves. During a hold the first
// call stores its result, and later calls reuse it until ResetBrosOrder clears orderCurrent.
void CReportEngine::GatherOrderedGraphicEvents(std::vector<CGBaseEvent*>& events) {
  if (m_HeldEvents && m_HeldEvents->orderCurrent) {
    events = m_HeldEvents->ordered;
    return;
  }
  events.clear();
  events.reserve(m_BrosList.size());
  for (long i = 0; i < BrosLength(); ++i) {
    if (CGBaseEvent* event = GetBros(i)) events.push_back(event);
  }
  if (!m_HeldEvents) return;
  m_HeldEvents->ordered = events;
  m_HeldEvents->orderCurrent = true;
}

void CReportEngine::GatherShownGraphicEvents(std::vector<CGBaseEvent*>& events) {
  GatherOrderedGraphicEvents(events);
  // The vector is the caller's copy, so erasing hidden events leaves the held order whole, and
  // visibility is read afresh on each call.
  std::erase_if(events, [](const CGBaseEvent* event) { return !event->IsVisible(); });
}

// Only the first hold on a chart takes the snapshot; one nested inside it finds m_HeldEvents set
// and does nothing.
CReportEngine::LayoutHold::LayoutHold(CReportEngine& chart) : m_Chart(chart), m_bOutermost(!chart.m_HeldEvents) {
  if (!m_bOutermost) return;
  HeldEvents held;
  held.byPosition.reserve(static_cast<size_t>(chart.GevLength()));
  // Nulls are kept here so that indexes match the event array: A, null, B stays three entries,
  // while the list of all events below becomes A, B.
  for (long i = 0; i < chart.GevLength(); ++i) held.byPosition.push_back(chart.GraphicEventAt(i));
  std::copy_if(held.byPosition.begin(), held.byPosition.end(), std::back_inserter(held.all),
               [](const CGBaseEvent* event) { return event != nullptr; });
  // Most layouts caption every event: the table takes its room once instead of growing through it.
  held.captions.reserve(held.all.size());
  held.extremes = chart.FindExtremeEvents();
  // Published only once complete: GraphicEventAt above must still see no snapshot, or it would
  // look up positions in a half-filled one.
  chart.m_HeldEvents = std::move(held);
}

CReportEngine::LayoutHold::~LayoutHold() {
  // An inner hold ending early must not take the snapshot away from the outer one.
  if (m_bOutermost) m_Chart.m_HeldEvents.reset();
}

void CReportEngine::LayoutHold::HoldTimeLineEnds() {
  if (!m_Chart.m_HeldEvents) return;
  // The old ends are dropped before the range is worked out, so they cannot be read during that
  // call.
  m_Chart.m_HeldEvents->timeLineEnds.reset();
  HeldEvents::Ends ends{};
  ends.fromAxis = m_Chart.GetVuvazova(ends.start, ends.end);
  m_Chart.m_HeldEvents->timeLineEnds = ends;
}

void CReportEngine::GetAllGraphicEvents(ARRAY<CGBaseEvent*>* events) {
  std::vector<CGBaseEvent*> all;
  GatherAllGraphicEvents(all);
  Fill(*events, all);
}

void CReportEngine::GetAllGraphicEvents(ARRAY<CGEVENT*>& events) {
  ARRAY<CGBaseEvent*> all;
  GetAllGraphicEvents(&all);
  Narrow(all, events);
}

void CReportEngine::GetAllGraphicEvents(ARRAY<CGFlagEvent*>& events) {
  ARRAY<CGBaseEvent*> all;
  GetAllGraphicEvents(&all);
  Narrow(all, events);
}

// Visible events in the chart's order, whereas GetAllGraphicEvents gives hidden ones too, in array
// order.
void CReportEngine::GetGraphicEvents(ARRAY<CGBaseEvent*>* events) {
  std::vector<CGBaseEvent*> shown;
  GatherShownGraphicEvents(shown);
  Fill(*events, shown);
}

void CReportEngine::GetGraphicEvents(ARRAY<CGEVENT*>& events) {
  ARRAY<CGBaseEvent*> shown;
  GetGraphicEvents(&shown);
  Narrow(shown, events);
}

void CReportEngine::GetGraphicEvents(ARRAY<CGFlagEvent*>& events) {
  ARRAY<CGBaseEvent*> shown;
  GetGraphicEvents(&shown);
  Narrow(shown, events);
}

// Appends without clearing the list. Categories are matched by pointer, so an equal copy of a
// category finds nothing.
void CReportEngine::EnumerateEvents(const CCategory* category, ARRAY<CChartObject*>& events) {
  for (long i = 0; i < BrosLength(); ++i) {
    CGBaseEvent* event = GetBros(i);
    if (event && event->GetCategory() == category) events.Insert(event);
  }
}
