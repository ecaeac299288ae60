// The page-setup and print-setup dialogs on the application's printer: Cancel restores it exactly, OK
// makes the choice the application's and stores it, and a dialog whose printer no longer fits starts
// again without it.
#include <cstring>
#include <vector>

#include "libs/pagequilt/printer_settings.h"
#include "platform/io/private_profile.h"
#include "platform/ui/message_box.h"
#include "platform/ui/page_setup_dialog.h"
#include "tests/libs/pagequilt/pagequilt_fixture.h"

namespace pagequilt_test {
namespace {

std::vector<unsigned char> BytesOf(HGLOBAL block) {
  GlobalLocked<unsigned char> bytes(block);
  return bytes ? std::vector<unsigned char>(bytes.get(), bytes.get() + GlobalSize(block)) : std::vector<unsigned char>();
}

class SetupDialogsTest : public PrintersTest {
 protected:
  // The application prints on the Unequal printer in landscape.
  SetupDialogsTest() {
    HGLOBAL mode = nullptr, names = nullptr;
    EXPECT_TRUE(ui::MakePrinterHandles(L"Unequal Margins", mode, names));
    if (GlobalLocked<DEVMODEW> dm(mode); dm) dm->dmOrientation = DMORIENT_LANDSCAPE;
    m_app.SelectPrinter(names, mode);
  }

  // What the host passes: copies of the application's handles.
  PAGESETUPDLG HostsPageSetup() {
    PAGESETUPDLG psd{};
    CTilePrintPreview::CopyDevice(m_app.m_hDevMode, m_app.m_hDevNames, psd.hDevMode, psd.hDevNames);
    return psd;
  }

  ui::ScriptedPageSetupDialog m_pageSetup;
  ui::ScriptedPrintDialog m_printSetup;
};

TEST_F(SetupDialogsTest, CancelLeavesTheApplicationsPrinterExactlyAsItWas) {
  const std::vector<unsigned char> mode = BytesOf(m_app.m_hDevMode);
  DeviceNames names;
  ReadDevNames(m_app.m_hDevNames, names);
  m_pageSetup.Cancel();
  PAGESETUPDLG psd = HostsPageSetup();
  EXPECT_EQ(CTilePrintPreview::PageSetup(Ini().c_str(), psd), IDCANCEL);
  ASSERT_EQ(m_pageSetup.Requests().size(), 1u);
  EXPECT_EQ(BytesOf(m_app.m_hDevMode), mode);
  DeviceNames restored;
  ASSERT_TRUE(ReadDevNames(m_app.m_hDevNames, restored));
  EXPECT_EQ(restored.driver, names.driver);
  EXPECT_EQ(restored.device, names.device);
  EXPECT_EQ(restored.port, names.port);
  // Nothing was stored.
  EXPECT_FALSE(io::ReadProfileValue(Ini(), pagequilt::kSettingsSection, L"DeviceString"));
}

TEST_F(SetupDialogsTest, OkMakesTheChoiceTheApplicationsPrinterAndStoresIt) {
  m_pageSetup.Choose({{L"Small Sheet", DMORIENT_PORTRAIT}, RECT{250, 500, 750, 1000}});
  PAGESETUPDLG psd = HostsPageSetup();
  const HGLOBAL before = m_app.m_hDevNames;
  EXPECT_EQ(CTilePrintPreview::PageSetup(Ini().c_str(), psd), IDOK);
  // The dialog opened on the application's printer, with margins asked for.
  ASSERT_EQ(m_pageSetup.Requests().size(), 1u);
  EXPECT_EQ(m_pageSetup.Requests()[0].hDevNames, before);
  EXPECT_TRUE(m_pageSetup.Requests()[0].Flags & PSD_MARGINS);
  EXPECT_EQ(DeviceOf(m_app.m_hDevNames), L"Small Sheet");
  EXPECT_EQ(m_app.m_hDevMode, psd.hDevMode);
  EXPECT_EQ(io::ReadProfileValue(Ini(), pagequilt::kSettingsSection, L"DeviceString"), L"Small Sheet");
  EXPECT_EQ(io::ReadProfileValue(Ini(), pagequilt::kSettingsSection, L"TopMaring"), L"500");
}

TEST_F(SetupDialogsTest, PrintSetupOpensOnTheApplicationsPrinterForSetupOnly) {
  m_printSetup.Choose({0, 0, 1, {L"Equal Margins", 0}});
  PRINTDLG pd;
  ZeroPrintDlg(pd);
  EXPECT_EQ(CTilePrintPreview::PrintSetup(Ini().c_str(), pd), IDOK);
  ASSERT_EQ(m_printSetup.Requests().size(), 1u);
  EXPECT_EQ(m_printSetup.Requests()[0].Flags, 0x14000Cu | PD_PRINTSETUP);
  EXPECT_EQ(DeviceOf(m_app.m_hDevNames), L"Equal Margins");
}

// A device mismatch drops the handles (the application's too) and runs the dialog once more, which
// then opens on the system's default printer; a second failure ends with 0 and no third try.
TEST_F(SetupDialogsTest, ADeviceMismatchRunsTheDialogAgainWithoutHandles) {
  m_pageSetup.Fail(PDERR_PRINTERNOTFOUND);
  m_pageSetup.Choose({});
  PAGESETUPDLG psd{};
  EXPECT_EQ(CTilePrintPreview::PageSetup(psd), IDOK);
  ASSERT_EQ(m_pageSetup.Requests().size(), 2u);
  EXPECT_EQ(m_pageSetup.Requests()[1].hDevNames, nullptr);
  EXPECT_EQ(DeviceOf(psd.hDevNames), L"Equal Margins");
  GlobalFree(psd.hDevMode);
  GlobalFree(psd.hDevNames);

  m_pageSetup.Fail(PDERR_DNDMMISMATCH);
  m_pageSetup.Fail(PDERR_DEFAULTDIFFERENT);
  PAGESETUPDLG again{};
  EXPECT_EQ(CTilePrintPreview::PageSetup(again), 0);
  EXPECT_EQ(m_pageSetup.Requests().size(), 4u);

  m_pageSetup.Fail(0x1006);  // another failure: no second run
  EXPECT_EQ(CTilePrintPreview::PageSetup(again), 0);
  EXPECT_EQ(m_pageSetup.Requests().size(), 5u);
}

}  // namespace
}  // namespace pagequilt_test
