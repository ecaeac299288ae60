// Undo and redo of one event's edit through the main window's replay, in documents of 100,000 events
// (and 1,000,000 with --million), beside the least the same step can cost: reading that transaction's
// records back into the event list plus one relayout of the working chart. The reported time is the
// replay's; "ratio" is the replay's time over that floor's, measured in the same run. The frame has no
// window here, so its relayout message lays nothing out: the bench lays the working chart out after
// each command as the shown frame does.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "app/mainwnd/main_frame.h"
#include "bench/document_bench.h"
#include "bench/scratch_files.h"
#include "bench/started_library.h"
#include "platform/mfc/win_app.h"
#include "platform/text/encoding.h"
#include "tests/core/foundations/journal_walker.h"

namespace {

// The main window over the bench's document, without a window of its own.
class ReplayFrame : public CMainFrame {
 public:
  explicit ReplayFrame(CYarnlogDoc& doc) : m_doc(doc) {}
  CDocument* GetActiveDocument() override { return &m_doc; }

 private:
  CYarnlogDoc& m_doc;
};

double Seconds(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void UndoAndRedoOneEventEdit(benchmark::State& state) {
  bench_support::StartedLibrary library;
  CWinApp app{L"Undo replay bench"};
  const std::filesystem::path journal = bench_support::ScratchFile("replay.jnl");
  std::filesystem::remove(journal);
  if (!cKCXobject::jopen(text::FromUtf8(journal.string()).c_str())) {
    state.SkipWithError("no journal");
    return;
  }
  {
    CYarnlogDoc doc;
    bench_support::FillDocument(doc, static_cast<int32_t>(state.range(0)), 0);
    doc.m_nActiveTab = DocTab::BarChart;
    doc.RelayoutChart(0);
    ReplayFrame frame(doc);
    journal_test::JournalWalker floor;
    floor.On(KcxTypes::KCX_EVENT_ARRAY, [&doc](const cKCXobject&) { return &doc.m_events; });

    // The edit: one event renamed, in a transaction of its own.
    const int32_t edited = doc.m_events.Length() / 2;
    cEVENT renamed(doc.m_events[edited]);
    renamed.Set(KcxTypes::EP_NAME, std::wstring(L"Renamed"));
    doc.m_events.jstartTransaction();
    doc.ReplaceEvent(edited, renamed, false);

    double replaySeconds = 0, floorSeconds = 0;
    for (auto _ : state) {
      auto start = std::chrono::steady_clock::now();
      frame.OnEditUndo();
      doc.RelayoutChart(0);
      frame.OnEditRedo();
      doc.RelayoutChart(0);
      const double replay = Seconds(start);
      start = std::chrono::steady_clock::now();
      floor.Undo();
      doc.RelayoutChart(0);
      floor.Redo();
      doc.RelayoutChart(0);
      floorSeconds += Seconds(start);
      replaySeconds += replay;
      state.SetIterationTime(replay);
    }
    std::wstring name;
    doc.m_events[edited].Get(KcxTypes::EP_NAME, name);
    if (name != L"Renamed") state.SkipWithError("the redo did not bring the edit back");
    state.counters["ratio"] = replaySeconds / floorSeconds;
  }
  cKCXobject::jclose();
}

void RegisterCases(bool million) {
  auto* cases = benchmark::RegisterBenchmark("UndoAndRedoOneEventEdit", UndoAndRedoOneEventEdit);
  cases->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
  if (million) cases->Arg(1000000);
}

}  // namespace

int main(int argc, char** argv) { return bench_support::RunDocumentBench(argc, argv, RegisterCases); }
