// The stand-in PDF printer: its listing beside the system's printers, its device modes and pages.
#include "platform/pdfprinter/pdf_printer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/gdi/dc_state.h"
#include "platform/gdi/printer_dc.h"
#include "platform/pdfprinter/pdf_page.h"
#include "platform/pdfprinter/pdf_printer_names.h"
#include "platform/ui/scripted_printers.h"

namespace {

// Checks the PDF printer from its place in the printer list down to the pixels of its context. An
// InstalledPdfPrinter adds the printer to the scripted system's list for as long as the object
// lives, so the tests create the system first and the printer over it. The device mode tests need
// neither object: they call the merge and page functions directly. The last test joins both,
// passing a device mode to CreateDCW and reading the sheet back through GetDeviceCaps.
TEST(PdfPrinterListing, StandsBesideTheSystemsPrintersAndIsTheDefaultOnlyWithoutOne) {
  ui::ScriptedPrinters system;
  pdfprinter::InstalledPdfPrinter pdf;
  EXPECT_EQ(ui::DefaultPrinter()->device, pdfprinter::kPrinterName);  // the machine has no printer of its own
  // Added after the PDF printer was installed, so the listing and the default must be worked out
  // on each request, not remembered from installation.
  system.Add({.device = L"Office"});
  const std::vector<DeviceNames> printers = ui::Printers().LocalPrinters();
  ASSERT_EQ(printers.size(), 2u);
  EXPECT_EQ(printers[0].device, L"Office");
  EXPECT_EQ(printers[1].device, pdfprinter::kPrinterName);
  EXPECT_NE(printers[1].driver.find(L"novaPDF 8"), std::wstring::npos);
  EXPECT_EQ(ui::DefaultPrinter()->device, L"Office");
  // Each device is answered by its own driver.
  EXPECT_EQ(ui::Printers().Metrics(L"Office", nullptr)->dpiX, 300);
  EXPECT_EQ(ui::Printers().Metrics(pdfprinter::kPrinterName, nullptr)->dpiX, 600);
}

TEST(PdfPrinterListing, LeavesTheSystemAloneOnceRemoved) {
  ui::ScriptedPrinters system;
  system.Add({.device = L"Office"});
  { pdfprinter::InstalledPdfPrinter pdf; }
  // The inner block has ended the printer's life, so just the system's own printer is left and the
  // PDF printer's name no longer opens.
  EXPECT_EQ(ui::Printers().LocalPrinters().size(), 1u);
  HPRINTER printer = nullptr;
  EXPECT_FALSE(OpenPrinter(pdfprinter::kPrinterName, &printer, nullptr));
}

TEST(PdfPrinterDevMode, DefaultIsALetterPortraitColourPageAt600Dpi) {
  const DEVMODEW dm = pdfprinter::DefaultDevMode();
  EXPECT_EQ(std::u16string(dm.dmDeviceName), u"Brackwell Software Suite PDF Pr");  // cut to 31 characters
  EXPECT_EQ(dm.dmPaperSize, DMPAPER_LETTER);
  // Paper sizes are in tenths of a millimetre, 254 to the inch: 2794 is 11 inches and 2159 is 8.5.
  EXPECT_EQ(dm.dmPaperLength, 2794);
  EXPECT_EQ(dm.dmPaperWidth, 2159);
  EXPECT_EQ(dm.dmOrientation, DMORIENT_PORTRAIT);
  EXPECT_EQ(dm.dmPrintQuality, 600);
  EXPECT_EQ(dm.dmColor, 2);
  const ui::PageMetrics m = pdfprinter::MetricsOf(pdfprinter::PageOf(dm));
  EXPECT_EQ(m.physicalWidth, 5100);  // 2159 / 254 * 600, truncated
  EXPECT_EQ(m.physicalHeight, 6600);
  // The printable area is the whole sheet: there are no margins, so the offset is 0.
  EXPECT_EQ(m.printableWidth, m.physicalWidth);
  EXPECT_EQ(m.offsetX, 0);
}

TEST(PdfPrinterDevMode, MergeTakesWhatItAcceptsOfTheNamedFields) {
  // The columns up to quality fill the incoming device mode; the want columns are what the merge
  // must answer.
  struct Case {
    const char* what;
    DWORD fields;
    SHORT orientation, paperSize, length, width, quality;
    SHORT wantPaper, wantLength, wantWidth, wantOrientation, wantDpi;
  };
  // The first row fills in values but names no field, so all are ignored. In the third, length and
  // width override the Letter that is named with them, and the paper becomes DMPAPER_USER. In
  // landscape the length and width stay 2794 by 2159; just the orientation changes. Values that
  // cannot be used, such as orientation 7 or 32000 dpi, leave the defaults.
  const Case cases[] = {
      {"nothing named", 0, 2, 9, 100, 100, 300, DMPAPER_LETTER, 2794, 2159, 1, 600},
      {"a standard paper", DM_PAPERSIZE, 1, DMPAPER_A4, 0, 0, 0, DMPAPER_A4, 2970, 2100, 1, 600},
      {"length and width say the sheet", DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH, 1, DMPAPER_LETTER, 2413, 2921, 0,
       DMPAPER_USER, 2413, 2921, 1, 600},
      {"landscape at 300 dpi", DM_ORIENTATION | DM_PRINTQUALITY, 2, 0, 0, 0, 300, DMPAPER_LETTER, 2794, 2159, 2, 300},
      {"an unusable resolution and orientation", DM_ORIENTATION | DM_PRINTQUALITY, 7, 0, 0, 0, 32000, DMPAPER_LETTER,
       2794, 2159, 1, 600},
      {"an unknown paper", DM_PAPERSIZE, 1, 77, 0, 0, 0, DMPAPER_LETTER, 2794, 2159, 1, 600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DEVMODEW in{};
    in.dmFields = c.fields;
    in.dmOrientation = c.orientation;
    in.dmPaperSize = c.paperSize;
    in.dmPaperLength = c.length;
    in.dmPaperWidth = c.width;
    in.dmPrintQuality = c.quality;
    const DEVMODEW out = pdfprinter::MergedDevMode(in);
    EXPECT_EQ(out.dmPaperSize, c.wantPaper);
    EXPECT_EQ(out.dmPaperLength, c.wantLength);
    EXPECT_EQ(out.dmPaperWidth, c.wantWidth);
    EXPECT_EQ(out.dmOrientation, c.wantOrientation);
    EXPECT_EQ(out.dmPrintQuality, c.wantDpi);
    // The input leaves dmYResolution at 0, so the merge has to set it from the one resolution it
    // settled on.
    EXPECT_EQ(out.dmYResolution, c.wantDpi);
    // The input's dmSize is 0, so the merged mode carries its own size rather than a copy.
    EXPECT_EQ(out.dmSize, sizeof(DEVMODEW));
  }
}

TEST(PdfPrinterDevMode, ContextMeasuresTheDevModesSheetTurnedForLandscape) {
  ui::ScriptedPrinters system;
  pdfprinter::InstalledPdfPrinter pdf;
  DEVMODEW dm{};
  // No paper size is named; the sheet comes from length and width alone.
  dm.dmFields = DM_ORIENTATION | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_PRINTQUALITY;
  dm.dmOrientation = DMORIENT_LANDSCAPE;
  dm.dmPaperLength = 2921;  // 11.5 inches
  dm.dmPaperWidth = 2286;   // 9 inches
  dm.dmPrintQuality = 300;
  HDC dc = CreateDCW(nullptr, pdfprinter::kPrinterName, nullptr, &dm);
  ASSERT_NE(dc, nullptr);
  // Landscape puts the length across: 2921 / 254 * 300 = 3450, and the width gives 2286 / 254 *
  // 300 = 2700 down. Upright, the two would be swapped.
  EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 3450);  // 11.5 inches across at 300 dpi
  EXPECT_EQ(GetDeviceCaps(dc, VERTRES), 2700);
  EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 300);
  EXPECT_EQ(GetDeviceCaps(dc, PHYSICALOFFSETX), 0);
  DeleteDC(dc);
}

}  // namespace
