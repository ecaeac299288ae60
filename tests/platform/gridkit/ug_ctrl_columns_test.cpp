// Sizing columns by their borders, dragging them to another place, and cell hints.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/tooltip.h>
#include <wx/window.h>

#include "tests/platform/gridkit/grid_fixtures.h"

namespace {

// Logs the sizing and dragging notices; clamps widths, refuses what it is told to refuse.
class ColumnGrid : public CUGCtrl {
 public:
  void OnSetup() override {
    SetNumberCols(5);
    SetNumberRows(10);
    // The widths 60 to 64 all differ, so after a swap the list of widths also tells which column
    // stands where.
    for (int c = 0; c < 5; ++c) SetColWidth(c, 60 + c);
    SetColWidth(-1, 20);
    SetUserSizingMode(2);
    EnableColSwapping(TRUE);
    UseHints(TRUE);
  }
  // With m_unsizable at -1 no real column matches, so every column may be sized until a test names
  // one.
  int OnCanSizeCol(int col) override { return col != m_unsizable; }
  // Runs while the border is dragged and writes the allowed width back through the pointer, so the
  // grid goes on with at most 100. A proposed 151 becomes 100, while 81 passes unchanged.
  void OnColSizing(int col, int* width) override {
    ++m_sizings;
    *width = std::min(*width, 40 + 60);
    m_widthsSeen.push_back(GetColWidth(col));
  }
  void OnColSized(int col, int* width) override { m_sized.emplace_back(col, *width); }
  int OnColSwapStart(int col) override { return m_swapStart; }
  int OnCanColSwap(int from, int to) override {
    m_asked.emplace_back(from, to);
    return m_swapAnswer;
  }
  void OnColSwapped(int from, int to) override { m_swapped.emplace_back(from, to); }
  void OnTH_LClicked(int col, long, int updn, RECT*, POINT*, BOOL) override { m_clicks.emplace_back(col, updn); }
  // Returning 0 means there is no hint for the cell, which is how column 0 ends up without a
  // tooltip. Other columns get a text such as "hint 2:3" for column 2, row 3.
  int OnHint(int col, long row, int, CString* text) override {
    if (col == 0) return 0;
    *text = (L"hint " + std::to_wstring(col) + L":" + std::to_wstring(row)).c_str();
    return 1;
  }

  int m_unsizable = -1, m_sizings = 0;
  std::vector<int> m_widthsSeen;
  std::vector<std::pair<int, int>> m_sized, m_asked, m_swapped, m_clicks;
  int m_swapStart = 1, m_swapAnswer = 1;
};

class GridColumns : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    m_window = std::make_unique<gridtest::GridWindow>(m_grid, CSize(420, 200));
  }
  // Sends the message straight to the top heading's window, so x counts from that window's left
  // edge. The fixed y of 5 keeps the point inside the heading row.
  void Heading(UINT message, int x, UINT flags = 0) {
    m_grid.GetPartWnd(UGPart::kTopHeading)->SendMessage(message, flags, MAKELPARAM(x, 5));
  }
  // The x of a column's right border, or of its middle, in the top heading.
  int Border(int col) {
    CRect r;
    m_grid.GetCellRect(col, -1, &r);
    // A rectangle's right side is exclusive, so the column's last pixel is one less. With nothing
    // scrolled, column 1 spans 60 to 121 and its border is at 120.
    return r.right - 1;
  }
  int Middle(int col) {
    CRect r;
    m_grid.GetCellRect(col, -1, &r);
    return r.CenterPoint().x;
  }
  std::vector<int> Widths() {
    std::vector<int> widths;
    for (int c = 0; c < m_grid.GetNumberCols(); ++c) widths.push_back(m_grid.GetColWidth(c));
    return widths;
  }

  ColumnGrid m_grid;
  // Declared after m_grid so that it is destroyed first, while the grid it was built on still
  // exists.
  std::unique_ptr<gridtest::GridWindow> m_window;
};

TEST_F(GridColumns, TheCursorShowsTheSizingShapeOverABorderOnly) {
  Heading(WM_MOUSEMOVE, Border(1));
  EXPECT_EQ(GetCursor(), m_grid.GetColSizingCursor());
  Heading(WM_MOUSEMOVE, Middle(1));
  EXPECT_EQ(GetCursor(), m_grid.GetArrowCursor());
}

struct SizingCase {
  const char* name;
  int mode;
  bool liveWidths;
};

class GridColumnSizing : public GridColumns, public ::testing::WithParamInterface<SizingCase> {};

