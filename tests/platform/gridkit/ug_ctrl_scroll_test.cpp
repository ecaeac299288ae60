// Scrolling the grid: the top row's limits, the bar's arrows, track and thumb, and the wheel.
#include <gtest/gtest.h>

#include <vector>

#include "tests/platform/gridkit/grid_fixtures.h"

namespace {

// Remembers each change of the top row.
class ScrollLogGrid : public CUGCtrl {
 public:
  // The log keeps both the old and the new row of a change, so a test can check how many changes
  // were reported and where each one ended.
  void OnTopRowChange(long oldrow, long newrow) override { m_changes.emplace_back(oldrow, newrow); }
  std::vector<std::pair<long, long>> m_changes;
};

// Delivers any mouse message straight to the bar's window, with x and y in the bar's client
// coordinates. SendMessage returns only after the message is handled, so the top row can be
// checked on the next line.
void Press(CWnd& bar, UINT message, int x, int y) { bar.SendMessage(message, MK_LBUTTON, MAKELPARAM(x, y)); }

class GridScrolling : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    m_window = std::make_unique<gridtest::GridWindow>(m_grid);
    m_grid.SetNumberCols(3);
    m_grid.SetNumberRows(1'000'000);
    m_grid.SetDefRowHeight(20);
    // Setting up the rows may itself report a change, so the log is emptied last and a test counts
    // only its own moves.
    m_grid.m_changes.clear();
  }
  CUGPartWnd& Bar() { return *m_grid.GetPartWnd(UGPart::kVScroll); }
  CRect BarRect() {
    CRect r;
    Bar().GetClientRect(&r);
    return r;
  }

  ScrollLogGrid m_grid;
  // Declared after m_grid so that it is destroyed first, while the grid it was built with still
  // exists.
  std::unique_ptr<gridtest::GridWindow> m_window;
};

