// The time-line view's arrangement commands on the sample case: each is one undo step, the stored
// auto-arrange choice and its dialog, and the arrangement at the first paint of an imported chart.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/dialogs/auto_arrange_bar_chart_dlg.h"
#include "app/shell/app_options_keys.h"
#include "app/shell/data_files.h"
#include "platform/text/encoding.h"
#include "tests/app/mainwnd/vuvazova_view_fixture.h"

namespace timeline_view {
namespace {

using app_options::OptionId;

class TimelineArrange : public TimelineViewTest {
 protected:
  void SetUp() override {
    TimelineViewTest::SetUp();
    if (IsSkipped()) return;
    OpenSample();
  }
  void TearDown() override {
    SetStandInAnswer(nullptr);
    TimelineViewTest::TearDown();
  }
  static void Store(OptionId id, int value) {
    ASSERT_TRUE(app_options::WriteOption(app_options::Key(id), GetAppIniFilePath(), value));
  }
  static std::string IniText() {
    std::ifstream in(text::ToUtf8(GetAppIniFilePath().GetString()));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // The arrangement the chart was last given.
  std::pair<POSITION_EVENT_TYPE, bool> Arranged() {
    return {Chart()->GetOptions().GetPositioning(), Chart()->GetOptions().GetInterspersed()};
  }
  // Counts the auto-arrange dialogs shown; each answers as given.
  void AnswerDialogs(std::function<INT_PTR(CAutoArrangeBarChartDlg&)> answer) {
    SetStandInAnswer([this, answer](UINT id, CStandInDialog& dialog) -> INT_PTR {
      EXPECT_EQ(id, CAutoArrangeBarChartDlg::IDD);
      ++m_nAsked;
      auto& arrange = static_cast<CAutoArrangeBarChartDlg&>(dialog);
      m_nPreset = arrange.m_nArrangeMode;
      return answer(arrange);
    });
  }

  int m_nAsked = 0;
  int m_nPreset = 0;
};

TEST_F(TimelineArrange, EachArrangementIsOneUndoStepThatRestoresEveryEvent) {
  Store(OptionId::BarChartAutoArrangeDlg, 0);
  Store(OptionId::BarChartAutoArrange, 1);
  struct Case {
    UINT command;
    POSITION_EVENT_TYPE positioning;
    bool allEvents;
  };
  // Each arrangement starts from the one before it, so that every event has somewhere to go.
  for (const Case c : {Case{13006, POSITION_STAIRCASE, true}, Case{13005, POSITION_COMPACT, false},
                       Case{13007, POSITION_STAIRCASE, false}, Case{13004, POSITION_COMPACT, true},
                       Case{13291, POSITION_STAIRCASE, true}}) {
    SCOPED_TRACE(c.command);
    RestartJournal();
    m_doc->SetModifiedFlag(FALSE);
    const std::vector<CTRect<double>> before = EventPlaces();
    Command(c.command);
    EXPECT_EQ(Arranged(), std::make_pair(c.positioning, c.allEvents));
    const std::vector<CTRect<double>> after = EventPlaces();
    EXPECT_NE(after, before) << "the events moved";
    EXPECT_TRUE(m_doc->IsModified());
    ASSERT_TRUE(m_walker.Undo());
    EXPECT_EQ(EventPlaces(), before);
    EXPECT_FALSE(m_walker.Undo()) << "one step only";
    ASSERT_TRUE(m_walker.Redo());
    EXPECT_EQ(EventPlaces(), after);
  }
}

TEST_F(TimelineArrange, AutoArrangeWithoutTheDialogUsesTheStoredChoiceAndStaircaseForAStrangeOne) {
  AnswerDialogs([](CAutoArrangeBarChartDlg&) { return IDOK; });
  Store(OptionId::BarChartAutoArrangeDlg, 0);
  struct Case {
    int stored;
    POSITION_EVENT_TYPE positioning;
    bool allEvents;
  };
  for (const Case c : {Case{3, POSITION_COMPACT, true}, Case{9, POSITION_STAIRCASE, true}}) {
    SCOPED_TRACE(c.stored);
    Store(OptionId::BarChartAutoArrange, c.stored);
    Command(13291);
    EXPECT_EQ(Arranged(), std::make_pair(c.positioning, c.allEvents));
  }
  EXPECT_EQ(m_nAsked, 0);
}

TEST_F(TimelineArrange, AClosedDialogArrangesWithTheStoredChoiceAndWritesNothing) {
  Store(OptionId::BarChartAutoArrangeDlg, 1);
  Store(OptionId::BarChartAutoArrange, 2);
  const std::string ini = IniText();
  AnswerDialogs([](CAutoArrangeBarChartDlg&) { return IDCANCEL; });
  Command(13291);
  EXPECT_EQ(m_nAsked, 1);
  EXPECT_EQ(m_nPreset, 2) << "the stored choice is preselected";
  EXPECT_EQ(Arranged(), std::make_pair(POSITION_STAIRCASE, false));
  EXPECT_EQ(IniText(), ini);
}

TEST_F(TimelineArrange, ClearingShowEveryTimeStoresTheChoiceAndStopsAsking) {
  AnswerDialogs([](CAutoArrangeBarChartDlg& dialog) {
    EXPECT_TRUE(dialog.m_bShowEveryTime);
    dialog.m_nArrangeMode = 3;
    dialog.m_bShowEveryTime = FALSE;
    return IDOK;
  });
  Command(13291);
  EXPECT_EQ(Arranged(), std::make_pair(POSITION_COMPACT, true));
  using app_options::ReadOption;
  EXPECT_EQ(std::get<int>(ReadOption(app_options::Key(OptionId::BarChartAutoArrange), GetAppIniFilePath())), 3);
  EXPECT_EQ(std::get<int>(ReadOption(app_options::Key(OptionId::BarChartAutoArrangeDlg), GetAppIniFilePath())), 0);
  Command(13006);
  Command(13291);
  EXPECT_EQ(m_nAsked, 1) << "not asked again";
  EXPECT_EQ(Arranged(), std::make_pair(POSITION_COMPACT, true));
}

TEST_F(TimelineArrange, TheFirstPaintOfAnImportedChartArrangesOnceAndPutsTheLegendBelowTheAxis) {
  Command(13005);
  CGLegend& legend = Chart()->GetLegend();
  // A legend placed by hand over the bottom axis, where the layout keeps it.
  Chart()->SetArrangeOnFirstPaint(true);
  legend.SetAutoArrange(false);
  legend.OffsetRect(0, Chart()->GetSecondAxis().bottom - 0.5 - legend.top);
  m_view->Invalidate();
  m_view->UpdateWindow();
  Settle();
  EXPECT_FALSE(Chart()->IsArrangeOnFirstPaint());
  EXPECT_EQ(Arranged(), std::make_pair(POSITION_STAIRCASE, true));
  EXPECT_NEAR(legend.top, Chart()->GetSecondAxis().bottom + 0.1, 1e-9);

  // Later paints arrange nothing.
  Command(13005);
  m_view->Invalidate();
  m_view->UpdateWindow();
  Settle();
  EXPECT_EQ(Arranged(), std::make_pair(POSITION_COMPACT, false));
}

}  // namespace
}  // namespace timeline_view
