// One step's paint of the presentation view over a bar chart slide whose events are all revealed, at
// 1920 x 1080 and 100 %, beside the time-line view's own paint of the same chart in the same run: the
// reported time is the presentation view's, "ratio" its time over the time-line view's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "app/mainwnd/presentation_view.h"
#include "app/mainwnd/vuvazova_view.h"
#include "bench/document_bench.h"
#include "bench/started_library.h"
#include "bench/toolkit_started.h"
#include "core/engine/time_line_chart.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/image_target.h"
#include "platform/mfc/frame_wnd.h"
#include "platform/mfc/win_app.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kColumns = 40;
constexpr int kWidth = 1920, kHeight = 1080;

// The events keep the places the scene gave them: a layout of this many events takes minutes here,
// and the paint is what is measured.
class PlacedChartView : public CPresentationView {
 protected:
  void PrepareChart() override { GetChart()->ResetBrosOrder(0); }
};

// The document's bar chart with its events shown and placed on a grid, as a laid-out chart has them.
void PlaceEvents(CYarnlogDoc& doc) {
  CGVuvaZova& chart = *doc.GetBarChart();
  double width = 0, height = 0;
  doc.GetPrintableAreaInches(width, height);
  CTSize<double> page(width, height);
  chart.Init(&doc.m_chartOptions, page);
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
  }
}

double PaintOnce(CView& view) {
  CRect client;
  view.GetClientRect(&client);
  auto target = std::make_shared<gdi::ImageTarget>(client.Width(), client.Height());
  CDC dc;
  dc.CreateOnTarget(target);
  const Clock::time_point at = Clock::now();
  view.OnDraw(&dc);
  return std::chrono::duration<double>(Clock::now() - at).count();
}

void PaintRevealedSlide(benchmark::State& state) {
  if (!bench_support::ToolkitStarted()) {
    state.SkipWithError("no display");
    return;
  }
  bench_support::StartedLibrary library;
  CWinApp app(L"Presentation paint bench");
  CYarnlogDoc doc;
  bench_support::FillDocument(doc, static_cast<int32_t>(state.range(0)), 0);
  doc.m_nActiveTab = DocTab::BarChart;
  PlaceEvents(doc);

  auto* frame = new CFrameWnd;
  frame->LoadFrame(1, WS_OVERLAPPEDWINDOW);
  auto* timeline = new CVuvaZovaView;
  doc.AddView(timeline);
  timeline->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), frame, 100);
  auto* view = new PlacedChartView;
  view->SetPresentedDocument(&doc);
  view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), frame, 101);
  view->SetAllSlides(false);
  view->StartPresentation();
  view->ResetSlideState();
  view->GetWorkingSlide().m_nJustify = CChartSlide::kNoJustify;
  PaintOnce(*view);  // the first paint fits and places the slide, and reveals every event
  view->GetWorkingSlide().m_nJustify = CChartSlide::kRightPageStep;
  if (view->GetCurrentStep() + 1 != state.range(0)) {
    state.SkipWithError("the slide does not reveal every event");
    frame->DestroyWindow();
    return;
  }
  double ours = 0, theirs = 0;
  for (auto _ : state) {
    const double seconds = PaintOnce(*view);
    ours += seconds;
    theirs += PaintOnce(*timeline);
    state.SetIterationTime(seconds);
  }
  state.counters["ratio"] = theirs > 0 ? ours / theirs : 0;
  doc.RemoveView(timeline);
  view->SetPresentedDocument(nullptr);
  frame->DestroyWindow();
}
BENCHMARK(PaintRevealedSlide)->Arg(1000)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!bench_support::UseScratchHome()) return 1;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