TEST_F(GridScrolling, TheTopRowStaysWhereTheLastRowEndsTheArea) {
  const CSize area = m_grid.GetGridAreaSize();
  m_grid.SetTopRow(2'000'000);
  // Only whole rows count towards the page: with an area 410 high, 410 / 20 gives 20 rows, so the
  // highest top row allowed is 999,980 and not the 2,000,000 asked for.
  EXPECT_EQ(m_grid.GetTopRow(), 1'000'000 - area.cy / 20);
  EXPECT_EQ(m_grid.GetBottomRow(), 999'999);
  m_grid.SetTopRow(-4);
  EXPECT_EQ(m_grid.GetTopRow(), 0);
  // Each of the two calls is reported once, and with the row really reached: the second entry says
  // 0, not the -4 that was asked for.
  ASSERT_EQ(m_grid.m_changes.size(), 2u);
  EXPECT_EQ(m_grid.m_changes[1].second, 0);
}

TEST_F(GridScrolling, ArrowsMoveALineAndTheTrackAPageOfMixedHeights) {
  constexpr long kMiddle = 500'000;
  // Rows 499,930 to 500,063 in steps of seven become 60 high, row 500,000 among them, so a page
  // near the middle can't be worked out as area height / 20.
  for (long r = kMiddle - 70; r < kMiddle + 70; r += 7) m_grid.SetRowHeight(r, 60);
  const CRect bar = BarRect();
  const int x = bar.Width() / 2;
  // Three pixels from an end is inside an arrow. No button-up follows, so the press alone has to
  // move the row.
  Press(Bar(), WM_LBUTTONDOWN, x, bar.bottom - 3);
  EXPECT_EQ(m_grid.GetTopRow(), 1);
  Press(Bar(), WM_LBUTTONDOWN, x, 3);
  EXPECT_EQ(m_grid.GetTopRow(), 0);
  // With the thumb in the middle, a page down makes the first row not wholly shown the top row.
  m_grid.SetTopRow(kMiddle);
  const long bottom = m_grid.GetBottomRow();
  CRect last;
  m_grid.GetCellRect(0, bottom, &last);
  const int areaHeight = m_grid.GetGridAreaSize().cy;
  // The area's lower edge may cut the bottom row. In an area 400 high, a bottom row ending at 410
  // is itself the first partial one; if it ends at 400 it is wholly shown and the next row is
  // meant.
  const long firstPartial = last.bottom > areaHeight ? bottom : bottom + 1;
  // An arrow takes about the bar's width at each end, so two pixels further in is track, well away
  // from the thumb in the middle.
  Press(Bar(), WM_LBUTTONDOWN, x, bar.bottom - bar.Width() - 2);
  EXPECT_EQ(m_grid.GetTopRow(), firstPartial);
  // A page up goes to the highest row from which the page ends at the row that was on top.
  Press(Bar(), WM_LBUTTONDOWN, x, bar.Width() + 2);
  const long top = m_grid.GetTopRow();
  int above = 0;
  for (long r = top; r < firstPartial; ++r) above += m_grid.GetRowHeight(r);
  EXPECT_LE(above, areaHeight);
  // The two bounds together allow a single answer: the rows from the new top down to the old one
  // fit the area, and one more row above them would not.
  EXPECT_GT(above + m_grid.GetRowHeight(top - 1), areaHeight);
}

struct ThumbCase {
  const char* name;
  int mode;
  // Whether the top row already moves during the drag, before the button is released.
  bool followsWhileDragged;
};

class GridThumb : public GridScrolling, public ::testing::WithParamInterface<ThumbCase> {};

TEST_P(GridThumb, ADraggedThumbShowsItsPlaceAtOnceOrOnRelease) {
  m_grid.SetVScrollMode(GetParam().mode);
  const CRect bar = BarRect();
  const int x = bar.Width() / 2, grab = bar.Width() + 2;  // the thumb's top, at row 0
  Press(Bar(), WM_LBUTTONDOWN, x, grab);
  EXPECT_EQ(m_grid.GetTopRow(), 0);
  const int middle = bar.Height() / 2;
  Press(Bar(), WM_MOUSEMOVE, x, middle);
  // The bar is far coarser than the rows: with 250 pixels of travel, one pixel stands for 4,000
  // rows. The tolerance of 20,000 would then be five pixels.
  const long near = 500'000;
  if (GetParam().followsWhileDragged) EXPECT_NEAR(m_grid.GetTopRow(), near, 20'000);
  else EXPECT_EQ(m_grid.GetTopRow(), 0);
  Press(Bar(), WM_LBUTTONUP, x, middle);
  EXPECT_NEAR(m_grid.GetTopRow(), near, 20'000);
  // A drag holds the mouse capture, and the release has to give it back or later mouse messages
  // would still go to the bar.
  EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Modes, GridThumb,
                         ::testing::Values(ThumbCase{"Tracking", UG_SCROLLTRACKING, true},
                                           ThumbCase{"OnRelease", UG_SCROLLNORMAL, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(GridScrolling, TheWheelOverTheCellsMovesThreeRowsPerNotch) {
  m_grid.SetTopRow(100);
  CUGPartWnd& cells = *m_grid.GetGridWnd();
  // The wheel's turn is a signed 16-bit number in the high word of wParam, 120 to a notch. Here
  // -240 is two notches towards the user, so the top row goes from 100 to 100 + 2 * 3 = 106.
  cells.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-240)), 0);
  EXPECT_EQ(m_grid.GetTopRow(), 106);
  cells.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, 120), 0);
  EXPECT_EQ(m_grid.GetTopRow(), 103);
}

TEST_F(GridScrolling, TheCellAreasHookSeesMessagesFirst) {
  std::vector<UINT> seen;
  m_grid.GetGridWnd()->SetMessageHook([&](UINT message, WPARAM, LPARAM, LRESULT* result) {
    seen.push_back(message);
    *result = 7;
    // Returning true claims the message: SendMessage then gives back the 7 stored in result, and
    // the top row stays at 10 where a notch would have moved it to 13.
    return message == WM_MOUSEWHEEL;
  });
  m_grid.SetTopRow(10);
  EXPECT_EQ(m_grid.GetGridWnd()->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), 0), 7);
  EXPECT_EQ(m_grid.GetTopRow(), 10);
  m_grid.GetGridWnd()->SendMessage(WM_MOUSEMOVE, 0, 0);
  EXPECT_EQ(seen, (std::vector<UINT>{WM_MOUSEWHEEL, WM_MOUSEMOVE}));
  // The hook refers to the local vector, while the fixture's grid outlives this function, so the
  // hook has to go before the vector does.
  m_grid.GetGridWnd()->SetMessageHook(nullptr);
}

}  // namespace
