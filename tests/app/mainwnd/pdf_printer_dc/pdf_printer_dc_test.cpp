// The PDF printer's device context: its device mode set up from the application's printer, the page
// without a measuring context, the one retry per process, and a job printed on it.
#include "app/mainwnd/pdf_printer_dc.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "libs/pagequilt/tile_print_preview.h"
#include "platform/gdi/dc_state.h"
#include "platform/gdi/print_doc.h"
#include "platform/mfc/win_app.h"
#include "platform/pdfprinter/pdf_printer.h"
#include "platform/pdfprinter/pdf_printer_names.h"
#include "platform/pdfprinter/profile_store.h"
#include "platform/ui/scripted_printers.h"
#include "tests/support/pdf_raster.h"
#include "tests/support/user_folders.h"
#include "utility/printers.h"

namespace {

class PdfPrinterDcTest : public testing::Test {
 protected:
  // The application prints on `printer`, its device mode as the driver gives it changed by adjust.
  void UseApplicationPrinter(const ui::ScriptedPrinters::Printer& printer, SHORT orientation = DMORIENT_PORTRAIT) {
    m_system.Add(printer);
    HGLOBAL mode = nullptr, names = nullptr;
    ASSERT_TRUE(ui::MakePrinterHandles(printer.device, mode, names));
    GlobalLocked<DEVMODEW>(mode)->dmOrientation = orientation;
    CTilePrintPreview::SetApplicationDefault(mode, names);
  }

  HDC MakeDc() {
    m_info.assign(kPrinterInfoCapacity, 0);
    void* block = m_info.data();
    return CreatePdfPrinterDC(&block);
  }
  const DEVMODEW& PdfDevMode() const { return *reinterpret_cast<const PRINTER_INFO_2W*>(m_info.data())->pDevMode; }

  testing_support::UserFolders m_home;
  CWinApp m_app{L"PDF printer test"};
  ui::ScriptedPrinters m_system;
  std::optional<pdfprinter::InstalledPdfPrinter> m_pdf{std::in_place};
  std::vector<unsigned char> m_info;
};

TEST_F(PdfPrinterDcTest, LandscapeApplicationPrinterGivesItsPrintableAreaAndHalfAnInchExchanged) {
  // Letter at 600 dpi with a tenth of an inch it cannot reach: the frame is that and a quarter inch
  // each side, 210 pixels. Across the landscape sheet 6600 - 420 + 300 = 6480 pixels, 2743 tenths;
  // down it 5100 - 420 + 300 = 4980 pixels, 2108 tenths; length and width then change places.
  UseApplicationPrinter({.device = L"Office", .dpiX = 600, .dpiY = 600, .marginLeft = 60, .marginTop = 60,
                         .marginRight = 60, .marginBottom = 60},
                        DMORIENT_LANDSCAPE);
  HDC dc = MakeDc();
  ASSERT_NE(dc, nullptr);
  const DEVMODEW& pdf = PdfDevMode();
  EXPECT_EQ(pdf.dmFields, 0x0C1Fu);
  EXPECT_EQ(pdf.dmColor, 2);
  EXPECT_EQ(pdf.dmOrientation, DMORIENT_LANDSCAPE);
  EXPECT_EQ(pdf.dmPaperSize, DMPAPER_LETTER);
  EXPECT_EQ(pdf.dmPaperLength, 2743);
  EXPECT_EQ(pdf.dmPaperWidth, 2108);
  EXPECT_EQ(pdf.dmPrintQuality, 600);
  // The context's sheet is that paper turned for landscape.
  EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 2743 * 600 / 254);
  EXPECT_EQ(GetDeviceCaps(dc, VERTRES), 2108 * 600 / 254);
  GlobalLocked<DEVMODEW> kept(GetPdfPrinterDevMode());
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->dmPaperLength, 2743);
  DeleteDC(dc);
}

