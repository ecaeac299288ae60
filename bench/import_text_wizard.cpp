// Measures the import wizard's reading of a delimited file (the column count, then the rows split for
// the preview) against a minimal loop that reads the same file with std::getline and splits every line
// at the delimiter, and its writing of the fixed file against the same bytes through one buffered stream.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/dialogs/fixed_import_file.h"
#include "app/dialogs/import_file_settings.h"
#include "bench/bench_arguments.h"
#include "bench/scratch_files.h"
#include "platform/text/encoding.h"

namespace {

// Nine fields a line, the second a date, as the wizard's files usually are.
std::string SourceFile(int64_t lines) {
  // The line count is part of the name, so each size has its own file, and a file that already
  // exists is reused instead of being written again.
  const std::filesystem::path path = bench_support::ScratchFile("wizard-" + std::to_string(lines) + ".csv");
  if (!std::filesystem::exists(path)) {
    std::ofstream out(path, std::ios::binary);
    for (int64_t i = 0; i < lines; ++i) {
      // For i = 30 the line is: Event 30,7/3/2003,10:30,,,Filing,"Court, room 3",Notes of the
      // event,Source. The comma inside the quotes belongs to the seventh field.
      out << "Event " << i << "," << (i % 12 + 1) << "/" << (i % 28 + 1) << "/2003,10:30,,,Filing,\"Court, room "
          << i % 9 << "\",Notes of the event,Source\n";
    }
  }
  return path.string();
}

// Quotes are not interpreted, so a line from SourceFile, with its nine commas, counts as ten
// fields here instead of nine.
int64_t PlainSplit(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string line;
  int64_t fields = 0;
  while (std::getline(in, line)) {
    // The increment runs once per delimiter found. The break skips it, so the field after the last
    // comma is counted below the loop, and an empty line counts as one field.
    for (size_t at = 0;; ++fields) {
      const size_t next = line.find(',', at);
      if (next == std::string::npos) break;
      at = next + 1;
    }
    ++fields;
  }
  return fields;
}

void BM_PlainSplit(benchmark::State& state) {
  const std::string path = SourceFile(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(PlainSplit(path));
}

void BM_WizardPreviewRows(benchmark::State& state) {
  const std::string path = SourceFile(state.range(0));
  ImportFileSettings settings;
  settings.path = CString(text::FromUtf8(path));
  for (auto _ : state) {
    benchmark::DoNotOptimize(CountImportColumns(settings, settings.path));
    benchmark::DoNotOptimize(ReadImportRows(settings, ReadImportLines(settings.path)).size());
  }
}

// Every row is the same, which lets the plain benchmark format one line and repeat it. The last
// field carries quotes.
ImportRows FixedRows(int64_t count) {
  ImportRows rows;
  rows.reserve(static_cast<size_t>(count));
  for (int64_t i = 0; i < count; ++i) rows.push_back({L"Event", L"1/2/2003", L"10:30", L"Notes \"quoted\""});
  return rows;
}

const FixedImportColumns kMapping = {{0, 0}, {1, 1}, {2, 2}, {3, 7}};

void BM_PlainStreamWrite(benchmark::State& state) {
  const ImportRows rows = FixedRows(state.range(0));
  // Formatting and conversion happen once, outside the timed loop, so the baseline is charged for
  // stream output alone. Taking rows[0] needs a count of at least one.
  std::string line = text::ToAnsi(FixedImportLine(rows[0], kMapping)) + "\r\n";
  const std::filesystem::path path = bench_support::ScratchFile("plain.tab");
  for (auto _ : state) {
    // Opening truncates the previous iteration's file, and the destructor flushes and closes
    // within the timed iteration.
    std::ofstream out(path, std::ios::binary);
    for (size_t i = 0; i < rows.size(); ++i) out << line;
  }
}

void BM_WriteFixedImportRows(benchmark::State& state) {
  const ImportRows rows = FixedRows(state.range(0));
  const std::filesystem::path path = bench_support::ScratchFile("fixedImportFile.tab");
  const CString target(text::FromUtf8(path.string()));
  for (auto _ : state) benchmark::DoNotOptimize(WriteFixedImportRows(target, rows, kMapping));
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> arguments(argv, argv + argc);
  std::vector<int64_t> sizes = {10'000, 100'000};
  // The switch has to be read before the loop below, because it decides which sizes are
  // registered.
  if (bench_support::TakeMillionSwitch(arguments)) sizes.push_back(1'000'000);
  for (int64_t size : sizes) {
    benchmark::RegisterBenchmark("PlainSplit", BM_PlainSplit)->Arg(size)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("WizardPreviewRows", BM_WizardPreviewRows)->Arg(size)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("PlainStreamWrite", BM_PlainStreamWrite)->Arg(size)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("WriteFixedImportRows", BM_WriteFixedImportRows)
        ->Arg(size)
        ->Unit(benchmark::kMillisecond);
  }
  return bench_support::RunBenchmarks(arguments);
}
