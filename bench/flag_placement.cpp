// Measures the flag chart's placement of many flags: preparing them (their texts measured and wrapped)
// apart from placing them, and the whole layout.
#include <cstdint>
#include <cwchar>
#include <memory>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/started_library.h"
#include "core/engine/flag_chart.h"
#include "core/engine/graphic_event_flag.h"
#include "core/events/event_property_names.h"
#include "core/styles/connector_shape.h"
#include "core/styles/pen_style.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/image_target.h"
#include "tests/core/engine/sample_chart.h"

namespace {

using namespace KcxTypes;

// The two halves of a placement pass, open to the measurements.
class MeasuredChart : public CGFlagChart {
 public:
  using CGFlagChart::PlaceFlags;
  using CGFlagChart::PrepareFlags;
  CGLegend& Legend() { return m_Legend; }
};

LOGFONTW Font() {
  LOGFONTW font{};
  font.lfHeight = 8;
  SetFaceName(font, L"Liberation Sans");
  return font;
}

// count one-day events over forty years, each flag headed by its event's name, on a chart a full 240
// inches long (the longest axis a flag chart keeps), so that flags stack some tens deep.
struct SampleChart : testing_support::EventsWithChart<MeasuredChart> {
  explicit SampleChart(int32_t count) : EventsWithChart(KCX_FLAGCHART), target(std::make_shared<gdi::ImageTarget>(64, 64, RGB(255, 255, 255))) {
    dc.CreateOnTarget(target);
    std::mt19937 random(10);
    for (int32_t i = 0; i < count; ++i) {
      wchar_t start[24], name[24];
      std::swprintf(start, 24, L"%u/%u/%u", random() % 12 + 1, random() % 28 + 1, 1980 + random() % 40);
      std::swprintf(name, 24, L"Event %d", i);
      Add(name, start);
    }
    ShowAll();
    const LOGFONTW font = Font();
    const CFlagEventShape shape(FLAG_SHAPE_RECT);
    const CPenStyle pen(0, 1.0 / 72);
    for (long i = 0; i < chart.BrosLength(); ++i) {
      CGFlagEvent& flag = chart.Bros(i);
      flag.SetShape(&shape);
      flag.Head().m_Text.SetFont(&font);
      flag.Body().m_Text.SetFont(&font);
      std::wstring name;
      flag.GetEvent()->Get(EP_NAME, name);
      flag.Head().m_Text.SetText(name.c_str());
      flag.Body().m_Text.SetText(L"Filed");
      CConnector& connector = flag.GetConnector();
      connector.SetOuterPenStyle(&pen);
      connector.SetInnerPenStyle(&pen);
      connector.SetShape(CConnectorShape::FromSTD_SHAPE(CConnectorShape::STD_SHAPE_FILLED));
    }
    chart.GetTitle().Show(false);
    chart.GetFooter().Show(false);
    chart.Legend().Show(false);
    CTSize<double> page(240, 30);
    chart.Init(nullptr, page);
    chart.Create(&dc);
  }

  void Prepare() {
    chart.ResetEventsAutoArrange();
    chart.GetGraphicEvents(flags);
    chart.PrepareFlags(&dc, flags);
    prepared.clear();
    for (int32_t i = 0; i < flags.Length(); ++i) prepared.push_back(flags[i]->GetBoundingRect());
  }

  // Back where Prepare left them, free to be placed again.
  void Unplace() {
    for (int32_t i = 0; i < flags.Length(); ++i) {
      const CTRect<double> now = flags[i]->GetBoundingRect();
      flags[i]->Offset(prepared[static_cast<size_t>(i)].left - now.left, prepared[static_cast<size_t>(i)].top - now.top);
      flags[i]->SetAutoArrange(true);
    }
  }

  std::shared_ptr<gdi::ImageTarget> target;
  CDC dc;
  ARRAY<CGFlagEvent*> flags;
  std::vector<CTRect<double>> prepared;
};

void PrepareFlags(benchmark::State& state) {
  bench_support::StartedLibrary library;
  SampleChart sample(static_cast<int32_t>(state.range(0)));
  for (auto _ : state) sample.Prepare();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(PrepareFlags)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void PlaceFlags(benchmark::State& state) {
  bench_support::StartedLibrary library;
  SampleChart sample(static_cast<int32_t>(state.range(0)));
  sample.Prepare();
  for (auto _ : state) {
    state.PauseTiming();
    sample.Unplace();
    state.ResumeTiming();
    benchmark::DoNotOptimize(sample.chart.PlaceFlags(sample.flags));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(PlaceFlags)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The whole layout, which prepares and places in its passes.
void Reshuffle(benchmark::State& state) {
  bench_support::StartedLibrary library;
  SampleChart sample(static_cast<int32_t>(state.range(0)));
  for (auto _ : state) sample.chart.Reshuffle(&sample.dc);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(Reshuffle)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
