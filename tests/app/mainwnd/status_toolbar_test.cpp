// The status toolbar: its entries and placed controls, its progress bar and the date range's tooltip.
#include "app/mainwnd/status_toolbar.h"

#include <memory>

#include <gtest/gtest.h>

#include "app/resources/program_resources.h"
#include "platform/mfc/frame_wnd.h"
#include "tests/platform/mfc/toolkit.h"

namespace {

class StatusToolbar : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    yarnlog::RegisterProgramResources();
    m_frame = new CFrameWnd;
    ASSERT_TRUE(m_frame->LoadFrame(1, WS_OVERLAPPEDWINDOW));
    m_frame->MoveWindow(0, 0, 900, 200);
    ASSERT_TRUE(m_bar.CreateEx(m_frame, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, CRect(), 59412));
    m_bar.SetHeight(24);
    m_frame->ShowWindow(SW_SHOW);
    m_frame->RecalcLayout();
    mfctest::Pump(60);
  }
  void TearDown() override {
    // The bar leaves its frame's list before the frame goes, as a member of the frame does.
    m_owned.reset();
    if (m_frame) m_frame->DestroyWindow();
    mfctest::Pump(20);
  }
  TBBUTTON Entry(int index) const {
    TBBUTTON b{};
    m_bar.GetToolBarCtrl().GetButton(index, &b);
    return b;
  }
  // A point of the control's client area in the buttons' client coordinates.
  CPoint InBar(CWnd& wnd, CPoint p) {
    wnd.ClientToScreen(&p);
    m_bar.GetToolBarCtrl().ScreenToClient(&p);
    return p;
  }

  CFrameWnd* m_frame = nullptr;
  std::unique_ptr<CStatusToolbar> m_owned = std::make_unique<CStatusToolbar>();
  CStatusToolbar& m_bar = *m_owned;
};

TEST_F(StatusToolbar, TwelveEntriesCarryTheirControlsAndTheProgressBarStartsHidden) {
  struct Expected {
    int id, width;  // width only for separators, 0 for a button
  } expected[] = {{12786, 0}, {13282, 0}, {12945, 0}, {13269, 0},    {0, 14},      {13346, 0},
                  {0, 4},     {13347, 354}, {0, 8},   {13372, 125}, {13348, 129}, {13349, 79}};
  ASSERT_EQ(m_bar.GetToolBarCtrl().GetButtonCount(), 12);
  for (int i = 0; i < 12; ++i) {
    const TBBUTTON b = Entry(i);
    EXPECT_EQ(b.idCommand, expected[i].id) << i;
    if (expected[i].width) EXPECT_EQ(b.iBitmap, expected[i].width) << i;
  }
  // Pictures in the status strip's order: event entry, chronology, chart.
  EXPECT_EQ(Entry(1).iBitmap, 2);
  EXPECT_EQ(Entry(2).iBitmap, 1);
  EXPECT_FALSE(Entry(5).fsState & TBSTATE_ENABLED);
  EXPECT_EQ(m_bar.GetToolBarCtrl().GetDlgItem(13347), &m_bar.GetDateRange());
  EXPECT_EQ(m_bar.GetToolBarCtrl().GetDlgItem(13348), &m_bar.GetEventCount());
  EXPECT_EQ(m_bar.GetToolBarCtrl().GetDlgItem(13349), &m_bar.GetPageCount());
  EXPECT_TRUE(m_bar.IsButtonHidden(9));
  EXPECT_FALSE(m_bar.GetProgress().IsWindowVisible());
}

TEST_F(StatusToolbar, ProgressShowsFromZeroMovesByFractionsOfTenThousandAndHidesAtTheEnd) {
  m_bar.StartProgress();
  EXPECT_FALSE(m_bar.IsButtonHidden(9));
  EXPECT_TRUE(m_bar.GetProgress().IsWindowVisible());
  int low = -1, high = -1;
  m_bar.GetProgress().GetRange(low, high);
  EXPECT_EQ(low, 0);
  EXPECT_EQ(high, 10000);
  EXPECT_EQ(m_bar.GetProgress().GetPos(), 0);
  m_bar.SetProgress(0.5f);
  EXPECT_EQ(m_bar.GetProgress().GetPos(), 5000);
  m_bar.SetProgress(0.33339f);
  EXPECT_EQ(m_bar.GetProgress().GetPos(), 3333);
  m_bar.EndProgress();
  EXPECT_TRUE(m_bar.IsButtonHidden(9));
  EXPECT_FALSE(m_bar.GetProgress().IsWindowVisible());
}

TEST_F(StatusToolbar, ManualDateRangeIsTheTipOfTheLockMarkAlone) {
  CDateLockStatic& range = m_bar.GetDateRange();
  range.SetWindowText(L"From 1 Jan 2001 to 5 May 2002");
  range.SetLocked(1);
  range.UpdateWindow();
  mfctest::Pump(40);
  CRect lock;
  range.GetLockRect(&lock);
  ASSERT_FALSE(lock.IsRectEmpty());

  TOOLINFO info;
  EXPECT_EQ(m_bar.OnToolHitTest(InBar(range, lock.CenterPoint()), &info), 13347);
  EXPECT_EQ(info.text, CString(L"Manual date range"));
  EXPECT_EQ(info.uFlags, TTF_NOTBUTTON | TTF_ALWAYSTIP);
  EXPECT_EQ(m_bar.OnToolHitTest(InBar(range, lock.CenterPoint()), nullptr), -1);
  // Elsewhere on the display no tip; over a button its own.
  TOOLINFO text;
  EXPECT_EQ(m_bar.OnToolHitTest(InBar(range, CPoint(3, 3)), &text), -1);
  CRect button;
  m_bar.GetItemRect(0, &button);
  TOOLINFO entry;
  EXPECT_EQ(m_bar.OnToolHitTest(button.CenterPoint(), &entry), 12786);
  EXPECT_EQ(entry.text, CString(L"Event Entry"));
  // Unlocked, the mark is no tool.
  range.SetLocked(0);
  range.UpdateWindow();
  mfctest::Pump(40);
  TOOLINFO unlocked;
  EXPECT_EQ(m_bar.OnToolHitTest(InBar(range, lock.CenterPoint()), &unlocked), -1);
}

}  // namespace
