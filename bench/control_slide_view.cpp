// One paint of the control's slide view (back buffer, the chart by its focus effect with every event
// revealed and the last one glowing, the toolbar over it) at 1280 x 720 and 100 %, beside the chart's own
// drawing calls into a plain memory context of the same size in the same run: the reported time is the
// view's, "ratio" its time over the plain drawing's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "app/resources/program_resources.h"
#include "bench/document_bench.h"
#include "bench/started_library.h"
#include "bench/toolkit_started.h"
#include "core/engine/chart_stack.h"
#include "core/engine/time_line_event.h"
// After the bar event it places.
#include "bench/placed_events.h"
#include "core/engine/report_engine.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/image_target.h"
#include "platform/mfc/frame_wnd.h"
#include "platform/mfc/win_app.h"
#include "presentation/presentation_view.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kWidth = 1280, kHeight = 720;

// The events keep the places the bench gave them: a layout of this many events takes minutes here, and
// the paint is what is measured.
class PlacedSlideView : public showdeck::CPresentationView {
 protected:
  void PrepareChart() override { GetChart()->ResetBrosOrder(0); }
};

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

double PaintView(CView& view) {
  auto target = std::make_shared<gdi::ImageTarget>(kWidth, kHeight);
  CDC dc;
  dc.CreateOnTarget(target);
  const Clock::time_point at = Clock::now();
  view.OnDraw(&dc);
  return Seconds(at);
}

// The chart's frame, pictures, events and annotations drawn as the view shows them, straight into a
// memory context.
double DrawPlainly(showdeck::CPresentationView& view, CReportEngine& chart) {
  auto target = std::make_shared<gdi::ImageTarget>(kWidth, kHeight);
  CDC dc;
  dc.CreateOnTarget(target);
  const Clock::time_point at = Clock::now();
  view.PrepareChartDC(&dc);
  CRect drawing(0, 0, kWidth, kHeight);
  const CPoint scrolled = dc.GetViewportOrg();
  drawing.OffsetRect(-scrolled.x, -scrolled.y);
  dc.SetViewportOrg(0, 0);
  dc.DPtoLP(&drawing);
  chart.DrawBackground(&dc, &drawing, &drawing);
  chart.DrawGrid(&dc, &drawing, &drawing);
  chart.DrawTitleAndFooters(&dc, &drawing, &drawing);
  chart.DrawImages(&dc, &drawing, &drawing, -1, -1);
  chart.DrawEvents(&dc, &drawing, &drawing, -1, -1);
  chart.DrawAnnotations(&dc, &drawing, &drawing, -1, -1);
  return Seconds(at);
}

void PaintRevealedChart(benchmark::State& state) {
  if (!bench_support::ToolkitStarted()) {
    state.SkipWithError("no display");
    return;
  }
  bench_support::StartedLibrary library;
  CWinApp app(L"Control slide view bench");
  static const bool registered = (yarnlog::RegisterProgramResources(), true);
  (void)registered;
  CYarnlogDoc doc;
  bench_support::FillDocument(doc, static_cast<int32_t>(state.range(0)), 1);
  doc.m_nActiveTab = DocTab::BarChart;

  auto* frame = new CFrameWnd;
  frame->LoadFrame(1, WS_OVERLAPPEDWINDOW);
  frame->ShowWindow(SW_SHOW);
  auto* view = new PlacedSlideView;
  CCreateContext context;
  context.m_pCurrentDoc = &doc;
  view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), frame, 100, &context);
  CChartStack& stack = *doc.m_events.m_ChartStack;
  view->SetSingleSlideStart();
  view->SetSlideIndex(stack.GetSlideIndex(&stack[1]));
  // The whole chart's first paint reveals every event; stepping then glows around the last one.
  view->SetStepModeText(L"None");
  view->StartShow();
  bench_support::PlaceEventsOnGrid(doc);
  CReportEngine* chart = view->GetChart();
  PaintView(*view);
  view->SetStepModeText(L"Right Page Step");
  view->SetFocusEffectText(L"Glow");
  if (!chart || chart != doc.GetActiveChart() || view->GetCurrentEvent() + 1 != state.range(0)) {
    state.SkipWithError("the slide does not reveal every event");
  } else {
    double ours = 0, theirs = 0;
    for (auto _ : state) {
      const double seconds = PaintView(*view);
      ours += seconds;
      theirs += DrawPlainly(*view, *chart);
      state.SetIterationTime(seconds);
    }
    state.counters["ratio"] = theirs > 0 ? ours / theirs : 0;
  }
  doc.RemoveView(view);
  frame->DestroyWindow();
}
BENCHMARK(PaintRevealedChart)->Arg(100)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench_support::RunInScratchHome(argc, argv); }
