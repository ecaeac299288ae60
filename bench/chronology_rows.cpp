// Measures the chronology's gathering of the grid's events for 100,000 events, 10,000 of them in 1,000
// recurring series, against one pass over the same events that makes the same per-event tests.
#include <cstdint>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include <vector>

#include "app/grid/event_row_source.h"
#include "app/mainwnd/chronology_rows.h"
#include "bench/started_library.h"
#include "core/engine/chart_stack.h"
#include "core/events/event.h"
#include "core/events/event_array.h"
#include "core/events/event_extras.h"
#include "core/foundations/fuzzy_date_time.h"

namespace {

constexpr int32_t kEvents = 100000, kSeries = 1000, kSeriesLength = 10;

// Plain events spread over ten years, every tenth group of ten a series: its first event the recurring
// one, the other nine its instances.
struct SeriesDocument {
  SeriesDocument() {
    events.m_ChartStack->Add(KcxTypes::KCX_TIMELINE, -1);
    const int32_t stride = kEvents / kSeries;
    events.Resize(kEvents);  // one block: growing a slot at a time would copy the slot list per event
    for (int32_t i = 0; i < kEvents; ++i) {
      cEVENT event;
      event.Set(KcxTypes::EP_NAME, L"Event " + std::to_wstring(i));
      event.Set(KcxTypes::EP_START_DATE,
                std::to_wstring(i % 12 + 1) + L"/" + std::to_wstring(i % 28 + 1) + L"/" + std::to_wstring(2010 + i % 10));
      const int32_t inGroup = i % stride;
      if (inGroup < kSeriesLength) {
        event.ChangeExtras().m_nSeries = i / stride + 1;
        event.ChangeExtras().m_RecurrencePattern[0] = inGroup == 0 ? kSeriesLength : 0;
      }
      cEVENT& added = events[events.Insert(event)];
      added.SetUseable(0, 1);
    }
    start.Parse(L"1/1/2010", nullptr, nullptr, nullptr);
    end.Parse(L"12/31/2019", nullptr, nullptr, nullptr);
  }
  EVENT_ARRAY events;
  CFuzzyDateTime start, end;
};

// The rows an unsorted event grid shows: the events that are not recurring instances, in list order.
class UnsortedRows : public EventRowSource {
 public:
  explicit UnsortedRows(EVENT_ARRAY& events) {
    for (int32_t i = 0; i < events.Length(); ++i)
      if (events[i].IsNotRecurringInstance()) m_rows.push_back(&events[i]);
  }
  long GetNumberRows() const override { return static_cast<long>(m_rows.size()) + 1; }
  cEVENT* GetEventAtRow(long row) const override {
    return row >= 0 && row < static_cast<long>(m_rows.size()) ? m_rows[static_cast<size_t>(row)] : nullptr;
  }

 private:
  std::vector<cEVENT*> m_rows;
};

void GatherReportEventsOfSeries(benchmark::State& state) {
  bench_support::StartedLibrary library;
  auto document = std::make_unique<SeriesDocument>();
  const UnsortedRows rows(document->events);
  for (auto _ : state) {
    ARRAY<cEVENT*> out;
    GatherReportEvents(rows, document->events, document->start, document->end, out);
    benchmark::DoNotOptimize(out.Length());
  }
  state.SetItemsProcessed(state.iterations() * kEvents);
  document.reset();
}

// The floor: every event tested once and kept, in the list's order.
void OnePassOverTheEvents(benchmark::State& state) {
  bench_support::StartedLibrary library;
  auto document = std::make_unique<SeriesDocument>();
  for (auto _ : state) {
    ARRAY<cEVENT*> out;
    out.Resize(document->events.Length());  // as the gathering does, room made in one block
    for (int32_t i = 0; i < document->events.Length(); ++i) {
      cEVENT& event = document->events[i];
      if (event.IsUseable(0) && event.Intersects(document->start, document->end, false)) out.Insert(&event);
    }
    benchmark::DoNotOptimize(out.Length());
  }
  state.SetItemsProcessed(state.iterations() * kEvents);
  document.reset();
}

}  // namespace

BENCHMARK(GatherReportEventsOfSeries)->Unit(benchmark::kMillisecond);
BENCHMARK(OnePassOverTheEvents)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
