// Opening and saving whole documents of 10,000, 100,000 and 1,000,000 lean events through the read and
// write drivers, each against fread or fwrite (synced, as the save is) of a file of the same size in
// the same run; the open also against importing the same events from delimited text. "ratio" is the
// driver's wall time over the plain calls'; "import_ratio" the open's over the import's. The 10,000 and
// 100,000 documents hold one stored time-line view (so every event has its set, bar and chronology
// records); the 1,000,000 one holds none, which keeps it well inside the file size limit. A kind-1
// save of the 100,000-event document is measured too.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/plain_files.h"
#include "bench/process_measures.h"
#include "bench/scratch_files.h"
#include "core/docio/document_io.h"
#include "core/docio/document_objects.h"
#include "core/docio/library_entry.h"
#include "core/engine/chart_stack.h"
#include "core/engine/kcx_options.h"
#include "core/events/column_map.h"
#include "core/events/event_array.h"
#include "core/events/event_search.h"
#include "core/import/delimited_text_importer.h"
#include "core/schema/data_pool.h"
#include "core/styles/pools.h"
#include "platform/text/encoding.h"
#include "platform/win/devmode.h"

namespace {

using namespace KcxTypes;

constexpr EVENT_PROPERTY kColumns[] = {EP_NAME, EP_START_DATE, EP_START_TIME, EP_CATEGORY, EP_NOTES};
// With a stored view a million events would pass the file size limit's margin; without one they do not.
constexpr int64_t kViewlessFrom = 1000000;

using bench_support::Seconds;

struct Host : DocumentObjects {
  Host() : DocumentObjects(100000, 10) {}
};

// Lean events as delimited text: a name, a start date, a time on every third, one of three
// categories, short notes on every fifth.
std::string EventText(int64_t count) {
  std::string text;
  text.reserve(static_cast<size_t>(count) * 48);
  const char* categories[] = {"Employment", "Complaints", "Litigation"};
  for (int64_t i = 0; i < count; ++i) {
    text += "Event " + std::to_string(i) + "\t" + std::to_string(1 + i % 12) + "/" + std::to_string(1 + i % 28) +
            "/" + std::to_string(1990 + i % 30) + "\t" + (i % 3 == 0 ? "10:15 AM" : "") + "\t" + categories[i % 3] +
            "\t" + (i % 5 == 0 ? "Short notes" : "") + "\r\n";
  }
  return text;
}

std::string TextPath(int64_t count) { return bench_support::ScratchFile("events-" + std::to_string(count) + ".txt").string(); }
std::string DocumentPath(int64_t count) {
  return bench_support::ScratchFile("document-" + std::to_string(count) + ".kcxp").string();
}
std::string PlainPath() { return bench_support::ScratchFile("plain.bin").string(); }

void Import(int64_t count, EVENT_ARRAY& events) {
  import::DelimitedTextImporter importer(text::FromUtf8(TextPath(count)),
                                         text::FromUtf8(bench_support::ScratchFile("errors.txt").string()));
  if (!importer.import(kColumns, static_cast<int>(std::size(kColumns)), &events)) std::abort();
}

// The host document of the size, its events imported from the text file written once.
std::unique_ptr<Host> MakeHost(int64_t count) {
  if (!std::filesystem::exists(TextPath(count))) {
    const std::string text = EventText(count);
    FILE* file = std::fopen(TextPath(count).c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
  }
  auto host = std::make_unique<Host>();
  host->events.m_Categories.Init();
  CChartStack& stack = *host->events.m_ChartStack;
  stack.Add(KCX_TIMELINE, -1);
  if (count < kViewlessFrom) stack.InsertSlide(stack.Add(KCX_TIMELINE, -1), -1);
  Import(count, host->events);
  return host;
}

double Save(Host& host, int64_t count, uint32_t kind) {
  DocumentIoBlock block = host.Block();
  const auto start = std::chrono::steady_clock::now();
  if (WriteKCXFile(text::FromUtf8(DocumentPath(count)).c_str(), kind, &block, nullptr, 0) != 0) std::abort();
  return Seconds(start);
}

double Open(int64_t count) {
  auto host = std::make_unique<Host>();
  DocumentIoBlock block = host->Block();
  const auto start = std::chrono::steady_clock::now();
  if (ReadKCXFile(text::FromUtf8(DocumentPath(count)).c_str(), 2, &block, nullptr, 0) != 0) std::abort();
  const double seconds = Seconds(start);
  host.reset();
  return seconds;
}

// The plain baseline, in pieces of the record engine's buffer size.
double PlainWrite(uint64_t bytes) {
  const std::vector<char> piece(CDataPool::kBufferBytes, 'x');
  return bench_support::PlainWrite(PlainPath(), piece, bytes);
}

double PlainRead() {
  std::vector<char> piece(CDataPool::kBufferBytes);
  return bench_support::PlainRead(PlainPath(), piece);
}

void Counters(benchmark::State& state, double driver, double plain, int64_t count) {
  const double bytes = static_cast<double>(std::filesystem::file_size(DocumentPath(count)));
  state.counters["ratio"] = driver / plain;
  state.counters["file_mib"] = bytes / (1 << 20);
  state.counters["bytes_per_event"] = bytes / static_cast<double>(count);
  state.counters["peak_mib"] = bench_support::PeakMebibytes();
  state.counters["stored_view"] = count < kViewlessFrom ? 1 : 0;
}

void SaveDocument(benchmark::State& state) {
  const int64_t count = state.range(0);
  const uint32_t kind = static_cast<uint32_t>(state.range(1));
  StartUp(nullptr);
  {
    std::unique_ptr<Host> host = MakeHost(count);
    double driver = 0, plain = 0;
    for (auto _ : state) {
      const double seconds = Save(*host, count, kind);
      driver += seconds;
      plain += PlainWrite(std::filesystem::file_size(DocumentPath(count)));
      state.SetIterationTime(seconds);
    }
    Counters(state, driver, plain, count);
  }
  ShutDown();
}
BENCHMARK(SaveDocument)
    ->Args({10000, 2})
    ->Args({100000, 2})
    ->Args({1000000, 2})
    ->Args({100000, 1})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void OpenDocument(benchmark::State& state) {
  const int64_t count = state.range(0);
  StartUp(nullptr);
  {
    Save(*MakeHost(count), count, 2);
    double driver = 0, plain = 0, import = 0;
    for (auto _ : state) {
      const double seconds = Open(count);
      driver += seconds;
      PlainWrite(std::filesystem::file_size(DocumentPath(count)));
      plain += PlainRead();
      EVENT_ARRAY events(100000, 10);
      const auto start = std::chrono::steady_clock::now();
      Import(count, events);
      import += Seconds(start);
      state.SetIterationTime(seconds);
    }
    Counters(state, driver, plain, count);
    state.counters["import_ratio"] = driver / import;
  }
  ShutDown();
}
BENCHMARK(OpenDocument)->Arg(10000)->Arg(100000)->Arg(1000000)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
