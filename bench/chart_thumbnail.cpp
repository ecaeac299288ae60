// The chart list's thumbnail against a full render of the same chart: drawThumbnail at the size of a
// tile's picture, for time-line charts of 10,000 and 100,000 events, with the full render into a picture
// measured in the same run and the thumbnail's cost given as a ratio to it (the "ratio" counter; the
// aim is at most 1).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "app/mainwnd/chart_mgmt_wnd.h"
#include "app/mainwnd/chart_tile_layout.h"
#include "bench/document_bench.h"
#include "bench/started_library.h"
#include "core/devices/bmp_painter.h"
#include "core/devices/convert_pix.h"
#include "core/engine/chart_stack.h"
#include "core/engine/chart_view.h"
#include "core/engine/report_engine.h"
#include "platform/mfc/win_app.h"

namespace {

using Clock = std::chrono::steady_clock;

// The thumbnail's size in inches: a tile of the pane laid out as the list lays it out.
CTSize<double> ThumbnailInches() {
  const CTSize<double> tile = CChartMgmtWnd::TileSize();
  const CRect tileRect(0, 0, ConvertPix::InchToPix(tile.cx, nullptr, ConvertPix::AXIS_X),
                       ConvertPix::InchToPix(tile.cy, nullptr, ConvertPix::AXIS_Y));
  const CRect picture = LayOutChartTile(tileRect, ChartListDigitsExtent()).picture;
  return CTSize<double>(ConvertPix::PixToInch(picture.Width(), nullptr, ConvertPix::AXIS_X),
                        ConvertPix::PixToInch(picture.Height(), nullptr, ConvertPix::AXIS_Y));
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void ThumbnailAgainstFullRender(benchmark::State& state) {
  bench_support::StartedLibrary library;
  CWinApp app(L"Chart thumbnail bench");
  CYarnlogDoc doc;
  bench_support::FillDocument(doc, static_cast<int32_t>(state.range(0)), 1);
  doc.RelayoutAllCharts(0, 0);
  CReportEngine* chart = (*doc.m_events.m_ChartStack)[1].GetActiveChart();
  if (!chart) {
    state.SkipWithError("the document has no chart");
    return;
  }
  BmpPainter painter(chart);
  const CTSize<double> size = ThumbnailInches();

  const Clock::time_point fullStart = Clock::now();
  _BITMAPHANDLE full;
  painter.draw(&full, CTRect<double>());
  const double fullSeconds = Seconds(Clock::now() - fullStart);
  L_FreeBitmap(&full);

  double thumbnailSeconds = 0;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    _BITMAPHANDLE thumbnail;
    benchmark::DoNotOptimize(painter.drawThumbnail(&thumbnail, size.cx, size.cy, 10));
    L_FreeBitmap(&thumbnail);
    thumbnailSeconds += Seconds(Clock::now() - start);
  }
  state.counters["full_ms"] = fullSeconds * 1000;
  state.counters["ratio"] = fullSeconds > 0 ? thumbnailSeconds / state.iterations() / fullSeconds : 0;
}

void Register(bool) {
  for (const int64_t events : {10000, 100000})
    benchmark::RegisterBenchmark("ThumbnailAgainstFullRender", ThumbnailAgainstFullRender)
        ->Arg(events)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) { return bench_support::RunDocumentBench(argc, argv, Register); }
