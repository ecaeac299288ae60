// The chart list pane: its title, its expanded and collapsed widths, and the chart it keeps selected.
#include "app/mainwnd/chart_mgmt_wnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/mainwnd/dyn_form_wnd.h"
#include "core/docio/library_entry.h"
#include "core/engine/chart_stack.h"
#include "core/events/event_array.h"
#include "platform/mfc/control_notify.h"
#include "platform/mfc/cursor.h"
#include "platform/mfc/edit.h"
#include "platform/mfc/menu.h"
#include "platform/mfc/frame_wnd.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/resources.h"
#include "platform/mfc/tool_tips.h"
#include "tests/platform/mfc/toolkit.h"

namespace {

// Stands in for the main window: counts the size messages that ask it to lay out again, and keeps the
// commands the pane hands it.
class CSizeCounter : public CWnd {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  // Keeps only the low word, the command id, and drops the notification code in the high word.
  // TRUE marks the command as handled.
  BOOL OnCommand(WPARAM wParam, LPARAM) override {
    m_commands.push_back(LOWORD(wParam));
    return TRUE;
  }
  int m_nSizes = 0;
  std::vector<UINT> m_commands;

 private:
  // Counts any WM_SIZE, whoever caused it, so a test notes the count first and checks the
  // difference.
  void OnSize(UINT, int, int) { ++m_nSizes; }
};

const CMessageMap* CSizeCounter::GetThisMessageMap() {
  static const CMessageMap map{CWnd::GetThisMessageMap(), {msgmap::Size(&CSizeCounter::OnSize)}};
  return &map;
}

class ChartMgmtWnd : public ::testing::Test {
 protected:
  // A missing display skips before StartUp, so m_started stays false and TearDown knows there is
  // nothing to shut down. The caption and the main window are handed to the pane before Create, so
  // both are in place while its window is being made.
  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    ASSERT_EQ(StartUp(nullptr), 1);
    m_started = true;
    m_frame = new CFrameWnd;
    ASSERT_TRUE(m_frame->LoadFrame(1, WS_OVERLAPPEDWINDOW));
    m_frame->MoveWindow(0, 0, 600, 400);
    ASSERT_TRUE(m_main.Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 50, 50), m_frame, 7));
    m_pane.SetCaption(L"Chart List");
    m_pane.SetMainWindow(&m_main);
    ASSERT_TRUE(m_pane.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 150, 300), m_frame, 0));
    m_frame->ShowWindow(SW_SHOW);
    mfctest::Pump(40);
  }
  // GoogleTest also runs this after SetUp was skipped or failed half way, hence the guards on the
  // frame and on m_started. The windows go first and their pending events are pumped before the
  // engine shuts down.
  void TearDown() override {
    if (m_frame) m_frame->DestroyWindow();
    mfctest::Pump(20);
    if (m_started) ShutDown();
  }
  CWnd& Title() { return *m_pane.GetDlgItem(101); }
  // GetWindowRect answers in screen coordinates. Converting both corners to the pane's client area
  // makes the result independent of where the frame stands on the display.
  CRect TitlePlace() {
    CRect r;
    Title().GetWindowRect(&r);
    CPoint a = r.TopLeft(), b = r.BottomRight();
    m_pane.ScreenToClient(&a);
    m_pane.ScreenToClient(&b);
    return CRect(a, b);
  }

  bool m_started = false;
  CFrameWnd* m_frame = nullptr;
  CSizeCounter m_main;
  CChartMgmtWnd m_pane;
};

