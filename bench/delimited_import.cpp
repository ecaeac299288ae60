// Measures importing a delimited text file of nine columns with mixed dates, against a minimal loop
// that reads the same file and splits it into fields, timed in the same run.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <malloc.h>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/delimited_events_file.h"
#include "core/events/event_array.h"
#include "core/import/delimited_text_importer.h"
#include "platform/text/encoding.h"

namespace {

using bench_support::DelimitedEventsFile;
using bench_support::kColumns;

// The least a reader must do: read the bytes and find every field of every line. The bytes go into one
// block kept from call to call, so that after the first call no run pays for touching fresh memory:
// otherwise the figure is mostly page faults, and how many depends on what the last import left free.
int64_t SplitFields(const std::string& path) {
  static std::string bytes;
  bytes.clear();
  bytes.reserve(std::filesystem::file_size(path));
  FILE* file = std::fopen(path.c_str(), "rb");
  char buffer[1 << 16];
  size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, n);
  std::fclose(file);
  std::vector<std::string_view> fields;
  int64_t count = 0;
  const std::string_view text(bytes);
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    fields.clear();
    for (size_t field = at; field <= end;) {
      size_t tab = text.find('\t', field);
      if (tab == std::string_view::npos || tab > end) tab = end;
      fields.push_back(text.substr(field, tab - field));
      field = tab + 1;
    }
    count += static_cast<int64_t>(fields.size());
    at = end + 1;
  }
  return count;
}

void SplitBaseline(benchmark::State& state) {
  const std::string& path = DelimitedEventsFile(state.range(0));
  benchmark::DoNotOptimize(SplitFields(path));  // warm, as the import's divisor is
  for (auto _ : state) benchmark::DoNotOptimize(SplitFields(path));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(SplitBaseline)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Heap bytes in use, mapped blocks included.
double HeapBytes() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd);
}

// The ratio counter divides the import's time by the minimal loop's, both taken in this run and both
// warm: each has run once untimed, so that neither is timed growing the process's heap for the first
// time. The bytes counter is the heap the imported events hold, per event.
void ImportDelimited(benchmark::State& state) {
  const std::string& path = DelimitedEventsFile(state.range(0));
  const std::wstring source = text::FromUtf8(path);
  benchmark::DoNotOptimize(SplitFields(path));
  {
    EVENT_ARRAY events;
    import::DelimitedTextImporter(source, L"").import(kColumns, 9, &events);
    events.ARRAY<cEVENT>::destroy();
  }
  double importSeconds = 0, splitSeconds = 0, eventBytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const auto splitStart = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(SplitFields(path));
    splitSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - splitStart).count();
    EVENT_ARRAY events;
    const double heapBefore = HeapBytes();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    import::DelimitedTextImporter importer(source, L"");
    if (!importer.import(kColumns, 9, &events) || events.Length() != state.range(0))
      state.SkipWithError("lines were refused");
    importSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    eventBytes = (HeapBytes() - heapBefore) / static_cast<double>(state.range(0));
    events.ARRAY<cEVENT>::destroy();
    state.ResumeTiming();
  }
  state.counters["ratio"] = splitSeconds > 0 ? importSeconds / splitSeconds : 0;
  state.counters["bytes_per_event"] = eventBytes;
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ImportDelimited)->Arg(50000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
