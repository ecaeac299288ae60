// The chart's graphic events, their checked and shown states, and the date range of its data.
#include "core/engine/report_engine.h"

#include <stdexcept>

#include "core/engine/graphic_evs.h"
#include "core/events/event.h"
#include "core/events/event_array.h"

long CReportEngine::GevLength() const { return m_pEventArray ? m_pEventArray->Length() : 0; }

CGBaseEvent& CReportEngine::Gev(int index) { return GraphicEvent((*m_pEventArray)[index]); }

const CGBaseEvent& CReportEngine::Gev(int index) const { return GraphicEvent((*m_pEventArray)[index]); }

CGBaseEvent& CReportEngine::GraphicEvent(CGraphicEvs& set) const {
  CGBaseEvent* event = nullptr;
  if (m_nReportType == KcxTypes::KCX_TIMELINE) {
    event = set.BarEv();
  } else if (m_nReportType == KcxTypes::KCX_FLAGCHART) {
    event = set.FlagEv();
  } else {
    event = set.ChronEv();
  }
  if (!event) throw std::logic_error("the graphic set holds no graphic event of the chart's kind");
  return *event;
}

CGBaseEvent& CReportEngine::GraphicEvent(cEVENT* event) { return GraphicEvent(*event); }

CGBaseEvent& CReportEngine::GraphicEvent(cEVENT& event) {
  const std::shared_ptr<CGraphicEvs> set = event.GetGraphicEventSet(GetViewIndex());
  if (!set) throw std::logic_error("the event has no graphic set for the chart's view");
  return GraphicEvent(*set);
}

const CGBaseEvent& CReportEngine::GraphicEvent(const cEVENT* event) const { return GraphicEvent(*event); }

const CGBaseEvent& CReportEngine::GraphicEvent(const cEVENT& event) const {
  const std::shared_ptr<CGraphicEvs> set = event.GetGraphicEventSet(GetViewIndex());
  if (!set) throw std::logic_error("the event has no graphic set for the chart's view");
  return GraphicEvent(*set);
}

EV_USEABLE CReportEngine::GetUseable(const cEVENT* event) const { return GetUseable(*event); }

EV_USEABLE CReportEngine::GetUseable(const cEVENT& event) const {
  const std::shared_ptr<CGraphicEvs> set = event.GetGraphicEventSet(GetViewIndex());
  return set ? set->GetUseable() : 0;
}

EV_USEABLE CReportEngine::SetUseable(cEVENT* event, EV_USEABLE useable) { return SetUseable(*event, useable); }

EV_USEABLE CReportEngine::SetUseable(cEVENT& event, EV_USEABLE useable) {
  const std::shared_ptr<CGraphicEvs> set = event.GetGraphicEventSet(GetViewIndex());
  if (!set) return 0;
  const EV_USEABLE previous = set->GetUseable();
  set->SetUseable(useable);
  return previous;
}

// ---- to be built: the date range, visibility and grouping ----

void CReportEngine::GetVisibleEventDates(ARRAY<tagBIGDATETIME>& dates) const { dates.Clear(); }
