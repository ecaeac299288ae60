// Preparing the labels of a day axis of 2,048 tics and 100 breaks: the first build, and a repeat with
// nothing changed, which should cost a small fraction of it.
#include <benchmark/benchmark.h>

#include "core/axis/device_axis.h"
#include "core/docio/library_entry.h"
#include "core/foundations/date_settings.h"

namespace {

constexpr int kTics = 2048, kBreaks = 100;

// Needs the started library.
void PrepareAxis(CDeviceAxis& axis) {
  axis = CTRect<double>(0, 0, 2048 * 0.6, 1);
  axis.SetVisibleZones(CDeviceAxis::ZONE_SECONDARY_ABOVE | CDeviceAxis::ZONE_MAIN);
  const tagBIGDATETIME start(BIGDATE(2000, 1, 1));
  axis.SetUnits(DTU_DAY, DTU_MONTH, &start, nullptr, 1, 5);
  axis.SetNumTics(kTics);
  for (int i = 0; i < kBreaks; ++i) {
    const tagBIGDATETIME from = start.AddUnits(DTU_DAY, 10 + i * 20), to = from.AddUnits(DTU_DAY, 5);
    axis.AddBreak(&from, &to);
  }
}

void FirstBuild(benchmark::State& state) {
  StartUp(nullptr);
  ApplyDllDateFormat(L"dd/MM/yyyy");
  for (auto _ : state) {
    state.PauseTiming();
    CDeviceAxis axis;
    PrepareAxis(axis);
    state.ResumeTiming();
    benchmark::DoNotOptimize(axis.RebuildTicAndLabelInformation(nullptr));
  }
  ShutDown();
}

void RepeatWithNothingChanged(benchmark::State& state) {
  StartUp(nullptr);
  ApplyDllDateFormat(L"dd/MM/yyyy");
  {
    CDeviceAxis axis;
    PrepareAxis(axis);
    axis.RebuildTicAndLabelInformation(nullptr);
    for (auto _ : state) benchmark::DoNotOptimize(axis.RebuildTicAndLabelInformation(nullptr));
  }
  ShutDown();
}

}  // namespace

BENCHMARK(FirstBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(RepeatWithNothingChanged)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
