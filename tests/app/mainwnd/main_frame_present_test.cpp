// The main window's presentation commands on the sample case with two monitors: presenting hides the
// form window, disables the main window and covers the other monitor from the first included slide;
// Escape ends it and gives back the page and chart without a record; presenting the current chart
// starts at the pane's slide; the commands' update rules; and a start that presents a file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/mainwnd/presentation_frm.h"
#include "app/mainwnd/presentation_toolbar.h"
#include "app/mainwnd/presentation_view.h"
#include "app/resources/resource_ids.h"
#include "core/engine/chart_stack.h"
#include "core/engine/chart_view.h"
#include "core/foundations/kcx_object.h"
#include "platform/mfc/cmd_ui.h"
#include "platform/mfc/message_ids.h"
#include "platform/wxui/monitors.h"
#include "tests/app/mainwnd/main_frame_fixture.h"
#include "tests/platform/mfc/toolkit.h"
#include "tests/support/reference.h"

namespace frametest {
namespace {

// What an update handler made of a presentation command.
struct PresentItemState : public CCmdUI {
  void Enable(BOOL on) override { enabled = on != FALSE; }
  bool enabled = true;
};

const CRect kMainMonitor(0, 0, 400, 1024), kOtherMonitor(400, 0, 1280, 1024);

class MainFramePresent : public MainFrameTest {
 protected:
  MainFramePresent() : m_monitors({kMainMonitor, kOtherMonitor}) {}
  void StartOnSample() {
    Start({SamplePath()});
    ASSERT_NE(Doc(), nullptr);
    ASSERT_NE(Stack(), nullptr);
    Frame().MoveWindow(0, 0, 380, 700);
    Pane().SelectChart(Doc()->GetCurrentChartIndex());
    mfctest::Pump(50);
  }
  CChartMgmtWnd& Pane() { return Frame().GetChartListWnd(); }
  CChartStack* Stack() { return Doc()->m_events.m_ChartStack.get(); }
  CPresentationFrm& Presentation() { return *Frame().GetPresentationFrm(); }
  void Command(UINT id) { Frame().SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0); }
  bool Enabled(UINT id) {
    PresentItemState item;
    item.m_nID = id;
    item.DoUpdate(&Frame(), TRUE);
    return item.enabled;
  }
  // The slides of the presentation, as indices among all slides.
  std::vector<int> IncludedSlides() {
    std::vector<int> included;
    for (int i = 0; i < Stack()->GetSlideCount(false); ++i) {
      if (Stack()->GetSlide(i)->m_bInPresentation) included.push_back(i);
    }
    return included;
  }
  int ChartOfSlide(int slide) { return static_cast<int>(Stack()->IndexOf(Stack()->GetSlide(slide)->GetChartView())); }
  static CRect WindowRect(const CWnd& wnd) {
    CRect r;
    wnd.GetWindowRect(&r);
    return r;
  }
  void PressEscape() {
    Presentation().GetView()->SendMessage(WM_KEYDOWN, VK_ESCAPE);
    mfctest::Pump(100);
  }

