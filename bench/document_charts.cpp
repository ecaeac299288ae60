// Measures the document's chart work: laying out all charts of a document against the same charts laid
// out by Init and Create alone, and replacing one event in a large document. The million-event cases
// take minutes and gigabytes, so they run only on purpose:
//   bench_document_charts --million
#include <cstdint>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/shell/yarnlog_doc.h"
#include "bench/document_bench.h"
#include "bench/started_library.h"
#include "core/engine/chart_stack.h"
#include "core/engine/chart_view.h"
#include "core/engine/report_engine.h"
#include "platform/gdi/dc.h"
#include "platform/mfc/win_app.h"

namespace {

// A document with count events over ten years and the given number of charts besides the working slot.
struct SampleDocument {
  SampleDocument(int32_t count, int charts) {
    bench_support::FillDocument(doc, count, charts);
  }
  CYarnlogDoc doc;
};

void RelayoutAllCharts(benchmark::State& state) {
  bench_support::StartedLibrary library;
  CWinApp app(L"Document bench");
  SampleDocument sample(static_cast<int32_t>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) sample.doc.RelayoutAllCharts(0, 0);
  state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(1));
}

// The same charts, each given only Init and Create on a memory context.
void InitAndCreateAlone(benchmark::State& state) {
  bench_support::StartedLibrary library;
  CWinApp app(L"Document bench");
  SampleDocument sample(static_cast<int32_t>(state.range(0)), static_cast<int>(state.range(1)));
  CChartStack& stack = *sample.doc.m_events.m_ChartStack;
  CDC screen;
  screen.CreateCompatibleDC(nullptr);
  double width = 0, height = 0;
  sample.doc.GetPrintableAreaInches(width, height);
  CTSize<double> page(width, height);
  for (auto _ : state) {
    for (int i = stack.Length() - 1; i >= 0; --i) {
      CReportEngine* chart = stack[i].GetActiveChart();
      chart->Init(&sample.doc.m_chartOptions, page);
      chart->Create(&screen);
    }
  }
  state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(1));
}

void ReplaceEvent(benchmark::State& state) {
  bench_support::StartedLibrary library;
  CWinApp app(L"Document bench");
  SampleDocument sample(static_cast<int32_t>(state.range(0)), 1);
  std::mt19937 random(11);
  const long count = sample.doc.m_events.Length();
  // The dates parsed and the range found once, as a document that was laid out has them.
  sample.doc.m_events.FindLowDate();
  for (auto _ : state) {
    const long index = static_cast<long>(random() % static_cast<unsigned>(count));
    cEVENT changed = sample.doc.m_events[index];
    changed.Set(KcxTypes::EP_END_DATE, L"6/15/2005");
    sample.doc.ReplaceEvent(index, changed, false);
  }
  state.SetItemsProcessed(state.iterations());
}

void Register(bool million) {
  for (const int64_t events : {1000, 10000, 100000}) {
    for (const int64_t charts : {1, 10}) {
      benchmark::RegisterBenchmark("RelayoutAllCharts", RelayoutAllCharts)->Args({events, charts})->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark("InitAndCreateAlone", InitAndCreateAlone)->Args({events, charts})->Unit(benchmark::kMillisecond);
    }
  }
  benchmark::RegisterBenchmark("ReplaceEvent", ReplaceEvent)->Arg(10000)->Unit(benchmark::kMicrosecond);
  if (!million) return;
  for (const int64_t charts : {1, 10}) {
    benchmark::RegisterBenchmark("RelayoutAllCharts", RelayoutAllCharts)->Args({1000000, charts})->Iterations(1)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("InitAndCreateAlone", InitAndCreateAlone)->Args({1000000, charts})->Iterations(1)->Unit(benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark("ReplaceEvent", ReplaceEvent)->Arg(1000000)->Unit(benchmark::kMicrosecond);
}

}  // namespace

int main(int argc, char** argv) { return bench_support::RunDocumentBench(argc, argv, Register); }
