// The page grid on screen: a chart smaller than one page shows the dotted boundary of page 1 on the
// right and at the bottom, and the workspace colour beyond it.
#include "core/engine/report_engine.h"
#include "tests/app/mainwnd/paint_client_area.h"
#include "tests/app/mainwnd/printing/chart_print_fixture.h"
#include "tests/platform/mfc/toolkit.h"
#include "tests/support/test_output.h"

namespace chartprint {
namespace {

constexpr COLORREF kDotColour = RGB(0, 255, 255), kGapColour = RGB(0, 0, 255), kWorkspace = RGB(171, 171, 171);

bool IsGridPixel(COLORREF c) { return c == kDotColour || c == kGapColour; }

TEST_F(ChartPrintTest, AChartSmallerThanAPageShowsPageOnesBoundaryAndTheWorkspaceBeyond) {
  // A 12 x 22 inch sheet prints 11.5 x 21.5 inches: at 25 % a page is 276 x 516 pixels.
  UseSheet(12, 22, 96);
  m_doc->SetDevMode(nullptr, true);
  m_view->MoveWindow(0, 0, 640, 600);
  Settle();
  m_view->SetZoom(0.25);
  Settle();
  const CTRect<double> chart = m_view->GetChart()->GetChartRect();
  // The time line is laid out to fill the page: one page each way.
  ASSERT_LE(chart.Width(), 11.5);
  ASSERT_LE(chart.Height(), 21.5);

  const std::shared_ptr<gdi::ImageTarget> picture = frametest::PaintClientArea(*m_view);
  picture->WritePng(testing_support::OutputPath("mainwnd-page_grid.png"));

  constexpr int kRight = 276, kBottom = 516;
  int onRight = 0, onBottom = 0;
  for (int y = 10; y < kBottom - 10; ++y) onRight += IsGridPixel(picture->Pixel(kRight, y)) ? 1 : 0;
  for (int x = 10; x < kRight - 10; ++x) onBottom += IsGridPixel(picture->Pixel(x, kBottom)) ? 1 : 0;
  EXPECT_GT(onRight, (kBottom - 20) * 9 / 10);
  EXPECT_GT(onBottom, (kRight - 20) * 9 / 10);
  // Both colours of the dotted pen show.
  EXPECT_TRUE(picture->Pixel(kRight, 100) == kDotColour || picture->Pixel(kRight, 101) == kDotColour);
  EXPECT_TRUE(picture->Pixel(kRight, 100) == kGapColour || picture->Pixel(kRight, 101) == kGapColour ||
              picture->Pixel(kRight, 102) == kGapColour);
  for (const CPoint beyond : {CPoint(kRight + 5, 100), CPoint(600, 300), CPoint(100, kBottom + 5), CPoint(600, 590)})
    EXPECT_EQ(picture->Pixel(beyond.x, beyond.y), kWorkspace) << beyond.x << ", " << beyond.y;
  EXPECT_NE(picture->Pixel(100, 100), kWorkspace);
  EXPECT_FALSE(IsGridPixel(picture->Pixel(kRight - 40, 100)));
}

TEST_F(ChartPrintTest, PrintAndPreviewAreEnabledExactlyWhenTheDocumentCanPrint) {
  struct ItemState : public CCmdUI {
    void Enable(BOOL on) override { enabled = on != FALSE; }
    bool enabled = false;
  };
  for (UINT id : {UINT(ID_FILE_PRINT), UINT(ID_FILE_PRINT_PREVIEW)}) {
    ItemState item;
    item.m_nID = id;
    item.DoUpdate(m_view, TRUE);
    EXPECT_EQ(item.enabled, m_doc->CanPrint()) << id;
    EXPECT_TRUE(item.enabled) << id;
  }
}

}  // namespace
}  // namespace chartprint
