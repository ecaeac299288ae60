// Measures sorting events by start date, name and a custom integer column, and a search over events
// with long notes.
#include <cstdint>
#include <cwchar>
#include <map>
#include <memory>
#include <random>
#include <string>

#include <benchmark/benchmark.h>

#include "core/events/column_type_conformance.h"
#include "core/events/event_array.h"
#include "core/events/event_search.h"

namespace {

using namespace KcxTypes;

const auto kIntegerColumn = static_cast<EVENT_PROPERTY>(EP_CUSTOM);

// One list per size, built once: events with a date, a name, an integer and 200-character notes.
EVENT_ARRAY& Events(int32_t count) {
  static std::map<int32_t, std::unique_ptr<EVENT_ARRAY>> lists;
  auto& list = lists[count];
  if (list) return *list;
  RequestConformance()->SetTypeForColumn(VKEP_EventProperty::ST_INTEGER, kIntegerColumn);
  list = std::make_unique<EVENT_ARRAY>(count, count);
  std::mt19937 random(7);
  std::wstring notes;
  for (int i = 0; i < 40; ++i) notes += L"word ";
  for (int32_t i = 0; i < count; ++i) {
    cEVENT e;
    wchar_t date[32];
    std::swprintf(date, 32, L"%u/%u/%u", random() % 12 + 1, random() % 28 + 1, random() % 300 + 1800);
    e.Set(EP_START_DATE, date);
    e.Set(EP_NAME, L"Event " + std::to_wstring(random() % 100000));
    e.Set(kIntegerColumn, std::to_wstring(random() % 1000000));
    e.Set(EP_NOTES, notes + std::to_wstring(i));
    list->ARRAY<cEVENT>::Insert(e);
  }
  return *list;
}

// Cold: every event's parsed dates and sort key are dropped before each sort, as after loading or a
// change of date settings; the first sort a user waits for.
template <EVENT_PROPERTY Property, bool Cold>
void SortEvents(benchmark::State& state) {
  const EVENT_ARRAY& events = Events(static_cast<int32_t>(state.range(0)));
  for (auto _ : state) {
    if (Cold) {
      state.PauseTiming();
      cEVENT::InvalidateParsedDates();
      state.ResumeTiming();
    }
    ARRAY<const cEVENT*> sorted;
    if (!events.SortByColumn(Property, sorted)) state.SkipWithError("no memory for the sort");
    benchmark::DoNotOptimize(sorted[0]);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
#define VZ_SORT_BENCHMARKS(property)                                                                       \
  BENCHMARK(SortEvents<property, false>)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);        \
  BENCHMARK(SortEvents<property, true>)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)
VZ_SORT_BENCHMARKS(EP_START_DATE);
VZ_SORT_BENCHMARKS(EP_NAME);
VZ_SORT_BENCHMARKS(kIntegerColumn);
#undef VZ_SORT_BENCHMARKS

void ScanEvents(benchmark::State& state) {
  EVENT_ARRAY& events = Events(1000000);
  CCriterion criterion;
  criterion.Set(EP_NOTES, L"wor 99999");
  for (auto _ : state) {
    ARRAY<int> found;
    scanEvents(events, criterion, found);
    benchmark::DoNotOptimize(found.Length());
  }
  state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(ScanEvents)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
