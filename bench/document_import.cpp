// Measures the document's import of a delimited file (the driver, the duplicate filter, the insertion
// and its journal records) against the delimited importer alone reading the same file into a list of
// its own, both timed in the same run: the ratio shows whether anything per event grows with the
// document.
#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/document_bench.h"
#include "bench/scratch_files.h"
#include "bench/started_library.h"
#include "core/foundations/kcx_object.h"
#include "core/import/delimited_text_importer.h"
#include "platform/mfc/win_app.h"
#include "platform/text/encoding.h"

namespace {

using namespace KcxTypes;

constexpr EVENT_PROPERTY kImportColumns[] = {EP_NAME,     EP_START_DATE, EP_START_TIME, EP_END_DATE, EP_END_TIME,
                                             EP_CATEGORY, EP_PLACE,      EP_NOTES,      EP_SOURCES};

// One file per size, written once; every line a different event, so the duplicate filter keeps all.
const std::wstring& ImportFileOf(int64_t lines) {
  static std::map<int64_t, std::wstring> files;
  std::wstring& wide = files[lines];
  if (!wide.empty()) return wide;
  const std::string path = bench_support::ScratchFile("document-import-" + std::to_string(lines) + ".txt").string();
  std::mt19937 random(7);
  FILE* file = std::fopen(path.c_str(), "wb");
  for (int64_t i = 0; i < lines; ++i) {
    const unsigned year = 1900 + random() % 120, month = random() % 12 + 1, day = random() % 28 + 1;
    const std::string line = "Event " + std::to_string(i) + "\t" + std::to_string(month) + "/" + std::to_string(day) +
                             "/" + std::to_string(year) + "\t\t\t\tCategory " + std::to_string(random() % 10) +
                             "\tPlace\tNotes of the event\tSource\r\n";
    std::fwrite(line.data(), 1, line.size(), file);
  }
  std::fclose(file);
  wide = text::FromUtf8(path);
  return wide;
}

double ImporterAloneSeconds(const std::wstring& path) {
  const auto start = std::chrono::steady_clock::now();
  EVENT_ARRAY events(1, 10);
  import::DelimitedTextImporter(path, L"").import(kImportColumns, 9, &events);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  events.ARRAY<cEVENT>::destroy();
  return seconds;
}

void ImportIntoDocument(benchmark::State& state) {
  const std::wstring& path = ImportFileOf(state.range(0));
  bench_support::StartedLibrary library;
  CWinApp app(L"Import bench");
  const std::string journal = bench_support::ScratchFile("document-import.jnl").string();
  double importSeconds = 0, aloneSeconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    aloneSeconds += ImporterAloneSeconds(path);
    CYarnlogDoc doc;
    bench_support::FillDocument(doc, 0, 0);
    cKCXobject::jopen(text::FromUtf8(journal).c_str());
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    doc.ImportFile(path.c_str(), nullptr);
    importSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    if (doc.m_events.Length() != state.range(0)) state.SkipWithError("events were lost");
    cKCXobject::jclose();
    state.ResumeTiming();
  }
  state.counters["ratio"] = aloneSeconds > 0 ? importSeconds / aloneSeconds : 0;
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void RegisterImportCases(bool million) {
  auto* cases = benchmark::RegisterBenchmark("ImportIntoDocument", ImportIntoDocument)->Arg(10000)->Arg(100000);
  if (million) cases->Arg(1000000);
  cases->Unit(benchmark::kMillisecond)->Iterations(1);
}

}  // namespace

int main(int argc, char** argv) { return bench_support::RunDocumentBench(argc, argv, RegisterImportCases); }
