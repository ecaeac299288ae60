// Measures the document's open and save roads against the library calls they are built on: opening
// against ReadKCXFile plus the charts' layout, saving against the layout, WriteKCXFile and a copy of the
// old file. The million-event cases take minutes and gigabytes, so they run only on purpose:
//   bench_document_files --million
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/shell/document_block.h"
#include "app/shell/file_copy.h"
#include "app/shell/yarnlog_doc.h"
#include "bench/scratch_files.h"
#include "bench/document_bench.h"
#include "bench/started_library.h"
#include "core/docio/document_io.h"
#include "core/engine/chart_stack.h"
#include "core/events/column_map.h"
#include "platform/mfc/win_app.h"
#include "platform/text/encoding.h"

namespace {

// A saved document of count events over ten years with the given number of charts, in a file of its own.
struct SavedDocument {
  // The name carries both sizes, so 10000 events with 10 charts go to doc-10000-10.kcxp. Cases of
  // the same size pair share that path, and each writes the file anew here before its timed loop
  // starts.
  SavedDocument(int32_t count, int charts)
      : path(text::FromUtf8(bench_support::ScratchFile("doc-" + std::to_string(count) + "-" + std::to_string(charts) +
                                                       ".kcxp").string())) {
    bench_support::FillDocument(doc, count, charts);
    doc.OnSaveDocument(path.c_str());
  }
  CYarnlogDoc doc;
  std::wstring path;
};

void OpenDocument(benchmark::State& state) {
  // Locals are destroyed in reverse order, so the library and the application object outlive the
  // document that is built after them.
  bench_support::StartedLibrary library;
  CWinApp app(L"Document bench");
  SavedDocument saved(static_cast<int32_t>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) saved.doc.OnOpenDocument(saved.path.c_str());
  // Items are events alone: 10000 events count as 10000 per pass with 1 chart or with 10, so the
  // extra charts show up as a lower rate.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void ReadAndRelayout(benchmark::State& state) {
  bench_support::StartedLibrary library;
  CWinApp app(L"Document bench");
  SavedDocument saved(static_cast<int32_t>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    // Part of the timed pass, because the same document is read into again on each iteration.
    saved.doc.InitDocument();
    // The columns and the page must outlive the block made from them, so they are declared first.
    // The array starts empty here, and nothing copies it back into the document's own columns.
    ARRAY<ColumnMap> columns;
    DEVMODEW page{};
    DocumentIoBlock block = MakeDocumentBlock(saved.doc, saved.doc.m_events, columns, &page);
    ReadKCXFile(saved.path.c_str(), 2, &block, nullptr, 0);
    // Comes after the read so that it works on the charts the file brought in.
    saved.doc.RelayoutAllCharts(0, 0);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void SaveDocument(benchmark::State& state) {
  bench_support::StartedLibrary library;
  CWinApp app(L"Document bench");
  SavedDocument saved(static_cast<int32_t>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) saved.doc.OnSaveDocument(saved.path.c_str());
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void RelayoutWriteAndCopy(benchmark::State& state) {
  bench_support::StartedLibrary library;
  CWinApp app(L"Document bench");
  SavedDocument saved(static_cast<int32_t>(state.range(0)), static_cast<int>(state.range(1)));
  const std::wstring copy = text::FromUtf8(bench_support::ScratchFile("old-copy.kcxp").string());
  for (auto _ : state) {
    // The copy has to come first: the write below goes to the same path, and after it the old
    // contents would be gone.
    CopyFileOver(saved.path.c_str(), copy.c_str());
    saved.doc.RelayoutAllCharts(0, 0);
    ARRAY<ColumnMap> columns;
    // Writing needs the block to start from the document's current columns, unlike the read case,
    // which passes an empty array.
    saved.doc.m_columns.CopyToArray(columns);
    DEVMODEW page{};
    DocumentIoBlock block = MakeDocumentBlock(saved.doc, saved.doc.m_events, columns, &page);
    WriteKCXFile(saved.path.c_str(), 2, &block, nullptr, 0);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void Register(bool million) {
  std::vector<int64_t> sizes = {10000, 100000};
  if (million) sizes.push_back(1000000);
  for (const int64_t events : sizes) {
    for (const int64_t charts : {1, 10}) {
      using Case = std::pair<const char*, void (*)(benchmark::State&)>;
      // The four cases run in turn for each size pair, so each call's row stands beside its
      // baseline: 16 rows by default, 24 with the million.
      for (const auto& [name, function] : {Case{"OnOpenDocument", OpenDocument}, Case{"ReadAndRelayout", ReadAndRelayout},
                                            Case{"OnSaveDocument", SaveDocument},
                                            Case{"RelayoutWriteAndCopy", RelayoutWriteAndCopy}}) {
        auto* bench = benchmark::RegisterBenchmark(name, function)->Args({events, charts})->Unit(benchmark::kMillisecond);
        // One fixed pass, since the library would otherwise choose the number of repeats itself.
        if (events == 1000000) bench->Iterations(1);
      }
    }
  }
}

}  // namespace

int main(int argc, char** argv) { return bench_support::RunDocumentBench(argc, argv, Register); }
