// 100 key reads from an INI file of 200 keys, as start-up and the options make them, against one read
// and parse of the same file; the "ratio" counter is the reads' time over the single parse's time.
#include <sys/stat.h>
#include <sys/time.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/process_measures.h"
#include "bench/scratch_files.h"
#include "platform/io/ini_text.h"
#include "platform/io/private_profile.h"
#include "platform/text/encoding.h"

namespace {

constexpr int kSections = 10, kKeysPerSection = 20, kReads = 100;

std::string IniPath() { return bench_support::ScratchFile("options.INI").string(); }

void WriteIni() {
  std::ofstream out(IniPath(), std::ios::binary);
  for (int s = 0; s < kSections; ++s) {
    out << "[SECTION_" << s << "]\r\n";
    for (int k = 0; k < kKeysPerSection; ++k) out << "KEY_NUMBER_" << k << "=value of key " << k << " in " << s << "\r\n";
  }
}

// A new modification time, so the next read finds the file changed and parses it again.
void Touch(int round) {
  const timeval times[2] = {{round, 0}, {round, 0}};
  ::utimes(IniPath().c_str(), times);
}

using bench_support::Seconds;

double ReadAndParse() {
  const auto start = std::chrono::steady_clock::now();
  std::ifstream in(IniPath(), std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  const io::IniText ini = io::IniText::Parse(bytes);
  benchmark::DoNotOptimize(ini.Find(L"SECTION_9", L"KEY_NUMBER_19"));
  return Seconds(start);
}

struct Name {
  std::wstring section, key;
};

// Keys spread over the file, in another case than the file's, as the program names them in its code.
std::vector<Name> Names() {
  std::vector<Name> names;
  for (int i = 0; i < kReads; ++i) {
    names.push_back({L"section_" + std::to_wstring(i % kSections), L"key_number_" + std::to_wstring((i * 7) % kKeysPerSection)});
  }
  return names;
}

double HundredReads(const std::wstring& path, const std::vector<Name>& names) {
  const auto start = std::chrono::steady_clock::now();
  wchar_t value[260];
  for (const Name& name : names) {
    benchmark::DoNotOptimize(GetPrivateProfileStringW(name.section.c_str(), name.key.c_str(), L"", value, 260, path.c_str()));
  }
  return Seconds(start);
}

void BM_HundredKeyReads(benchmark::State& state) {
  WriteIni();
  const std::wstring path = text::FromUtf8(IniPath());
  const std::vector<Name> names = Names();
  double readsTotal = 0, parseTotal = 0;
  int round = 1000;
  for (auto _ : state) {
    Touch(++round);  // the first of the reads parses the file, as at start-up
    const double parse = ReadAndParse();
    const double reads = HundredReads(path, names);
    parseTotal += parse;
    readsTotal += reads;
    state.SetIterationTime(reads);
  }
  state.counters["ratio"] = readsTotal / parseTotal;
}
BENCHMARK(BM_HundredKeyReads)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