TEST_F(PdfPrinterDcTest, WithoutAMeasuringContextThePaperAt300DpiGivesThePage) {
  struct Case {
    const char* what;
    SHORT paperSize, length, width;
    SHORT wantLength, wantWidth;
  };
  // Letter: 2794 / 254 * 300 = 3300 and 2159 / 254 * 300 = 2550 pixels, back to 2794 and 2159.
  // 2800 x 2160: 3307.09 and 2551.18 pixels truncate to 3307 and 2551, which give 2799.93 and
  // 2159.85 tenths, truncated.
  const Case cases[] = {
      {"Letter", DMPAPER_LETTER, 0, 0, 2794, 2159},
      {"a custom paper", DMPAPER_USER, 2800, 2160, 2799, 2159},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UseApplicationPrinter({.device = L"Gone", .paperSize = c.paperSize, .paperLength = c.length, .paperWidth = c.width});
    m_system.Remove(L"Gone");  // its context cannot be made
    HDC dc = MakeDc();
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(PdfDevMode().dmPaperLength, c.wantLength);
    EXPECT_EQ(PdfDevMode().dmPaperWidth, c.wantWidth);
    EXPECT_EQ(PdfDevMode().dmPrintQuality, 300);
    DeleteDC(dc);
  }
}

TEST_F(PdfPrinterDcTest, NamesThePrinterInFullForTheCutDeviceName) {
  UseApplicationPrinter({.device = L"Office"});
  HDC dc = MakeDc();
  ASSERT_NE(dc, nullptr);  // "Brackwell Software Suite PDF Pr" opens no printer: the full name does
  EXPECT_EQ(std::u16string(PdfDevMode().dmDeviceName).size(), 31u);
  DeleteDC(dc);
}

TEST_F(PdfPrinterDcTest, WithoutThePdfPrinterThereIsNoContext) {
  UseApplicationPrinter({.device = L"Office"});
  m_pdf.reset();
  EXPECT_EQ(MakeDc(), nullptr);
}

TEST_F(PdfPrinterDcTest, ApplicationWithoutAPrinterTakesTheDefaultOne) {
  m_system.Add({.device = L"Office", .dpiX = 600, .dpiY = 600});
  HDC dc = MakeDc();
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(PdfDevMode().dmPrintQuality, 600);  // measured on the default printer
  DeleteDC(dc);
  HGLOBAL mode = nullptr, names = nullptr;
  CTilePrintPreview::GetApplicationDefault(mode, names);
  EXPECT_EQ(mode, nullptr);  // the application's printer stays unset
}

TEST_F(PdfPrinterDcTest, TwoPageJobWritesAPdfOfTheDevModesPaper) {
  UseApplicationPrinter({.device = L"Gone"});
  m_system.Remove(L"Gone");
  pdfprinter::ProfileStore profiles(pdfprinter::ProfileStore::DefaultPath());
  const std::optional<std::wstring> id = profiles.Add(L"Job");
  ASSERT_TRUE(id);
  pdfprinter::Profile silent{.id = *id};
  silent.numbers[pdfprinter::kOptionSaveSilently] = 1;
  silent.texts[pdfprinter::kOptionSaveFolder] = m_home.Scratch().path().wstring();
  silent.texts[pdfprinter::kOptionSaveFile] = L"chart.pdf";
  ASSERT_TRUE(profiles.Save(silent));
  ASSERT_TRUE(profiles.SetActive(*id));
  HDC dc = MakeDc();
  ASSERT_NE(dc, nullptr);
  const DOCINFOW doc{sizeof(DOCINFOW), L"Chart", nullptr, nullptr, 0};
  ASSERT_GT(StartDocW(dc, &doc), 0);
  for (int page = 0; page < 2; ++page) {
    StartPage(dc);
    EndPage(dc);
  }
  EXPECT_GT(EndDoc(dc), 0);
  DeleteDC(dc);
  const std::string pdf = (m_home.Scratch().path() / "chart.pdf").string();
  EXPECT_EQ(testing_support::PdfPageCount(pdf), 2);
  // Letter: 8.5 x 11 inches, in points.
  const auto [width, height] = testing_support::PdfMediaBox(pdf);
  EXPECT_NEAR(width, 612, 0.5);
  EXPECT_NEAR(height, 792, 0.5);
}

}  // namespace
