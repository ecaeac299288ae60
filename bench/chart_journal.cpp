// Showing a time-line chart's border over 100,000 events: one undoable step whose before and after
// records nest every event's graphic event; reports the time per step and the journal bytes it writes.
#include <cstdint>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/scratch_files.h"
#include "bench/started_library.h"
#include "platform/text/encoding.h"
#include "tests/core/engine/sample_chart.h"

namespace {

void BM_ShowBorder(benchmark::State& state) {
  bench_support::StartedLibrary library;
  const std::string journalPath = bench_support::ScratchFile("chart.jnl").string();
  std::filesystem::remove(journalPath);
  cKCXobject::SetMaxUndoDepth(UINT32_MAX);
  cKCXobject::jopen(text::FromUtf8(journalPath).c_str());
  {
    testing_support::ChartOverEvents fixture;
    const auto count = static_cast<int32_t>(state.range(0));
    for (int32_t i = 0; i < count; ++i) fixture.Add(L"Event", (std::to_wstring(i % 12 + 1) + L"/1/2000").c_str());
    bool shown = false;
    int64_t bytes = 0;
    for (auto _ : state) {
      shown = !shown;
      const int64_t start = cKCXobject::journal()->rawTell();
      fixture.chart.ShowBorder(&shown);
      bytes = cKCXobject::journal()->rawTell() - start;
    }
    state.counters["journal_bytes_per_step"] = static_cast<double>(bytes);
  }
  cKCXobject::jclose();
  std::filesystem::remove(journalPath);
}
BENCHMARK(BM_ShowBorder)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
