// Measures laying out a time-line chart of many captioned events and drawing it into a 1920 x 1080
// picture: a layout with its first drawing, timed apart, in each arrangement (the second argument: 0
// compact, 1 staircase), and a redraw of the laid-out chart. The counters are milliseconds of this
// thread's processor time and the process's peak resident size.
// The million-event staircase takes about a minute and some 6.5 GB of memory, so it runs only on purpose:
//   bench_time_line_layout --million
#include <cstdint>
#include <cwchar>
#include <memory>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/bench_arguments.h"
#include "bench/process_measures.h"
#include "bench/started_library.h"
#include "core/engine/time_line_chart.h"
#include "core/engine/time_line_event.h"
#include "core/engine/timeline_options.h"
#include "core/events/event_property_names.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/image_target.h"
#include "tests/core/engine/sample_chart.h"

namespace {

using namespace KcxTypes;

constexpr int kWidth = 1920, kHeight = 1080;

// count events over ten years, a third of them spanning up to two months, each captioned by its name.
struct SampleChart : testing_support::EventsWithChart<CGVuvaZova> {
  SampleChart(int32_t count, POSITION_EVENT_TYPE positioning)
      : EventsWithChart(KCX_TIMELINE, nullptr, nullptr),
        target(std::make_shared<gdi::ImageTarget>(kWidth, kHeight, RGB(255, 255, 255))) {
    dc.CreateOnTarget(target);
    std::mt19937 random(10);
    for (int32_t i = 0; i < count; ++i) {
      wchar_t start[24], end[24] = L"", name[24];
      const unsigned year = 2000 + random() % 10, month = random() % 12 + 1, day = random() % 28 + 1;
      std::swprintf(start, 24, L"%u/%u/%u", month, day, year);
      if (random() % 3 == 0) std::swprintf(end, 24, L"%u/%u/%u", month % 12 + 1, day, month == 12 ? year + 1 : year);
      std::swprintf(name, 24, L"Event %d", i);
      Add(name, start, end);
    }
    ShowAll();
    for (long i = 0; i < chart.BrosLength(); ++i) chart.Bros(i).SetCaptionOptions(CP_NAME);
    CGVuvaZovaOptions options;
    options.SetPositioning(positioning, true);
    chart.QueueOptions(options);
    CTSize<double> page(kWidth / 96.0, kHeight / 96.0);
    chart.Init(nullptr, page);
  }

  void LayOutAgain() {
    chart.ResetEventsAutoArrange();
    chart.SetCustomLayout(false);
    chart.Create(&dc);
  }

  std::shared_ptr<gdi::ImageTarget> target;
  CDC dc;
};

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
