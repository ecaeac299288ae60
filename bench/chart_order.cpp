// Measures rebuilding a time line's order of events by start, and grouping it by category.
#include <cstdint>
#include <cwchar>
#include <random>

#include <benchmark/benchmark.h>

#include "bench/started_library.h"
#include "core/engine/chart_stack.h"
#include "core/engine/graphic_event.h"
#include "core/engine/report_engine.h"
#include "core/events/event_array.h"

namespace {

using namespace KcxTypes;

// A time line over count events on random days of three centuries, each in one of three categories or
// none, all checked and shown; many share a day, so the sorts meet ties.
struct SampleTimeLine {
  explicit SampleTimeLine(int32_t count) : chart(KCX_CGVuvaZova, nullptr, KCX_TIMELINE) {
    events.m_ChartStack->Add(KCX_TIMELINE, -1);
    chart.SetChartView(&(*events.m_ChartStack)[0]);
    chart.SetEventArray(&events, false);
    const wchar_t* categories[] = {L"Court", L"Police", L"Witness"};
    std::mt19937 random(7);
    for (int32_t i = 0; i < count; ++i) {
      cEVENT event;
      wchar_t date[32];
      std::swprintf(date, 32, L"%u/%u/%u", random() % 12 + 1, random() % 28 + 1, random() % 300 + 1800);
      event.Set(EP_START_DATE, date);
      cEVENT& added = events[events.Insert(event)];
      if (const uint32_t category = random() % 4) events.SetCategory(added, categories[category - 1]);
      chart.SetUseable(added, 1);
      chart.GraphicEvent(added).Show(true);
    }
  }

  EVENT_ARRAY events;
  CReportEngine chart;
};

void RebuildByStart(benchmark::State& state) {
  bench_support::StartedLibrary library;
  SampleTimeLine timeLine(static_cast<int32_t>(state.range(0)));
  for (auto _ : state) {
    timeLine.chart.ResetBrosList();
    benchmark::DoNotOptimize(timeLine.chart.BrosLength());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(RebuildByStart)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void GroupByCategory(benchmark::State& state) {
  bench_support::StartedLibrary library;
  SampleTimeLine timeLine(static_cast<int32_t>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    timeLine.chart.ResetBrosList();
    state.ResumeTiming();
    timeLine.chart.ResetBrosOrder(1);
    benchmark::DoNotOptimize(timeLine.chart.BrosLength());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(GroupByCategory)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
