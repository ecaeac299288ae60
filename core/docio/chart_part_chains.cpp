// Writing and reading the part chains of a list of charts, kind by kind.
#include "core/docio/chart_part_chains.h"

#include "core/axis/device_axis.h"
#include "core/engine/report_engine.h"
#include "core/schema/kcx_data_file.h"

namespace chart_parts {

namespace {

// step(chart, heads) for every chart in order; the first failure ends the pass.
template <class HeadList, class Step>
int EachChart(const std::vector<CReportEngine*>& charts, HeadList& heads, Step&& step) {
  // The shorter list ends the walk: with three charts and two heads the third chart is not
  // visited, and the pass still answers 0.
  for (size_t i = 0; i < charts.size() && i < heads.size(); ++i) {
    if (const int result = step(*charts[i], heads[i]); result != 0) return result;
  }
  return 0;
}

}  // namespace

int WriteAll(CKCXDataFile& file, const std::vector<CReportEngine*>& charts, std::vector<Heads>& heads,
             const AxesOf& axesOf) {
  // Earlier contents are dropped and every head starts at 0, so after a failure the kinds not yet
  // reached still read as having no chain.
  heads.assign(charts.size(), Heads());
  const std::function<int(CReportEngine&, Heads&)> steps[] = {
      [&](CReportEngine& chart, Heads& h) { return file.WritePictures(chart.GetImages(), h.pictures); },
      [&](CReportEngine& chart, Heads& h) { return file.WriteChartAnnotations(chart, h.annotations, h.titles, h.footers); },
      [&](CReportEngine& chart, Heads& h) { return file.WriteLegend(chart.GetLegend(), h.legend); },
      [&](CReportEngine& chart, Heads& h) {
        // A new list for each chart, so the axes of the chart before cannot get into this one's
        // chain.
        ARRAY<CDeviceAxis> axes;
        axesOf(chart, axes);
        return file.WriteAxes(axes, h.axes);
      },
      [&](CReportEngine& chart, Heads& h) { return file.WriteTheme(chart.GetTheme(), h.theme); },
  };
  // Kinds outside, charts inside: for charts A and B the pictures of A and B come first, then the
  // annotations of both, and so on. A failure at A's legend leaves B's legend and all axes and
  // themes unwritten.
  for (const auto& step : steps) {
    if (const int result = EachChart(charts, heads, step); result != 0) return result;
  }
  return 0;
}

int ReadAll(CKCXDataFile& file, const std::vector<CReportEngine*>& charts, const std::vector<Heads>& heads,
            const TakeAxes& takeAxes) {
  // The kinds stand in the same order as in WriteAll; a kind added to one table needs its step in
  // the other.
  const std::function<int(CReportEngine&, const Heads&)> steps[] = {
      [&](CReportEngine& chart, const Heads& h) { return file.ReadPictures(chart.GetImages(), h.pictures); },
      [&](CReportEngine& chart, const Heads& h) { return file.ReadChartAnnotations(chart, h.annotations, h.titles, h.footers); },
      [&](CReportEngine& chart, const Heads& h) { return file.ReadLegend(chart.GetLegend(), h.legend); },
      [&](CReportEngine& chart, const Heads& h) {
        ARRAY<CDeviceAxis> axes;
        // A failed read returns before takeAxes, so a chart is not handed an incomplete list.
        if (const int result = file.ReadAxes(axes, h.axes); result != 0) return result;
        return takeAxes(chart, axes);
      },
      [&](CReportEngine& chart, const Heads& h) { return file.ReadTheme(chart.GetTheme(), h.theme); },
  };
  // Nothing is undone on a failure: the charts keep the parts that the earlier steps gave them.
  for (const auto& step : steps) {
    if (const int result = EachChart(charts, heads, step); result != 0) return result;
  }
  return 0;
}

}  // namespace chart_parts
