// Print jobs on the stand-in printer's context: where the PDF goes, its pages and sheet, the viewer.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

#include "platform/gdi/dc_draw.h"
#include "platform/gdi/dc_state.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/print_doc.h"
#include "platform/gdi/printer_dc.h"
#include "platform/pdfprinter/pdf_printer.h"
#include "platform/pdfprinter/pdf_printer_names.h"
#include "platform/pdfprinter/profile_store.h"
#include "platform/proc/start_program.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/scripted_printers.h"
#include "tests/support/pdf_raster.h"
#include "tests/support/user_folders.h"

namespace {

// Runs print jobs through the GDI calls, from CreateDCW to EndDoc, and checks what they leave
// behind: a PDF or none, the dialogs asked for and the programs started. A test normally stores
// and activates a profile with UseProfile first, then prints with PrintJob, which draws the same
// square on every page. Tests about call order or aborting make the GDI calls themselves. The
// fixture members stand in for the home folders, the system's printers, the file dialog and the
// program starter, and gtest builds them anew for each test, so no profile or file carries over.
class PdfJobTest : public testing::Test {
 protected:
  // The active profile saves silently into the scratch folder, or asks when silent is 0.
  void UseProfile(long silent, long viewer, const std::wstring& file = L"out.pdf") {
    pdfprinter::ProfileStore store(pdfprinter::ProfileStore::DefaultPath());
    const std::optional<std::wstring> id = store.Add(L"Job");
    // A failed ASSERT here only leaves UseProfile; the calling test goes on, without the profile
    // it wanted.
    ASSERT_TRUE(id);
    pdfprinter::Profile profile{.id = *id};
    profile.numbers[pdfprinter::kOptionSaveSilently] = silent;
    profile.numbers[pdfprinter::kOptionOpenViewer] = viewer;
    // The folder text ends with its own separator, since folder and file name are stored as two
    // separate options.
    profile.texts[pdfprinter::kOptionSaveFolder] = Folder().wstring() + L"/";
    profile.texts[pdfprinter::kOptionSaveFile] = file;
    ASSERT_TRUE(store.Save(profile));
    ASSERT_TRUE(store.SetActive(*id));
  }

