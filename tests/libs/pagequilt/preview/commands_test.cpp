// The preview bar's commands: Fit to One Page, the orientation, the two setup dialogs through the main
// window with a restart on the printer they leave, Close; a start that cannot make its bar or take its
// print view leaves nothing behind; and the bar of template 103 looked at.
#include <wx/tglbtn.h>

#include "libs/pagequilt/pagequilt_module.h"
#include "libs/pagequilt/tpp_messages.h"
#include "platform/mfc/dialog_bar.h"
#include "platform/ui/page_setup_dialog.h"
#include "platform/ui/print_dialog.h"
#include "platform/win/global_memory.h"
#include "tests/libs/pagequilt/preview/preview_host.h"
#include "tests/platform/mfc/toolkit.h"
#include "tests/support/test_output.h"

namespace preview_test {
namespace {

// 0 stands for no device mode and equals neither DMORIENT_PORTRAIT (1) nor DMORIENT_LANDSCAPE (2),
// so a missing block fails the comparison.
short ApplicationOrientation() {
  GlobalLocked<DEVMODEW> dm(AfxGetApp()->m_hDevMode);
  return dm ? dm->dmOrientation : 0;
}

// A missing bar, a missing button and a button that is no toggle all read as unchecked. False
// alone therefore proves little, and the orientation test expects one of its two buttons to be
// checked each time.
bool BarButtonChecked(CFrameWnd* frame, int id) {
  CWnd* bar = frame->GetControlBar(AFX_IDW_PREVIEW_BAR);
  auto* toggle = bar ? dynamic_cast<wxToggleButton*>(bar->GetWx()->FindWindow(WxId(static_cast<UINT>(id)))) : nullptr;
  return toggle && toggle->GetValue();
}

TEST_F(PreviewHostTest, FitToOnePageLeavesOneSheetFromAnyScale) {
  CTilePrintPreview* preview = StartPreview();
  ASSERT_NE(preview, nullptr);
  // The scales lie on both sides of the answer. A picture 1600 units wide takes 1600 * 100 / 96 =
  // 1666.7 printer pixels at scale 1, so 670 pixels need a scale of about 0.402: 0.2 has to grow
  // and the others shrink.
  for (const double scale : {0.2, 1.0, 2.5, 7.0}) {
    SCOPED_TRACE(testing::Message() << "scale " << scale);
    preview->m_dUserScale = scale;
    m_frame->SendMessage(WM_COMMAND, pagequilt::IDC_FIT_TO_PAGE, 0);
    EXPECT_EQ(preview->nTilesWide(), 1);
    EXPECT_EQ(preview->nTilesHigh(), 1);
    // The picture (4 : 3) fills the sheet's width (670 of 670 x 870 printer pixels), its limiting direction.
    EXPECT_NEAR(preview->m_dUserScale * preview->m_dImageWidth * 100 / 96, 670, 0.01);
  }
}

TEST_F(PreviewHostTest, PortraitAndLandscapeSetTheApplicationsOrientationTellTheHostAndCheckTheirButton) {
  CTilePrintPreview* preview = StartPreview();
  ASSERT_NE(preview, nullptr);
  struct Case {
    const char* how;
    int command;
    UINT* message;  // sent instead of the command when set
    short orientation;
  };
  // The preview starts in portrait, so the cases begin with landscape and alternate; none can pass
  // by leaving the orientation as it was.
  const Case cases[] = {
      {"Landscape", pagequilt::IDC_LANDSCAPE, nullptr, DMORIENT_LANDSCAPE},
      {"Portrait", pagequilt::IDC_PORTRAIT, nullptr, DMORIENT_PORTRAIT},
      {"__TPP_SET_LANDSCAPE", 0, &__TPP_SET_LANDSCAPE, DMORIENT_LANDSCAPE},
      {"__TPP_SET_PORTRAIT", 0, &__TPP_SET_PORTRAIT, DMORIENT_PORTRAIT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    // The list grows over the cases, so each one compares with the count before it: the host is
    // told exactly once a switch.
    const size_t told = m_frame->m_updatedOrientations.size();
    // The registered messages go straight to the preview window, the bar's commands through the
    // frame.
    if (c.message) EXPECT_EQ(preview->SendMessage(*c.message, 0, 0), 0);
    else m_frame->SendMessage(WM_COMMAND, static_cast<WPARAM>(c.command), 0);
    EXPECT_EQ(ApplicationOrientation(), c.orientation);
    // Stops the test here if nothing was added, since back() on an empty list is undefined.
    ASSERT_EQ(m_frame->m_updatedOrientations.size(), told + 1);
    EXPECT_EQ(m_frame->m_updatedOrientations.back(), c.orientation);
    // The preview runs on the turned sheet: 10 x 8 inches in landscape.
    EXPECT_EQ(preview->m_dcPrint.GetDeviceCaps(PHYSICALWIDTH), c.orientation == DMORIENT_LANDSCAPE ? 1000 : 800);
    // The buttons take their check marks from the idle update, which is run by hand because no
    // idle time passes between the command and the checks.
    m_frame->OnIdleUpdateCmdUI();
    EXPECT_EQ(BarButtonChecked(m_frame, pagequilt::IDC_LANDSCAPE), c.orientation == DMORIENT_LANDSCAPE);
    EXPECT_EQ(BarButtonChecked(m_frame, pagequilt::IDC_PORTRAIT), c.orientation == DMORIENT_PORTRAIT);
  }
}

TEST_F(PreviewHostTest, TheSetupDialogsRunInTheMainWindowAndThePreviewRestartsOnTheirPrinter) {
  ui::ScriptedPrintDialog printSetup;
  ui::ScriptedPageSetupDialog pageSetup;
  CTilePrintPreview* preview = StartPreview();
  ASSERT_NE(preview, nullptr);
  ASSERT_EQ(preview->m_sizePrinterPPI, CSize(100, 100));

  // The answer is laid down first, because SendMessage runs the dialog before it returns. The
  // chosen printer has 300 dpi, so the 8.5 inches of Letter give a physical width of 2550.
  printSetup.Choose({0, 0, 1, {L"Letter Page", 0}});
  m_frame->SendMessage(WM_COMMAND, pagequilt::IDC_PRINT_SETUP, 0);
  EXPECT_EQ(m_frame->m_nPrintSetups, 1);
  EXPECT_EQ(preview->m_sizePrinterPPI, CSize(300, 300));
  EXPECT_EQ(preview->m_dcPrint.GetDeviceCaps(PHYSICALWIDTH), 2550);
  // Looked at before messages are pumped: the next paint redraws the buffer and clears the flag.
  EXPECT_TRUE(preview->m_bRedrawBuffer);

  // Goes back to a 100 dpi printer, so the resolution must change a second time and the grid
  // returns to 3 x 2 sheets.
  pageSetup.Choose({{L"Small Sheet", 0}, std::nullopt});
  m_frame->SendMessage(WM_COMMAND, pagequilt::IDC_PAGE_SETUP, 0);
  EXPECT_EQ(m_frame->m_nPageSetups, 1);
  EXPECT_EQ(preview->m_sizePrinterPPI, CSize(100, 100));
  mfctest::Pump(150);
  EXPECT_EQ(preview->nTilesWide() * preview->nTilesHigh(), 6);
}

TEST_F(PreviewHostTest, CloseGivesTheFrameBackToTheViewWithItsBars) {
  ASSERT_NE(StartPreview(), nullptr);
  ASSERT_NE(m_frame->GetControlBar(AFX_IDW_PREVIEW_BAR), nullptr);
  EXPECT_FALSE(m_view->IsWindowVisible());
  m_frame->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE, 0);
  mfctest::Pump(50);
  EXPECT_EQ(m_frame->GetActiveView(), m_view);
  EXPECT_TRUE(m_view->IsWindowVisible());
  EXPECT_EQ(m_frame->GetControlBar(AFX_IDW_PREVIEW_BAR), nullptr);
  EXPECT_FALSE(m_frame->IsInPreviewMode());
}

// A template builder that fails for any bar, which makes the preview's start fail at its bar.
BOOL NoTemplate(CWnd&, UINT, CSize&) { return FALSE; }

// A bar that cannot be made, or a print view that refuses to print: 0 or null, the frame as it was,
// no preview window, no bar (and nothing leaked).
TEST_F(PreviewHostTest, AStartThatCannotMakeItsBarOrTakeItsViewLeavesNothingBehind) {
  const auto unchanged = [&] {
    EXPECT_EQ(m_frame->GetActiveView(), m_view);
    EXPECT_TRUE(m_view->IsWindowVisible());
    EXPECT_EQ(m_frame->GetControlBar(AFX_IDW_PREVIEW_BAR), nullptr);
    EXPECT_FALSE(m_frame->IsInPreviewMode());
    // The frame lays out the window with this id as its main pane, so a view left under another id
    // would be active and yet not placed.
    EXPECT_EQ(m_frame->GetDlgItem(static_cast<int>(AFX_IDW_PANE_FIRST)), m_view);
  };
  CDialogBar::SetTemplateBuilder(&NoTemplate);
  EXPECT_EQ(CTilePrintPreview::DoPrintPreview(m_view, 0, 256), 0);
  unchanged();
  EXPECT_EQ(CTilePrintPreview::StartDirectPrint(m_view, &m_view->m_picture), nullptr);
  unchanged();
  // The builder is shared by all dialog bars. Put back here, it lets the second half get past the
  // bar and fail at the view, and keeps later tests from inheriting it.
  CDialogBar::SetTemplateBuilder(nullptr);

  m_view->m_bRefusePrinting = true;
  EXPECT_EQ(CTilePrintPreview::DoPrintPreview(m_view, 0, 256), 0);
  // Lets posted messages run first, so that anything they still change in the frame is seen by the
  // check.
  mfctest::Pump(50);
  unchanged();
  EXPECT_EQ(CTilePrintPreview::StartDirectPrint(m_view, &m_view->m_picture), nullptr);
  mfctest::Pump(50);
  unchanged();
}

TEST_F(PreviewHostTest, TheBarOfTemplate103) {
  ASSERT_NE(StartPreview(), nullptr);
  // Brings the buttons' enabled and checked states up to date before the picture is taken and the
  // states are read.
  m_frame->OnIdleUpdateCmdUI();
  CWnd* bar = m_frame->GetControlBar(AFX_IDW_PREVIEW_BAR);
  ASSERT_NE(bar, nullptr);
  mfctest::Pump(150);
  const wxImage screen = mfctest::ScreenImage();
  const wxRect place = bar->GetWx()->GetScreenRect().Intersect(wxRect(0, 0, screen.GetWidth(), screen.GetHeight()));
  wxBitmap(screen.GetSubImage(place)).SaveFile(testing_support::OutputPath("tiled_preview_bar.png"), wxBITMAP_TYPE_PNG);
  const int ids[] = {static_cast<int>(AFX_ID_PREVIEW_PRINT), pagequilt::IDC_PRINT_SETUP, pagequilt::IDC_PAGE_SETUP,
                     pagequilt::IDC_CENTER, pagequilt::IDC_FIT_TO_PAGE, pagequilt::IDC_PORTRAIT,
                     pagequilt::IDC_LANDSCAPE, static_cast<int>(AFX_ID_PREVIEW_CLOSE)};
  for (const int id : ids) {
    wxWindow* control = bar->GetWx()->FindWindow(WxId(static_cast<UINT>(id)));
    ASSERT_NE(control, nullptr) << id;
    EXPECT_TRUE(control->IsEnabled()) << id;
  }
  // No orientation was chosen in this test, so this is the state a fresh preview shows.
  EXPECT_TRUE(BarButtonChecked(m_frame, pagequilt::IDC_PORTRAIT));
}

}  // namespace
}  // namespace preview_test
