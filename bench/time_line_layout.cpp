// Measures laying out a time-line chart of many captioned events and drawing it into a 1920 x 1080
// picture: a layout with its first drawing, timed apart, in each arrangement (the second argument: 0
// compact, 1 staircase), and a redraw of the laid-out chart. The counters are milliseconds of this
// thread's processor time and the process's peak resident size.
// The million-event staircase takes about a minute and some 6.5 GB of memory, so it runs only on purpose:
//   bench_time_line_layout --million
#include <cstdint>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/bench_arguments.h"
#include "bench/process_measures.h"
#include "bench/started_library.h"
#include "bench/time_line_sample.h"

namespace {

using namespace KcxTypes;
using bench_support::SampleChart;
using bench_support::kWidth;
using bench_support::kHeight;

void LayOutAndDraw(benchmark::State& state) {
  bench_support::StartedLibrary library;
  SampleChart sample(static_cast<int32_t>(state.range(0)), static_cast<POSITION_EVENT_TYPE>(state.range(1)));
  CRect view(0, 0, kWidth, kHeight);
  double layout = 0, drawing = 0;
  for (auto _ : state) {
    const double start = bench_support::ThreadSeconds();
    sample.LayOutAgain();
    const double laidOut = bench_support::ThreadSeconds();
    sample.chart.DrawAll(&sample.dc, &view, &view);
    drawing += bench_support::ThreadSeconds() - laidOut;
    layout += laidOut - start;
  }
  state.counters["layout_ms"] = benchmark::Counter(layout * 1e3, benchmark::Counter::kAvgIterations);
  state.counters["draw_ms"] = benchmark::Counter(drawing * 1e3, benchmark::Counter::kAvgIterations);
  state.counters["peak_MiB"] = bench_support::PeakMebibytes();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(LayOutAndDraw)
    ->ArgsProduct({{1000, 10000, 100000}, {POSITION_COMPACT, POSITION_STAIRCASE}})
    ->Unit(benchmark::kMillisecond);

void Redraw(benchmark::State& state) {
  bench_support::StartedLibrary library;
  SampleChart sample(static_cast<int32_t>(state.range(0)), POSITION_STAIRCASE);
  sample.LayOutAgain();
  CRect view(0, 0, kWidth, kHeight);
  for (auto _ : state) sample.chart.DrawAll(&sample.dc, &view, &view);
  state.counters["peak_MiB"] = bench_support::PeakMebibytes();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(Redraw)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> arguments(argv, argv + argc);
  if (bench_support::TakeMillionSwitch(arguments)) {
    benchmark::RegisterBenchmark("LayOutAndDraw", LayOutAndDraw)
        ->Args({1000000, POSITION_STAIRCASE})
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
  }
  return bench_support::RunBenchmarks(arguments);
}
