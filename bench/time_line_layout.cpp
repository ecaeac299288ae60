// Measures laying out a time-line chart of many captioned events and drawing it into a 1920 x 1080
// picture: a layout with its first drawing, timed apart, in each arrangement (the second argument: 0
// compact, 1 staircase), and a redraw of the laid-out chart. The counters are milliseconds of this
// thread's processor time and the process's peak resident size; the layout's time per event, and
// "ratio", the layout's time over that of measuring every caption's extent once through the same text
// layer, in the same run.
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
#include "core/devices/device_text.h"
#include "core/devices/saved_dc_states.h"
#include "core/engine/time_line_event.h"

namespace {

using namespace KcxTypes;
using bench_support::SampleChart;
using bench_support::kWidth;
using bench_support::kHeight;

// The least a layout does: each caption's extent measured once, in its font, through the text layer the
// layout measures with.
int64_t MeasureEveryCaption(SampleChart& sample) {
  int64_t width = 0;
  for (long i = 0; i < sample.chart.BrosLength(); ++i) {
    const CDeviceText& caption = static_cast<const CGEVENT&>(sample.chart.Bros(i)).GetText();
    const PreparedDC<CDeviceText> font(caption, &sample.dc);
    width += sample.dc.GetTextExtent(caption.GetExpandedText()).cx;
  }
  return width;
}

void LayOutAndDraw(benchmark::State& state) {
  bench_support::StartedLibrary library;
  SampleChart sample(static_cast<int32_t>(state.range(0)), static_cast<POSITION_EVENT_TYPE>(state.range(1)));
  CRect view(0, 0, kWidth, kHeight);
  double layout = 0, drawing = 0, measuring = 0;
  for (auto _ : state) {
    const double start = bench_support::ThreadSeconds();
    sample.LayOutAgain();
    const double laidOut = bench_support::ThreadSeconds();
    sample.chart.DrawAll(&sample.dc, &view, &view);
    const double drawn = bench_support::ThreadSeconds();
    state.PauseTiming();
    benchmark::DoNotOptimize(MeasureEveryCaption(sample));
    measuring += bench_support::ThreadSeconds() - drawn;
    state.ResumeTiming();
    drawing += drawn - laidOut;
    layout += laidOut - start;
  }
  state.counters["layout_ms"] = benchmark::Counter(layout * 1e3, benchmark::Counter::kAvgIterations);
  state.counters["layout_us_per_event"] =
      benchmark::Counter(layout * 1e6 / static_cast<double>(state.range(0)), benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = layout / measuring;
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
