// Measures the document's import of a delimited file (the driver, the duplicate filter, the insertion
// and its journal records) against the delimited importer alone reading the same file into a list of
// its own, both timed in the same run: the ratio shows whether anything per event grows with the
// document. The process's peak memory is reported per row.
#include <chrono>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/delimited_events_file.h"
#include "bench/document_bench.h"
#include "bench/process_measures.h"
#include "bench/scratch_files.h"
#include "bench/started_library.h"
#include "core/foundations/kcx_object.h"
#include "core/import/delimited_text_importer.h"
#include "platform/mfc/win_app.h"
#include "platform/text/encoding.h"

namespace {

double ImporterAloneSeconds(const std::wstring& path) {
  const auto start = std::chrono::steady_clock::now();
  EVENT_ARRAY events(1, 10);
  import::DelimitedTextImporter(path, L"").import(bench_support::kColumns, 9, &events);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  events.ARRAY<cEVENT>::destroy();
  return seconds;
}

void ImportIntoDocument(benchmark::State& state) {
  const std::wstring path = text::FromUtf8(bench_support::DelimitedEventsFile(state.range(0)));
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
  // The process's peak so far: the cases run smallest first, so each case's own shows.
  state.counters["peak_kib_per_row"] = bench_support::PeakMebibytes() * 1024 / static_cast<double>(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void RegisterImportCases(bool million) {
  auto* cases = benchmark::RegisterBenchmark("ImportIntoDocument", ImportIntoDocument)->Arg(10000)->Arg(100000);
  if (million) cases->Arg(1000000);
  cases->Unit(benchmark::kMillisecond)->Iterations(1);
}

}  // namespace

int main(int argc, char** argv) { return bench_support::RunDocumentBench(argc, argv, RegisterImportCases); }
