// A click's hit test in the time-line view (CVuvaZovaView::SelectInRect) on charts of many bar events,
// beside a plain loop over the same events that joins each one's four rectangles and meets them with
// the click: the reported time is the view's, "ratio" the view's time per click over the loop's, "click_us"
// the view's time per click. The click lands on the event drawn first, which the loop reaches last. The
// second argument 1 marks the chart changed before each click, so that each click finds its events
// afresh: the first click after a layout or an edit.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/mainwnd/vuvazova_view.h"
#include "bench/document_bench.h"
#include "bench/started_library.h"
#include "core/devices/convert_pix.h"
#include "core/engine/time_line_chart.h"
#include "platform/mfc/win_app.h"

namespace {

constexpr int kColumns = 40;

// The document's bar chart with its events ordered and placed on a grid in inches, as a laid-out chart
// has them, without the layout's minutes at these sizes.
struct ClickScene {
  explicit ClickScene(int32_t count) {
    bench_support::FillDocument(doc, count, 0);
    doc.m_nActiveTab = DocTab::BarChart;
    CGVuvaZova& chart = *doc.GetBarChart();
    double width = 0, height = 0;
    doc.GetPrintableAreaInches(width, height);
    CTSize<double> page(width, height);
    chart.Init(&doc.m_chartOptions, page);
    // Shown, the events make the chart's order as a layout leaves it.
    ARRAY<CGEVENT*> all;
    chart.GetAllGraphicEvents(all);
    for (int32_t i = 0; i < all.Length(); ++i) all[i]->Show(true);
    chart.ResetBrosList();
    for (long i = 0; i < chart.BrosLength(); ++i) {
      auto& event = static_cast<CGEVENT&>(*chart.GetBros(i));
      const double x = 0.25 + (i % kColumns) * 1.25, y = 2.0 + (i / kColumns) * 0.375;
      event.GetNode().SetRect(x, y, x + 1.0, y + 0.125);
      event.GetText().SetRect(x, y + 0.125, x + 0.875, y + 0.3);
      event.GetDocList().SetRect(x, y, x, y);
      event.GetIcon().SetRect(x, y, x, y);
      event.Show(true);
      events.push_back(&event);
    }
    if (events.size() != static_cast<size_t>(count)) return;
    doc.AddView(view.get());
    // The middle of the first event's node, in the chart's logical pixels at 100 %.
    const CTRect<double> first = events.front()->GetNode();
    const CPoint at = ConvertPix::InchToPix(CTPoint<double>(first.left + 0.5, first.top + 0.0625), nullptr);
    click = CRect(at, at);
    band = ConvertPix::PixToInch(click, nullptr);
  }
  ~ClickScene() { doc.RemoveView(view.get()); }

  // The least a hit test does: the events last to first, each one's four rectangles joined and met
  // with the click, stopping at the first hit.
  int PlainLoop() const {
    for (size_t i = events.size(); i-- > 0;) {
      const CGEVENT& e = *events[i];
      const CTRect<double> bounds = CTRect<double>(e.GetText())
                                        .Union(e.GetNode())
                                        .Union(e.GetDocList())
                                        .Union(e.GetIcon());
      if (!bounds.Intersect(band).IsRectNull()) return static_cast<int>(i);
    }
    return -1;
  }

  CWinApp app{L"Time-line click bench"};
  CYarnlogDoc doc;
  // Without a window the framework does not delete the view.
  std::unique_ptr<CVuvaZovaView> view = std::make_unique<CVuvaZovaView>();
  std::vector<CGEVENT*> events;
  CRect click;
  CTRect<double> band;
};

void ClickOnTheFirstEvent(benchmark::State& state) {
  bench_support::StartedLibrary library;
  ClickScene scene(static_cast<int32_t>(state.range(0)));
  if (scene.events.size() != static_cast<size_t>(state.range(0))) {
    state.SkipWithError("the chart does not show every event");
    return;
  }
  // The loop walks every event, the view's click far fewer: the loop runs on one click in kLoopEvery,
  // so that the cases end in seconds, and the ratio compares the time of one of each.
  constexpr int64_t kLoopEvery = 64;
  double viewSeconds = 0, loopSeconds = 0;
  int64_t clicks = 0, loops = 0;
  const bool afterChange = state.range(1) != 0;
  CGVuvaZova& chart = *scene.doc.GetBarChart();
  for (auto _ : state) {
    if (afterChange) chart.NotePlacementChange();
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(scene.view->SelectInRect(scene.click, FALSE));
    const auto middle = std::chrono::steady_clock::now();
    const double ours = std::chrono::duration<double>(middle - start).count();
    viewSeconds += ours;
    state.SetIterationTime(ours);
    if (clicks++ % kLoopEvery != 0) continue;
    benchmark::DoNotOptimize(scene.PlainLoop());
    loopSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - middle).count();
    ++loops;
  }
  if (scene.view->m_Selection.m_BarEvents.Length() != 1) state.SkipWithError("the click missed its event");
  state.counters["ratio"] = (viewSeconds / static_cast<double>(clicks)) / (loopSeconds / static_cast<double>(loops));
  state.counters["click_us"] = 1e6 * viewSeconds / static_cast<double>(clicks);
}
BENCHMARK(ClickOnTheFirstEvent)
    ->ArgsProduct({{1000, 10000, 100000}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (!bench_support::UseScratchHome()) return 1;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
