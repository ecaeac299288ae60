// The event grid's undo records of one typed change (one dirty event) beside the event list's own records
// of that change, over documents of up to a million events: both pairs, before and after, in one run.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <utility>
#include <vector>

#include "app/grid/my_cug.h"
#include "bench/document_bench.h"
#include "bench/scratch_files.h"
#include "bench/started_library.h"
#include "core/foundations/kcx_object.h"
#include "platform/mfc/win_app.h"
#include "platform/text/encoding.h"

namespace {

constexpr int32_t kEventsCode = 3;

// A document of the size with its grid (no window: the records need none) and an open journal; the
// event in the middle is the one typed into.
struct GridJournalScene {
  explicit GridJournalScene(int32_t events) {
    bench_support::FillDocument(doc, events, 1);
    grid.SetDocument(&doc);
    grid.SetNumberRows(grid.CountGridEvents() + 1);
    typed = events / 2;
    const std::filesystem::path path = bench_support::ScratchFile("grid.jnl");
    std::filesystem::remove(path);
    cKCXobject::SetMaxUndoDepth(UINT32_MAX);
    cKCXobject::jopen(text::FromUtf8(path.string()).c_str());
  }
  ~GridJournalScene() { cKCXobject::jclose(); }
  GridJournalScene(const GridJournalScene&) = delete;
  GridJournalScene& operator=(const GridJournalScene&) = delete;

  CYarnlogDoc doc;
  MyCug grid;
  int32_t typed = 0;
};

struct Started {
  bench_support::StartedLibrary library;
  CWinApp app{L"Grid journal bench"};
};

void GridRecordPair(benchmark::State& state) {
  Started started;
  GridJournalScene scene(static_cast<int32_t>(state.range(0)));
  EVENT_ARRAY& events = scene.doc.m_events;
  for (auto _ : state) {
    events.jstartTransaction();
    events[scene.typed].SetDirty(true);
    scene.grid.setJournal(events.getJournal());
    scene.grid.JournalGridState(JOURNAL_BEFORE, kEventsCode);
    scene.grid.JournalGridState(JOURNAL_AFTER, kEventsCode);
    events.ClearDirty();
  }
}

// The floor: the event list's own pair for the same change.
void EventListRecordPair(benchmark::State& state) {
  Started started;
  GridJournalScene scene(static_cast<int32_t>(state.range(0)));
  EVENT_ARRAY& events = scene.doc.m_events;
  for (auto _ : state) {
    events.jstartTransaction();
    events[scene.typed].SetDirty(true);
    events.jwrite(JOURNAL_BEFORE);
    events.jwrite(JOURNAL_AFTER);
    events.ClearDirty();
  }
}

void Register(bool million) {
  std::vector<int64_t> sizes{10'000, 100'000};
  if (million) sizes.push_back(1'000'000);
  using Case = void (*)(benchmark::State&);
  const std::pair<const char*, Case> cases[] = {{"GridRecordPair", GridRecordPair},
                                                {"EventListRecordPair", EventListRecordPair}};
  for (int64_t size : sizes) {
    for (const auto& [name, run] : cases) benchmark::RegisterBenchmark(name, run)->Arg(size)->Unit(benchmark::kMicrosecond);
  }
}

}  // namespace

int main(int argc, char** argv) { return bench_support::RunDocumentBench(argc, argv, Register); }
