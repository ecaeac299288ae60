// A time-line chart with its protected parts open to the suites, over an event list of its own.
#pragma once

#include "core/engine/time_line_chart.h"
#include "tests/core/engine/sample_chart.h"

namespace testing_support {

class TimeLineChart : public CGVuvaZova {
 public:
  TimeLineChart() : CGVuvaZova(nullptr, nullptr) {}
  TimeLineChart(const TimeLineChart& other) = default;
  TimeLineChart& operator=(const TimeLineChart& other) = default;
  using CGVuvaZova::operator=;
  using CGVuvaZova::AllBarEvents;
  using CGVuvaZova::IsClearOfEarlier;
  using CGVuvaZova::SetEventDefaults;
  using CGVuvaZova::CompareZoneTime;
  using CGVuvaZova::GetGroupZone;
  using CGVuvaZova::OptimizeZonePlacement;

  CDeviceAxis& TopAxis() { return m_Axis; }
  CDeviceAxis& BottomAxis() { return m_SecondAxis; }
  CGBackground& Background() { return m_Background; }
  CTRect<double>& ChartRect() { return m_ChartRect; }
  CTRect<double>& InnerMargin() { return m_InnerMargin; }
  JARRAY<CGImage>& Images() { return m_Images; }
  JARRAY<CGAnnotation>& Annotations() { return m_Annotations; }
  CGLegend& Legend() { return m_Legend; }
  CTheme& Theme() { return m_Theme; }
  bool IsFading() const { return m_bFading; }
};

class TimeLineOverEvents : public EventsWithChart<TimeLineChart> {
 public:
  TimeLineOverEvents() : EventsWithChart(KcxTypes::KCX_TIMELINE) {}
};

// Lays the chart out on a page of the given size with the given positioning and grouping.
inline void LayOutOnPage(CGVuvaZova& chart, CDC* dc, POSITION_EVENT_TYPE positioning, bool interspersed,
                         CTSize<double> page) {
  CGVuvaZovaOptions options;
  options.SetPositioning(positioning, true);
  options.SetInterspersed(interspersed, true);
  chart.QueueOptions(options);
  chart.Init(nullptr, page);
  chart.Create(dc);
}

// Every event shown and captioned by its name, then laid out on a letter page across.
template <class Data>
void LayOutCaptionedByName(Data& data, CDC* dc, POSITION_EVENT_TYPE positioning, bool interspersed) {
  data.ShowAll();
  for (int i = 0; i < data.chart.BrosLength(); ++i) data.chart.Bros(i).SetCaptionOptions(KcxTypes::CP_NAME);
  LayOutOnPage(data.chart, dc, positioning, interspersed, CTSize<double>(11, 8.5));
}

}  // namespace testing_support
