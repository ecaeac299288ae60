// Printer DCs made from a device mode: their capabilities and the two page escapes come from the page
// the printers service gives; other contexts answer no escape.
#include <gtest/gtest.h>

#include <vector>

#include "platform/gdi/dc.h"
#include "platform/gdi/image_target.h"
#include "platform/gdi/printer_dc.h"
#include "platform/ui/printers.h"
#include "platform/ui/scripted_printers.h"

namespace {

class PrinterDcTest : public ::testing::Test {
 protected:
  PrinterDcTest() {
    ui::ScriptedPrinters::Printer printer;
    printer.device = L"Proof";
    printer.dpiX = 600;
    printer.dpiY = 300;
    printer.paperSize = DMPAPER_LETTER;  // 5100 x 3300
    printer.marginLeft = 60, printer.marginTop = 30, printer.marginRight = 90, printer.marginBottom = 45;
    m_printers.Add(printer);
  }
  ui::ScriptedPrinters m_printers;
};

TEST_F(PrinterDcTest, CapsAndEscapesComeFromThePage) {
  CDC dc;
  ASSERT_TRUE(dc.CreateDC(nullptr, L"Proof", nullptr, nullptr));
  EXPECT_EQ(dc.GetDeviceCaps(TECHNOLOGY), DT_RASPRINTER);
  EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 600);
  EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), 300);
  EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 5100 - 150);
  EXPECT_EQ(dc.GetDeviceCaps(VERTRES), 3300 - 75);
  EXPECT_EQ(dc.GetDeviceCaps(PHYSICALOFFSETX), 60);
  POINT page{}, offset{};
  EXPECT_EQ(dc.Escape(GETPHYSPAGESIZE, 0, nullptr, &page), 1);
  EXPECT_EQ(dc.Escape(GETPRINTINGOFFSET, 0, nullptr, &offset), 1);
  EXPECT_EQ(page.x, 5100);
  EXPECT_EQ(page.y, 3300);
  EXPECT_EQ(offset.x, 60);
  EXPECT_EQ(offset.y, 30);
  EXPECT_EQ(dc.Escape(99, 0, nullptr, &page), 0);
  EXPECT_EQ(dc.Escape(GETPHYSPAGESIZE, 0, nullptr, nullptr), 0);
}

// The device mode's own paper and orientation decide the page.
TEST_F(PrinterDcTest, TheDeviceModeChoosesThePage) {
  std::vector<unsigned char> block(ui::Printers().DevModeSize(L"Proof"));
  auto* dm = reinterpret_cast<DEVMODEW*>(block.data());
  ASSERT_TRUE(ui::Printers().GetDevMode(L"Proof", *dm));
  dm->dmOrientation = DMORIENT_LANDSCAPE;
  CDC dc;
  ASSERT_TRUE(dc.CreateDC(nullptr, L"Proof", nullptr, dm));
  POINT page{};
  dc.Escape(GETPHYSPAGESIZE, 0, nullptr, &page);
  EXPECT_EQ(page.x, 6600);  // 11 in at 600 dpi across
  EXPECT_EQ(page.y, 2550);  // 8.5 in at 300 dpi down
}

TEST_F(PrinterDcTest, NoPrinterNoContextAndScreensAnswerNoEscape) {
  CDC none;
  EXPECT_FALSE(none.CreateDC(nullptr, L"Elsewhere", nullptr, nullptr));
  EXPECT_FALSE(none.CreateDC(nullptr, nullptr, nullptr, nullptr));
  CDC screen;
  screen.CreateOnTarget(std::make_shared<gdi::ImageTarget>(10, 10));
  POINT page{};
  EXPECT_EQ(screen.Escape(GETPHYSPAGESIZE, 0, nullptr, &page), 0);
}

}  // namespace