  // A job of `pages` pages, each with a black square; the answer of EndDoc.
  int PrintJob(int pages, const DEVMODEW* dm = nullptr) {
    HDC dc = CreateDCW(nullptr, pdfprinter::kPrinterName, nullptr, dm);
    EXPECT_NE(dc, nullptr);
    const DOCINFOW info{sizeof(DOCINFOW), L"Chronology", nullptr, nullptr, 0};
    EXPECT_GT(StartDocW(dc, &info), 0);
    for (int page = 0; page < pages; ++page) {
      EXPECT_GT(StartPage(dc), 0);
      // In device pixels, so its printed size depends on the resolution: one inch at 300 dpi, half
      // an inch at 600.
      const RECT square{0, 0, 300, 300};
      FillRect(dc, &square, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
      EXPECT_GT(EndPage(dc), 0);
    }
    const int answer = EndDoc(dc);
    DeleteDC(dc);
    return answer;
  }

  std::filesystem::path Folder() const { return m_home.Scratch().path(); }

  // Members are built in this order and destroyed in reverse, so the home folders are in place
  // first and the PDF printer is installed over the scripted system printers and removed before
  // them.
  testing_support::UserFolders m_home;
  ui::ScriptedPrinters m_system;
  pdfprinter::InstalledPdfPrinter m_pdf;
  ui::ScriptedFileDialog m_dialogs;
  proc::RecordedPrograms m_programs;
};

TEST_F(PdfJobTest, SilentProfileWritesEveryPageAtItsFolderAndFileOnTheDevModesSheet) {
  UseProfile(1, 0);
  DEVMODEW a4{};
  // Only fields named here count; the A4 size and the 300 dpi would be ignored without their
  // flags.
  a4.dmFields = DM_PAPERSIZE | DM_PRINTQUALITY;
  a4.dmPaperSize = DMPAPER_A4;
  a4.dmPrintQuality = 300;
  EXPECT_GT(PrintJob(2, &a4), 0);
  const std::filesystem::path pdf = Folder() / "out.pdf";
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_EQ(testing_support::PdfPageCount(pdf.string()), 2);
  const auto [width, height] = testing_support::PdfMediaBox(pdf.string());
  // 210 mm / 25.4 * 72 is about 595.3 points, and 297 mm gives about 841.9; half a point of
  // tolerance allows for rounding.
  EXPECT_NEAR(width, 210 / 25.4 * 72, 0.5);  // A4 in points
  EXPECT_NEAR(height, 297 / 25.4 * 72, 0.5);
  // 300 device pixels at 300 dpi are one inch of the 96-dpi raster.
  std::unique_ptr<gdi::ImageTarget> raster = testing_support::RasterOfPdfPage(pdf.string(), 2, 200, 200);
  ASSERT_TRUE(raster);
  // The square covers raster pixels 0 to 95 both ways, so 90 lies inside it and 100 on blank
  // paper.
  EXPECT_EQ(raster->Pixel(90, 90), RGB(0, 0, 0));
  EXPECT_EQ(raster->Pixel(100, 100), RGB(255, 255, 255));
  EXPECT_TRUE(m_dialogs.Requests().empty());
  EXPECT_TRUE(m_programs.Started().empty());
}

TEST_F(PdfJobTest, WithoutASilentProfileTheUserChoosesTheFile) {
  UseProfile(0, 0);
  // The answer is scripted before printing and has no extension; the file found below is
  // chosen.pdf, so the job adds it.
  m_dialogs.Choose((Folder() / "chosen").wstring());
  EXPECT_GT(PrintJob(1), 0);
  ASSERT_EQ(m_dialogs.Requests().size(), 1u);
  EXPECT_TRUE(m_dialogs.Requests()[0].save);
  // The suggested name is the document name given to StartDocW, not the profile's out.pdf.
  EXPECT_EQ(m_dialogs.Requests()[0].fileName, L"Chronology");
  EXPECT_TRUE(std::filesystem::exists(Folder() / "chosen.pdf"));
  EXPECT_FALSE(std::filesystem::exists(Folder() / "out.pdf"));
}

TEST_F(PdfJobTest, CancelledSaveWritesNothingAndFails) {
  m_dialogs.Cancel();  // no profile at all: the user is asked
  // PrintJob expects StartDocW and the page calls to succeed even here, so the cancel may show
  // only in the answer of EndDoc.
  EXPECT_EQ(PrintJob(1), SP_ERROR);
  // A default directory iterator marks the end, so the distance counts the entries of the scratch
  // folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder()), {}), 1);  // the home folder alone
}

TEST_F(PdfJobTest, ViewerProfileOpensTheFileOnce) {
  UseProfile(1, 1);
  EXPECT_GT(PrintJob(1), 0);
  ASSERT_EQ(m_programs.Started().size(), 1u);
  // Program and path are separate entries, so the path is one argument whatever characters it
  // holds.
  EXPECT_EQ(m_programs.Started()[0], (std::vector<std::string>{"xdg-open", (Folder() / "out.pdf").string()}));
}

TEST_F(PdfJobTest, CallsOutOfOrderFailAndAJobWithoutPagesWritesNothing) {
  UseProfile(1, 0);
  HDC dc = CreateDCW(nullptr, pdfprinter::kPrinterName, nullptr, nullptr);
  EXPECT_EQ(StartPage(dc), SP_ERROR);
  EXPECT_EQ(EndDoc(dc), SP_ERROR);
  EXPECT_GT(StartDocW(dc, nullptr), 0);
  EXPECT_EQ(StartDocW(dc, nullptr), SP_ERROR);
  EXPECT_EQ(EndPage(dc), SP_ERROR);
  // Ending a document without pages is a success, although no file comes of it.
  EXPECT_GT(EndDoc(dc), 0);
  EXPECT_EQ(StartDocW(dc, nullptr), SP_ERROR);  // one document per context
  DeleteDC(dc);
  EXPECT_FALSE(std::filesystem::exists(Folder() / "out.pdf"));
  // A context of another printer does not print at all.
  m_system.Add({.device = L"Office"});
  HDC office = CreateDCW(nullptr, L"Office", nullptr, nullptr);
  EXPECT_EQ(StartDocW(office, nullptr), SP_ERROR);
  DeleteDC(office);
}

TEST_F(PdfJobTest, AbortedJobWritesNothing) {
  UseProfile(1, 0);
  HDC dc = CreateDCW(nullptr, pdfprinter::kPrinterName, nullptr, nullptr);
  StartDocW(dc, nullptr);
  StartPage(dc);
  // The page is still open here: aborting needs no EndPage first, and it ends the document, so the
  // EndDoc after it has nothing to finish.
  EXPECT_GT(AbortDoc(dc), 0);
  EXPECT_EQ(EndDoc(dc), SP_ERROR);
  DeleteDC(dc);
  EXPECT_FALSE(std::filesystem::exists(Folder() / "out.pdf"));
}

}  // namespace