TEST_P(GridColumnSizing, TheClampedWidthIsShownLiveOrOnReleaseAndOnColSizedComesOnce) {
  m_grid.SetUserSizingMode(GetParam().mode);
  // Taken once before the drag, because live sizing moves the border and a later call would return
  // a shifted x.
  const int border = Border(1);
  Heading(WM_LBUTTONDOWN, border, MK_LBUTTON);
  Heading(WM_MOUSEMOVE, border + 20, MK_LBUTTON);
  // The pointer has gone 20 pixels from the press, so the width is 61 + 20 = 81 if shown live. In
  // the other mode it stays 61 until the release.
  EXPECT_EQ(m_grid.GetColWidth(1), GetParam().liveWidths ? 81 : 61);
  // The distance counts from the press and not from the last move: 61 + 90 = 151, which
  // OnColSizing cuts to 100.
  Heading(WM_MOUSEMOVE, border + 90, MK_LBUTTON);
  EXPECT_EQ(m_grid.GetColWidth(1), GetParam().liveWidths ? 100 : 61);  // clamped by the grid
  Heading(WM_LBUTTONUP, border + 90);
  EXPECT_EQ(m_grid.GetColWidth(1), 100);
  EXPECT_EQ(m_grid.m_sized, (std::vector<std::pair<int, int>>{{1, 100}}));
  // Two moves gave two calls, so neither the press nor the release asks OnColSizing.
  EXPECT_EQ(m_grid.m_sizings, 2);
  EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Modes, GridColumnSizing,
                         ::testing::Values(SizingCase{"Live", 2, true}, SizingCase{"OnRelease", 1, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(GridColumns, AColumnTheGridWillNotSizeStartsNothing) {
  m_grid.m_unsizable = 1;
  const int border = Border(1);
  Heading(WM_LBUTTONDOWN, border, MK_LBUTTON);
  // Two pixels is also the distance that still counts as a click on a heading, so no column drag
  // begins here in place of the sizing.
  Heading(WM_MOUSEMOVE, border + 2, MK_LBUTTON);
  Heading(WM_LBUTTONUP, border + 2);
  EXPECT_EQ(m_grid.m_sizings, 0);
  EXPECT_EQ(m_grid.GetColWidth(1), 61);
}

struct SwapCase {
  const char* name;
  int from, onto;
  int swapStart, answer;
  // The expected questions to OnCanColSwap, as the column dragged and the position it would take.
  // The list is empty when OnColSwapStart has already refused.
  std::vector<std::pair<int, int>> asked;
  std::vector<int> widths;
};

class GridColumnSwap : public GridColumns, public ::testing::WithParamInterface<SwapCase> {};

TEST_P(GridColumnSwap, ADropAsksWhereTheColumnWouldStandAndMovesItWithItsWidth) {
  const SwapCase& c = GetParam();
  m_grid.m_swapStart = c.swapStart;
  m_grid.m_swapAnswer = c.answer;
  Heading(WM_LBUTTONDOWN, Middle(c.from), MK_LBUTTON);
  // A first move of 10 pixels towards the target gets the drag going, since a move of 2 pixels
  // still counts as a click. The sign follows the side on which the target lies.
  Heading(WM_MOUSEMOVE, Middle(c.from) + (c.onto > c.from ? 10 : -10), MK_LBUTTON);
  Heading(WM_MOUSEMOVE, Middle(c.onto), MK_LBUTTON);
  Heading(WM_LBUTTONUP, Middle(c.onto));
  EXPECT_EQ(m_grid.m_asked, c.asked);
  EXPECT_EQ(Widths(), c.widths);
  // OnColSwapped is due once if the question was asked and answered with yes, and not at all
  // otherwise.
  EXPECT_EQ(m_grid.m_swapped.size(), c.answer && !c.asked.empty() ? 1u : 0u);
}

// The column lands just before the one it is dropped on. Moving 1 onto 3 takes it out first, which
// shifts column 2 down to position 1, so the free place is 2 and not 3. Moving 3 onto 1 shifts
// nothing to the left of the target, so the place is 1.
INSTANTIATE_TEST_SUITE_P(
    Drops, GridColumnSwap,
    ::testing::Values(SwapCase{"RightOntoThree", 1, 3, 1, 1, {{1, 2}}, {60, 62, 61, 63, 64}},
                      SwapCase{"LeftOntoOne", 3, 1, 1, 1, {{3, 1}}, {60, 63, 61, 62, 64}},
                      SwapCase{"Refused", 1, 3, 1, 0, {{1, 2}}, {60, 61, 62, 63, 64}},
                      SwapCase{"NotStarted", 1, 3, 0, 1, {}, {60, 61, 62, 63, 64}}),
    [](const auto& info) { return info.param.name; });

TEST_F(GridColumns, APressAndReleaseWithoutMovingIsAHeadingClick) {
  Heading(WM_LBUTTONDOWN, Middle(2), MK_LBUTTON);
  Heading(WM_MOUSEMOVE, Middle(2) + 2, MK_LBUTTON);
  Heading(WM_LBUTTONUP, Middle(2) + 2);
  // The second number is updn: 1 for the press and 0 for the release.
  EXPECT_EQ(m_grid.m_clicks, (std::vector<std::pair<int, int>>{{2, 1}, {2, 0}}));
  EXPECT_TRUE(m_grid.m_asked.empty());
}

TEST_F(GridColumns, ACellShowsTheHintTheGridGaveAndNoneWhenItGivesNone) {
  wxWindow* area = m_grid.GetGridWnd()->GetWx();
  CRect cell;
  m_grid.GetCellRect(2, 3, &cell);
  m_grid.GetGridWnd()->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(cell.CenterPoint().x, cell.CenterPoint().y));
  ASSERT_NE(area->GetToolTip(), nullptr);
  EXPECT_EQ(area->GetToolTip()->GetTip(), "hint 2:3");
  // Column 0 comes second on purpose: the tooltip left by cell 2:3 has to be taken away, not
  // merely never set.
  m_grid.GetCellRect(0, 3, &cell);
  m_grid.GetGridWnd()->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(cell.CenterPoint().x, cell.CenterPoint().y));
  EXPECT_EQ(area->GetToolTip(), nullptr);
}

}  // namespace
