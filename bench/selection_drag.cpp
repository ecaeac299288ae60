// One step of dragging many selected bar events (erase the last marks, draw the new ones) on a full-HD
// back buffer, beside a plain loop that draws the same marks in exclusive-or; and building their groups.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "app/mainwnd/selection_collection.h"
#include "app/mainwnd/selection_handler.h"
#include "bench/started_library.h"
#include "core/engine/time_line_event.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/image_target.h"
#include "platform/gdi/saved_dc.h"

namespace {

constexpr int kWidth = 1920, kHeight = 1080;
constexpr int kColumns = 40;  // a chart far wider and taller than the screen, as a large time line is

struct ZoomView : SelectionView {
  double GetZoom() override { return 1.0; }
};

// Bar events laid out on a grid in inches, all selected; the screen shows the top-left corner.
struct Scene {
  explicit Scene(int count) {
    for (int i = 0; i < count; ++i) {
      auto event = std::make_unique<CGEVENT>();
      const double x = 0.25 + (i % kColumns) * 1.25, y = 0.25 + (i / kColumns) * 0.375;
      event->GetNode().SetRect(x, y, x + 1.0, y + 0.125);
      event->GetText().SetRect(x, y + 0.125, x + 0.875, y + 0.3);
      event->GetDocList().SetRect(x, y, x, y);
      event->GetIcon().SetRect(x, y, x, y);
      events.push_back(std::move(event));
    }
    // Selected in address order, so each insertion appends.
    std::vector<CGEVENT*> order;
    for (auto& e : events) order.push_back(e.get());
    std::sort(order.begin(), order.end());
    for (CGEVENT* e : order) selection.SelectBarEvent(e, false);
    dc.CreateOnTarget(target);
  }

  bench_support::StartedLibrary library;
  std::vector<std::unique_ptr<CGEVENT>> events;
  CSelectionCollection selection;
  std::shared_ptr<gdi::ImageTarget> target = std::make_shared<gdi::ImageTarget>(kWidth, kHeight);
  CDC dc;
  ZoomView view;
};

void LoadHandler(Scene& scene, CSelectionHandler& handler) {
  ARRAY<RectGroup> groups;
  scene.selection.BuildHandleGroups(groups);
  for (int32_t i = 0; i < groups.Length(); ++i) handler.AddGroup(groups[i]);
}

void BM_DragStep(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)));
  CSelectionHandler handler;
  LoadHandler(scene, handler);
  handler.BeginTracking(&scene.dc, &scene.view, CPoint(100, 100), CSelectionHandler::kMove);
  handler.ShowTracking(&scene.dc, &scene.view, CPoint(100, 100));
  int step = 0;
  for (auto _ : state) {
    ++step;
    handler.ShowTracking(&scene.dc, &scene.view, CPoint(100 + step % 7, 100 + step % 5));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DragStep)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// What a drag step draws, without the handler's work: the same rectangles twice over (the old marks and
// the new), each outlined and given the handles the selection offers, skipping those off the screen and
// limiting each mark's exclusive-or to its own box as the handler does.
void BM_PlainXorMarks(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)));
  CSelectionHandler handler;
  LoadHandler(scene, handler);
  handler.BeginTracking(&scene.dc, &scene.view, CPoint(0, 0), CSelectionHandler::kMove);
  std::vector<CRect> rects;
  handler.ComputeRects(&scene.dc, &scene.view, CPoint(0, 0), rects);
  handler.ComputeRects(&scene.dc, &scene.view, CPoint(3, 2), rects);
  const CRect screen(0, 0, kWidth, kHeight);
  CDC& dc = scene.dc;
  CPen dotted(PS_DOT, 1, RGB(0, 0, 0)), white(PS_SOLID, 1, RGB(255, 255, 255));
  dc.SetROP2(R2_XORPEN);
  std::vector<CRect> handles;
  for (auto _ : state) {
    for (const CRect& r : rects) {
      CRect reach = r;
      reach.InflateRect(7, 7);
      if (!reach.IntersectRect(&reach, &screen)) continue;
      const ScopedSavedDC mark(&dc);
      dc.IntersectClipRect(&reach);
      dc.SelectObject(&dotted);
      dc.MoveTo(r.left - 1, r.top - 1);
      dc.LineTo(r.right + 1, r.top - 1);
      dc.LineTo(r.right + 1, r.bottom + 1);
      dc.LineTo(r.left - 1, r.bottom + 1);
      dc.LineTo(r.left - 1, r.top - 1);
      dc.SelectObject(&white);
      handles.clear();
      handler.ComputeHandles(CSize(6, 6), r, handles);
      for (const CRect& h : handles) dc.Rectangle(&h);
    }
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainXorMarks)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_BuildHandleGroups(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)));
  ARRAY<RectGroup> groups;
  for (auto _ : state) benchmark::DoNotOptimize(scene.selection.BuildHandleGroups(groups));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BuildHandleGroups)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