// The pane is created 150 by 300, so the title is expected at (0, 0, 150, t) expanded and (0, 0,
// t, 300) collapsed. One thickness t serves as the height in the first state and the width in the
// second.
TEST_F(ChartMgmtWnd, TheTitleLiesAcrossTheTopExpandedAndDownTheLeftCollapsed) {
  EXPECT_EQ(Title().GetWindowTextString(), CString(L"Chart List"));
  const int thickness = m_pane.GetTitleHeight();
  ASSERT_GT(thickness, 4);
  EXPECT_EQ(TitlePlace(), CRect(0, 0, 150, thickness));
  // One tile: more than the 0.9 inch thumbnail.
  EXPECT_GT(m_pane.GetPaneWidth(), 86);
  EXPECT_TRUE(m_pane.IsExpanded());

  // Creating and showing the windows may already have sent size messages, so the two toggles are
  // checked as one and two more than this count.
  const int sizes = m_main.m_nSizes;
  m_pane.SetExpanded(false);
  EXPECT_FALSE(m_pane.IsExpanded());
  EXPECT_EQ(TitlePlace(), CRect(0, 0, thickness, 300));
  EXPECT_EQ(m_pane.GetPaneWidth(), thickness);
  EXPECT_EQ(m_main.m_nSizes, sizes + 1);

  // A double click on the strip opens the pane again.
  m_pane.SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(thickness / 2, 40));
  EXPECT_TRUE(m_pane.IsExpanded());
  EXPECT_EQ(m_main.m_nSizes, sizes + 2);
}

TEST_F(ChartMgmtWnd, AControlsTipIsTheFirstLineOfItsIdsStringHeldTo79Characters) {
  // Six characters over the limit, so the cut shows: 85 go in and 79 must come out, although the
  // line break comes only after the 85th.
  const std::wstring longLine(85, L'w');
  struct Case {
    std::wstring text;
    CString tip;
  };
  const Case cases[] = {
      {L"Open or close the chart list\nChart List", L"Open or close the chart list"},
      {L"", L""},
      {longLine + L"\nsecond", CString(longLine.substr(0, 79))},
  };
  for (const Case& c : cases) {
    RegisterStringTable({{CChartMgmtWnd::kTitleId, c.text}});
    // Asks for the tip directly, without waiting for a resting pointer. The same id gets a new
    // text in each pass, so the pane must look the string up on request. A failure prints the
    // text's length, which tells the cases apart.
    EXPECT_EQ(mfc_detail::RequestToolTipText(m_pane, Title()), c.tip) << c.text.size();
  }
  // The pointer resting on the title shows the tip (looked at in the screenshot).
  RegisterStringTable({{CChartMgmtWnd::kTitleId, L"Open or close the chart list\nChart List"}});
  CRect title;
  Title().GetWindowRect(&title);
  // The picture is taken only where the display lets the pointer be moved; elsewhere this part is
  // passed over without failing. Afterwards the pointer is put well away from the title.
  if (SetCursorPos(title.left + 20, title.CenterPoint().y)) {
    mfctest::Pump(1500);
    mfctest::Screenshot("chart_list_title_tip.png");
    SetCursorPos(title.right + 300, title.bottom + 200);
  }
  RegisterStringTable({{CChartMgmtWnd::kTitleId, L""}});
}

