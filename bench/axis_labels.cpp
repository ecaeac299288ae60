// Preparing the labels of a day axis of 2,048 tics and 100 breaks: the first build, and a repeat with
// nothing changed, which should cost a small fraction of it.
#include <benchmark/benchmark.h>

#include "bench/sample_axis.h"
#include "bench/started_library.h"
#include "core/axis/device_axis.h"
#include "core/foundations/date_settings.h"

namespace {

void PrepareAxis(CDeviceAxis& axis) {
  bench_axis::PrepareAxis(axis, CDeviceAxis::ZONE_SECONDARY_ABOVE | CDeviceAxis::ZONE_MAIN);
}

void FirstBuild(benchmark::State& state) {
  bench_support::StartedLibrary library;
  ApplyDllDateFormat(L"dd/MM/yyyy");
  for (auto _ : state) {
    state.PauseTiming();
    CDeviceAxis axis;
    PrepareAxis(axis);
    state.ResumeTiming();
    benchmark::DoNotOptimize(axis.RebuildTicAndLabelInformation(nullptr));
  }
}

void RepeatWithNothingChanged(benchmark::State& state) {
  bench_support::StartedLibrary library;
  ApplyDllDateFormat(L"dd/MM/yyyy");
  {
    CDeviceAxis axis;
    PrepareAxis(axis);
    axis.RebuildTicAndLabelInformation(nullptr);
    for (auto _ : state) benchmark::DoNotOptimize(axis.RebuildTicAndLabelInformation(nullptr));
  }
}

}  // namespace

BENCHMARK(FirstBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(RepeatWithNothingChanged)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
