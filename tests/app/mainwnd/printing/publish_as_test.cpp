// Publish As: a PDF (the extension in any case) prints through the PDF printer to the chosen path with
// the kit's profile for the job; a picture goes to the document's publishing; Cancel does nothing; a
// plain Print to the PDF printer makes no profile but names the spooler's helper to the kit.
#include <filesystem>
#include <fstream>

#include "platform/pdfprinter/pdf_printer_options.h"
#include "platform/text/encoding.h"
#include "tests/app/mainwnd/printing/chart_print_fixture.h"
#include "tests/platform/mfc/toolkit.h"
#include "tests/support/pdf_raster.h"

namespace chartprint {
namespace {

constexpr UINT kPublishAs = 61449;

class PublishAsTest : public ChartPrintTest {
 protected:
  void SetUp() override {
    ChartPrintTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // Letter at screen resolution: the chart takes two sheets each way.
    UseSheet(8.5, 11, 96);
  }
  void Publish() {
    m_view->SendMessage(WM_COMMAND, kPublishAs, 0);
    mfctest::Pump(100);
  }
  std::string Path(const std::string& name) const { return m_folder.Native(name).string(); }
  static std::string Head(const std::string& path, size_t bytes) {
    std::ifstream in(path, std::ios::binary);
    std::string head(bytes, '\0');
    in.read(head.data(), static_cast<std::streamsize>(bytes));
    return head;
  }
};

TEST_F(PublishAsTest, APdfInEitherCasePrintsAtThePathThroughThePdfPrinter) {
  for (const char* name : {"x.pdf", "x.PDF"}) {
    SCOPED_TRACE(name);
    const std::string path = Path(name);
    m_files.Choose(text::FromUtf8(path));
    std::vector<pdfprinter::KitCall> calls;
    Kit().RecordCalls(&calls);
    Publish();
    Kit().RecordCalls(nullptr);
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(Head(path, 5), "%PDF-");
    EXPECT_EQ(testing_support::PdfPageCount(path), 4);
    // The job had its own profile, gone again.
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const auto& c) { return c.call == "AddProfile"; }), 1);
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const auto& c) { return c.call == "DeleteProfile"; }), 1);
    EXPECT_FALSE(m_view->m_bPublishPdf);
    EXPECT_EQ(m_view->m_hPdfDevNames, nullptr);
    EXPECT_EQ(m_view->m_hSavedDevNames, nullptr);
    std::filesystem::remove(path);
  }
  const ui::OpenFileRequest& asked = m_files.Requests().front();
  EXPECT_TRUE(asked.save);
  EXPECT_EQ(asked.title, L"Publish As");
  EXPECT_EQ(asked.defaultExtension, L"html");
  EXPECT_EQ(asked.filter,
            L"Web Page (*.html)|*.html|PDF File (*.pdf)|*.pdf|JPEG (*.jpg)|*.jpg|GIF (*.gif)|*.gif|TIF (*.tif)|*.tif|"
            L"Bitmap (*.bmp)|*.bmp|Portable Network Graphic (*.png)|*.png");
}

TEST_F(PublishAsTest, APictureGoesToTheDocumentAndCancelDoesNothing) {
  const std::string png = Path("x.png");
  m_files.Choose(text::FromUtf8(png));
  Publish();
  EXPECT_EQ(Head(png, 4), "\x89PNG");
  EXPECT_EQ(m_view->m_pDirectPrint, nullptr);

  m_files.Cancel();
  Publish();
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder.path()), {}), 2);  // the journal and x.png
  EXPECT_FALSE(m_view->m_bPublishPdf);
  EXPECT_EQ(m_view->m_pDirectPrint, nullptr);
}

TEST_F(PublishAsTest, APlainPrintToThePdfPrinterMakesNoProfileButNamesTheSpoolersHelper) {
  SavePdfsTo(Path("plain.pdf"));
  std::vector<pdfprinter::KitCall> calls;
  Kit().RecordCalls(&calls);
  m_view->SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
  mfctest::Pump(100);
  Kit().RecordCalls(nullptr);
  EXPECT_EQ(testing_support::PdfPageCount(Path("plain.pdf")), 4);
  // Named at the start of the hidden preview that counts the tiles and again at the job's.
  ASSERT_FALSE(calls.empty());
  for (const pdfprinter::KitCall& call : calls) {
    EXPECT_EQ(call.call, "RegisterProcessName");
    EXPECT_EQ(call.text, L"SPLWOW64.exe");
  }
}

}  // namespace
}  // namespace chartprint