  wxui::ScriptedMonitors m_monitors;
};

TEST_F(MainFramePresent, PresentingCoversTheOtherMonitorAndEscapeGivesTheMainWindowBack) {
  StartOnSample();
  const std::vector<int> included = IncludedSlides();
  ASSERT_FALSE(included.empty());
  const int page = Frame().GetCurrentPage(), chart = Doc()->GetCurrentChartIndex();
  const int64_t journalEnd = cKCXobject::journal()->rawTell();

  Command(ID_PRESENTATION);
  mfctest::Pump(200);
  ASSERT_TRUE(Presentation().IsPresenting());
  EXPECT_TRUE(Presentation().IsWindowVisible());
  EXPECT_FALSE(Frame().GetFormWnd().IsWindowVisible());
  EXPECT_FALSE(Frame().IsWindowEnabled());
  EXPECT_EQ(WindowRect(Presentation()), kOtherMonitor);
  EXPECT_EQ(WindowRect(*Presentation().GetView()), kOtherMonitor);
  EXPECT_EQ(Doc()->GetCurrentChartIndex(), ChartOfSlide(included.front()));
  mfctest::Screenshot("presenting_sample");
  // The right end of the toolbar, blended over the white beside the slide: the zoom and step buttons
  // where a frame covering that monitor puts them.
  const auto corner = mfctest::ClientPicture(*Presentation().GetView(), CRect(636, 962, 740, 998));
  EXPECT_LT(testing_support::DifferenceFromReference(*corner, "presenting_toolbar_end.png", "mainwnd"), 0.02);

  // A system close request in the frame's queue changes nothing.
  Presentation().PostMessage(WM_SYSCOMMAND, SC_CLOSE);
  mfctest::Pump(50);
  EXPECT_TRUE(Presentation().IsPresenting());
  EXPECT_TRUE(Presentation().IsWindowVisible());

  PressEscape();
  EXPECT_FALSE(Presentation().IsPresenting());
  EXPECT_FALSE(Presentation().IsWindowVisible());
  EXPECT_TRUE(Frame().GetFormWnd().IsWindowVisible());
  EXPECT_TRUE(Frame().IsWindowEnabled());
  EXPECT_EQ(Frame().GetCurrentPage(), page);
  EXPECT_EQ(Doc()->GetCurrentChartIndex(), chart);
  EXPECT_FALSE(Frame().m_bNoPageJournal);
  EXPECT_EQ(cKCXobject::journal()->rawTell(), journalEnd) << "the way there and back wrote records";
}

TEST_F(MainFramePresent, PresentingTheCurrentChartStartsAtThePanesSlide) {
  StartOnSample();
  const std::vector<int> included = IncludedSlides();
  ASSERT_FALSE(included.empty());
  const int slide = included.back();
  Pane().SelectChart(ChartOfSlide(slide));
  Command(ID_PRESENT_CURRENT_CHART);
  mfctest::Pump(200);
  ASSERT_TRUE(Presentation().IsPresenting());
  EXPECT_EQ(Doc()->GetCurrentChartIndex(), ChartOfSlide(slide));
  EXPECT_EQ(WindowRect(Presentation()), kOtherMonitor);
  EXPECT_FALSE(Frame().IsWindowEnabled());
  Frame().SendMessage(WM_COMMAND, CPresentationToolBar::kEndPresentationOther);
  mfctest::Pump(50);
  EXPECT_FALSE(Presentation().IsPresenting());
  EXPECT_TRUE(Frame().IsWindowEnabled());
  EXPECT_EQ(Doc()->GetCurrentChartIndex(), ChartOfSlide(slide));
}

TEST_F(MainFramePresent, TheCommandsAreEnabledOnlyWithSomethingToPresent) {
  struct Case {
    std::string name;
    void (*change)(CYarnlogDoc&, CChartStack&);
    bool present, presentCurrent;
  };
  const std::vector<Case> cases{
      {"the sample as opened", [](CYarnlogDoc&, CChartStack&) {}, true, true},
      {"a document of kind 1", [](CYarnlogDoc& doc, CChartStack&) { doc.m_nDocumentKind = 1; }, false, true},
      {"no slide in the presentation",
       [](CYarnlogDoc&, CChartStack& stack) {
         for (int i = 0; i < stack.GetSlideCount(false); ++i) stack.GetSlide(i)->m_bInPresentation = false;
       },
       false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartOnSample();
    c.change(*Doc(), *Stack());
    EXPECT_EQ(Enabled(ID_PRESENTATION), c.present);
    EXPECT_EQ(Enabled(ID_PRESENT_CURRENT_CHART), c.presentCurrent);
    Command(ID_PRESENTATION);
    mfctest::Pump(50);
    EXPECT_EQ(Presentation().IsPresenting() != FALSE, c.present) << "the menu and the key run it only enabled";
    if (Presentation().IsPresenting()) PressEscape();
    Stop();
  }
}

// Only the working chart left: there is no slide, so neither command has anything to start from.
TEST_F(MainFramePresent, AStackOfOneEntryHasNothingToPresent) {
  Start();
  ASSERT_NE(Doc(), nullptr);
  while (Stack()->Length() > 1) ASSERT_TRUE(Doc()->DeleteChart(Stack()->Length() - 1));
  Pane().RefreshList();
  mfctest::Pump(50);
  EXPECT_FALSE(Enabled(ID_PRESENTATION));
  EXPECT_FALSE(Enabled(ID_PRESENT_CURRENT_CHART));
}

TEST_F(MainFramePresent, AStartThatPresentsAFileNeverShowsTheMainWindowAndClosesWithThePresentation) {
  // The main window, never shown, stands on the first monitor.
  WriteIni("[VERSION]\nINI VERSION=1\n[WINDOW]\nMAXIMIZED=0\nLEFT=0\nTOP=0\nRIGHT=380\nBOTTOM=700\n");
  // A word after a switch is its value: the file comes first.
  Start({SamplePath(), L"/present"});
  mfctest::Pump(300);
  EXPECT_FALSE(Frame().IsWindowVisible());
  ASSERT_TRUE(Presentation().IsPresenting());
  EXPECT_EQ(WindowRect(Presentation()), kOtherMonitor);
  Doc()->SetModifiedFlag(FALSE);
  PressEscape();
  mfctest::Pump(200);
  EXPECT_EQ(m_app->m_pMainWnd, nullptr) << "ending the presentation closes the program";
}

}  // namespace
}  // namespace frametest
