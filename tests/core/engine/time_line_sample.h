// A time-line chart with its protected parts open to the suites, over an event list of its own.
#pragma once

#include "core/engine/time_line_chart.h"
#include "tests/core/engine/sample_chart.h"

namespace testing_support {

class TimeLineChart : public CGVuvaZova {
 public:
  TimeLineChart() : CGVuvaZova(nullptr, nullptr) {}
  TimeLineChart(const TimeLineChart& other) = default;
  using CGVuvaZova::operator=;
  using CGVuvaZova::IsClearOfEarlier;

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

}  // namespace testing_support
