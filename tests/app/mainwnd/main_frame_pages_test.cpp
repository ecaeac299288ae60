// The main window's pages against the journal: each switch is one transaction of a before and an after
// record, none while journaling is held off or when the page does not change; undo and redo come back to
// the page; the tab strip refuses the chart page while a cell edit cannot end or the program is busy;
// the Chronology command stops at its browser check.
#include <gtest/gtest.h>

#include "app/grid/yarnlog_view.h"
#include "app/mainwnd/toggle_view.h"
#include "app/mainwnd/vuvazova_view.h"
#include "app/resources/resource_ids.h"
#include "platform/mfc/control_notify.h"
#include "tests/app/mainwnd/main_frame_fixture.h"
#include "tests/core/foundations/journal_walker.h"
#include "tests/platform/mfc/toolkit.h"

namespace frametest {
namespace {

// An event entry view whose cell editor never ends.
class RefusingEntryView : public CYarnlogView {
  VZ_DECLARE_DYNCREATE(RefusingEntryView)

 public:
  bool IsEditingCell() const override { return true; }
};
VZ_IMPLEMENT_DYNCREATE(RefusingEntryView, CYarnlogView)

// The page records a walk reads, each with the operation as the journal stores it; when a frame is given
// each is applied to it as the undo and redo replay does.
class PageRecords : public cKCXtoggleView {
 public:
  struct Seen {
    JOURNAL_OPERATIONS op;
    int32_t page, chart;
  };
  bool jread(JOURNAL_OPERATIONS& op) override {
    const JOURNAL_OPERATIONS stored = m_bUndo ? InverseOperation(op) : op;
    if (m_pFrame) {
      m_pFrame->ApplyPageRecord(*this, stored, m_bUndo);
    } else {
      cKCXtoggleView::jread(op);
    }
    m_seen.push_back({stored, m_nPage, m_nChart});
    return true;
  }
  std::vector<Seen> m_seen;
  CMainFrame* m_pFrame = nullptr;
  bool m_bUndo = true;
};

class MainFramePages : public MainFrameTest {
 protected:
  void StartOnSample() {
    Start({SamplePath()});
    m_walker.On(KcxTypes::KCX_cKCXtoggleView, [this](const cKCXobject&) -> cKCXobject* { return &m_records; });
  }
  static int64_t JournalEnd() { return cKCXobject::journal()->rawTell(); }
  bool Undo() {
    m_records.m_bUndo = true;
    return m_walker.Undo();
  }
  bool Redo() {
    m_records.m_bUndo = false;
    return m_walker.Redo();
  }
  void ClickTab(int tab) {
    Frame().GetTabCtrl().SetCurSel(tab);
    NMHDR header{Frame().GetTabCtrl().m_hWnd, IDC_PAGE_TABS, TCN_SELCHANGE};
    Frame().SendMessage(WM_NOTIFY, IDC_PAGE_TABS, reinterpret_cast<LPARAM>(&header));
  }

