// Command routing view → document → frame → application, update handlers, ranges and disabled commands.
#include <gtest/gtest.h>

#include <wx/menu.h>

#include "platform/mfc/cmd_ui.h"
#include "platform/mfc/menu.h"
#include "tests/platform/mfc/toolkit.h"
#include "tests/programs/appmodel/demo_ids.h"

namespace {

using mfctest::DemoRun;

// Sends commands into a running demo and checks who answered, by the strings its handlers append
// to the shared RouteLog. The fixture starts a demo run for each test and then empties the log, so
// that what follows comes from the test's own commands. Other tests run the update pass on menus
// and bars and read the item states back, or probe a command without running it.
class Routing : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    ASSERT_TRUE(m_run.Start());
    demo::RouteLog().clear();
  }
  DemoRun m_run;
};

TEST_F(Routing, EachCommandReachesTheFirstTargetThatHandlesIt) {
  struct Case {
    UINT id;
    const char* handler;
  };
  // The document also handles ID_ROUTE_VIEW and the frame ID_SHARED: the view comes first in both.
  const Case cases[] = {{demo::ID_ROUTE_VIEW, "view:route"}, {demo::ID_ROUTE_DOC, "doc:route"},
                        {demo::ID_ROUTE_FRAME, "frame:route"}, {demo::ID_ROUTE_APP, "app:route"},
                        {demo::ID_SHARED, "view:shared"},      {demo::ID_RANGE_FIRST + 3, "frame:range3"}};
  // Emptying the log for each id makes a size of 1 prove that the route stopped at the first
  // handler. The last case shows that a range handler learns the id: ID_RANGE_FIRST + 3 is logged
  // as range3.
  for (const Case& c : cases) {
    demo::RouteLog().clear();
    m_run.Command(c.id);
    ASSERT_EQ(demo::RouteLog().size(), 1u) << c.id;
    EXPECT_EQ(demo::RouteLog().front(), c.handler) << c.id;
  }
}

TEST_F(Routing, ActiveViewDecidesWhereViewCommandsGo) {
  demo::CDemoFrame* frame = m_run.Frame();
  EXPECT_TRUE(frame->GetActiveView()->IsKindOf(RUNTIME_CLASS(demo::CDemoListView)));
  // After the switch the same route starts at the page view, so ID_ROUTE_VIEW is logged by it.
  // ID_SHARED, which the list view took before, now falls through to the frame.
  m_run.Command(demo::ID_SWITCH_VIEW);
  EXPECT_TRUE(frame->GetActiveView()->IsKindOf(RUNTIME_CLASS(demo::CDemoPageView)));
  EXPECT_FALSE(frame->GetActiveView()->IsKindOf(RUNTIME_CLASS(CScrollView)));
  EXPECT_TRUE(frame->GetActiveView()->IsKindOf(RUNTIME_CLASS(CView)));
  m_run.Command(demo::ID_ROUTE_VIEW);
  m_run.Command(demo::ID_SHARED);  // the page view has no handler: the frame's runs
  EXPECT_EQ(demo::RouteLog(), (std::vector<std::string>{"page:route", "frame:shared"}));
}

TEST_F(Routing, MenuItemsTakeTheirStateFromTheUpdatePass) {
  demo::CDemoFrame* frame = m_run.Frame();
  frame->UpdateMenus();
  // MF_ENABLED is zero, so comparing a state with it demands that the item be neither grayed nor
  // checked.
  EXPECT_EQ(frame->GetMenuItemState(demo::ID_NO_HANDLER), MF_GRAYED);
  EXPECT_EQ(frame->GetMenuItemState(demo::ID_ROUTE_APP), MF_ENABLED);
  EXPECT_EQ(frame->GetMenuItemState(demo::ID_MARK), MF_ENABLED);
  m_run.Command(demo::ID_MARK);
  frame->UpdateMenus();
  EXPECT_EQ(frame->GetMenuItemState(demo::ID_MARK), MF_ENABLED | MF_CHECKED);
  // The update handler also rewrote the item's text. The menu belongs to wx, so the command id is
  // translated to its wx id for the search.
  EXPECT_EQ(frame->GetMenuBar()->FindItem(WxId(demo::ID_ROUTE_VIEW))->GetItemLabelText(), "To the view (asked)");
}

TEST_F(Routing, BarsAreUpdatedAsBarsAndMenusAsMenus) {
  demo::CDemoFrame* frame = m_run.Frame();
  demo::CDemoListView* view = frame->ListView();
  view->m_updateFromBar.clear();
  // Marked first, so that the bars have a checked button and a pane text to show.
  m_run.Command(demo::ID_MARK);
  frame->OnIdleUpdateCmdUI();
  frame->UpdateMenus();
  // One entry for each pass, in call order: the idle pass updates the bars and gives true, the
  // menu pass gives false.
  EXPECT_EQ(view->m_updateFromBar, (std::vector<bool>{true, false}));
  EXPECT_FALSE(frame->m_wndToolBar.IsButtonEnabled(demo::ID_NO_HANDLER));
  EXPECT_TRUE(frame->m_wndToolBar.IsButtonChecked(demo::ID_MARK));
  EXPECT_EQ(frame->m_wndStatusBar.GetPaneText(1), CString(L"MARK"));
}

TEST_F(Routing, ACommandWithoutAHandlerIsDisabledAndProbingRunsNothing) {
  m_run.Command(demo::ID_NO_HANDLER);
  EXPECT_TRUE(demo::RouteLog().empty());
  CCmdUI probe;
  probe.m_nID = demo::ID_NO_HANDLER;
  EXPECT_FALSE(probe.DoUpdate(m_run.Frame(), FALSE));
  // The last argument asks whether a handler exists without running it. ID_ROUTE_APP logs
  // "app:route" when it runs, so the log staying empty is what proves the probe.
  EXPECT_FALSE(m_run.Frame()->OnCmdMsg(demo::ID_NO_HANDLER, CN_COMMAND, nullptr, true));
  EXPECT_TRUE(m_run.Frame()->OnCmdMsg(demo::ID_ROUTE_APP, CN_COMMAND, nullptr, true));
  EXPECT_TRUE(demo::RouteLog().empty()) << "probing runs nothing";
}

TEST_F(Routing, AcceleratorsFireTheirCommandThroughTheSameRoute) {
  // A hand-made key event given to the frame's own handler, so the test needs no keyboard focus.
  // The command's effect shows in m_bMark.
  wxKeyEvent key(wxEVT_CHAR_HOOK);
  key.m_keyCode = 'M';
  key.m_controlDown = true;
  key.SetEventObject(m_run.Frame()->GetWx());
  m_run.Frame()->GetWx()->GetEventHandler()->ProcessEvent(key);
  EXPECT_TRUE(m_run.Frame()->m_bMark);
}

}  // namespace
