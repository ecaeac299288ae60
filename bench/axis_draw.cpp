// Drawing a day axis of 2,048 tics and 100 breaks in a window of its first foot: the first draw, which
// builds tic types, labels, zones and tic marks, and a repeat with nothing changed, which should cost at
// most a tenth of it.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/sample_axis.h"
#include "bench/started_library.h"
#include "core/axis/device_axis.h"
#include "core/foundations/date_settings.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/image_target.h"

namespace {

using bench_axis::kTics;
constexpr int kWindowWidth = 1200, kWindowHeight = 120;  // pixels

// Needs the started library.
void PrepareAxis(CDeviceAxis& axis) {
  bench_axis::PrepareAxis(axis, CDeviceAxis::ZONE_SECONDARY_ABOVE | CDeviceAxis::ZONE_TICS_ABOVE |
                                    CDeviceAxis::ZONE_MAIN | CDeviceAxis::ZONE_TICS_BELOW);
  const CPenStyle pen(0, CPenStyle::kOnePoint);
  const COLORREF major = RGB(200, 0, 0), minor = RGB(0, 140, 0);
  axis.GetMajorTic().SetPenStyle(&pen);
  axis.GetMajorTic().SetFGColor(&major);
  axis.GetMajorTic().SetHeight(0.1);
  axis.GetMajorTic().SetVisibility(true);
  axis.GetMinorTic().SetPenStyle(&pen);
  axis.GetMinorTic().SetFGColor(&minor);
  axis.GetMinorTic().SetHeight(0.06);
  axis.GetMinorTic().SetVisibility(true);
}

// A window onto the chart page: the page is the whole axis, the clip its first kWindowWidth pixels.
struct Window {
  gdi::ImageTarget picture{kWindowWidth, kWindowHeight};
  CDC dc;
  CRect page{0, 0, kTics * 60, kWindowHeight};
  CRect clip{0, 0, kWindowWidth, kWindowHeight};
  Window() { dc.CreateOnTarget(std::shared_ptr<gdi::Target>(&picture, [](gdi::Target*) {})); }
};

void FirstDraw(benchmark::State& state) {
  bench_support::StartedLibrary library;
  ApplyDllDateFormat(L"dd/MM/yyyy");
  {
    Window window;
    for (auto _ : state) {
      state.PauseTiming();
      auto axis = std::make_unique<CDeviceAxis>();
      PrepareAxis(*axis);
      state.ResumeTiming();
      axis->Draw(&window.dc, &window.page, &window.clip);
      state.PauseTiming();
      axis.reset();
      state.ResumeTiming();
    }
  }
}

void RepeatWithNothingChanged(benchmark::State& state) {
  bench_support::StartedLibrary library;
  ApplyDllDateFormat(L"dd/MM/yyyy");
  {
    Window window;
    CDeviceAxis axis;
    PrepareAxis(axis);
    axis.Draw(&window.dc, &window.page, &window.clip);
    for (auto _ : state) axis.Draw(&window.dc, &window.page, &window.clip);
  }
}

}  // namespace

BENCHMARK(FirstDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(RepeatWithNothingChanged)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
