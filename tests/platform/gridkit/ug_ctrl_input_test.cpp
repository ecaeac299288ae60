// The current cell, the selection and the notices that the mouse and the keys bring to a grid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/uiaction.h>
#include <wx/window.h>

#include "platform/mfc/key_state.h"
#include "tests/platform/gridkit/grid_fixtures.h"

namespace {

// Logs the notices by name; refuses moves into the refused column and consumes the consumed key.
class LoggingGrid : public CUGCtrl {
 public:
  void OnSetup() override {
    SetNumberCols(5);
    SetNumberRows(30);
    SetMultiSelectMode(TRUE);
  }
  // Refuses by the target column alone. At its default of -1 m_refusedCol lets moves to all real
  // columns pass.
  int OnCanMove(int, long, int newcol, long) override {
    m_log.push_back("OnCanMove");
    return newcol != m_refusedCol;
  }
  void OnColChange(int, int) override { m_log.push_back("OnColChange"); }
  void OnRowChange(long, long) override { m_log.push_back("OnRowChange"); }
  void OnCellChange(int, int, long, long) override { m_log.push_back("OnCellChange"); }
  void OnHitBottom(long, long, long) override { m_log.push_back("OnHitBottom"); }
  void OnLClicked(int col, long row, int updn, RECT*, POINT*, BOOL processed) override {
    // The suffix tells whether the cell's type had already taken the click when the grid was told.
    m_log.push_back(std::string("OnLClicked ") + (updn ? "down" : "up") + (processed ? " processed" : ""));
  }
  void OnTH_LClicked(int col, long row, int updn, RECT*, POINT*, BOOL) override {
    m_log.push_back("OnTH_LClicked " + std::to_string(col) + "," + std::to_string(row));
  }
  void OnKeyDown(UINT* key, BOOL) override {
    // Writing 0 through the pointer takes the key away from the grid, which then does not act on
    // it.
    if (*key == m_consumedKey) *key = 0;
  }
  void OnCharDown(UINT* key, BOOL) override { m_log.push_back("OnCharDown " + std::string(1, char(*key))); }
  std::vector<std::string> m_log;
  int m_refusedCol = -1;
  UINT m_consumedKey = 0;
};

// Takes every click on its cells.
class GreedyType : public CUGCellType {
 public:
  // TRUE claims the click, and the grid passes this on as the processed flag of its own
  // OnLClicked.
  BOOL OnLClicked(int, int, int, RECT*, POINT*) override { return TRUE; }
};

class GridInput : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    m_window = std::make_unique<gridtest::GridWindow>(m_grid);
    // Gives each test a known current cell. The log is cleared after the move, so its notices do
    // not mix with those under test.
    m_grid.GotoCell(0, 0);
    m_grid.m_log.clear();
  }
  // The middle of a cell, in the cell area's pixels.
  CPoint Middle(int col, long row) {
    CRect r;
    m_grid.GetCellRect(col, row, &r);
    return r.CenterPoint();
  }
  void Mouse(UINT message, int col, long row, UINT flags = 0) {
    const CPoint p = Middle(col, row);
    m_grid.GetGridWnd()->SendMessage(message, flags, MAKELPARAM(p.x, p.y));
  }
  // A modifier such as MK_CONTROL is sent with both messages, but MK_LBUTTON with the press alone,
  // as the button is no longer down at the release.
  void Click(int col, long row, UINT flags = 0) {
    Mouse(WM_LBUTTONDOWN, col, row, flags | MK_LBUTTON);
    Mouse(WM_LBUTTONUP, col, row, flags);
  }
  void Key(UINT key, bool shift = false) {
    // Must exist before the message is sent, because Shift is not part of WM_KEYDOWN and the grid
    // has to look it up. SendMessage returns after the key is handled, so the state lasts long
    // enough.
    const mfc_detail::HeldModifiers held(false, shift, false);
    m_grid.GetGridWnd()->SendMessage(WM_KEYDOWN, key, 0);
  }
  std::pair<long, long> BlockRows() {
    int c1 = 0, c2 = 0;
    // Starting from -1 makes a block that was not filled in show up as a wrong row in the
    // comparison.
    long r1 = -1, r2 = -1;
    m_grid.GetCurrentBlock(&c1, &r1, &c2, &r2);
    return {r1, r2};
  }

  LoggingGrid m_grid;
  std::unique_ptr<gridtest::GridWindow> m_window;
};

