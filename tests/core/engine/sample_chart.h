// A chart of each report type over an event list of its own, for the chart base's suites.
#pragma once

#include <initializer_list>
#include <utility>

#include "core/engine/chart_stack.h"
#include "core/engine/graphic_evs.h"
#include "core/engine/report_engine.h"
#include "core/events/event.h"
#include "core/events/event_array.h"
#include "core/foundations/journal_types.h"

namespace testing_support {

inline unsigned short JournalTypeOf(KcxTypes::KCX_REPORT_TYPES type) {
  switch (type) {
    case KcxTypes::KCX_TIMELINE: return KcxTypes::KCX_CGVuvaZova;
    case KcxTypes::KCX_FLAGCHART: return KcxTypes::KCX_CGFlagChart;
    default: return KcxTypes::KCX_CChronology;
  }
}

// The base with its protected parts open to the suites.
class SampleChart : public CReportEngine {
 public:
  explicit SampleChart(KcxTypes::KCX_REPORT_TYPES type = KcxTypes::KCX_TIMELINE)
      : CReportEngine(JournalTypeOf(type), nullptr, type) {}
  SampleChart(const SampleChart& other) = default;
  using CReportEngine::operator=;

  using CReportEngine::CalcObjectTimeSpans;
  using CReportEngine::CompressEmptySpace;
  using CReportEngine::GetAllGraphicEvents;
  using CReportEngine::GetGraphicEvents;
  using CReportEngine::GetGroupedEvents;
  using CReportEngine::LayoutHold;
  using CReportEngine::PrivateGetMaxDataDate;
  using CReportEngine::PrivateGetMinDataDate;
  using CReportEngine::RedistributeChartObjects;
  using CReportEngine::ResetImagesAutoArrange;
  using CReportEngine::ResetTextsAutoArrange;
  using CReportEngine::TimeSpansToChartSpans;

  // Only the objects a test adds take part in what the chart lists.
  void HideFrameObjects() {
    for (BINDING_OBJ* frame : {static_cast<BINDING_OBJ*>(&m_Legend), static_cast<BINDING_OBJ*>(&m_Axis),
                               static_cast<BINDING_OBJ*>(&m_Title), static_cast<BINDING_OBJ*>(&m_Footer)})
      frame->Show(false);
  }

  CDeviceAxis& Axis() { return m_Axis; }
  CDeviceAxis& SecondAxis() { return m_SecondAxis; }
  CGLegend& Legend() { return m_Legend; }
  CGBackground& Background() { return m_Background; }
  CTheme& Theme() { return m_Theme; }
  JARRAY<CGImage>& Images() { return m_Images; }
  JARRAY<CGAnnotation>& Annotations() { return m_Annotations; }
  CTRect<double>& ChartRect() { return m_ChartRect; }
  CTRect<double>& PrevTitleRect() { return m_PrevTitleRect; }
  std::vector<BrosEntry>& BrosList() { return m_BrosList; }
  tagBIGDATETIME& ReqStartDate() { return m_ReqStartDate; }
  tagBIGDATETIME& ReqEndDate() { return m_ReqEndDate; }
};

// An event list with one view of the chart's kind and a chart linked to both. Events are added with a
// start text (and an optional end text) and are checked in the view unless said otherwise.
template <class Chart>
class EventsWithChart {
 public:
  template <class... ChartArguments>
  explicit EventsWithChart(KcxTypes::KCX_REPORT_TYPES type, ChartArguments&&... arguments)
      : chart(std::forward<ChartArguments>(arguments)...) {
    events.m_ChartStack->Add(type, -1);
    chart.SetChartView(&(*events.m_ChartStack)[0]);
    chart.SetEventArray(&events, false);
  }

  cEVENT& Add(const wchar_t* name, const wchar_t* start, const wchar_t* end = L"", bool checked = true) {
    cEVENT event;
    event.Set(KcxTypes::EP_NAME, name);
    event.Set(KcxTypes::EP_START_DATE, start);
    if (*end) event.Set(KcxTypes::EP_END_DATE, end);
    cEVENT& added = events[events.Insert(event)];
    chart.SetUseable(added, checked ? 1 : 0);
    return added;
  }

  EVENT_ARRAY events;
  Chart chart;

  // Shows every event in the chart (a new graphic event starts hidden) and rebuilds the chart's order.
  void ShowAll() {
    for (int32_t i = 0; i < events.Length(); ++i) {
      if (CGBaseEvent* graphic = chart.FindGraphicEvent(events[i])) graphic->Show(true);
    }
    chart.ResetBrosList();
  }
};

// A view of a stack of its own at index 2, where the one- and two-view lists of these fixtures give no
// event a graphic set.
struct ViewWithoutSets {
  ViewWithoutSets() {
    for (int i = 0; i < 3; ++i) view = events.m_ChartStack->Add(KcxTypes::KCX_TIMELINE, -1);
  }
  EVENT_ARRAY events;
  CChartView* view = nullptr;
};

class ChartOverEvents : public EventsWithChart<SampleChart> {
 public:
  explicit ChartOverEvents(KcxTypes::KCX_REPORT_TYPES type = KcxTypes::KCX_TIMELINE) : EventsWithChart(type, type) {}
};

}  // namespace testing_support
