// The chains of the parts every time-line and flag chart record names: pictures, annotations with the
// title and footer, legend, axes and theme, written and read kind by kind over a list of charts.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <vector>

#include "core/docio/record_chain.h"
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

// One chart kind's records: every kind of part for all the charts first, then one record per chart in
// the chain whose head is header field headField. The parts' first failure ends the writing; a failed
// record does not stop the next, and the first record's failure is the answer.
template <class Chart, class FillRecord>
int WriteCharts(CKCXDataFile& file, const std::vector<Chart*>& charts, int templateId, uint32_t headField,
                const AxesOf& axesOf, FillRecord&& fillRecord) {
  record_chain::SetHeaderHead(file, headField, 0);
  std::vector<Heads> heads;
  const std::vector<CReportEngine*> engines(charts.begin(), charts.end());
  if (const int result = WriteAll(file, engines, heads, axesOf); result != 0) return result;
  record_chain::ChainWriter chain(file, templateId, headField);
  int first = 0;
  for (size_t i = 0; i < charts.size(); ++i) {
    fillRecord(chain, *charts[i], heads[i]);
    if (const int result = chain.Write(); first == 0) first = result;
  }
  return first;
}

// Reads one chart kind's records, each into a chart made by make() with its journal silenced, then
// the parts their heads name.
template <class Chart, class Make, class ReadRecord>
int ReadCharts(CKCXDataFile& file, int templateId, uint32_t headField, std::vector<std::unique_ptr<Chart>>& charts,
               Make&& make, ReadRecord&& readRecord, const TakeAxes& takeAxes) {
  std::vector<CReportEngine*> read;
  std::vector<Heads> heads;
  const int result = record_chain::ReadChain(file, record_chain::HeaderHead(file, headField), templateId,
                                             [&](CDataRecord& record) {
                                               std::unique_ptr<Chart> chart(make());
                                               if (!chart) return -1;
                                               chart->SuppressJournaling(true);
                                               heads.emplace_back();
                                               readRecord(*chart, record, heads.back());
                                               chart->SuppressJournaling(false);
                                               read.push_back(chart.get());
                                               charts.push_back(std::move(chart));
                                               return 0;
                                             });
  if (result != 0) return result;
  return ReadAll(file, read, heads, takeAxes);
}

}  // namespace chart_parts