TEST_F(GridInput, AMoveAsksThenTellsInOrderAndARefusedColumnNeverBecomesCurrent) {
  EXPECT_EQ(m_grid.GotoCell(1, 2), 0);
  EXPECT_EQ(m_grid.m_log, (std::vector<std::string>{"OnCanMove", "OnColChange", "OnRowChange", "OnCellChange"}));
  EXPECT_EQ(m_grid.GetPrevCol(), 0);
  m_grid.m_refusedCol = 2;
  // Three ways into the refused column follow: a key from column 1, a click and a direct call.
  // None may change the current cell, which stays at (1, 2).
  Key(VK_RIGHT);
  Click(2, 4);
  EXPECT_NE(m_grid.GotoCell(2, 4), 0);
  EXPECT_EQ(m_grid.GetCurrentCol(), 1);
  EXPECT_EQ(m_grid.GetCurrentRow(), 2);
  // No current cell any more, and no one is told.
  m_grid.m_log.clear();
  m_grid.ResetCurrentCell();
  EXPECT_EQ(std::make_tuple(m_grid.GetCurrentCol(), m_grid.GetCurrentRow(), m_grid.GetPrevCol(), m_grid.GetPrevRow()),
            std::make_tuple(-1, -1L, -1, -1L));
  EXPECT_TRUE(m_grid.m_log.empty());
  int col = 0;
  long row = 0;
  // Without a current cell there is nothing to fall back on, so the enumeration reports failure
  // from the start.
  EXPECT_NE(m_grid.EnumFirstSelected(&col, &row), 0);
}

TEST_F(GridInput, KeysMoveTheCurrentCellAndShiftStretchesTheBlock) {
  Key(VK_DOWN);
  Key(VK_RIGHT);
  EXPECT_EQ(std::make_pair(m_grid.GetCurrentCol(), m_grid.GetCurrentRow()), std::make_pair(1, 1L));
  Key(VK_DOWN, true);
  Key(VK_DOWN, true);
  // Row 1 stays the fixed end of the block while two Shift presses move the other end to 3.
  EXPECT_EQ(BlockRows(), std::make_pair(1L, 3L));
  EXPECT_TRUE(m_grid.IsSelected(1, 2));
  EXPECT_FALSE(m_grid.IsSelected(0, 2));
  Key(VK_END);
  EXPECT_EQ(m_grid.GetCurrentCol(), 4);
  Key(VK_HOME);
  EXPECT_EQ(m_grid.GetCurrentCol(), 0);
  EXPECT_FALSE(m_grid.IsSelected(1, 2));  // a move without Shift starts afresh
  const long before = m_grid.GetCurrentRow();
  Key(VK_NEXT);
  // A page must be more than three rows; the exact number depends on the window's height.
  EXPECT_GT(m_grid.GetCurrentRow(), before + 3);
  // A key the grid sets to 0 moves nothing.
  m_grid.m_consumedKey = VK_DOWN;
  const long row = m_grid.GetCurrentRow();
  Key(VK_DOWN);
  EXPECT_EQ(m_grid.GetCurrentRow(), row);
  m_grid.m_consumedKey = 0;
  // Row 29 is the last of the 30, so the next Down has nowhere to go.
  m_grid.GotoCell(0, 29);
  m_grid.m_log.clear();
  Key(VK_DOWN);
  // This is the whole log: OnCanMove is not asked when there is no row to move to.
  EXPECT_EQ(m_grid.m_log, (std::vector<std::string>{"OnHitBottom"}));
}

TEST_F(GridInput, ClicksAndDragsMakeTheBlocksAUserExpects) {
  Click(1, 1);
  EXPECT_EQ(BlockRows(), std::make_pair(1L, 1L));
  Click(3, 4, MK_CONTROL);  // a block of its own beside the first
  EXPECT_TRUE(m_grid.IsSelected(1, 1));
  EXPECT_TRUE(m_grid.IsSelected(3, 4));
  // Two blocks are selected now, but GetCurrentBlock reports the one made last.
  EXPECT_EQ(BlockRows(), std::make_pair(4L, 4L));
  Click(3, 6, MK_SHIFT);  // stretches the current block
  EXPECT_EQ(BlockRows(), std::make_pair(4L, 6L));
  EXPECT_TRUE(m_grid.IsSelected(3, 5));
  EXPECT_TRUE(m_grid.IsSelected(1, 1));
  // A drag starts a new block where it is pressed and stretches it to where it is let go.
  Mouse(WM_LBUTTONDOWN, 0, 8, MK_LBUTTON);
  Mouse(WM_MOUSEMOVE, 1, 9, MK_LBUTTON);
  Mouse(WM_MOUSEMOVE, 2, 10, MK_LBUTTON);
  Mouse(WM_LBUTTONUP, 2, 10);
  EXPECT_EQ(BlockRows(), std::make_pair(8L, 10L));
  // The press came without Ctrl, so it dropped the earlier blocks before starting its own.
  EXPECT_FALSE(m_grid.IsSelected(1, 1));
  EXPECT_TRUE(m_grid.IsSelected(1, 9));
  EXPECT_EQ(std::make_pair(m_grid.GetCurrentCol(), m_grid.GetCurrentRow()), std::make_pair(2, 10L));
  int col = -1;
  long row = -1, cells = 0;
  // Both calls return 0 as long as they deliver a cell. Columns 0 to 2 by rows 8 to 10 make 9
  // cells.
  for (int at = m_grid.EnumFirstSelected(&col, &row); at == 0; at = m_grid.EnumNextSelected(&col, &row)) ++cells;
  EXPECT_EQ(cells, 9);
  // Nothing selected: the current cell alone.
  m_grid.ClearSelections();
  // With no selection the enumeration still yields the current cell, and the second call then ends
  // it.
  ASSERT_EQ(m_grid.EnumFirstSelected(&col, &row), 0);
  EXPECT_EQ(std::make_pair(col, row), std::make_pair(2, 10L));
  EXPECT_NE(m_grid.EnumNextSelected(&col, &row), 0);
}

