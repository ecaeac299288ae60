// The time-line view's arrangement commands on the sample case: each is one undo step, the stored
// auto-arrange choice and its dialog, and the arrangement at the first paint of an imported chart.
#include <gtest/gtest.h>
#include <wx/toplevel.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "app/dialogs/auto_arrange_bar_chart_dlg.h"
#include "app/shell/app_options_keys.h"
#include "app/shell/data_files.h"
#include "platform/mfc/control_messages.h"
#include "platform/text/encoding.h"
#include "tests/app/mainwnd/vuvazova_view_fixture.h"
#include "tests/platform/mfc/dialog_fixtures.h"
#include "tests/platform/mfc/toolkit.h"

namespace timeline_view {
namespace {

using app_options::OptionId;

// Runs the arrangement commands on the opened sample. Options go through the program's ini file,
// as the commands read them there, and results are read back from the chart's options.
class TimelineArrange : public TimelineViewTest {
 protected:
  void SetUp() override {
    TimelineViewTest::SetUp();
    // A skip in the base SetUp ends that function alone, so this one must stop by itself before it
    // touches a view that was not made.
    if (IsSkipped()) return;
    OpenSample();
  }
  // Returns void because the fatal ASSERT macros work only in functions that do.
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
    // The second value is true when all events are arranged together and false when they are
    // arranged by category.
    return {Chart()->GetOptions().GetPositioning(), Chart()->GetOptions().GetInterspersed()};
  }
  // The auto-arrange dialog on the screen; null when none is.
  static CAutoArrangeBarChartDlg* OpenDialog() {
    // The permanent lookup gives null for a window without a lasting CWnd object, and the cast
    // then gives null too. Hidden dialogs are passed over, so one that is closed but not yet
    // destroyed does not count.
    for (wxWindow* top : wxTopLevelWindows)
      if (auto* dialog = dynamic_cast<CAutoArrangeBarChartDlg*>(CWnd::FromHandlePermanent(HandleOf(top))))
        if (top->IsShown()) return dialog;
    return nullptr;
  }
  // Runs the auto-arrange command; a dialog it shows is counted, the mode it opened on kept, and the
  // user's steps played on it.
  void AutoArrange(std::function<void(CAutoArrangeBarChartDlg&)> steps) {
    // The steps are queued before the command is sent, because the command does not return while a
    // modal dialog is open. They must therefore close the dialog themselves.
    mfctest::WhenModal([this, steps] {
      CAutoArrangeBarChartDlg* dialog = OpenDialog();
      if (!dialog) return;
      ++m_nAsked;
      // Read before the steps run, since their clicks may change the mode.
      m_nPreset = dialog->m_nArrangeMode;
      steps(*dialog);
    });
    Command(13291);
    mfctest::Pump(10);  // the steps meet no dialog when none was shown
  }
  static void Click(CAutoArrangeBarChartDlg& dialog, UINT id) { mfctest::Click(dialog, static_cast<int>(id)); }
  static int Stored(OptionId id) {
    // std::get throws when the option does not hold an int, which fails the test.
    return std::get<int>(app_options::ReadOption(app_options::Key(id), GetAppIniFilePath()));
  }

  // Counts over all AutoArrange calls of one test, so a second dialog makes it 2.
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
    // A fresh journal holds nothing but the coming command's step. That is why the second Undo
    // below must find nothing.
    RestartJournal();
    m_doc->SetModifiedFlag(FALSE);
    // Taken after the previous case's redo, so it holds that case's arrangement and not the
    // sample's first one.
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
    // Redo must give the very same coordinates, compared without tolerance, so the step has to
    // record places and not arrange anew.
    EXPECT_EQ(EventPlaces(), after);
  }
}

TEST_F(TimelineArrange, AutoArrangeWithoutTheDialogUsesTheStoredChoiceAndStaircaseForAStrangeOne) {
  Store(OptionId::BarChartAutoArrangeDlg, 0);
  struct Case {
    int stored;
    POSITION_EVENT_TYPE positioning;
    bool allEvents;
  };
  // Choice 3 comes first and leaves the chart compact, so the staircase that the unknown choice 9
  // falls back to is a real change.
  for (const Case c : {Case{3, POSITION_COMPACT, true}, Case{9, POSITION_STAIRCASE, true}}) {
    SCOPED_TRACE(c.stored);
    Store(OptionId::BarChartAutoArrange, c.stored);
    // No dialog is expected. Should one appear, the click closes it so that the test cannot hang,
    // and the count below reports it.
    AutoArrange([](CAutoArrangeBarChartDlg& dialog) { Click(dialog, IDOK); });
    EXPECT_EQ(Arranged(), std::make_pair(c.positioning, c.allEvents));
  }
  EXPECT_EQ(m_nAsked, 0);
}

