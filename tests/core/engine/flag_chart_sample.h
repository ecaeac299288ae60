// A flag chart with its protected parts open to the suites, over an event list of its own, and the
// hand-placed flags and day axis its suites share.
#pragma once

#include "core/engine/flag_chart.h"
#include "core/engine/graphic_event_flag.h"
#include "tests/core/axis/axis_samples.h"
#include "tests/core/devices/connector_samples.h"
#include "tests/core/engine/sample_chart.h"
#include "tests/support/log_font.h"
#include "tests/support/started_library.h"

namespace testing_support {

class FlagChart : public CGFlagChart {
 public:
  using CGFlagChart::GetGraphicEvents;
  using CGFlagChart::HorizontallyPlaceFlags;
  using CGFlagChart::SetEventDefaults;
  using CGFlagChart::ShuffleAxis;
  using CGFlagChart::ShuffleEvents;

  CDeviceAxis& Axis() { return m_Axis; }
  CGBackground& Background() { return m_Background; }
  CTRect<double>& ChartRect() { return m_ChartRect; }
  CGLegend& Legend() { return m_Legend; }
};

class FlagChartOverEvents : public EventsWithChart<FlagChart> {
 public:
  FlagChartOverEvents() : EventsWithChart(KcxTypes::KCX_FLAGCHART) {}

  // A day axis from 1 March 2021, half an inch a day over 12 days, across the chart's middle.
  void DayAxis(const CTRect<double>& place) {
    CDeviceAxis& axis = chart.Axis();
    axis_samples::Dress(axis);
    const tagBIGDATETIME start = axis_samples::At(2021, 3, 1, 0, 0, 0, 0);
    axis.SetUnits(DTU_DAY, DTU_NONE, &start, nullptr, 1, 1);
    axis.SetNumTics(12);
    axis = place;
  }

  // A flag over the days start to end (texts as "3/2/2021") laid out in place, with a dressed connector.
  CGFlagEvent& AddFlag(const wchar_t* name, const wchar_t* start, const wchar_t* end, CDC* dc,
                       const CTRect<double>& place, COLORREF head) {
    Add(name, start, end);
    ShowAll();
    CGFlagEvent& flag = dynamic_cast<CGFlagEvent&>(*chart.FindGraphicEvent(events[events.Length() - 1]));
    const CFlagEventShape shape(FLAG_SHAPE_RECT);
    flag.SetShape(&shape);
    const COLORREF outline = RGB(0, 0, 90), ink = RGB(0, 0, 0), paper = RGB(255, 255, 240);
    const CPenStyle pen(PS_SOLID, 1.0 / 96);
    const LOGFONTW font = LogFont({.face = L"Arial", .height = 8});
    for (CGFlagCell* cell : {&flag.Head(), &flag.Body()}) {
      const CFillStyle fill = Fill(CFillStyle::FILL_SOLID, cell == &flag.Head() ? head : paper);
      cell->m_Node.SetFill(&fill, false);
      cell->m_Node.SetFgColor(&outline);
      cell->m_Node.SetFgStyle(&pen);
      cell->m_Text.SetFont(&font);
      cell->m_Text.SetColor(&ink);
    }
    flag.Head().m_Text.SetText(name);
    flag.Body().m_Text.SetText(L"Heard");
    flag.GetIcon().Show(false);
    flag.Reshape(dc, &place);
    connector_samples::Dress(flag.GetConnector());
    return flag;
  }
};

}  // namespace testing_support
