// The grid kit at full-HD size over a million rows: a paint beside a plain loop drawing the same cells,
// scroll steps with their paint, row operations, moves of the current cell and the selection.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <wx/app.h>
#include <wx/init.h>

#include "bench/grid_frame.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/image_target.h"
#include "platform/gridkit/ug_ctrl.h"
#include "platform/mfc/frame_wnd.h"
#include "platform/win/system_metrics.h"

namespace {

constexpr int kColumns = 12;

CString CellText(int col, long row) {
  return CString((L"Row " + std::to_wstring(row) + L", column " + std::to_wstring(col)).c_str());
}

// Makes each text from its row and column; keeps no cells.
class MadeTextSource : public CUGDataSource {
 public:
  explicit MadeTextSource(long rows) : m_rows(rows) {}
  long GetNumRows() override { return m_rows; }
  int GetNumCols() override { return kColumns; }
  int GetCell(int col, long row, CUGCell* cell) override {
    cell->SetText(CellText(col, row));
    return 0;
  }
  long m_rows;
};

// The toolkit, started on first use so that listing the cases needs no display.
bool ToolkitStarted() {
  static const bool started = [] {
    static int argc = 1;
    static char name[] = "bench_grid_kit";
    static char* argv[] = {name, nullptr};
    wxApp::SetInstance(new wxApp);
    return wxEntryStart(argc, argv) && wxTheApp->CallOnInit();
  }();
  return started;
}

// A full-HD grid of twelve text columns over the source, the top row in the middle, and a picture of its
// cell area to paint on.
struct GridScene {
  explicit GridScene(long rows, bool mixedHeights = false) : source(rows), frame(grid, 2) {
    grid.SetDefFont(grid.AddFont(-13, 0, 0, 0, 400, 0, 0, 0, 1, 0, 0, 0, 0, L"Arial"));
    grid.SetGridUsingDataSource(grid.AddDataSource(&source));
    if (mixedHeights)
      for (long r = 0; r < rows; r += 7) grid.SetRowHeight(r, 3 * grid.GetDefRowHeight());
    frame.Show(rows / 2);
  }
  void Paint() { frame.Paint(); }

