// Measures the publish job on the sample case and on a document of 10,000 events: opening, laying the
// chart out, drawing and saving the picture, each timed apart, against the parts measured alone in the
// same run (ReadKCXFile, one layout, one BmpPainter::draw, one L_SaveFile). "ratio" is the job's time
// over the parts' sum; the job lays its chart out twice (the open lays out every chart, the job its
// chart again), so the target is 2. Also the chart view's paint of each chart into a 1920 x 1080
// client against DrawAll of it into a picture of that size ("paint_ratio", target 1.2); that case needs
// a display and is skipped without one.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "app/mainwnd/base_chart_view.h"
#include "app/shell/yarnlog_doc.h"
#include "bench/document_bench.h"
#include "bench/process_measures.h"
#include "bench/scratch_files.h"
#include "bench/started_library.h"
#include "bench/toolkit_started.h"
#include "core/devices/bmp_painter.h"
#include "core/devices/image_layer.h"
#include "core/docio/document_io.h"
#include "core/docio/document_objects.h"
#include "core/engine/chart_stack.h"
#include "core/engine/chart_view.h"
#include "core/engine/report_engine.h"
#include "core/engine/time_line_chart.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/image_target.h"
#include "platform/mfc/frame_wnd.h"
#include "platform/mfc/win_app.h"
#include "platform/text/encoding.h"

namespace {

using Clock = std::chrono::steady_clock;

using bench_support::Seconds;
using bench_support::ToolkitStarted;

const std::wstring kSample = text::FromUtf8(std::string(VZ_SAMPLES_DIR) + "/Dorrin Vale Employment History Sample.kcxp");

// A document of 10,000 events over ten years whose one time-line chart shows them all, saved once per
// process.
const std::wstring& LargeDocument() {
  static const std::wstring path = [] {
    const std::wstring file = text::FromUtf8(bench_support::ScratchFile("publish-10000.kcxp").string());
    CYarnlogDoc doc;
    bench_support::FillDocument(doc, 10000, 1, 67);
    doc.SaveDocumentAs(file.c_str(), 2);
    return file;
  }();
  return path;
}

const std::wstring& DocumentOf(const benchmark::State& state) { return state.range(0) == 0 ? kSample : LargeDocument(); }

const std::wstring& PicturePath() {
  static const std::wstring path = text::FromUtf8(bench_support::ScratchFile("publish.png").string());
  return path;
}

struct Picture : _BITMAPHANDLE {
  ~Picture() { L_FreeBitmap(this); }
};

// Draws the chart as a picture and saves it as a PNG, adding each step's seconds.
void DrawAndSave(CReportEngine* chart, double& draw, double& save) {
  Clock::time_point at = Clock::now();
  Picture picture;
  BmpPainter painter(chart);
  painter.draw(&picture, CTRect<double>(0, 0, 0, 0));
  draw += Seconds(at);
  at = Clock::now();
  L_SaveFile(PicturePath().c_str(), &picture, kImagePng, 24, 0);
  save += Seconds(at);
}

// The job's road in-process: open, lay chart 0 out, draw, save; each step's seconds per run.
void PublishJob(benchmark::State& state) {
  bench_support::StartedLibrary library;
  CWinApp app(L"Publish bench");
  const std::wstring& path = DocumentOf(state);
  double open = 0, layout = 0, draw = 0, save = 0;
  for (auto _ : state) {
    CYarnlogDoc doc;
    doc.m_bAutoDelete = FALSE;
    Clock::time_point at = Clock::now();
    if (!doc.OnOpenDocument(path.c_str())) state.SkipWithError("the document did not open");
    open += Seconds(at);
    at = Clock::now();
    doc.RelayoutChart(0);
    layout += Seconds(at);
    DrawAndSave(doc.GetBarChart(), draw, save);
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["open_s"] = open / runs;
  state.counters["layout_s"] = layout / runs;
  state.counters["draw_s"] = draw / runs;
  state.counters["save_s"] = save / runs;
  state.counters["job_s"] = (open + layout + draw + save) / runs;
}

// The same steps' parts alone: the read, one layout of the chart, one drawing, one save.
void PublishParts(benchmark::State& state) {
  bench_support::StartedLibrary library;
  CWinApp app(L"Publish bench");
  const std::wstring& path = DocumentOf(state);
  double read = 0, layout = 0, draw = 0, save = 0;
  for (auto _ : state) {
    DocumentObjects host(10000, 100);
    DocumentIoBlock block = host.Block();
    Clock::time_point at = Clock::now();
    if (ReadKCXFile(path.c_str(), 2, &block, nullptr, 0) != 0) state.SkipWithError("the document did not read");
    read += Seconds(at);
    CReportEngine* chart = (*host.events.m_ChartStack)[1].GetActiveChart();
    CDC screen;
    screen.CreateCompatibleDC(nullptr);
    screen.SelectStockObject(DEFAULT_GUI_FONT);
    CTSize<double> page(7.5, 10);
    at = Clock::now();
    chart->Init(&host.options, page);
    chart->Create(&screen);
    layout += Seconds(at);
    DrawAndSave(chart, draw, save);
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["read_s"] = read / runs;
  state.counters["layout_s"] = layout / runs;
  state.counters["draw_s"] = draw / runs;
  state.counters["save_s"] = save / runs;
  state.counters["parts_s"] = (read + layout + draw + save) / runs;
}

// A view as the program's chart views are made: its chart given, its back buffer made by its size.
class BenchView : public CBaseChartView {
 public:
  CReportEngine* GetChart() override { return m_pChart; }
  CReportEngine* m_pChart = nullptr;
};

// The paint of the laid-out chart into a full-HD client, against DrawAll alone into a picture.
void PaintChart(benchmark::State& state) {
  if (!ToolkitStarted()) {
    state.SkipWithError("no display");
    return;
  }
  bench_support::StartedLibrary library;
  CWinApp app(L"Publish bench");
  CYarnlogDoc doc;
  doc.m_bAutoDelete = FALSE;
  doc.OnOpenDocument(DocumentOf(state).c_str());
  CReportEngine* chart = doc.GetBarChart();
  auto* frame = new CFrameWnd;
  frame->LoadFrame(1, WS_OVERLAPPEDWINDOW);
  auto* view = new BenchView;
  view->m_pChart = chart;
  view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 1920, 1080), frame, 100);
  view->CreateBackBuffer();
  CRect client;
  view->GetClientRect(&client);
  double paint = 0, alone = 0;
  for (auto _ : state) {
    auto target = std::make_shared<gdi::ImageTarget>(client.Width(), client.Height());
    CDC dc;
    dc.CreateOnTarget(target);
    Clock::time_point at = Clock::now();
    view->OnDraw(&dc);
    paint += Seconds(at);
    auto picture = std::make_shared<gdi::ImageTarget>(client.Width(), client.Height());
    CDC pictureDC;
    pictureDC.CreateOnTarget(picture);
    CRect area = client;
    at = Clock::now();
    chart->DrawAll(&pictureDC, &area, &area);
    alone += Seconds(at);
  }
  frame->DestroyWindow();
  state.counters["paint_ratio"] = alone > 0 ? paint / alone : 0;
}

}  // namespace

// The 10,000-event document is laid out for minutes (its layout gives every event the default style of
// its category by listing all events again), so its cases run once.
BENCHMARK(PublishJob)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(PublishParts)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(PaintChart)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(PublishJob)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(PublishParts)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(PaintChart)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_MAIN();
