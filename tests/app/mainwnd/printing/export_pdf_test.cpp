// The chart view's PDF commands: "PDF Document" asks where in the publishing folder, proposing the
// document's name, and prints the PDF there; "PDF Viewer" prints a registered temporary PDF and hands it
// to the desktop's viewer; Cancel prints nothing; without the PDF printer both commands are greyed.
#include <filesystem>
#include <fstream>

#include "app/shell/data_files.h"
#include "app/shell/temp_files.h"
#include "platform/io/private_profile.h"
#include "platform/mfc/cmd_ui.h"
#include "platform/proc/start_program.h"
#include "platform/text/encoding.h"
#include "platform/ui/printers.h"
#include "tests/app/mainwnd/printing/chart_print_fixture.h"
#include "tests/platform/mfc/toolkit.h"
#include "tests/support/pdf_raster.h"

namespace chartprint {
namespace {

constexpr UINT kPublishPdf = CBaseChartView::kPublishPdfCommand;
constexpr UINT kSendToPdfViewer = CBaseChartView::kSendToPdfViewerCommand;

struct PdfCommandState : CCmdUI {
  void Enable(BOOL on) override { enabled = on != FALSE; }
  bool enabled = false;
};

class ExportPdfTest : public ChartPrintTest {
 protected:
  void SetUp() override {
    ChartPrintTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    UseSheet(8.5, 11, 96);
  }
  void Command(UINT id) {
    m_view->SendMessage(WM_COMMAND, id, 0);
    mfctest::Pump(100);
  }
  bool Enabled(UINT id) {
    PdfCommandState state;
    state.m_nID = id;
    state.DoUpdate(m_view, FALSE);
    return state.enabled;
  }
};

TEST_F(ExportPdfTest, PublishAsProposesTheDocumentsNameInThePublishingFolderAndPrintsThere) {
  const std::filesystem::path folder = m_folder.Native("published");
  std::filesystem::create_directory(folder);
  WritePrivateProfileStringW(L"APP", L"PUBLISH_PATH", text::FromUtf8(folder.string()).c_str(), GetAppIniFilePath());
  const std::string target = (folder / "case.pdf").string();
  m_files.Choose(text::FromUtf8(target));
  Command(kPublishPdf);
  ASSERT_EQ(m_files.Requests().size(), 1u);
  const ui::OpenFileRequest& asked = m_files.Requests()[0];
  EXPECT_TRUE(asked.save);
  EXPECT_EQ(asked.title, L"Publish As");
  EXPECT_EQ(asked.filter, L"PDF Files (*.pdf)|*.pdf;");
  EXPECT_EQ(asked.defaultExtension, L"pdf");
  EXPECT_EQ(asked.folder, text::FromUtf8(folder.string()));
  EXPECT_EQ(asked.fileName, L"Dorrin Vale Employment History Sample.pdf");
  EXPECT_EQ(testing_support::PdfPageCount(target), 4);
  EXPECT_FALSE(m_view->m_bOpenPdfAfter);

  // Cancel: the request stays cleared and nothing is printed.
  m_files.Cancel();
  Command(kPublishPdf);
  EXPECT_FALSE(m_view->m_bPublishPdf);
  EXPECT_EQ(m_view->m_szPdfPath[0], L'\0');
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

TEST_F(ExportPdfTest, ThePdfViewerGetsARegisteredTemporaryPdf) {
  proc::RecordedPrograms started;
  Command(kSendToPdfViewer);
  ASSERT_EQ(started.Started().size(), 1u);
  const std::vector<std::string>& open = started.Started()[0];
  ASSERT_EQ(open.size(), 2u);
  EXPECT_EQ(open[0], "xdg-open");
  const std::filesystem::path pdf = open[1];
  EXPECT_EQ(pdf.parent_path().string(), text::ToUtf8(GetTempWorkFolder().str()));
  EXPECT_EQ(pdf.extension(), ".pdf");
  EXPECT_EQ(testing_support::PdfPageCount(pdf.string()), 4);
  // It goes with the document's other temporary files.
  DeleteRegisteredTempFiles();
  EXPECT_FALSE(std::filesystem::exists(pdf));
}

TEST_F(ExportPdfTest, WithoutThePdfPrinterBothCommandsAreGreyed) {
  EXPECT_TRUE(Enabled(kPublishPdf));
  EXPECT_TRUE(Enabled(kSendToPdfViewer));
  ui::SetStandInPrinters(nullptr);  // the stand-in switched off
  EXPECT_FALSE(Enabled(kPublishPdf));
  EXPECT_FALSE(Enabled(kSendToPdfViewer));
  ui::SetStandInPrinters(&m_pdfPrinter);
}

}  // namespace
}  // namespace chartprint
