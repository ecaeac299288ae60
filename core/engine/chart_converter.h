// ChartConverter: a chart of another kind (a document's old flag chart) made into a time-line chart.
#pragma once

class CGVuvaZova;
class CReportEngine;

class ChartConverter {
 public:
  virtual ~ChartConverter() = default;

  // The target is cleared and takes the source's frame objects, theme, top axis, requested dates and
  // each event's look and usage; its bottom axis mirrors the top one, and the chart is laid out on a
  // screen context. The target keeps its own view; the two must be views of the same event list.
  // Always true.
  static bool ConvertToVuvaZova(const CReportEngine& source, CGVuvaZova& target);
};
