// The arguments of a bench program: the "--million" switch of the cases that take minutes and
// gigabytes, and the rest for Google Benchmark.
#pragma once

#include <cstring>
#include <vector>

#include <benchmark/benchmark.h>

namespace bench_support {

// Takes "--million" out of the arguments: whether it was there.
inline bool TakeMillionSwitch(std::vector<char*>& arguments) {
  for (auto it = arguments.begin() + 1; it != arguments.end(); ++it) {
    if (std::strcmp(*it, "--million") != 0) continue;
    arguments.erase(it);
    return true;
  }
  return false;
}

// Runs the registered cases with the arguments Google Benchmark is given: 0, or 1 for one it does not know.
inline int RunBenchmarks(std::vector<char*>& arguments) {
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench_support