TEST_F(TimelineArrange, TheCloseBoxArrangesWithTheStoredChoiceAndWritesNothing) {
  Store(OptionId::BarChartAutoArrangeDlg, 1);
  Store(OptionId::BarChartAutoArrange, 2);
  // Read after both options are stored, so any difference at the end comes from the dialog.
  const std::string ini = IniText();
  AutoArrange([](CAutoArrangeBarChartDlg& dialog) {
    EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_ARRANGE_STAIRCASE_BY_CATEGORY), static_cast<UINT>(BST_CHECKED));
    // Both the mode and the check box are changed before closing, so the test shows that the close
    // box drops the changes.
    Click(dialog, IDC_ARRANGE_COMPACT_ALL);
    Click(dialog, IDC_ARRANGE_SHOW_EVERY_TIME);
    dialog.GetWx()->Close();
  });
  EXPECT_EQ(m_nAsked, 1);
  EXPECT_EQ(m_nPreset, 2) << "the stored choice is preselected";
  // Stored choice 2 is the staircase by category; the compact mode clicked in the dialog has no
  // effect.
  EXPECT_EQ(Arranged(), std::make_pair(POSITION_STAIRCASE, false));
  EXPECT_EQ(IniText(), ini);
}

// Nothing is stored beforehand, so this also checks the defaults: the dialog is shown and its
// check box is set.
TEST_F(TimelineArrange, ClearingShowEveryTimeStoresTheChoiceAndStopsAsking) {
  AutoArrange([](CAutoArrangeBarChartDlg& dialog) {
    EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_ARRANGE_SHOW_EVERY_TIME), static_cast<UINT>(BST_CHECKED));
    Click(dialog, IDC_ARRANGE_COMPACT);
    Click(dialog, IDC_ARRANGE_COMPACT_ALL);
    Click(dialog, IDC_ARRANGE_SHOW_EVERY_TIME);
    Click(dialog, IDOK);
  });
  EXPECT_EQ(Arranged(), std::make_pair(POSITION_COMPACT, true));
  EXPECT_EQ(Stored(OptionId::BarChartAutoArrange), 3);
  EXPECT_EQ(Stored(OptionId::BarChartAutoArrangeDlg), 0);
  // Moves the chart away to the staircase, so the compact result below can come only from the
  // stored choice 3.
  Command(13006);
  AutoArrange([](CAutoArrangeBarChartDlg& dialog) { Click(dialog, IDOK); });
  EXPECT_EQ(m_nAsked, 1) << "not asked again";
  EXPECT_EQ(Arranged(), std::make_pair(POSITION_COMPACT, true));
}

// With the box still checked, OK applies the picked mode to this run alone. The stored choice 1
// stays and is preselected the next time.
TEST_F(TimelineArrange, AnotherModeWithShowEveryTimeCheckedArrangesWithItButKeepsTheStoredOne) {
  Store(OptionId::BarChartAutoArrangeDlg, 1);
  Store(OptionId::BarChartAutoArrange, 1);
  AutoArrange([](CAutoArrangeBarChartDlg& dialog) {
    Click(dialog, IDC_ARRANGE_COMPACT_BY_CATEGORY);
    Click(dialog, IDOK);
  });
  EXPECT_EQ(Arranged(), std::make_pair(POSITION_COMPACT, false));
  EXPECT_EQ(Stored(OptionId::BarChartAutoArrange), 1);
  EXPECT_EQ(Stored(OptionId::BarChartAutoArrangeDlg), 1);
  AutoArrange([](CAutoArrangeBarChartDlg& dialog) { Click(dialog, IDOK); });
  EXPECT_EQ(m_nAsked, 2) << "asked again";
  EXPECT_EQ(m_nPreset, 1);
  EXPECT_EQ(Arranged(), std::make_pair(POSITION_STAIRCASE, true));
}

TEST_F(TimelineArrange, TheFirstPaintOfAnImportedChartArrangesOnceAndPutsTheLegendBelowTheAxis) {
  // Starts from a compact chart, so the staircase after the paint shows that the paint arranged
  // it.
  Command(13005);
  CGLegend& legend = Chart()->GetLegend();
  // A legend placed by hand over the bottom axis, where the layout keeps it.
  Chart()->SetArrangeOnFirstPaint(true);
  legend.SetAutoArrange(false);
  // Shifts by target less current top, which puts the legend's top half an inch above the bottom
  // of the second axis.
  legend.OffsetRect(0, Chart()->GetSecondAxis().bottom - 0.5 - legend.top);
  // Invalidating and updating forces the paint now instead of at some later message.
  m_view->Invalidate();
  m_view->UpdateWindow();
  Settle();
  EXPECT_FALSE(Chart()->IsArrangeOnFirstPaint());
  EXPECT_EQ(Arranged(), std::make_pair(POSITION_STAIRCASE, true));
  // The axis is read again because arranging may move it. The legend's top must lie 0.1 inch below
  // its new bottom.
  EXPECT_NEAR(legend.top, Chart()->GetSecondAxis().bottom + 0.1, 1e-9);

  // Later paints arrange nothing.
  Command(13005);
  // If the flag had survived the first paint, this one would turn the compact chart back into a
  // staircase.
  m_view->Invalidate();
  m_view->UpdateWindow();
  Settle();
  EXPECT_EQ(Arranged(), std::make_pair(POSITION_COMPACT, false));
}

}  // namespace
}  // namespace timeline_view