// Follows one selection through the stack's life: none without a stack, none when a stack is
// merely set, kept over refused choices and a refresh, dropped once the chart is gone. The events
// die with the test body, before TearDown destroys the pane, so the stack is detached at the end.
TEST_F(ChartMgmtWnd, ASelectedChartIsRememberedWhileItsStackHoldsIt) {
  EVENT_ARRAY events;
  CChartStack& stack = *events.m_ChartStack;
  for (int i = 0; i < 3; ++i) ASSERT_NE(stack.Add(KcxTypes::KCX_TIMELINE, -1), nullptr);
  // Index 0 is the working copy and gets no slide here, so the charts that can be selected are 1
  // and 2.
  for (int i = 1; i < stack.Length(); ++i) ASSERT_NE(stack.InsertSlide(&stack[i], -1), nullptr);
  EXPECT_EQ(m_pane.GetSelectedChartIndex(), -1);
  EXPECT_EQ(m_pane.GetSelectedSlide(), nullptr);

  m_pane.SetChartStack(&stack);
  EXPECT_EQ(m_pane.GetChartStack(), &stack);
  EXPECT_EQ(m_pane.GetSelectedChartIndex(), -1);
  m_pane.SelectChart(2);
  EXPECT_EQ(m_pane.GetSelectedChartIndex(), 2);
  ASSERT_NE(m_pane.GetSelectedSlide(), nullptr);
  EXPECT_EQ(stack.GetSlideIndex(m_pane.GetSelectedSlide()), stack.GetSlideIndex(&stack[2]));
  // The working copy and charts past the stack are no choice; the selection stays.
  m_pane.SelectChart(0);
  m_pane.SelectChart(stack.Length());
  EXPECT_EQ(m_pane.GetSelectedChartIndex(), 2);
  m_pane.RefreshList();
  EXPECT_EQ(m_pane.GetSelectedChartIndex(), 2);
  // A chart that left the stack is no longer selected.
  stack.Remove(2);
  // Removing chart 2 leaves indices 0 and 1. The pane is expected to have noticed the loss by the
  // end of this refresh.
  m_pane.RefreshList();
  EXPECT_EQ(m_pane.GetSelectedChartIndex(), -1);
  // Selects a chart that still exists first; otherwise the index would be -1 already and the next
  // check would prove nothing about detaching the stack.
  m_pane.SelectChart(1);
  m_pane.SetChartStack(nullptr);
  EXPECT_EQ(m_pane.GetSelectedChartIndex(), -1);
  EXPECT_EQ(m_pane.GetSelectedSlide(), nullptr);
}

// A stack of three time-line charts with a slide each, after the working copy.
class ChartMgmtWndCharts : public ChartMgmtWnd {
 protected:
  void SetUp() override {
    ChartMgmtWnd::SetUp();
    // GTEST_SKIP in the base SetUp returns from that function only, so without this check the code
    // would go on to use a pane that was not created.
    if (IsSkipped()) return;
    m_events = std::make_unique<EVENT_ARRAY>();
    CChartStack& stack = *m_events->m_ChartStack;
    for (int i = 0; i < 4; ++i) ASSERT_NE(stack.Add(KcxTypes::KCX_TIMELINE, -1), nullptr);
    for (int i = 1; i < stack.Length(); ++i) ASSERT_NE(stack.InsertSlide(&stack[i], -1), nullptr);
    m_pane.SetChartStack(&stack);
    mfctest::Pump(30);
    // Forgets whatever the set-up itself sent, so that the tests see only the commands they cause.
    m_main.m_commands.clear();
  }
  // The order matters: the pane lets go of the stack before the events that own it are freed, and
  // the windows are destroyed last.
  void TearDown() override {
    m_pane.SetChartStack(nullptr);
    m_events.reset();
    ChartMgmtWnd::TearDown();
  }
  // Ignores order and repeats. Tests that care about either compare the whole vector instead.
  bool Heard(UINT command) const {
    return std::find(m_main.m_commands.begin(), m_main.m_commands.end(), command) != m_main.m_commands.end();
  }
  // Sends the list's notification by hand, so the result depends on the given row and point and
  // not on the real pointer or on double-click timing.
  void DoubleClick(int item, CPoint at) {
    NMITEMACTIVATE click{};
    click.iItem = item;
    click.ptAction = at;
    mfc_detail::SendNotify(m_pane.GetList(), click.hdr, NM_DBLCLK);
  }

  std::unique_ptr<EVENT_ARRAY> m_events;
};

TEST_F(ChartMgmtWndCharts, SelectChartTellsTheMainWindowNothingWhileTheUsersChoiceIsSent) {
  m_pane.SelectChart(2);
  EXPECT_EQ(m_pane.GetSelectedChartIndex(), 2);
  EXPECT_TRUE(m_main.m_commands.empty());
  // Any selection keeps the selected tile's picture fresh every second.
  EXPECT_EQ(m_pane.GetTimerInterval(CChartMgmtWnd::kRefreshTimer), 1000u);

  // The list has no row for the working copy, so row 0 is chart 1. SelectItem here plays the
  // user's choice, which unlike SelectChart must reach the main window as a command.
  m_pane.GetList().SelectItem(0);
  EXPECT_TRUE(Heard(13401));
  EXPECT_EQ(m_pane.GetSelectedChartIndex(), 1);
}

