// Measures the chart view's tiled print (CBaseChartView::PrintTilePage) of the time-line benches'
// 10,000-event chart over 3 x 2 sheets into a PDF file, against one full render of the same chart into
// a picture in the same run: the reported time is the print's, "ratio" the print's time over the
// render's (the target is 2 or less: each page draws only what its tile shows), at the printer
// resolution of the argument.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "app/mainwnd/base_chart_view.h"
#include "bench/document_bench.h"
#include "bench/started_library.h"
#include "bench/time_line_sample.h"
#include "libs/pagequilt/tile_print_preview.h"
#include "libs/pagequilt/tpp_messages.h"
#include "platform/gdi/pdf_target.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/win_app.h"

namespace {

constexpr int kTilesAcross = 3, kTilesDown = 2, kScreenDpi = 96;

// The tile grid as the tiled preview answers it at scale 1: one sheet per tile, a quarter-inch frame.
class TileGrid : public CTilePrintPreview {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  TileGrid(CSize picture, int dpi) : m_picture(picture), m_dpi(dpi) {
    m_tile = CSize((picture.cx + kTilesAcross - 1) / kTilesAcross, (picture.cy + kTilesDown - 1) / kTilesDown);
  }
  // The sheet in inches: the tile and the frame on both sides.
  double SheetWidth() const { return static_cast<double>(m_tile.cx) / kScreenDpi + 0.5; }
  double SheetHeight() const { return static_cast<double>(m_tile.cy) / kScreenDpi + 0.5; }

 private:
  LRESULT OnTile(WPARAM page, LPARAM) {
    const int index = static_cast<int>(page) - 1, column = index % kTilesAcross, row = index / kTilesAcross;
    const int frame = m_dpi / 4;
    m_desc.nColumn = column;
    m_desc.nRow = row;
    m_desc.rcWindow = {column * m_tile.cx, row * m_tile.cy, kScreenDpi, kScreenDpi};
    m_desc.rcImage = {0, 0, m_picture.cx, m_picture.cy};
    m_desc.rcPrintArea = {frame, frame, frame + m_tile.cx * m_dpi / kScreenDpi, frame + m_tile.cy * m_dpi / kScreenDpi};
    m_desc.sizeViewportExt = {m_dpi, m_dpi};
    return reinterpret_cast<LRESULT>(&m_desc);
  }
  LRESULT OnMarks(WPARAM, LPARAM) { return 0; }

  CSize m_picture, m_tile;
  int m_dpi;
  TPP_TILE_DESC m_desc{};
};

const CMessageMap* TileGrid::GetThisMessageMap() {
  static const CMessageMap map = [] {
    pagequilt::RegisterPreviewMessages();
    return CMessageMap{CTilePrintPreview::GetThisMessageMap(),
                       {msgmap::Registered(__TPP_QUERY_TILE_DESC, &TileGrid::OnTile),
                        msgmap::Registered(__TPP_PRINT_CROP_AND_PAGE, &TileGrid::OnMarks)}};
  }();
  return &map;
}

// A chart view of the bench's chart, without a window.
class BenchChartView : public CBaseChartView {
 public:
  explicit BenchChartView(CReportEngine* chart) : m_pChart(chart) {}
  CReportEngine* GetChart() override { return m_pChart; }

 private:
  CReportEngine* m_pChart;
};

void PrintInTilesToPdf(benchmark::State& state) {
  bench_support::StartedLibrary library;
  CWinApp app(L"Tiled print bench");
  bench_support::SampleChart sample(10000, POSITION_COMPACT);
  sample.LayOutAgain();
  BenchChartView view(&sample.chart);
  const CSize picture = view.GetChartPixelSize();
  const int dpi = static_cast<int>(state.range(0));
  TileGrid grid(picture, dpi);
  view.m_pDirectPrint = &grid;
  const std::string pdf = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/bench_tiled_print.pdf";
  auto whole = std::make_shared<gdi::ImageTarget>(picture.cx, picture.cy);
  double printSeconds = 0, renderSeconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    {
      auto pages = std::make_shared<gdi::PdfTarget>(pdf, grid.SheetWidth(), grid.SheetHeight(), dpi);
      CPrintInfo info;
      for (UINT page = 1; page <= kTilesAcross * kTilesDown; ++page) {
        if (page > 1) pages->NextPage();
        CDC dc;
        dc.CreateOnTarget(pages);
        dc.m_bPrinting = TRUE;
        info.m_nCurPage = page;
        view.PrintTilePage(&dc, &info);
        dc.DeleteDC();
      }
      if (!pages->Finish()) state.SkipWithError("the PDF file could not be written");
    }
    const auto printed = std::chrono::steady_clock::now();
    CDC dc;
    dc.CreateOnTarget(whole);
    CRect all(0, 0, picture.cx, picture.cy);
    sample.chart.DrawAll(&dc, &all, &all);
    dc.DeleteDC();
    const auto rendered = std::chrono::steady_clock::now();
    const double ours = std::chrono::duration<double>(printed - start).count();
    printSeconds += ours;
    renderSeconds += std::chrono::duration<double>(rendered - printed).count();
    state.SetIterationTime(ours);
  }
  view.m_pDirectPrint = nullptr;
  std::remove(pdf.c_str());
  state.counters["ratio"] = printSeconds / renderSeconds;
  state.counters["render_ms"] = 1e3 * renderSeconds / static_cast<double>(state.iterations());
}
BENCHMARK(PrintInTilesToPdf)->Arg(96)->Arg(600)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench_support::RunInScratchHome(argc, argv); }
