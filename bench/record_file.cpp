// Writing and reading 1,000,000 records of an event-sized layout (55 fields, about 1.4 KB each)
// through the record file engine, against fwrite and fread of the same bytes in the same run; the
// "ratio" counters are the engine's time over the plain calls' time. Saves are synced, as the
// engine's atomic save syncs, so the plain write is synced too. On a shared machine the wall clock
// also counts the time others hold the processor, so "cpu_ratio" gives the same ratio in the
// thread's own processor time (which leaves out waiting for the disk), and "process_cpu_ratio" in
// the processor time of every thread, the engine's read-ahead helper included.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/plain_files.h"
#include "bench/process_measures.h"
#include "bench/scratch_files.h"
#include "core/schema/data_pool.h"
#include "core/schema/date_field.h"
#include "core/schema/date_time_field.h"
#include "core/schema/memo_field.h"
#include "core/schema/number_field.h"
#include "platform/text/encoding.h"
#include "platform/win/types.h"

namespace {

constexpr int kRecords = 1000000;
constexpr uint32_t kHead = 21;

std::string EnginePath() { return bench_support::ScratchFile("records.kcx").string(); }
std::string PlainPath() { return bench_support::ScratchFile("records.bin").string(); }

using bench_support::Seconds;

// Wall and processor seconds of one run of a function that gives its wall seconds.
struct Timing {
  double wall = 0, cpu = 0, processCpu = 0;
  template <typename F>
  void Add(F&& run) {
    const double start = bench_support::ThreadSeconds(), processStart = bench_support::ProcessSeconds();
    wall += run();
    cpu += bench_support::ThreadSeconds() - start;
    processCpu += bench_support::ProcessSeconds() - processStart;
  }
};

template <typename V, typename... Args>
void Add(CDataRecordTemplate& to, uint32_t id, Args... args) {
  __CField slot(258, 768, id);
  V value(args...);
  slot.SetValue(value);
  to.AddField(slot);
}

// An event's mix of values: numbers, flags, texts, dates and date-times.
struct EventSchema {
  CDataRecordTemplate header{2}, event{1};
  EventSchema() {
    Add<CNumberField<ULONG>>(header, kHead);
    uint32_t id = 1;
    for (int i = 0; i < 20; ++i) Add<CNumberField<LONG>>(event, id++, LONG{i * 1000});
    for (int i = 0; i < 10; ++i) Add<CNumberField<ULONG>>(event, id++, ULONG{0xFF00FF00u + i});
    for (int i = 0; i < 8; ++i) Add<CNumberField<bool>>(event, id++, i % 2 == 0);
    for (int i = 0; i < 4; ++i) Add<CNumberField<double>>(event, id++, 1.5 * i);
    for (int i = 0; i < 3; ++i) Add<CNumberField<uint8_t>>(event, id++, uint8_t{7});
    Add<CMemoField>(event, id++, L"Meeting");
    Add<CMemoField>(event, id++, L"Boston");
    Add<CMemoField>(event, id++, L"Notes");
    Add<CMemoField>(event, id++, L"Exhibit");
    Add<CMemoField>(event, id++, L"Deposition");
    const CFuzzyDateTime range(BIGDATE(2021, 3, 15), BIGTIME(10, 20, 30), BIGDATE(2021, 4, 1), BIGTIME());
    for (int i = 0; i < 3; ++i) Add<CDateTimeField>(event, id++, range);
    for (int i = 0; i < 2; ++i) Add<CDateField>(event, id++, CFuzzyDate(BIGDATE(2020, 1, 2), BIGDATE()), int32_t{0});
  }
  std::unique_ptr<CDataPool> Pool() const {
    const std::vector<const CDataRecordTemplate*> list = {&event};
    return std::make_unique<CDataPool>(&header, list);
  }
};

double EngineWrite(const EventSchema& schema) {
  const auto start = std::chrono::steady_clock::now();
  auto pool = schema.Pool();
  const std::wstring path = text::FromUtf8(EnginePath());
  CDataRecord record(schema.event);
  uint32_t head = 0;
  if (pool->Open(path.c_str(), L"BENCH", 768, CDataPool::kModeWrite) != 0) std::abort();
  if (pool->WriteFirstRecord(record, &head) != 0) std::abort();
  for (int i = 1; i < kRecords; ++i) {
    if (pool->WriteNextRecord(record) != 0) std::abort();
  }
  CNumberField<ULONG> headValue(head);
  pool->GetHeaderRecord()->GetField(kHead)->SetValue(headValue);
  if (pool->Close() != 0) std::abort();
  return Seconds(start);
}

double EngineRead(const EventSchema& schema) {
  const auto start = std::chrono::steady_clock::now();
  auto pool = schema.Pool();
  const std::wstring path = text::FromUtf8(EnginePath());
  if (pool->Open(path.c_str(), L"BENCH", 768, CDataPool::kModeRead) != 0) std::abort();
  const uint32_t head = pool->GetHeaderRecord()->GetFieldData<CNumberField<ULONG>>(kHead)->GetValue();
  int64_t count = 0, sum = 0;
  for (CDataRecord* r = pool->ReadChainHead(head); r; r = pool->ReadNextRecord()) {
    sum += r->GetFieldData<CNumberField<LONG>>(2)->GetValue();
    ++count;
  }
  pool->Close();
  if (count != kRecords) std::abort();
  benchmark::DoNotOptimize(sum);
  return Seconds(start);
}

void Report(benchmark::State& state, const Timing& engine, const Timing& plain, uint64_t bytes) {
  state.counters["ratio"] = engine.wall / plain.wall;
  state.counters["cpu_ratio"] = engine.cpu / plain.cpu;
  state.counters["process_cpu_ratio"] = engine.processCpu / plain.processCpu;
  state.counters["plain_s"] = plain.wall;
  state.counters["record_bytes"] = static_cast<double>(bytes) / kRecords;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void BM_RecordFileWrite(benchmark::State& state) {
  const EventSchema schema;
  std::vector<char> piece(CDataPool::kBufferBytes, 'x');
  Timing engine, plain;
  uint64_t bytes = 0;
  for (auto _ : state) {
    const double before = engine.wall;
    engine.Add([&] { return EngineWrite(schema); });
    bytes = std::filesystem::file_size(EnginePath());
    plain.Add([&] { return bench_support::PlainWrite(PlainPath(), piece, bytes); });
    state.SetIterationTime(engine.wall - before);
  }
  Report(state, engine, plain, bytes);
  std::filesystem::remove(EnginePath());
  std::filesystem::remove(PlainPath());
}
BENCHMARK(BM_RecordFileWrite)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

void BM_RecordFileRead(benchmark::State& state) {
  const EventSchema schema;
  std::vector<char> piece(CDataPool::kBufferBytes);
  EngineWrite(schema);
  const uint64_t bytes = std::filesystem::file_size(EnginePath());
  bench_support::PlainWrite(PlainPath(), piece, bytes);
  Timing engine, plain;
  for (auto _ : state) {
    const double before = engine.wall;
    engine.Add([&] { return EngineRead(schema); });
    plain.Add([&] { return bench_support::PlainRead(PlainPath(), piece); });
    state.SetIterationTime(engine.wall - before);
  }
  Report(state, engine, plain, bytes);
  std::filesystem::remove(EnginePath());
  std::filesystem::remove(PlainPath());
}
BENCHMARK(BM_RecordFileRead)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
