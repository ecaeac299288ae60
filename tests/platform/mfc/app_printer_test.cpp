// The application's printer: the system's default taken when there is none, replaced handles freed,
// its printer DC, and the page-setup dialog's results.
#include <gtest/gtest.h>

#include "platform/gdi/dc.h"
#include "platform/mfc/page_setup_dialog.h"
#include "platform/mfc/win_app.h"
#include "platform/ui/message_box.h"
#include "platform/ui/scripted_printers.h"

namespace {

// The printers are declared before the application, so they are built first and destroyed last,
// and the application has them for its whole life.
class AppPrinterTest : public ::testing::Test {
 protected:
  AppPrinterTest() {
    ui::ScriptedPrinters::Printer printer;
    printer.device = L"Front Desk";
    // The resolution sets the expected page width: 8.5 inches at 200 dots per inch make 1700.
    printer.dpiX = printer.dpiY = 200;
    m_printers.Add(printer);
  }
  ui::ScriptedPrinters m_printers;
  CWinApp m_app{L"Printer test"};
};

TEST_F(AppPrinterTest, TheDefaultPrinterIsTakenOnceAndItsDcMeasuresThePage) {
  PRINTDLG pd;
  ASSERT_TRUE(m_app.GetPrinterDeviceDefaults(&pd));
  // The structure receives the application's own handles, not copies, so the caller must not free
  // them.
  EXPECT_EQ(pd.hDevNames, m_app.m_hDevNames);
  EXPECT_EQ(pd.hDevMode, m_app.m_hDevMode);
  PRINTDLG again;
  ASSERT_TRUE(m_app.GetPrinterDeviceDefaults(&again));
  EXPECT_EQ(again.hDevNames, pd.hDevNames);  // the same printer, not a new one
  CDC dc;
  ASSERT_TRUE(m_app.CreatePrinterDC(dc));
  EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 200);
  EXPECT_EQ(dc.GetDeviceCaps(PHYSICALWIDTH), 1700);  // 8.5 in
}

TEST_F(AppPrinterTest, ReplacedHandlesAreFreedAndNoPrinterMeansNoDc) {
  // The call fails for want of a structure but has already taken the default printer, which gives
  // the test a handle to replace.
  ASSERT_TRUE(m_app.GetPrinterDeviceDefaults(nullptr) == FALSE);  // no structure to fill, but a printer now
  const HGLOBAL oldNames = m_app.m_hDevNames;
  ASSERT_NE(oldNames, nullptr);
  m_app.SelectPrinter(nullptr, nullptr);
  // A size of 0 shows that the old handle no longer refers to a memory block.
  EXPECT_EQ(GlobalSize(oldNames), 0u);
  // Without this, the next request would simply take the default printer again.
  m_printers.SetDefault(L"");
  PRINTDLG pd;
  EXPECT_FALSE(m_app.GetPrinterDeviceDefaults(&pd));
  CDC dc;
  EXPECT_FALSE(m_app.CreatePrinterDC(dc));
}

TEST_F(AppPrinterTest, PageSetupAnswersOkCancelOrFailure) {
  // The answers are queued here and used up in order, one for each DoModal below.
  ui::ScriptedPageSetupDialog script;
  script.Choose({{L"", 0}, RECT{1, 2, 3, 4}});
  script.Cancel();
  script.Fail(PDERR_PRINTERNOTFOUND);
  CPageSetupDialog dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(CRect(dialog.m_psd.rtMargin), CRect(1, 2, 3, 4));
  // The DC belongs to the caller, who has to delete it.
  HDC printer = dialog.CreatePrinterDC();
  EXPECT_NE(printer, nullptr);
  DeleteDC(printer);
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  // Zero stands for both a failure and no choice at all, so the extended error is needed to tell
  // why.
  EXPECT_EQ(dialog.DoModal(), 0);
  EXPECT_EQ(CommDlgExtendedError(), PDERR_PRINTERNOTFOUND);
  // The dialog's handles are left to its user, so the test frees both.
  GlobalFree(dialog.m_psd.hDevMode);
  GlobalFree(dialog.m_psd.hDevNames);
}

}  // namespace
