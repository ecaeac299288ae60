// The chains of the parts every time-line and flag chart record names: pictures, annotations with the
// title and footer, legend, axes and theme, written and read kind by kind over a list of charts.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/foundations/array.h"

class CDeviceAxis;
class CKCXDataFile;
class CReportEngine;

namespace chart_parts {

// The heads one chart record keeps; 0 for a kind the chart has none of.
struct Heads {
  uint32_t pictures = 0, annotations = 0, titles = 0, footers = 0, legend = 0, axes = 0, theme = 0;
};

// The chart's axes as its axis chain stores them.
using AxesOf = std::function<void(CReportEngine& chart, ARRAY<CDeviceAxis>& axes)>;
// Hands the chart the axes its chain held; 0, or a failure that ends the read.
using TakeAxes = std::function<int(CReportEngine& chart, ARRAY<CDeviceAxis>& axes)>;

// Each kind's chains for every chart before the next kind's, so that chains of one template follow one
// another; heads gets one entry per chart. The first failure ends the writing.
int WriteAll(CKCXDataFile& file, const std::vector<CReportEngine*>& charts, std::vector<Heads>& heads,
             const AxesOf& axesOf);
// Reads the chains at the heads into the charts of the same positions, kind by kind as they were
// written; the first failure ends the reading.
int ReadAll(CKCXDataFile& file, const std::vector<CReportEngine*>& charts, const std::vector<Heads>& heads,
            const TakeAxes& takeAxes);

}  // namespace chart_parts
