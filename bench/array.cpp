// Measures ARRAY growth by appending and its sort against std::stable_sort over plain keys.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/foundations/array.h"

namespace {

constexpr int32_t kElements = 1000000;

int CompareKeys(const int64_t* const* a, const int64_t* const* b) {
  return **a < **b ? -1 : (**a > **b ? 1 : 0);
}

void AppendGrowthStep1(benchmark::State& state) {
  for (auto _ : state) {
    ARRAY<int64_t> array;
    for (int32_t i = 0; i < kElements; ++i) array.Insert(i);
    benchmark::DoNotOptimize(array.Length());
  }
  state.SetItemsProcessed(state.iterations() * kElements);
}
BENCHMARK(AppendGrowthStep1)->Unit(benchmark::kMillisecond);

void AppendFastGrowth(benchmark::State& state) {
  for (auto _ : state) {
    ARRAY<int64_t> array(nullptr, 0, 0, true);
    for (int32_t i = 0; i < kElements; ++i) array.Insert(i);
    benchmark::DoNotOptimize(array.Length());
  }
  state.SetItemsProcessed(state.iterations() * kElements);
}
BENCHMARK(AppendFastGrowth)->Unit(benchmark::kMillisecond);

// Each iteration sorts the same random keys once in an ARRAY (through its compare function and slot table)
// and once as a plain vector with std::stable_sort; the reported time is the ARRAY's, the ratio ARRAY / std.
void SortAgainstStableSort(benchmark::State& state) {
  std::mt19937_64 random(42);
  std::vector<int64_t> keys(kElements);
  for (int64_t& k : keys) k = static_cast<int64_t>(random());
  ARRAY<int64_t> pristine(nullptr, 0, kElements, false);
  for (int64_t k : keys) pristine.Insert(k);
  pristine.SetCompareFunction(&CompareKeys);

  double oursSeconds = 0;
  double theirsSeconds = 0;
  for (auto _ : state) {
    ARRAY<int64_t> array(pristine);
    std::vector<int64_t> plain(keys);
    const auto start = std::chrono::steady_clock::now();
    array.Sort();
    const auto middle = std::chrono::steady_clock::now();
    std::stable_sort(plain.begin(), plain.end());
    const auto end = std::chrono::steady_clock::now();
    const double ours = std::chrono::duration<double>(middle - start).count();
    oursSeconds += ours;
    theirsSeconds += std::chrono::duration<double>(end - middle).count();
    state.SetIterationTime(ours);
    benchmark::DoNotOptimize(array[0]);
    benchmark::DoNotOptimize(plain[0]);
  }
  state.counters["stable_sort_ms"] = 1000 * theirsSeconds / static_cast<double>(state.iterations());
  state.counters["ratio"] = oursSeconds / theirsSeconds;
}
BENCHMARK(SortAgainstStableSort)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
