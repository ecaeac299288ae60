// The printing suite's frame, application, printer and sample chart.
#include "tests/app/mainwnd/printing/chart_print_fixture.h"

#include "app/resources/program_resources.h"
#include "core/devices/convert_pix.h"
#include "core/docio/library_entry.h"
#include "core/engine/time_line_chart.h"
#include "core/foundations/kcx_object.h"
#include "platform/gdi/dc.h"
#include "platform/text/encoding.h"
#include "platform/win/global_memory.h"
#include "platform/com/task_memory.h"
#include "platform/win/print_flags.h"
#include "tests/platform/mfc/toolkit.h"

namespace chartprint {

namespace {
// The window id the view is created with as the frame's child in SetUp.
constexpr UINT kTimelineViewId = 59650;
constexpr double kTenthsOfMillimetrePerInch = 254;
}  // namespace

// Builds the application, document, frame and view by hand, in that order, then opens the sample
// and selects its bar chart. A skip or a failed ASSERT leaves the remaining steps undone, yet
// TearDown still runs, so a derived SetUp has to test IsSkipped and HasFatalFailure before going
// on.
void ChartPrintTest::SetUp() {
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  yarnlog::RegisterProgramResources();
  ASSERT_EQ(StartUp(nullptr), 1);
  // The journal lies in the scratch folder itself, so a test that counts that folder's entries
  // counts it too.
  ASSERT_TRUE(cKCXobject::jopen(m_folder.Wide("undo.jnl").c_str()));
  m_app.EnableUnattended();
  m_app.CreatePdfPrinterObject();
  // Kit() dereferences this pointer unchecked.
  ASSERT_NE(*m_app.GetPdfPrinterObject(), nullptr);
  m_doc = std::make_unique<CYarnlogDoc>();
  m_doc->m_bAutoDelete = FALSE;  // the fixture owns it: losing the view must not close it
  ASSERT_TRUE(m_doc->OnNewDocument());
  m_doc->m_nActiveTab = DocTab::BarChart;

  m_frame = new CFrameWnd;
  ASSERT_TRUE(m_frame->Create(nullptr, L"Printing", WS_OVERLAPPEDWINDOW, CRect(0, 0, kWidth + 40, kHeight + 60), nullptr, 0));
  m_app.m_pMainWnd = m_frame;
  m_view = new CVuvaZovaView;
  m_doc->AddView(m_view);
  ASSERT_TRUE(m_view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), m_frame,
                             kTimelineViewId));
  m_view->OnInitialUpdate();
  m_frame->SetActiveView(m_view, FALSE);
  m_frame->ShowWindow(SW_SHOW);
  Settle();

  const std::string sample = std::string(VZ_SAMPLES_DIR) + "/Dorrin Vale Employment History Sample.kcxp";
  ASSERT_TRUE(m_doc->OnOpenDocument(text::FromUtf8(sample).c_str()));
  // Chosen again after the open, so that the tests do not depend on the tab that opening leaves.
  m_doc->m_nActiveTab = DocTab::BarChart;
  ASSERT_TRUE(m_doc->SelectChartByNumber(1));
  m_view->OnChartChanged();
  m_doc->SetModifiedFlag(FALSE);
  Settle();
}

void ChartPrintTest::Settle() { mfctest::Pump(50); }

void ChartPrintTest::UseSheet(double width, double height, int dpi) {
  ASSERT_TRUE(m_app.GetPrinterDeviceDefaults(nullptr) || m_app.m_hDevNames);
  GlobalLocked<DEVMODEW> dm(m_app.m_hDevMode);
  ASSERT_TRUE(dm.Holds(sizeof(DEVMODEW)));
  // A DEVMODE member counts only when its bit is set; OR-ing keeps the fields that were already
  // valid.
  dm->dmFields |= DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_PRINTQUALITY | DM_YRESOLUTION;
  dm->dmPrintQuality = dm->dmYResolution = static_cast<SHORT>(dpi);
  dm->dmPaperSize = DMPAPER_USER;
  // Paper sizes are in tenths of a millimetre: 8.5 inches gives 2159. A SHORT holds no more than
  // about 129 inches.
  dm->dmPaperWidth = static_cast<SHORT>(width * kTenthsOfMillimetrePerInch);
  dm->dmPaperLength = static_cast<SHORT>(height * kTenthsOfMillimetrePerInch);
}

void ChartPrintTest::SavePdfsTo(const std::string& path) {
  // The folder keeps its slash: "/a/b/x.pdf" splits into "/a/b/" and "x.pdf". Without a slash,
  // npos + 1 wraps to 0, so the folder is empty and the whole path is the name.
  const size_t slash = path.find_last_of('/');
  pdfprinter::PdfPrinterOptions& kit = Kit();
  wchar_t* profile = nullptr;
  ASSERT_EQ(kit.AddProfile(L"Test Profile", 0, &profile), S_OK);
  kit.LoadProfile(profile);
  kit.SetOptionLongA(101, 1);
  kit.SetOptionString(103, text::FromUtf8(path.substr(0, slash + 1)).c_str());
  kit.SetOptionString(104, text::FromUtf8(path.substr(slash + 1)).c_str());
  kit.SaveProfile();
  kit.SetActiveProfile(profile);
  CoTaskMemFree(profile);
}

std::unique_ptr<gdi::ImageTarget> ChartPrintTest::FullRender() {
  CReportEngine* chart = m_view->GetChart();
  const CSize size = m_view->GetChartPixelSize();
  auto picture = std::make_unique<gdi::ImageTarget>(size.cx, size.cy);
  // The DC wants a shared target, but the caller gets sole ownership; the empty deleter keeps this
  // alias from freeing the picture.
  std::shared_ptr<gdi::ImageTarget> target(picture.get(), [](gdi::ImageTarget*) {});
  CDC dc;
  dc.CreateOnTarget(target);
  CRect all(0, 0, size.cx, size.cy);
  chart->DrawAll(&dc, &all, &all);
  dc.DeleteDC();
  return picture;
}

// Also runs after a skipped or half-finished SetUp, hence the checks on the frame and the journal.
// The view leaves the document before the frame destroys it, and the document outlives the
// messages pumped afterwards.
void ChartPrintTest::TearDown() {
  if (m_frame) {
    m_doc->RemoveView(m_view);
    m_frame->DestroyWindow();
    Settle();
  }
  m_app.m_pMainWnd = nullptr;
  m_doc.reset();
  if (cKCXobject::isOpen()) cKCXobject::jclose();
  ShutDown();
}

}  // namespace chartprint
