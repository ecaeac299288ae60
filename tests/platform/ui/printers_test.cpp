// The printers service on scripted printers: the driver's device mode and its merge rules, the page a
// device mode gives, the Win32-style calls over it, and the default printer's handles.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/ui/message_box.h"
#include "platform/ui/page_setup_dialog.h"
#include "platform/ui/print_dialog.h"
#include "platform/ui/scripted_printers.h"

namespace {

// Checks the printer calls on two scripted printers that are set up afresh for each test. The
// usual path is to open a printer by name, ask DocumentProperties for the size of its device mode,
// have it filled in, and close the handle; page metrics are then worked out from that device mode.
// Office was added first and is the default until a test sets another, which decides whose handles
// the print and page-setup dialogs return.
class PrintersTest : public ::testing::Test {
 protected:
  PrintersTest() {
    ui::ScriptedPrinters::Printer office;
    office.device = L"Office";
    office.driver = L"Office Driver";
    office.port = L"IP_10.0.0.9";
    office.dpiX = office.dpiY = 300;
    // Four different margins, in printer dots, so that a mix-up of sides shows when the sheet is
    // turned.
    office.marginLeft = 10, office.marginTop = 20, office.marginRight = 30, office.marginBottom = 40;
    m_printers.Add(office);
    ui::ScriptedPrinters::Printer plotter;
    plotter.device = L"Plotter";
    plotter.paperSize = DMPAPER_A4;
    plotter.dpiX = plotter.dpiY = 600;
    m_printers.Add(plotter);
  }

  // The driver's device mode, in a block of its size.
  std::vector<unsigned char> DriverMode(const wchar_t* device) {
    HPRINTER printer = nullptr;
    EXPECT_TRUE(OpenPrinter(device, &printer, nullptr));
    // With mode 0 and no buffers the call only answers the size needed. That is more than
    // sizeof(DEVMODEW), because the driver's own data follows the structure, so the block must be
    // sized by this answer before the second call fills it.
    std::vector<unsigned char> block(static_cast<size_t>(DocumentProperties(nullptr, printer, device, nullptr, nullptr, 0)));
    EXPECT_EQ(DocumentProperties(nullptr, printer, device, reinterpret_cast<DEVMODEW*>(block.data()), nullptr, DM_OUT_BUFFER), IDOK);
    ClosePrinter(printer);
    return block;
  }

  // Belongs to the fixture object, so a test may remove a printer or change the default without
  // affecting the next test.
  ui::ScriptedPrinters m_printers;
};

// Letter at 300 dpi is 2550 x 3300; landscape turns the sheet and its margins with it.
TEST_F(PrintersTest, MetricsFollowPaperOrientationAndHardMargins) {
  std::vector<unsigned char> block = DriverMode(L"Office");
  auto* dm = reinterpret_cast<DEVMODEW*>(block.data());
  EXPECT_EQ(block.size(), sizeof(DEVMODEW) + 16);
  EXPECT_EQ(dm->dmSize, sizeof(DEVMODEW));
  // The name in the device mode is made of 16-bit units, hence the comparison with a u"" literal
  // and not a wide one.
  EXPECT_EQ(std::u16string(dm->dmDeviceName), u"Office");
  const ui::PageMetrics portrait = *ui::Printers().Metrics(L"Office", dm);
  EXPECT_EQ(portrait.physicalWidth, 2550);
  EXPECT_EQ(portrait.physicalHeight, 3300);
  // The left and right margins, 10 + 30, come off the width; top and bottom, 20 + 40, come off the
  // height.
  EXPECT_EQ(portrait.printableWidth, 2550 - 40);
  EXPECT_EQ(portrait.printableHeight, 3300 - 60);
  EXPECT_EQ(portrait.offsetX, 10);
  EXPECT_EQ(portrait.offsetY, 20);
  // The driver is not called again: Metrics reads the changed orientation straight from the device
  // mode.
  dm->dmOrientation = DMORIENT_LANDSCAPE;
  const ui::PageMetrics landscape = *ui::Printers().Metrics(L"Office", dm);
  EXPECT_EQ(landscape.physicalWidth, 3300);
  EXPECT_EQ(landscape.physicalHeight, 2550);
  EXPECT_EQ(landscape.offsetX, 20);  // the portrait top edge is now on the left
  // The portrait right edge, with its margin of 30, is now at the top.
  EXPECT_EQ(landscape.offsetY, 30);
  EXPECT_EQ(landscape.printableWidth, 3300 - 60);
  // An unknown printer gives an empty result, so the dereferences above rely on the name being
  // known.
  EXPECT_FALSE(ui::Printers().Metrics(L"Nobody", nullptr));
}

TEST_F(PrintersTest, TheDriverTakesWhatItKnowsAndKeepsItsOwnForTheRest) {
  // fields tells the driver which of the following values to look at; the want members are what
  // must come back. Lengths and widths are in tenths of a millimetre, so Letter is 2794 by 2159.
  struct Case {
    DWORD fields;
    SHORT orientation, paper, length, width;
    SHORT wantOrientation, wantPaper, wantLength, wantWidth;
  };
  // Values the driver does not know, such as orientation 7 or paper 77, fall back to its own. A
  // length and width of one's own turn the paper into DMPAPER_USER. The last row sets landscape
  // and A4 but no field bits, so both are ignored.
  const Case cases[] = {
      {DM_ORIENTATION, DMORIENT_LANDSCAPE, 0, 0, 0, DMORIENT_LANDSCAPE, DMPAPER_LETTER, 2794, 2159},
      {DM_ORIENTATION, 0, 0, 0, 0, DMORIENT_PORTRAIT, DMPAPER_LETTER, 2794, 2159},
      {DM_ORIENTATION, 7, 0, 0, 0, DMORIENT_PORTRAIT, DMPAPER_LETTER, 2794, 2159},
      {DM_PAPERSIZE, 0, DMPAPER_A4, 0, 0, DMORIENT_PORTRAIT, DMPAPER_A4, 2970, 2100},
      {DM_PAPERSIZE, 0, 77, 0, 0, DMORIENT_PORTRAIT, DMPAPER_LETTER, 2794, 2159},
      {DM_PAPERLENGTH | DM_PAPERWIDTH, 0, 0, 1500, 1000, DMORIENT_PORTRAIT, DMPAPER_USER, 1500, 1000},
      {0, DMORIENT_LANDSCAPE, DMPAPER_A4, 0, 0, DMORIENT_PORTRAIT, DMPAPER_LETTER, 2794, 2159},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "fields " << c.fields << " paper " << c.paper);
    std::vector<unsigned char> block = DriverMode(L"Office");
    auto* dm = reinterpret_cast<DEVMODEW*>(block.data());
    // Replaces the bits the driver had set, so that only the members named by the case count as
    // input.
    dm->dmFields = c.fields;
    dm->dmOrientation = c.orientation;
    dm->dmPaperSize = c.paper;
    dm->dmPaperLength = c.length;
    dm->dmPaperWidth = c.width;
    HPRINTER printer = nullptr;
    ASSERT_TRUE(OpenPrinter(L"Office", &printer, nullptr));
    // One block serves as input and output, so the merged result replaces the request in place.
    EXPECT_EQ(DocumentProperties(nullptr, printer, L"Office", dm, dm, DM_IN_BUFFER | DM_OUT_BUFFER), IDOK);
    ClosePrinter(printer);
    EXPECT_EQ(dm->dmOrientation, c.wantOrientation);
    EXPECT_EQ(dm->dmPaperSize, c.wantPaper);
    EXPECT_EQ(dm->dmPaperLength, c.wantLength);
    EXPECT_EQ(dm->dmPaperWidth, c.wantWidth);
  }
}