TEST_F(GridInput, ARealClickShiftArrowsAndATypedCharacterReachTheGrid) {
  // Here the input goes through the window system and not through SendMessage, so the events
  // arrive later and have to be pumped before anything is checked.
  wxUIActionSimulator input;
  const CPoint cell = Middle(2, 3);
  // The simulator works in screen coordinates, while Middle counts from the cell area's corner.
  input.MouseMove(m_grid.GetGridWnd()->GetWx()->ClientToScreen(wxPoint(cell.x, cell.y)));
  mfctest::Pump(50);
  input.MouseClick();
  mfctest::Pump(100);
  EXPECT_EQ(std::make_pair(m_grid.GetCurrentCol(), m_grid.GetCurrentRow()), std::make_pair(2, 3L));
  input.Char(WXK_DOWN, wxMOD_SHIFT);
  input.Char(WXK_DOWN, wxMOD_SHIFT);
  input.Char('k');
  mfctest::Pump(150);
  EXPECT_EQ(m_grid.GetCurrentRow(), 5);
  // The click set row 3 as the fixed end, and two Shift arrows stretched the block to 5. The typed
  // k must not disturb it.
  EXPECT_EQ(BlockRows(), std::make_pair(3L, 5L));
  EXPECT_EQ(m_grid.m_log.back(), "OnCharDown k");
}

TEST_F(GridInput, ADragPastTheBottomScrollsOnATimerWhileTheButtonIsHeld) {
  Mouse(WM_LBUTTONDOWN, 1, 2, MK_LBUTTON);
  const CSize area = m_grid.GetGridAreaSize();
  // A single move to 10 pixels below the cell area. No further mouse message follows, so any
  // scrolling during the pump comes from the timer.
  m_grid.GetGridWnd()->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(20, area.cy + 10));
  mfctest::Pump(400);
  const long scrolled = m_grid.GetTopRow();
  EXPECT_GT(scrolled, 2);
  // The pressed row stays the fixed end even after it has scrolled out of view; the other end
  // follows the current cell.
  EXPECT_EQ(BlockRows().first, 2);
  EXPECT_EQ(BlockRows().second, m_grid.GetCurrentRow());
  EXPECT_GT(m_grid.GetCurrentRow(), scrolled);
  m_grid.GetGridWnd()->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(20, area.cy + 10));
  mfctest::Pump(200);
  // The pump gives a timer that was still running time to fire, so an unchanged top row shows that
  // the release stopped it.
  EXPECT_EQ(m_grid.GetTopRow(), scrolled);
}

TEST_F(GridInput, TheCellsTypeIsOfferedTheClickFirstAndHeadingsReportTheirCell) {
  Click(1, 1);
  EXPECT_EQ(m_grid.m_log.back(), "OnLClicked up");
  GreedyType greedy;
  CUGCell cell;
  cell.SetCellType(m_grid.AddCellType(&greedy));
  m_grid.SetCell(2, 2, &cell);
  m_grid.m_log.clear();
  Click(2, 2);
  // Although the type took the click, the grid is still told about it, now with the processed flag
  // set.
  EXPECT_EQ(m_grid.m_log.back(), "OnLClicked up processed");
  CRect heading;
  m_grid.GetCellRect(3, -1, &heading);
  m_grid.GetPartWnd(UGPart::kTopHeading)
      ->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(heading.CenterPoint().x, heading.CenterPoint().y));
  m_grid.GetPartWnd(UGPart::kCorner)->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
  // Just the last two entries are compared, because the clicks in the cell area have left others
  // before them. The corner reports itself as column -1, row -1.
  const std::vector<std::string> tail(m_grid.m_log.end() - 2, m_grid.m_log.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"OnTH_LClicked 3,-1", "OnTH_LClicked -1,-1"}));
}

}  // namespace
