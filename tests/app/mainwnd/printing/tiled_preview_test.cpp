// The tiled preview on screen: its pages give the next print job its range, and printing from its bar
// registers the two tile messages by their names when the library's ids still read 0.
#include <wx/tglbtn.h>

#include "libs/pagequilt/pagequilt_module.h"
#include "libs/pagequilt/tile_print_preview.h"
#include "libs/pagequilt/tpp_messages.h"
#include "platform/mfc/dialog_bar.h"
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

bool BarButtonChecked(CFrameWnd* frame, int id) {
  CWnd* bar = frame->GetControlBar(AFX_IDW_PREVIEW_BAR);
  auto* toggle = bar ? dynamic_cast<wxToggleButton*>(bar->GetWx()->FindWindow(WxId(static_cast<UINT>(id)))) : nullptr;
  return toggle && toggle->GetValue();
}

// The bar's setup buttons reach the program's own setup commands (their dialogs take their defaults in
// this unattended run), each leaving the document to make its printer again for the choice, and the
// preview goes on; the orientation buttons are marked as the printer is turned.
TEST_F(ChartPrintTest, ThePreviewsSetupButtonsRunTheProgramsSetupCommandsAndTheOrientationMarksFollow) {
  UseSheet(8.5, 11, 96);
  m_view->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW, 0);
  Settle();
  auto* preview = dynamic_cast<CTilePrintPreview*>(m_frame->GetActiveView());
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(m_frame->GetActiveDocument(), m_doc.get()) << "the preview is one of the document's views";

  for (const int button : {pagequilt::IDC_PRINT_SETUP, pagequilt::IDC_PAGE_SETUP}) {
    SCOPED_TRACE(button);
    double width = 0, height = 0;
    m_doc->GetPrintableAreaInches(width, height);
    ASSERT_NE(m_doc->m_printerDC.GetSafeHdc(), nullptr);
    m_frame->SendMessage(WM_COMMAND, static_cast<WPARAM>(button), 0);
    EXPECT_EQ(m_doc->m_printerDC.GetSafeHdc(), nullptr) << "the program's setup command ran";
    EXPECT_EQ(m_frame->GetActiveView(), preview) << "the preview goes on";
  }

  for (const int pressed : {pagequilt::IDC_LANDSCAPE, pagequilt::IDC_PORTRAIT}) {
    SCOPED_TRACE(pressed);
    m_frame->SendMessage(WM_COMMAND, static_cast<WPARAM>(pressed), 0);
    Settle();
    m_frame->OnIdleUpdateCmdUI();
    EXPECT_TRUE(BarButtonChecked(m_frame, pressed));
    EXPECT_FALSE(BarButtonChecked(m_frame, pressed == pagequilt::IDC_LANDSCAPE ? pagequilt::IDC_PORTRAIT
                                                                                : pagequilt::IDC_LANDSCAPE));
  }
  preview->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE, 0);
  Settle();
}

}  // namespace
}  // namespace chartprint
