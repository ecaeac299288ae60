// The event grid over documents of up to a million events (a tenth of them recurring instances): a
// full-HD paint beside a loop drawing the same cells' texts, row lookups beside a plain vector, and the
// row-selection hand-over of one arrow key beside setting the same selection flags.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/grid/columns_collection.h"
#include "app/grid/my_cug.h"
#include "app/grid/my_cug_data_source.h"
#include "bench/document_bench.h"
#include "bench/grid_frame.h"
#include "bench/started_library.h"
#include "bench/toolkit_started.h"
#include "core/events/event_extras.h"
#include "platform/mfc/win_app.h"

namespace {

// Every tenth event becomes an instance of the series the one before it starts.
void MakeInstances(CYarnlogDoc& doc) {
  for (int32_t i = 9; i < doc.m_events.Length(); i += 10) {
    doc.m_events[i - 1].ChangeExtras().m_nSeries = i;
    doc.m_events[i - 1].ChangeExtras().m_RecurrencePattern[0] = 2;
    doc.m_events[i].ChangeExtras().m_nSeries = i;
  }
}

// The document, its grid with its data source over the whole screen and a picture of its cell area; the
// top row in the middle.
struct EventGridScene {
  explicit EventGridScene(int32_t events) {
    bench_support::FillDocument(doc, events, 1);
    MakeInstances(doc);
    doc.SelectChartByNumber(1);
    grid.SetDocument(&doc);
    frame = std::make_unique<bench_support::GridFrame>(grid, 1234);
    grid.SetNumberRows(grid.CountGridEvents() + 1);
    source = std::make_unique<MyCugDataSource>(&grid, &doc);
    const int index = grid.AddDataSource(source.get());
    grid.SetDefDataSource(index);
    grid.SetGridUsingDataSource(index);
    frame->Show(grid.GetNumberRows() / 2);
  }

  CYarnlogDoc doc;
  MyCug grid;
  std::unique_ptr<bench_support::GridFrame> frame;
  std::unique_ptr<MyCugDataSource> source;
};

// The library, the application object and the toolkit, for the length of one case.
struct Started {
  bench_support::StartedLibrary library;
  CWinApp app{L"Event grid bench"};
};

void EventGridPaint(benchmark::State& state) {
  if (!bench_support::ToolkitStarted()) return state.SkipWithError("no display");
  Started started;
  EventGridScene scene(static_cast<int32_t>(state.range(0)));
  for (auto _ : state) scene.frame->Paint();
}

// The same visible cells drawn straight, each event's text by cEVENT::Get.
void PlainEventCells(benchmark::State& state) {
  if (!bench_support::ToolkitStarted()) return state.SkipWithError("no display");
  Started started;
  EventGridScene scene(static_cast<int32_t>(state.range(0)));
  MyCug& grid = scene.grid;
  std::vector<KcxTypes::EVENT_PROPERTY> ids;
  for (int c = 0; c < grid.GetNumberCols(); ++c) ids.push_back(scene.doc.m_columns.GetColumn(c)->GetColumnID());
  std::wstring text;
  auto eventText = [&](int col, long row) {
    text.clear();
    if (const cEVENT* event = grid.GetEventAtRow(row)) event->Get(ids[static_cast<size_t>(col)], text);
    return text.c_str();
  };
  for (auto _ : state) bench_support::DrawCellsPlainly(grid, scene.frame->dc, grid.GetNormalFont(), eventText);
}

// Random rows and events; the plain case indexes a vector of the same size.
std::vector<int32_t> RandomPicks(int32_t count, int32_t below) {
  std::mt19937 random(5);
  std::vector<int32_t> picks(static_cast<size_t>(count));
  for (int32_t& pick : picks) pick = static_cast<int32_t>(random() % static_cast<unsigned>(below));
  return picks;
}

void EventIndexToRow(benchmark::State& state) {
  if (!bench_support::ToolkitStarted()) return state.SkipWithError("no display");
  Started started;
  EventGridScene scene(static_cast<int32_t>(state.range(0)));
  const std::vector<int32_t> picks = RandomPicks(4096, scene.doc.m_events.Length());
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(scene.grid.EventIndexToRow(picks[i++ & 4095]));
}

void GetEventAtRow(benchmark::State& state) {
  if (!bench_support::ToolkitStarted()) return state.SkipWithError("no display");
  Started started;
  EventGridScene scene(static_cast<int32_t>(state.range(0)));
  const std::vector<int32_t> picks = RandomPicks(4096, scene.grid.CountGridEvents());
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(scene.grid.GetEventAtRow(picks[i++ & 4095]));
}

void PlainVectorIndex(benchmark::State& state) {
  const std::vector<int32_t> values(static_cast<size_t>(state.range(0)), 7);
  const std::vector<int32_t> picks = RandomPicks(4096, static_cast<int32_t>(state.range(0)));
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(values[static_cast<size_t>(picks[i++ & 4095])]);
}

// One arrow key's hand-over: the kit's new block at the current row, then the message's work.
void RowSelectionHandOver(benchmark::State& state) {
  if (!bench_support::ToolkitStarted()) return state.SkipWithError("no display");
  Started started;
  EventGridScene scene(static_cast<int32_t>(state.range(0)));
  MyCug& grid = scene.grid;
  const long middle = grid.GetNumberRows() / 2;
  grid.GotoCell(0, middle);
  for (auto _ : state) {
    grid.ClearSelections();
    grid.SelectRange(0, middle, 0, middle);
    grid.SendMessage(MyCug::RowSelectionMessage(), MyCug::kDownBit, 0);
  }
}

void PlainSelectionFlags(benchmark::State& state) {
  if (!bench_support::ToolkitStarted()) return state.SkipWithError("no display");
  Started started;
  EventGridScene scene(static_cast<int32_t>(state.range(0)));
  EVENT_ARRAY& events = scene.doc.m_events;
  const int index = scene.grid.RowToEventIndex(scene.grid.GetNumberRows() / 2);
  for (auto _ : state) {
    for (int32_t i = 0; i < events.Length(); ++i) events[i].SetSelected(false);
    events[index].SetSelected(true);
  }
}

void Register(bool million) {
  std::vector<int64_t> sizes{10'000, 100'000};
  if (million) sizes.push_back(1'000'000);
  for (int64_t size : sizes) {
    benchmark::RegisterBenchmark("EventGridPaint", EventGridPaint)->Arg(size)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("PlainEventCells", PlainEventCells)->Arg(size)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("EventIndexToRow", EventIndexToRow)->Arg(size);
    benchmark::RegisterBenchmark("GetEventAtRow", GetEventAtRow)->Arg(size);
    benchmark::RegisterBenchmark("PlainVectorIndex", PlainVectorIndex)->Arg(size);
  }
  const int64_t handOver = million ? 1'000'000 : 100'000;
  benchmark::RegisterBenchmark("RowSelectionHandOver", RowSelectionHandOver)->Arg(handOver)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("PlainSelectionFlags", PlainSelectionFlags)->Arg(handOver)->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) { return bench_support::RunDocumentBench(argc, argv, Register); }
