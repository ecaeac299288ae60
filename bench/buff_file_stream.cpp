// Writing and reading back 100 MB through BuffFileStream in 4-byte items, against one fwrite and one
// fread of the same bytes; the "ratio" counter is the stream's time over the single calls' time.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/process_measures.h"
#include "bench/scratch_files.h"
#include "core/foundations/buff_file_stream.h"
#include "platform/text/encoding.h"

namespace {

// Times the same round trip in two ways on one scratch file and reports how they compare. Each
// pass runs the single calls first, then the stream, over one shared item array. Both open the
// path with w+b, which empties it, so neither reads bytes the other left. The file is deleted
// after the last pass.
constexpr size_t kBytes = 100u * 1024 * 1024;
constexpr size_t kItems = kBytes / 4;
constexpr uint32_t kBufferBytes = 0x200000;

std::string BenchPath() { return bench_support::ScratchFile("buff-file.bin").string(); }

using bench_support::Seconds;

// One fwrite and one fread of all the bytes.
double SingleCalls(std::vector<uint32_t>& items) {
  auto start = std::chrono::steady_clock::now();
  FILE* file = std::fopen(BenchPath().c_str(), "w+b");
  std::fwrite(items.data(), 4, kItems, file);
  // An update stream needs a seek between writing and reading; this one also goes back to the
  // first byte.
  std::fseek(file, 0, SEEK_SET);
  size_t read = std::fread(items.data(), 4, kItems, file);
  std::fclose(file);
  benchmark::DoNotOptimize(read);
  return Seconds(start);
}

double StreamItems(std::vector<uint32_t>& items) {
  auto start = std::chrono::steady_clock::now();
  BuffFileStream stream;
  stream.Open(text::FromUtf8(BenchPath()).c_str(), L"w+b", 0, kBufferBytes);
  for (size_t i = 0; i < kItems; ++i) stream.Write(&items[i], 4, 1);
  stream.Seek(0, SEEK_SET);
  // The sum makes use of every item read; being unsigned, it may wrap.
  uint32_t sum = 0, item = 0;
  for (size_t i = 0; i < kItems; ++i) {
    stream.Read(&item, 4, 1);
    sum += item;
  }
  stream.Close();
  benchmark::DoNotOptimize(sum);
  return Seconds(start);
}

void BM_BuffFileStreamItems(benchmark::State& state) {
  std::vector<uint32_t> items(kItems);
  // The product is cut to its low 32 bits: item 1 is 2654435761, item 2 is 1013904226.
  for (size_t i = 0; i < kItems; ++i) items[i] = static_cast<uint32_t>(i * 2654435761u);
  double streamTotal = 0, singleTotal = 0;
  for (auto _ : state) {
    double single = SingleCalls(items);
    double stream = StreamItems(items);
    streamTotal += stream;
    singleTotal += single;
    // With UseManualTime only this value is reported, so the single calls stay out of the time.
    state.SetIterationTime(stream);
  }
  state.counters["ratio"] = streamTotal / singleTotal;
  // Twice kBytes, as each pass both writes and reads them.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * 2 * kBytes));
  std::filesystem::remove(BenchPath());
}
BENCHMARK(BM_BuffFileStreamItems)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
