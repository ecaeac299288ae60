// The event entry grid's row heights and its sort by a column over documents of up to a million events,
// one in a hundred with a note that wraps: the heights beside a loop that measures only those notes and
// sets every row's height, the sort beside the event list's own sort by the column.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/grid/columns_collection.h"
#include "app/grid/my_cug.h"
#include "app/grid/my_cug_data_source.h"
#include "bench/document_bench.h"
#include "bench/grid_frame.h"
#include "bench/started_library.h"
#include "bench/toolkit_started.h"
#include "platform/mfc/win_app.h"

namespace {

constexpr int kWrapEvery = 100;
constexpr UINT kMeasureFlags = DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_NOCLIP | DT_VCENTER;

std::wstring WrappingNote(int32_t i) {
  return L"Note " + std::to_wstring(i) +
         L": the letter from the court to both parties about the hearing that was moved to the following "
         L"week, with the exhibits the clerk asked for and the names of the witnesses.";
}

// The document with its wrapping notes and its grid, with its data source, in a full-HD frame.
struct EntryGridScene {
  explicit EntryGridScene(int32_t events) {
    bench_support::FillDocument(doc, events, 1);
    for (int32_t i = 0; i < doc.m_events.Length(); i += kWrapEvery)
      doc.m_events[i].Set(KcxTypes::EP_NOTES, WrappingNote(i));
    doc.SelectChartByNumber(1);
    grid.SetDocument(&doc);
    frame = std::make_unique<bench_support::GridFrame>(grid, 1234);
    grid.SetNumberRows(grid.CountGridEvents() + 1);
    source = std::make_unique<MyCugDataSource>(&grid, &doc);
    const int index = grid.AddDataSource(source.get());
    grid.SetDefDataSource(index);
    grid.SetGridUsingDataSource(index);
    frame->Show(0);
    notesCol = doc.m_columns.PositionOfVisibleColumn(KcxTypes::EP_NOTES);
  }
  // Alternates the Notes column's width between two values, so that no pass finds the measures of the
  // one before.
  int NextNotesWidth() {
    wide = !wide;
    const int width = bench_support::kGridWidth / grid.GetNumberCols() + (wide ? 1 : 0);
    grid.SetColWidth(notesCol, width);
    return width;
  }

  CYarnlogDoc doc;
  MyCug grid;
  std::unique_ptr<bench_support::GridFrame> frame;
  std::unique_ptr<MyCugDataSource> source;
  int notesCol = 0;
  bool wide = false;
};

struct Started {
  bench_support::StartedLibrary library;
  CWinApp app{L"Entry grid bench"};
};

void RecomputeRowHeights(benchmark::State& state) {
  if (!bench_support::ToolkitStarted()) return state.SkipWithError("no display");
  Started started;
  EntryGridScene scene(static_cast<int32_t>(state.range(0)));
  for (auto _ : state) {
    scene.NextNotesWidth();
    scene.grid.RecomputeRowHeights();
  }
}

// The floor: the wrapping notes measured, every row's height set in the kit.
void MeasureWrappingNotesOnly(benchmark::State& state) {
  if (!bench_support::ToolkitStarted()) return state.SkipWithError("no display");
  Started started;
  EntryGridScene scene(static_cast<int32_t>(state.range(0)));
  MyCug& grid = scene.grid;
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  dc.SelectObject(grid.GetNormalFont());
  std::vector<std::wstring> notes(static_cast<size_t>(grid.GetNumberRows()));
  for (long row = 0; row + 1 < grid.GetNumberRows(); ++row)
    if (const int index = grid.RowToEventIndex(row); index % kWrapEvery == 0) notes[static_cast<size_t>(row)] = WrappingNote(index);
  for (auto _ : state) {
    const int width = scene.NextNotesWidth() - UG_CELL_MARGIN - 1;
    grid.EnableUpdate(FALSE);
    for (long row = 0, rows = grid.GetNumberRows(); row < rows; ++row) {
      int height = 23;
      const std::wstring& note = notes[static_cast<size_t>(row)];
      if (!note.empty()) {
        CRect bounds(0, 0, width, 0);
        dc.DrawText(note.c_str(), static_cast<int>(note.size()), &bounds, kMeasureFlags);
        height = bounds.Height() + 8;
      }
      grid.SetRowHeight(row, height);
    }
    grid.EnableUpdate(TRUE);
    grid.RedrawAll();
  }
}

void GridSortByColumn(benchmark::State& state) {
  if (!bench_support::ToolkitStarted()) return state.SkipWithError("no display");
  Started started;
  EntryGridScene scene(static_cast<int32_t>(state.range(0)));
  const int position = scene.doc.m_columns.PositionOfVisibleColumn(KcxTypes::EP_START_DATE);
  for (auto _ : state) scene.grid.SortByColumn(position, KcxTypes::EP_START_DATE, false);
}

// The floor: the event list's own sort by the column, into a list of pointers.
void EventListSortByColumn(benchmark::State& state) {
  if (!bench_support::ToolkitStarted()) return state.SkipWithError("no display");
  Started started;
  EntryGridScene scene(static_cast<int32_t>(state.range(0)));
  for (auto _ : state) {
    ARRAY<const cEVENT*> sorted;
    benchmark::DoNotOptimize(scene.doc.m_events.SortByColumn(KcxTypes::EP_START_DATE, sorted));
  }
}

void Register(bool million) {
  std::vector<int64_t> sizes{10'000, 100'000};
  if (million) sizes.push_back(1'000'000);
  using Case = void (*)(benchmark::State&);
  const std::pair<const char*, Case> cases[] = {{"RecomputeRowHeights", RecomputeRowHeights},
                                                {"MeasureWrappingNotesOnly", MeasureWrappingNotesOnly},
                                                {"GridSortByColumn", GridSortByColumn},
                                                {"EventListSortByColumn", EventListSortByColumn}};
  for (int64_t size : sizes) {
    for (const auto& [name, run] : cases) benchmark::RegisterBenchmark(name, run)->Arg(size)->Unit(benchmark::kMillisecond);
  }
}

}  // namespace

int main(int argc, char** argv) { return bench_support::RunDocumentBench(argc, argv, Register); }