TEST_F(ChartMgmtWndCharts, ADoubleClickOnTheNameRenamesAndElsewhereShowsTheChart) {
  CChartList& list = m_pane.GetList();
  // Two pixels in from the corner lies within the name; the later click aims at the middle of the
  // row's content instead.
  DoubleClick(1, list.GetItemNameRect(1).TopLeft() + CSize(2, 2));
  EXPECT_TRUE(Heard(13402));
  EXPECT_TRUE(list.IsRenaming());
  list.GetEditCtrl()->SendMessage(WM_KEYDOWN, VK_ESCAPE);
  // An edit control reports losing the focus to its parent, here the list, so the message is sent
  // there by hand. The rename must be over before the next double click, which expects IsRenaming
  // to be false.
  list.SendMessage(WM_COMMAND, MAKEWPARAM(CChartList::kEditId, EN_KILLFOCUS), 0);
  mfctest::Pump(20);

  m_main.m_commands.clear();
  DoubleClick(2, list.GetItemContentRect(2).CenterPoint());
  EXPECT_FALSE(list.IsRenaming());
  // Posted: the main window hears them once the double click is over.
  EXPECT_TRUE(m_main.m_commands.empty());
  mfctest::Pump(20);
  // Comparing the whole vector checks the order of the two commands and that nothing else was
  // sent.
  EXPECT_EQ(m_main.m_commands, (std::vector<UINT>{13403, 13282}));

  m_main.m_commands.clear();
  NMLVKEYDOWN key{};
  key.wVKey = VK_DELETE;
  mfc_detail::SendNotify(list, key.hdr, LVN_KEYDOWN);
  // No pump comes before this check: the delete command must arrive during the notification,
  // unlike the posted pair above.
  EXPECT_EQ(m_main.m_commands, (std::vector<UINT>{13266}));
}

// One timer serves both directions: 500 ms while waiting to open, 250 ms while watching for the
// pointer to leave, and 0, meaning stopped, once the pane has closed. The test fires it by hand
// instead of waiting.
TEST_F(ChartMgmtWnd, WithAutoExpandThePaneOpensUnderThePointerAndClosesWhenItLeaves) {
  m_pane.SetAutoExpand(true);
  m_pane.SetExpanded(false);
  m_pane.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(2, 60));
  EXPECT_EQ(m_pane.GetTimerInterval(CChartMgmtWnd::kAutoExpandTimer), 500u);

  CRect pane;
  m_pane.GetWindowRect(&pane);
  // The move message above carries its own point, but the timer step needs the real pointer in
  // place, so the test cannot go on where it will not move. Three pixels from the left edge lies
  // on the collapsed strip, which the first test requires to be thicker than 4.
  if (!SetCursorPos(pane.left + 3, pane.top + 60)) GTEST_SKIP() << "the display does not move the pointer";
  mfctest::Pump(20);
  m_pane.SendMessage(WM_TIMER, CChartMgmtWnd::kAutoExpandTimer);
  EXPECT_TRUE(m_pane.IsExpanded());
  EXPECT_EQ(m_pane.GetTimerInterval(CChartMgmtWnd::kAutoExpandTimer), 250u);

  SetCursorPos(pane.right + 200, pane.top + 60);
  mfctest::Pump(20);
  m_pane.SendMessage(WM_TIMER, CChartMgmtWnd::kAutoExpandTimer);
  EXPECT_FALSE(m_pane.IsExpanded());
  EXPECT_EQ(m_pane.GetTimerInterval(CChartMgmtWnd::kAutoExpandTimer), 0u);
}