  MadeTextSource source;
  CUGCtrl grid;
  bench_support::GridFrame frame;
};

void BM_GridPaint(benchmark::State& state) {
  if (!ToolkitStarted()) return state.SkipWithError("no display");
  GridScene scene(state.range(0));
  for (auto _ : state) scene.Paint();
}
BENCHMARK(BM_GridPaint)->Arg(1000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// The same visible cells drawn straight on the same kind of context: background, grid lines, text.
void BM_PlainCellLoop(benchmark::State& state) {
  if (!ToolkitStarted()) return state.SkipWithError("no display");
  GridScene scene(state.range(0));
  for (auto _ : state) bench_support::DrawCellsPlainly(scene.grid, scene.frame.dc, scene.grid.GetDefaultFont(), CellText);
}
BENCHMARK(BM_PlainCellLoop)->Arg(1000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// Rows of mixed heights (every seventh three times as tall): the paint alone, then each scroll step
// with its paint, back and forth so that the place stays in the middle.
void BM_MixedHeightsPaint(benchmark::State& state) {
  if (!ToolkitStarted()) return state.SkipWithError("no display");
  GridScene scene(state.range(0), true);
  for (auto _ : state) scene.Paint();
}
BENCHMARK(BM_MixedHeightsPaint)->Arg(1000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// A press on the vertical bar: on its arrow (a line) or on its track under the thumb (a page).
void PressBar(CUGCtrl& grid, bool page, bool down) {
  CRect bar;
  grid.GetPartWnd(UGPart::kVScroll)->GetClientRect(&bar);
  const int x = bar.Width() / 2;
  const int y = page ? (down ? bar.bottom - bar.Width() - 2 : bar.Width() + 2) : (down ? bar.bottom - 2 : 2);
  grid.OnPartMouse(UGPart::kVScroll, WM_LBUTTONDOWN, MK_LBUTTON, CPoint(x, y));
  grid.OnPartMouse(UGPart::kVScroll, WM_LBUTTONUP, 0, CPoint(x, y));
}

void BM_ScrollLineAndPaint(benchmark::State& state) {
  if (!ToolkitStarted()) return state.SkipWithError("no display");
  GridScene scene(state.range(0), true);
  bool down = true;
  for (auto _ : state) {
    PressBar(scene.grid, false, down = !down);
    scene.Paint();
  }
}
BENCHMARK(BM_ScrollLineAndPaint)->Arg(1000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_ScrollPageAndPaint(benchmark::State& state) {
  if (!ToolkitStarted()) return state.SkipWithError("no display");
  GridScene scene(state.range(0), true);
  bool down = true;
  for (auto _ : state) {
    PressBar(scene.grid, true, down = !down);
    scene.Paint();
  }
}
BENCHMARK(BM_ScrollPageAndPaint)->Arg(1000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// The thumb dragged from the top to the middle of the bar, and the paint there.
void BM_ThumbJumpAndPaint(benchmark::State& state) {
  if (!ToolkitStarted()) return state.SkipWithError("no display");
  GridScene scene(state.range(0), true);
  CUGCtrl& grid = scene.grid;
  grid.SetVScrollMode(UG_SCROLLTRACKING);
  CRect bar;
  grid.GetPartWnd(UGPart::kVScroll)->GetClientRect(&bar);
  const int x = bar.Width() / 2;
  for (auto _ : state) {
    state.PauseTiming();
    grid.SetTopRow(0);
    state.ResumeTiming();
    grid.OnPartMouse(UGPart::kVScroll, WM_LBUTTONDOWN, MK_LBUTTON, CPoint(x, bar.Width() + 1));
    grid.OnPartMouse(UGPart::kVScroll, WM_MOUSEMOVE, MK_LBUTTON, CPoint(x, bar.Height() / 2));
    scene.Paint();
    state.PauseTiming();
    grid.OnPartMouse(UGPart::kVScroll, WM_LBUTTONUP, 0, CPoint(x, bar.Height() / 2));
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ThumbJumpAndPaint)->Arg(1000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_SetRowHeight(benchmark::State& state) {
  if (!ToolkitStarted()) return state.SkipWithError("no display");
  GridScene scene(state.range(0));
  const long middle = state.range(0) / 2;
  int step = 0;
  for (auto _ : state) {
    ++step;
    scene.grid.SetRowHeight(middle + step % 64, 20 + step % 30);
  }
}
BENCHMARK(BM_SetRowHeight)->Arg(1000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

void BM_InsertAndDeleteRow(benchmark::State& state) {
  if (!ToolkitStarted()) return state.SkipWithError("no display");
  GridScene scene(state.range(0), true);
  const long middle = state.range(0) / 2;
  for (auto _ : state) {
    scene.grid.InsertRow(middle);
    scene.grid.DeleteRow(middle + 1);
  }
}
BENCHMARK(BM_InsertAndDeleteRow)->Arg(1000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

// One move of the current cell down (then back up) from the middle, with the paint that shows it.
void BM_MoveCurrentRowAndPaint(benchmark::State& state) {
  if (!ToolkitStarted()) return state.SkipWithError("no display");
  GridScene scene(state.range(0));
  CUGCtrl& grid = scene.grid;
  grid.SetCurrentCellMode(2);
  grid.GotoCell(3, grid.GetTopRow() + 5);
  bool down = false;
  for (auto _ : state) {
    grid.MoveCurrentRow((down = !down) ? UG_LINEDOWN : UG_LINEUP);
    scene.Paint();
  }
}
BENCHMARK(BM_MoveCurrentRowAndPaint)->Arg(1000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// IsSelected for every visible cell after each row was selected on its own, as the event grid hands
// the document's selection back.
void BM_IsSelectedOverVisibleCells(benchmark::State& state) {
  if (!ToolkitStarted()) return state.SkipWithError("no display");
  GridScene scene(state.range(0));
  CUGCtrl& grid = scene.grid;
  grid.SetMultiSelectMode(TRUE);
  grid.EnableUpdate(FALSE);
  for (long r = 0; r < state.range(0); ++r) grid.SelectRange(0, r, kColumns, r);
  grid.EnableUpdate(TRUE);
  long selected = 0;
  for (auto _ : state)
    for (long r = grid.GetTopRow(); r <= grid.GetBottomRow(); ++r)
      for (int c = grid.GetLeftCol(); c <= grid.GetRightCol(); ++c) selected += grid.IsSelected(c, r);
  benchmark::DoNotOptimize(selected);
}
BENCHMARK(BM_IsSelectedOverVisibleCells)->Arg(1000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
