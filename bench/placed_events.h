// The bench documents' bar chart with every event shown and placed on a grid in inches, as a laid-out
// chart has them, without the layout's minutes at large sizes.
#pragma once

#include <vector>

#include "app/shell/yarnlog_doc.h"
#include "core/engine/time_line_chart.h"

namespace bench_support {

// Forty events a row, each a one-inch node with its caption below; answers the events in the chart's
// order.
inline std::vector<CGEVENT*> PlaceEventsOnGrid(CYarnlogDoc& doc) {
  constexpr int kColumns = 40;
  CGVuvaZova& chart = *doc.GetBarChart();
  double width = 0, height = 0;
  doc.GetPrintableAreaInches(width, height);
  CTSize<double> page(width, height);
  chart.Init(&doc.m_chartOptions, page);
  // Shown, the events make the chart's order as a layout leaves it.
  ARRAY<CGEVENT*> all;
  chart.GetAllGraphicEvents(all);
  for (int32_t i = 0; i < all.Length(); ++i) all[i]->Show(true);
  chart.ResetBrosList();
  std::vector<CGEVENT*> placed;
  for (long i = 0; i < chart.BrosLength(); ++i) {
    auto& event = static_cast<CGEVENT&>(*chart.GetBros(i));
    const double x = 0.25 + (i % kColumns) * 1.25, y = 2.0 + (i / kColumns) * 0.375;
    event.GetNode().SetRect(x, y, x + 1.0, y + 0.125);
    event.GetText().SetRect(x, y + 0.125, x + 0.875, y + 0.3);
    event.GetDocList().SetRect(x, y, x, y);
    event.GetIcon().SetRect(x, y, x, y);
    event.Show(true);
    placed.push_back(&event);
  }
  return placed;
}

}  // namespace bench_support
