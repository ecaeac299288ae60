// The print loop writes the pages to a PDF file; the preview shows the same pages in the view's place,
// with the bars hidden, and gives the view back.
#include <gtest/gtest.h>

#include "platform/mfc/preview_view.h"
#include "platform/mfc/print_info.h"
#include "platform/text/encoding.h"
#include "tests/platform/mfc/toolkit.h"
#include "tests/programs/appmodel/demo_ids.h"
#include "tests/support/pdf_raster.h"

namespace {

using mfctest::DemoRun;

using testing_support::PdfPageCount;

// Drives the demo's list view through PrintJob and the preview command, then checks two records of
// the work: the m_printed entries the view keeps, each with a page number and a preview flag, and
// the page count of the PDF on disk. The fixture starts a demo run for each test and borrows the
// view from its frame. Jobs are set up in a CPrintInfo before the call. The preview test goes
// through the frame instead, since opening and closing the preview swaps the active view and the
// bars there.
class Printing : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip here also keeps the test body from running, so no test meets the null m_view.
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    ASSERT_TRUE(m_run.Start());
    m_view = m_run.Frame()->ListView();
  }
  DemoRun m_run;
  demo::CDemoListView* m_view = nullptr;
};

TEST_F(Printing, AJobWritesItsThreePagesToThePdfInOrder) {
  const std::string pdf = mfctest::OutputPath("three_pages.pdf");
  // A PDF left by an earlier run could otherwise pass the page count without this job writing
  // anything.
  std::remove(pdf.c_str());
  CPrintInfo info;
  // Direct printing goes past the print dialog, which would wait for an answer.
  info.m_bDirect = TRUE;
  info.m_pPD->m_strOutputPath = CString(text::FromUtf8(pdf));
  ASSERT_TRUE(m_view->PrintJob(info));
  ASSERT_EQ(m_view->m_printed.size(), 3u);
  for (UINT i = 0; i < 3; ++i) {
    // Pages count from 1 while the entries count from 0, so entry 0 is page 1.
    EXPECT_EQ(m_view->m_printed[i].page, i + 1);
    EXPECT_FALSE(m_view->m_printed[i].preview);
  }
  EXPECT_EQ(PdfPageCount(pdf), 3);
}

TEST_F(Printing, APageRangeLimitsTheJob) {
  const std::string pdf = mfctest::OutputPath("range.pdf");
  CPrintInfo info;
  info.m_bDirect = TRUE;
  info.m_pPD->m_strOutputPath = CString(text::FromUtf8(pdf));
  // The from and to pages count because this flag is set. The range 2 to 9 runs past the
  // three-page document, so the job ends at page 3 and leaves two pages, 2 and 3.
  info.m_pPD->m_pd.Flags |= PD_PAGENUMS;
  info.m_pPD->m_pd.nFromPage = 2;
  info.m_pPD->m_pd.nToPage = 9;
  ASSERT_TRUE(m_view->PrintJob(info));
  ASSERT_EQ(m_view->m_printed.size(), 2u);
  EXPECT_EQ(m_view->m_printed[0].page, 2u);
  EXPECT_EQ(PdfPageCount(pdf), 2);
}

TEST_F(Printing, AnUnwritablePdfFailsTheJob) {
  CPrintInfo info;
  info.m_bDirect = TRUE;
  // The folder does not exist, so the file cannot be created and PrintJob has to report it through
  // its result.
  info.m_pPD->m_strOutputPath = L"/nonexistent/folder/out.pdf";
  EXPECT_FALSE(m_view->PrintJob(info));
}

TEST_F(Printing, ThePreviewTakesTheViewsPlaceHidesTheBarsAndGivesTheViewBack) {
  demo::CDemoFrame* frame = m_run.Frame();
  ASSERT_TRUE(frame->m_wndToolBar.IsWindowVisible());
  m_run.Command(ID_FILE_PRINT_PREVIEW);
  auto* preview = dynamic_cast<CPreviewView*>(frame->GetActiveView());
  ASSERT_NE(preview, nullptr);
  EXPECT_FALSE(frame->m_wndToolBar.IsWindowVisible());
  EXPECT_FALSE(frame->m_wndStatusBar.IsWindowVisible());
  EXPECT_FALSE(m_view->IsWindowVisible());
  // The document's commands keep their state while the preview shows.
  ASSERT_NE(m_view->GetDocument(), nullptr);
  EXPECT_EQ(frame->GetActiveDocument(), m_view->GetDocument());
  // Three pages at once make one repaint draw pages 1, 2 and 3. The drawing is logged by the list
  // view, not by the preview.
  preview->m_nPages = 3;
  preview->Invalidate();
  mfctest::Pump(200);
  mfctest::Screenshot("preview.png");
  std::vector<UINT> previewed;
  for (const auto& p : m_view->m_printed) {
    if (p.preview) previewed.push_back(p.page);
  }
  ASSERT_GE(previewed.size(), 3u);
  // Paints before the three-page one may have logged pages too, so the last three entries are
  // compared: a log of 1, 1, 2, 3 passes.
  EXPECT_EQ(std::vector<UINT>(previewed.end() - 3, previewed.end()), (std::vector<UINT>{1, 2, 3}));
  frame->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE, 0);
  mfctest::Pump(50);
  EXPECT_EQ(frame->GetActiveView(), m_view);
  EXPECT_EQ(frame->GetActiveDocument(), m_view->GetDocument());
  EXPECT_TRUE(m_view->IsWindowVisible());
  // The frame lays out the child with this id as its main pane, so the view must carry it again
  // after the swap.
  EXPECT_EQ(m_view->GetDlgCtrlID(), static_cast<int>(AFX_IDW_PANE_FIRST));
  EXPECT_TRUE(frame->m_wndToolBar.IsWindowVisible());
  EXPECT_TRUE(frame->m_wndStatusBar.IsWindowVisible());
  // Commands reach the view again.
  demo::RouteLog().clear();
  m_run.Command(demo::ID_ROUTE_VIEW);
  EXPECT_EQ(demo::RouteLog(), (std::vector<std::string>{"view:route"}));
}

}  // namespace
