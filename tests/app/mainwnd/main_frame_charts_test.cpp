// The main window's chart and slide commands on the sample case: each slide option is one undo step
// and shows its check mark, "On" never chooses centred stepping, Delete keeps the last chart and shows
// its neighbour first, New Bar Chart adds a tile, the Chart List command opens and closes the pane, and a
// rename takes typed keys.
#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include <wx/uiaction.h>

#include "app/resources/resource_ids.h"
#include "core/engine/chart_stack.h"
#include "platform/mfc/control_notify.h"
#include "platform/mfc/edit.h"
#include "tests/app/mainwnd/main_frame_fixture.h"
#include "tests/platform/mfc/toolkit.h"

namespace frametest {
namespace {

// What an update handler made of an item.
struct ChartItemState : public CCmdUI {
  // The overrides record what the handler decides instead of passing it to a menu item or button,
  // so a command can be queried with no user interface item behind it.
  void Enable(BOOL on) override { enabled = on != FALSE; }
  void SetCheck(int check) override { checked = check; }
  bool enabled = true;
  int checked = -1;  // -1: not set
};

using SlideSettings = std::tuple<bool, bool, uint32_t, uint32_t, bool, int32_t>;
// Copies the six settings by value, so one comparison after an undo also catches a command that
// disturbed a setting other than its own.
SlideSettings SettingsOf(const CChartSlide& s) {
  return {s.m_bInfoPopups, s.m_bInPresentation, s.m_nJustify, s.m_nHighlight, s.m_bFitHeight, s.m_nStepOrder};
}

class MainFrameCharts : public MainFrameTest {
 protected:
  // Selecting the document's current chart gives the pane a selected slide, which Slide()
  // dereferences without a check.
  void StartOnSample() {
    Start({SamplePath()});
    ASSERT_NE(Doc(), nullptr);
    ASSERT_NE(Pane().GetChartStack(), nullptr);
    Pane().SelectChart(Doc()->GetCurrentChartIndex());
    ASSERT_NE(Pane().GetSelectedSlide(), nullptr);
  }
  CChartMgmtWnd& Pane() { return Frame().GetChartListWnd(); }
  // SendMessage returns only after the command has been handled, so its effect can be tested on
  // the next line without pumping.
  void Command(UINT id) { Frame().SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0); }
  void Undo() { Command(ID_UNDO); }
  void Redo() { Command(ID_REDO); }
  // Looked up at each call rather than kept, so a test reads whichever slide is selected after an
  // undo or redo.
  CChartSlide& Slide() { return *Pane().GetSelectedSlide(); }
  std::vector<CString> SlideNames() {
    CChartStack& stack = *Pane().GetChartStack();
    std::vector<CString> names;
    for (int i = 0; i < stack.GetSlideCount(false); ++i) names.emplace_back(stack.GetSlide(i)->GetChartView()->GetName());
    return names;
  }
  ChartItemState Update(UINT id) {
    ChartItemState item;
    item.m_nID = id;
    // TRUE asks for the item to be disabled when the frame has no handler for the command.
    item.DoUpdate(&Frame(), TRUE);
    return item;
  }
};

TEST_F(MainFrameCharts, EverySlideOptionIsOneUndoStepAndShowsItsCheckMark) {
  StartOnSample();
  const struct Case {
    UINT command;
    void (*prepare)(CChartSlide&);  // a state the command changes
    bool (*done)(const CChartSlide&);
  } cases[] = {
      {13382, [](CChartSlide& s) { s.m_bInfoPopups = false; }, [](const CChartSlide& s) { return s.m_bInfoPopups; }},
      {13267, [](CChartSlide& s) { s.m_bInPresentation = false; }, [](const CChartSlide& s) { return s.m_bInPresentation; }},
      {13273, [](CChartSlide& s) { s.m_nJustify = CChartSlide::kNoJustify; },
       [](const CChartSlide& s) { return s.m_nJustify == CChartSlide::kRightPageStep; }},
      {13274, [](CChartSlide& s) { s.m_nJustify = CChartSlide::kCenterPageStep; },
       [](const CChartSlide& s) { return s.m_nJustify == CChartSlide::kRightPageStep; }},
      {13275, [](CChartSlide& s) { s.m_nJustify = CChartSlide::kRightPageStep; },
       [](const CChartSlide& s) { return s.m_nJustify == CChartSlide::kCenterPageStep; }},
      {13277, [](CChartSlide& s) { s.m_nHighlight = CChartSlide::kGlow; },
       [](const CChartSlide& s) { return s.m_nHighlight == CChartSlide::kFade; }},
      {13276, [](CChartSlide& s) { s.m_nHighlight = CChartSlide::kFade; },
       [](const CChartSlide& s) { return s.m_nHighlight == CChartSlide::kGlow; }},
      {13280, [](CChartSlide& s) { s.m_nHighlight = CChartSlide::kGlow; },
       [](const CChartSlide& s) { return s.m_nHighlight == CChartSlide::kNoHighlight; }},
      {13281, [](CChartSlide& s) { s.m_bFitHeight = false; }, [](const CChartSlide& s) { return s.m_bFitHeight; }},
      {13385, [](CChartSlide& s) { s.m_nStepOrder = CChartSlide::kByCategory; },
       [](const CChartSlide& s) { return s.m_nStepOrder == CChartSlide::kByTime; }},
      {13386, [](CChartSlide& s) { s.m_nStepOrder = CChartSlide::kByTime; },
       [](const CChartSlide& s) { return s.m_nStepOrder == CChartSlide::kByCategory; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    // The direct write comes before the flag is cleared and the snapshot taken, so the modified
    // flag and the undo step tested below can come only from the command.
    c.prepare(Slide());
    Doc()->SetModifiedFlag(FALSE);
    const SlideSettings before = SettingsOf(Slide());
    // Expecting 0 and not just "unchecked" matters: a handler that never calls SetCheck leaves -1
    // and fails here.
    EXPECT_EQ(Update(c.command).checked, 0);
    Command(c.command);
    EXPECT_TRUE(c.done(Slide()));
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_EQ(Update(c.command).checked, 1);
    EXPECT_TRUE(Update(c.command).enabled);
    Undo();
    // Stops the test before Slide() would dereference a null selection.
    ASSERT_NE(Pane().GetSelectedSlide(), nullptr);
    EXPECT_EQ(SettingsOf(Slide()), before);
    Redo();
    EXPECT_TRUE(c.done(Slide()));
  }

  // "On" steps at the right or not at all, whatever stepping it starts from.
  Slide().m_nJustify = CChartSlide::kCenterPageStep;
  // The same command sent three times from centred stepping gives none, right, none: the first
  // switches stepping off, and switching it on again picks the right, not the centre it began
  // with.
  for (const uint32_t expected : {CChartSlide::kNoJustify, CChartSlide::kRightPageStep, CChartSlide::kNoJustify}) {
    Command(13273);
    EXPECT_EQ(Slide().m_nJustify, expected);
  }
}

TEST_F(MainFrameCharts, DeleteShowsTheNeighbourFirstAndKeepsTheLastChart) {
  StartOnSample();
  // Adds a chart at the end of the stack, so there is one to delete and a neighbour to fall back
  // on.
  Command(13271);
  CChartStack& stack = *Pane().GetChartStack();
  const int last = stack.Length() - 1;
  Pane().SelectChart(last);
  const int tiles = Pane().GetList().GetItemCount();
  // The answer has to be set beforehand, because the command does not return until its box has
  // been answered.
  m_boxes.Answer(IDYES);
  Command(13266);
  EXPECT_EQ(m_boxes.Shown().back().text, L"Are you sure you want to delete this chart?");
  // With four entries last is 3: after the delete the chart at 2 is current and the stack's length
  // is 3, equal to last.
  EXPECT_EQ(Doc()->GetCurrentChartIndex(), last - 1);
  EXPECT_EQ(stack.Length(), last);
  EXPECT_EQ(Pane().GetList().GetItemCount(), tiles - 1);

  // No keeps the chart.
  m_boxes.Answer(IDNO);
  Command(13266);
  EXPECT_EQ(stack.Length(), last);

  while (Pane().GetList().GetItemCount() > 1) {
    m_boxes.Answer(IDYES);
    const int before = Pane().GetList().GetItemCount();
    Command(13266);
    // An ASSERT, because a delete that removed nothing would otherwise keep this loop running for
    // ever.
    ASSERT_EQ(Pane().GetList().GetItemCount(), before - 1);
    EXPECT_GT(Doc()->GetCurrentChartIndex(), 0);
  }
  const int charts = stack.Length();
  const size_t shown = m_boxes.Shown().size();
  Command(13266);
  // Exactly one more box, with the refusal as its text, shows that no confirmation was asked
  // first.
  ASSERT_EQ(m_boxes.Shown().size(), shown + 1);
  EXPECT_EQ(m_boxes.Shown().back().text,
            L"You should have at least one chart in the list. The chart will not be deleted.");
  EXPECT_EQ(stack.Length(), charts);
}

TEST_F(MainFrameCharts, NewBarChartAddsATileAndTheChartListCommandOpensAndClosesThePane) {
  StartOnSample();
  // Leaves the chart page first, so that finding page 1 current below is the command's doing.
  Frame().ShowEntryPage();
  const int tiles = Pane().GetList().GetItemCount();
  EXPECT_TRUE(Update(13271).enabled);
  Command(13271);
  EXPECT_EQ(Pane().GetList().GetItemCount(), tiles + 1);
  // The new chart goes to the end of the stack and becomes current, and the pane's selection must
  // agree with the document.
  EXPECT_EQ(Doc()->GetCurrentChartIndex(), Pane().GetChartStack()->Length() - 1);
  EXPECT_EQ(Pane().GetSelectedChartIndex(), Doc()->GetCurrentChartIndex());
  EXPECT_EQ(Frame().GetCurrentPage(), 1);

  mfctest::Pump(100);
  mfctest::Screenshot("chart_list_pane_expanded.png");

  // The Chart List command closes and opens the pane.
  EXPECT_EQ(Update(13394).checked, 1);
  Command(13394);
  EXPECT_FALSE(Pane().IsExpanded());
  EXPECT_EQ(Update(13394).checked, 0);
  mfctest::Pump(100);
  mfctest::Screenshot("chart_list_pane_collapsed.png");
  Command(13394);
  EXPECT_TRUE(Pane().IsExpanded());
}

TEST_F(MainFrameCharts, ADragAndARenameInThePaneAreEachOneUndoStep) {
  StartOnSample();
  Command(13271);
  CChartList& list = Pane().GetList();
  mfctest::Pump(30);
  ASSERT_GE(list.GetItemCount(), 3);
  const std::vector<CString> before = SlideNames();
  Doc()->SetModifiedFlag(FALSE);
  NMLISTVIEW begin{};
  // The drag is played as messages: the notification names the dragged item, then a move with the
  // left button held and a release, both in the list's client coordinates, end it on the first
  // tile.
  begin.iItem = 2;
  mfc_detail::SendNotify(list, begin.hdr, LVN_BEGINDRAG);
  const CPoint target = list.GetItemTileRect(0).CenterPoint();
  list.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(target.x, target.y));
  list.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(target.x, target.y));
  const std::vector<CString> moved = SlideNames();
  // Item 2 goes to the front and the others move back one place: A, B, C becomes C, A, B.
  // Comparing whole vectors also requires exactly three slides.
  EXPECT_EQ(moved, (std::vector<CString>{before[2], before[0], before[1]}));
  EXPECT_TRUE(Doc()->IsModified());
  Undo();
  EXPECT_EQ(SlideNames(), before);
  // The pane's own first tile is checked too, since an undo that restored only the stack would
  // leave the list showing the old order.
  EXPECT_EQ(CString(list.GetItemView(0)->GetName()), before[0]);
  Redo();
  EXPECT_EQ(SlideNames(), moved);

  const int chart = Pane().GetSelectedChartIndex();
  ASSERT_GT(chart, 0);
  CChartStack& stack = *Pane().GetChartStack();
  const CString name = stack[chart].GetName();
  Command(13278);
  ASSERT_TRUE(list.IsRenaming());
  list.GetEditCtrl()->SetWindowText(L"Renamed");
  // Plays the edit field losing the focus, which ends the renaming and keeps the text: the field's
  // id is in the low word, the notification code in the high word.
  list.SendMessage(WM_COMMAND, MAKEWPARAM(CChartList::kEditId, EN_KILLFOCUS), 0);
  EXPECT_EQ(CString(stack[chart].GetName()), CString(L"Renamed"));
  // Entry 0 must report the new name as well, so a rename reaching only the chart's own entry
  // fails.
  EXPECT_EQ(CString(stack[0].GetName()), CString(L"Renamed"));
  Undo();
  EXPECT_EQ(CString(stack[chart].GetName()), name);
  mfctest::Pump(20);
}

// Chart > Rename's field takes typed keys as the user presses them; Enter ends it, one undo step.
TEST_F(MainFrameCharts, TypedKeysRenameTheChartInOneUndoStep) {
  // A copy: the renamed case is asked about when the program stops.
  Start({SampleCopy()});
  Pane().SelectChart(Doc()->GetCurrentChartIndex());
  CChartList& list = Pane().GetList();
  const int chart = Pane().GetSelectedChartIndex();
  ASSERT_GT(chart, 0);
  CChartStack& stack = *Pane().GetChartStack();
  const CString name = stack[chart].GetName();
  Command(13278);
  ASSERT_TRUE(list.IsRenaming());
  mfctest::Pump(50);
  // Without a window manager the keyboard goes to the window under the pointer.
  CRect field;
  // Screen coordinates, which is what the simulated pointer expects.
  list.GetEditCtrl()->GetWindowRect(&field);
  wxUIActionSimulator keys;
  keys.MouseMove(field.CenterPoint().x, field.CenterPoint().y);
  mfctest::Pump(50);
  list.GetEditCtrl()->SetFocus();
  // With the whole old name selected, the typed letters replace it instead of being added to it.
  list.GetEditCtrl()->SetSel(0, -1);
  mfctest::Pump(50);
  keys.Text("Zed");
  // Simulated keys arrive through the event loop, so the letters must be handled before Enter
  // closes the field.
  mfctest::Pump(50);
  keys.Char(WXK_RETURN);
  mfctest::Pump(50);
  EXPECT_FALSE(list.IsRenaming());
  EXPECT_EQ(CString(stack[chart].GetName()), CString(L"Zed"));
  // Three letters and Enter were typed, yet a single undo must bring back the whole old name.
  Undo();
  EXPECT_EQ(CString(stack[chart].GetName()), name);
}

}  // namespace
}  // namespace frametest
