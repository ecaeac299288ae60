// The tiled preview on screen: its pages give the next print job its range, and printing from its bar
// registers the two tile messages by their names when the library's ids still read 0.
#include "libs/pagequilt/tile_print_preview.h"
#include "libs/pagequilt/tpp_messages.h"
#include "tests/app/mainwnd/printing/chart_print_fixture.h"
#include "tests/platform/mfc/toolkit.h"
#include "tests/support/pdf_raster.h"
#include "tests/support/test_output.h"

namespace chartprint {
namespace {

TEST_F(ChartPrintTest, PrintingFromThePreviewsBarTakesItsRangeAndRegistersTheTileMessagesOnce) {
  UseSheet(5.5, 12.5, 96);
  const std::string pdf = testing_support::OutputPath("chart_preview_print.pdf");
  SavePdfsTo(pdf);
  m_view->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW, 0);
  Settle();
  auto* preview = dynamic_cast<CTilePrintPreview*>(m_frame->GetActiveView());
  ASSERT_NE(preview, nullptr);
  preview->Invalidate();
  mfctest::Pump(150);
  EXPECT_TRUE(m_view->m_bPageRangeReady);
  EXPECT_EQ(m_view->m_PrintInfo.GetMaxPage(), 4u);

  const UINT query = __TPP_QUERY_TILE_DESC, marks = __TPP_PRINT_CROP_AND_PAGE;
  ASSERT_NE(query, 0u);
  __TPP_QUERY_TILE_DESC = __TPP_PRINT_CROP_AND_PAGE = 0;
  for (int job = 1; job <= 2; ++job) {
    SCOPED_TRACE(job);
    std::remove(pdf.c_str());
    preview->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_PRINT, 0);
    Settle();
    EXPECT_EQ(testing_support::PdfPageCount(pdf), 4);
    EXPECT_EQ(__TPP_QUERY_TILE_DESC, query);
    EXPECT_EQ(__TPP_PRINT_CROP_AND_PAGE, marks);
    // The preview stays, and with it the page range.
    EXPECT_EQ(m_frame->GetActiveView(), preview);
    EXPECT_TRUE(m_view->m_bPageRangeReady);
  }
  preview->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE, 0);
  Settle();
  EXPECT_EQ(m_frame->GetActiveView(), m_view);
  EXPECT_FALSE(m_view->m_bPageRangeReady);
}

}  // namespace
}  // namespace chartprint