  journal_test::JournalWalker m_walker;
  PageRecords m_records;
};

TEST_F(MainFramePages, ASwitchWritesTheBeforeAndAfterPageAndChartInOneTransaction) {
  StartOnSample();
  const int chart = Doc()->GetCurrentChartIndex();
  ASSERT_GT(chart, 0);
  Frame().SwitchPage(1, true);
  EXPECT_EQ(Frame().GetCurrentPage(), 1);
  EXPECT_EQ(Frame().GetActiveView(), Frame().GetVuvaZovaView());
  EXPECT_EQ(Doc()->m_nActiveTab, DocTab::BarChart);
  EXPECT_EQ(Frame().GetTabCtrl().GetCurSel(), 1);
  ASSERT_TRUE(Undo());
  ASSERT_EQ(m_records.m_seen.size(), 2u);
  EXPECT_EQ(m_records.m_seen[0].op, JOURNAL_AFTER);
  EXPECT_EQ(m_records.m_seen[0].page, 1);
  EXPECT_EQ(m_records.m_seen[1].op, JOURNAL_BEFORE);
  EXPECT_EQ(m_records.m_seen[1].page, 0);
  for (const PageRecords::Seen& seen : m_records.m_seen) EXPECT_EQ(seen.chart, chart);
}

TEST_F(MainFramePages, NoRecordWhileJournalingIsHeldOffOrWhenThePageStays) {
  StartOnSample();
  const int64_t before = JournalEnd();
  Frame().SwitchPage(0, true);
  EXPECT_EQ(JournalEnd(), before);
  Frame().m_bNoPageJournal = true;
  Frame().SwitchPage(1, true);
  Frame().m_bNoPageJournal = false;
  EXPECT_EQ(Frame().GetCurrentPage(), 1);
  EXPECT_EQ(JournalEnd(), before);
}

TEST_F(MainFramePages, AnyOtherPageNumberShowsTheEventEntryPage) {
  StartOnSample();
  Frame().SwitchPage(1, false);
  Frame().SwitchPage(5, false);
  EXPECT_EQ(Frame().GetCurrentPage(), 0);
  EXPECT_EQ(Frame().GetActiveView(), Frame().GetEntryView());
  EXPECT_EQ(Doc()->m_nActiveTab, DocTab::EventEntry);
  EXPECT_EQ(Frame().GetTabCtrl().GetCurSel(), 0);
}

TEST_F(MainFramePages, SelectingChartZeroShowsTheEntryPageWithoutAPageSwitchRecord) {
  StartOnSample();
  Frame().SwitchPage(1, false);
  Frame().SetCurrentChart(0);
  EXPECT_EQ(Frame().GetCurrentPage(), 0);
  // The selection's own pair only: the switch it caused wrote nothing.
  ASSERT_TRUE(Undo());
  ASSERT_EQ(m_records.m_seen.size(), 2u);
  EXPECT_EQ(m_records.m_seen[0].page, 0);
  EXPECT_EQ(m_records.m_seen[1].page, 1);
}

TEST_F(MainFramePages, UndoAppliesTheBeforeRecordAndRedoTheAfterRecord) {
  StartOnSample();
  Frame().SwitchPage(1, true);
  m_records.m_pFrame = &Frame();
  ASSERT_TRUE(Undo());
  EXPECT_EQ(Frame().GetCurrentPage(), 0);
  ASSERT_TRUE(Redo());
  EXPECT_EQ(Frame().GetCurrentPage(), 1);
  EXPECT_FALSE(Frame().m_bNoPageJournal);
}

TEST_F(MainFramePages, TheChartTabKeepsEventEntryWhileTheCellEditCannotEnd) {
  CMainFrame::SetEntryViewClass(RUNTIME_CLASS(RefusingEntryView));
  StartOnSample();
  CMainFrame::SetEntryViewClass(nullptr);
  ClickTab(1);
  EXPECT_EQ(Frame().GetTabCtrl().GetCurSel(), 0);
  EXPECT_EQ(Frame().GetCurrentPage(), 0);
}

TEST_F(MainFramePages, WhileBusyTheTabGoesBackAndTheOtherTabsAreDisabled) {
  StartOnSample();
  ASSERT_TRUE(Frame().GetTabCtrl().IsTabEnabled(1));
  {
    CYarnlogApp::BusyGuard busy(m_app.get());
    ClickTab(1);
  }
  EXPECT_EQ(Frame().GetTabCtrl().GetCurSel(), 0);
  EXPECT_EQ(Frame().GetCurrentPage(), 0);
  EXPECT_FALSE(Frame().GetTabCtrl().IsTabEnabled(1));
  EXPECT_FALSE(Frame().GetTabCtrl().IsTabEnabled(2));
}

TEST_F(MainFramePages, TheFirstChartTabDrawsTheChartAt125PercentThenAtItsZoom) {
  StartOnSample();
  ClickTab(1);
  mfctest::Pump(50);
  EXPECT_EQ(Frame().GetCurrentPage(), 1);
  EXPECT_EQ(Frame().GetActiveView(), Frame().GetVuvaZovaView());
  mfctest::Screenshot("main_frame_chart_page.png");
}

TEST_F(MainFramePages, TheChronologyCommandBelowBrowserVersionFourSaysSoAndStays) {
  StartOnSample();
  m_app->m_dwShdocvwVersion[0] = 3;
  Frame().SendMessage(WM_COMMAND, ID_VIEW_CHRONOLOGY);
  ASSERT_EQ(m_boxes.Shown().size(), 1u);
  EXPECT_EQ(m_boxes.Shown()[0].text, L"Internet Explorer 4.0 or higher must be installed in order to use this feature.");
  EXPECT_EQ(m_boxes.Shown()[0].type & 0xF0, MB_ICONINFORMATION);
  EXPECT_EQ(Frame().GetCurrentPage(), 0);
}

}  // namespace
}  // namespace frametest