// Builds the menu straight from a slide's settings, without a pane. Each row gives the settings,
// and the checks derive from them which items are present, ticked or greyed.
TEST(ChartMgmtMenu, TheMenuShowsTheSlidesSettingsAndPublishingOnlyOverAChartView) {
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  struct Case {
    bool overChartView;
    bool info, inPresentation, fitHeight;
    uint32_t justify, highlight;
    int32_t order;
  } cases[] = {
      {true, true, true, false, CChartSlide::kRightPageStep, CChartSlide::kGlow, CChartSlide::kByTime},
      {false, false, false, true, CChartSlide::kNoJustify, CChartSlide::kNoHighlight, CChartSlide::kByCategory},
      {false, true, false, false, CChartSlide::kCenterPageStep, CChartSlide::kFade, CChartSlide::kByTime},
  };
  for (const Case& c : cases) {
    CChartSlide slide;
    slide.m_bInfoPopups = c.info;
    slide.m_bInPresentation = c.inPresentation;
    slide.m_bFitHeight = c.fitHeight;
    slide.m_nJustify = c.justify;
    slide.m_nHighlight = c.highlight;
    slide.m_nStepOrder = c.order;
    CMenu menu;
    CChartMgmtWnd::BuildChartMenu(menu, slide, c.overChartView);
    SCOPED_TRACE(c.overChartView ? "over a chart view" : "elsewhere");
    EXPECT_EQ(menu.GetMenuItemCount(), c.overChartView ? 12 : 10);
    // GetMenuState answers -1 for an id the menu lacks. That value has all bits set, so a missing
    // item would also read as both checked and greyed in the helpers below.
    EXPECT_EQ(menu.GetMenuState(13200, MF_BYCOMMAND) != static_cast<UINT>(-1), c.overChartView);
    EXPECT_EQ(menu.GetMenuState(13206, MF_BYCOMMAND) != static_cast<UINT>(-1), c.overChartView);
    auto checked = [&](UINT id) { return (menu.GetMenuState(id, MF_BYCOMMAND) & MF_CHECKED) != 0; };
    auto greyed = [&](UINT id) { return (menu.GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED) != 0; };
    EXPECT_EQ(checked(13382), c.info);
    EXPECT_EQ(greyed(13395), !c.info);
    EXPECT_EQ(checked(13267), c.inPresentation);
    EXPECT_EQ(checked(13281), c.fitHeight);
    // This item is ticked for either justification, together with the one that names it: the
    // centred case ticks 13273 and 13275 but not 13274.
    EXPECT_EQ(checked(13273), c.justify != CChartSlide::kNoJustify);
    EXPECT_EQ(checked(13274), c.justify == CChartSlide::kRightPageStep);
    EXPECT_EQ(checked(13275), c.justify == CChartSlide::kCenterPageStep);
    EXPECT_EQ(checked(13280), c.highlight == CChartSlide::kNoHighlight);
    EXPECT_EQ(checked(13276), c.highlight == CChartSlide::kGlow);
    EXPECT_EQ(checked(13277), c.highlight == CChartSlide::kFade);
    EXPECT_EQ(checked(13385), c.order == CChartSlide::kByTime);
    EXPECT_EQ(checked(13386), c.order == CChartSlide::kByCategory);
    // Without stepping, its order, justification and highlight are greyed.
    CMenu* step = menu.GetSubMenu(menu.GetMenuItemCount() - 1)->GetSubMenu(1);
    ASSERT_NE(step, nullptr);
    // Positions count from 0, so these are the third to fifth entries of the submenu. They are
    // looked up by position, as entries that open submenus have no command id to ask for.
    for (int position = 2; position <= 4; ++position)
      EXPECT_EQ((step->GetMenuState(position, MF_BYPOSITION) & MF_GRAYED) != 0, c.justify == CChartSlide::kNoJustify);
  }
}

}  // namespace
