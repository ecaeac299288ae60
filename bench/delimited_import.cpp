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

#include "bench/scratch_files.h"
#include "core/events/event_array.h"
#include "core/import/delimited_text_importer.h"
#include "platform/text/encoding.h"

namespace {

using namespace KcxTypes;

constexpr EVENT_PROPERTY kColumns[] = {EP_NAME,     EP_START_DATE, EP_START_TIME, EP_END_DATE, EP_END_TIME,
                                       EP_CATEGORY, EP_PLACE,      EP_NOTES,      EP_SOURCES};

// One file per size, written once: dates as full dates, month and year, years alone and ranges; some
// lines with times, some quoted notes.
const std::string& File(int64_t lines) {
  static std::map<int64_t, std::string> files;
  std::string& path = files[lines];
  if (!path.empty()) return path;
  path = bench_support::ScratchFile("import-" + std::to_string(lines) + ".txt").string();
  std::mt19937 random(5);
  const char* months[] = {"January", "February", "March", "April", "May", "June", "July",
                          "August", "September", "October", "November", "December"};
  FILE* file = std::fopen(path.c_str(), "wb");
  std::string line;
  for (int64_t i = 0; i < lines; ++i) {
    const unsigned year = 1800 + random() % 300, month = random() % 12, day = random() % 28 + 1;
    std::string start, end, time;
    switch (i % 4) {
      case 0: start = std::to_string(day) + " " + months[month] + " " + std::to_string(year); break;
      case 1: start = std::to_string(month + 1) + "/" + std::to_string(day) + "/" + std::to_string(year); break;
      case 2: start = std::string(months[month]) + " " + std::to_string(year); break;
      default:
        start = std::to_string(year);
        end = std::to_string(year + 1 + random() % 5);
    }
    if (i % 3 == 0) time = std::to_string(random() % 24) + ":" + std::to_string(10 + random() % 50);
    line = "Event " + std::to_string(i) + "\t" + start + "\t" + time + "\t" + end + "\t\tCategory " +
           std::to_string(random() % 10) + "\tPlace " + std::to_string(random() % 100) + "\t" +
           (i % 5 == 0 ? "\"Notes, \"\"quoted\"\"\tand tabbed\"" : "Plain notes of the event") + "\tSource " +
           std::to_string(i % 7) + ";Other\r\n";
    std::fwrite(line.data(), 1, line.size(), file);
  }
  std::fclose(file);
  return path;
}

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
  const std::string& path = File(state.range(0));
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
  const std::string& path = File(state.range(0));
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
