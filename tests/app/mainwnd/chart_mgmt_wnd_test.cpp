// The chart list pane: its title, its expanded and collapsed widths, and the chart it keeps selected.
#include "app/mainwnd/chart_mgmt_wnd.h"

#include <gtest/gtest.h>

#include "app/mainwnd/dyn_form_wnd.h"
#include "core/docio/library_entry.h"
#include "core/engine/chart_stack.h"
#include "core/events/event_array.h"
#include "platform/mfc/frame_wnd.h"
#include "platform/mfc/message_map.h"
#include "tests/platform/mfc/toolkit.h"

namespace {

// Stands in for the main window: counts the size messages that ask it to lay out again.
class CSizeCounter : public CWnd {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  int m_nSizes = 0;

 private:
  void OnSize(UINT, int, int) { ++m_nSizes; }
};

const CMessageMap* CSizeCounter::GetThisMessageMap() {
  static const CMessageMap map{CWnd::GetThisMessageMap(), {msgmap::Size(&CSizeCounter::OnSize)}};
  return &map;
}

class ChartMgmtWnd : public ::testing::Test {
 protected:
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
  void TearDown() override {
    if (m_frame) m_frame->DestroyWindow();
    mfctest::Pump(20);
    if (m_started) ShutDown();
  }
  CWnd& Title() { return *m_pane.GetDlgItem(101); }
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

TEST_F(ChartMgmtWnd, TheTitleLiesAcrossTheTopExpandedAndDownTheLeftCollapsed) {
  EXPECT_EQ(Title().GetWindowTextString(), CString(L"Chart List"));
  const int thickness = m_pane.GetTitleHeight();
  ASSERT_GT(thickness, 4);
  EXPECT_EQ(TitlePlace(), CRect(0, 0, 150, thickness));
  // One tile: more than the 0.9 inch thumbnail.
  EXPECT_GT(m_pane.GetPaneWidth(), 86);
  EXPECT_TRUE(m_pane.IsExpanded());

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

TEST_F(ChartMgmtWnd, ASelectedChartIsRememberedWhileItsStackHoldsIt) {
  EVENT_ARRAY events;
  CChartStack& stack = *events.m_ChartStack;
  for (int i = 0; i < 3; ++i) ASSERT_NE(stack.Add(KcxTypes::KCX_TIMELINE, -1), nullptr);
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
  m_pane.RefreshList();
  EXPECT_EQ(m_pane.GetSelectedChartIndex(), -1);
  m_pane.SelectChart(1);
  m_pane.SetChartStack(nullptr);
  EXPECT_EQ(m_pane.GetSelectedChartIndex(), -1);
  EXPECT_EQ(m_pane.GetSelectedSlide(), nullptr);
}

}  // namespace