TEST_F(PrintersTest, UnknownPrintersCannotBeOpened) {
  // Starts as something other than null, so the check below proves that a failed open clears the
  // handle.
  HPRINTER printer = reinterpret_cast<HPRINTER>(1);
  EXPECT_FALSE(OpenPrinter(L"Nobody", &printer, nullptr));
  EXPECT_EQ(printer, nullptr);
  // Knowing the device name is not enough: without an open printer handle the answer is negative.
  EXPECT_LT(DocumentProperties(nullptr, nullptr, L"Office", nullptr, nullptr, 0), 0);
  m_printers.Remove(L"Plotter");
  EXPECT_FALSE(OpenPrinter(L"Plotter", &printer, nullptr));
}

TEST_F(PrintersTest, ReturnDefaultGivesTheDefaultPrintersNewHandles) {
  PRINTDLG pd;
  // Asks for the default printer's handles without showing a dialog.
  pd.Flags = PD_RETURNDEFAULT;
  ASSERT_TRUE(ui::PrintDlg(pd));
  DeviceNames names;
  ASSERT_TRUE(ReadDevNames(pd.hDevNames, names));
  EXPECT_EQ(names.device, L"Office");
  EXPECT_EQ(names.driver, L"Office Driver");
  EXPECT_EQ(names.port, L"IP_10.0.0.9");
  // The block has the driver's full size, its 16 extra bytes included, just as DocumentProperties
  // reports it.
  EXPECT_EQ(GlobalSize(pd.hDevMode), sizeof(DEVMODEW) + 16);
  // Handles already there are refused, as the system refuses them.
  EXPECT_FALSE(ui::PrintDlg(pd));
  // The caller owns both returned blocks and has to free each of them.
  GlobalFree(pd.hDevMode);
  GlobalFree(pd.hDevNames);

  m_printers.SetDefault(L"Plotter");
  PAGESETUPDLGW psd{};
  psd.Flags = PSD_RETURNDEFAULT;
  // Page setup follows the same rule; names is used again and must now hold the new default
  // printer.
  ASSERT_TRUE(PageSetupDlg(&psd));
  ASSERT_TRUE(ReadDevNames(psd.hDevNames, names));
  EXPECT_EQ(names.device, L"Plotter");
  GlobalFree(psd.hDevMode);
  GlobalFree(psd.hDevNames);

  m_printers.SetDefault(L"");
  PRINTDLG none;
  none.Flags = PD_RETURNDEFAULT;
  EXPECT_FALSE(ui::PrintDlg(none));
  // A false answer alone could also mean a cancel, so the reason has to be read from
  // CommDlgExtendedError.
  EXPECT_EQ(CommDlgExtendedError(), PDERR_NODEFAULTPRN);
  EXPECT_EQ(none.hDevNames, nullptr);
}

}  // namespace
