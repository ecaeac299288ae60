// The grid window's data sources, fonts, cell types, sizes and cell rectangles.
#include "platform/gridkit/ug_ctrl.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/gdi/image_target.h"
#include "tests/platform/gridkit/grid_fixtures.h"

namespace {

// Remembers what OnGetCell saw of each cell.
class SeeingGrid : public CUGCtrl {
 public:
  // Stores a copy of the text as it stands at the call, which shows whether the source had filled
  // the cell before the hook ran.
  void OnGetCell(int col, long row, CUGCell* cell) override { m_seen.emplace_back(col, row, cell->GetText()); }
  std::vector<std::tuple<int, long, CString>> m_seen;
};

// Refuses to delete rows, and supplies column 1 with its own texts.
class RefusingSource : public CUGDataSource {
 public:
  // Any nonzero answer is a refusal, which the grid must respect by leaving its own row count
  // alone.
  int DeleteRow(long) override { return -1; }
  // Answers the same for every column and row; it is SetColDataSource in the test that limits it
  // to column 1.
  int GetCell(int col, long row, CUGCell* cell) override {
    cell->SetText(L"own");
    return 0;
  }
};

TEST(GridSources, AColumnWithItsOwnSourceDrawsFromItAndOnGetCellSeesEveryDrawnCell) {
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  SeeingGrid grid;
  gridtest::GridWindow window(grid);
  gridtest::CountingSource counting(20, 3);
  RefusingSource own;
  // The two declarators are evaluated from left to right, so the counting source is added first
  // and gets the lower index.
  const int countingIndex = grid.AddDataSource(&counting), ownIndex = grid.AddDataSource(&own);
  EXPECT_EQ(countingIndex, 1);  // the grid's own memory source is index 0
  // Adding sources does not change the default, which is still the one at index 0.
  EXPECT_EQ(grid.GetDataSource(0), grid.GetDataSource(grid.GetDefDataSource()));
  // The grid takes its size from the source here: 20 rows and 3 columns, with no call to
  // SetNumberRows or SetNumberCols.
  ASSERT_EQ(grid.SetGridUsingDataSource(countingIndex), 0);
  EXPECT_EQ(grid.GetNumberRows(), 20);
  EXPECT_EQ(grid.GetNumberCols(), 3);
  ASSERT_EQ(grid.SetColDataSource(1, ownIndex), 0);
  EXPECT_EQ(grid.QuickGetText(0, 4), L"0:4");
  EXPECT_EQ(grid.QuickGetText(1, 4), L"own");
  // Row -1 is the top heading, whose texts come through the same source as the cells.
  EXPECT_EQ(grid.QuickGetText(2, -1), L"2:-1");

  // Earlier reads and paints may have left entries, so the log is emptied to hold this one paint
  // alone.
  grid.m_seen.clear();
  const CSize area = grid.GetGridAreaSize();
  CDC dc;
  // Painting onto an image as large as the cell area draws the part at once, without waiting for
  // the window to be painted.
  dc.CreateOnTarget(std::make_shared<gdi::ImageTarget>(area.cx, area.cy));
  grid.PaintPart(UGPart::kGrid, dc);
  // Every cell of the visible rows went through OnGetCell once, holding what its source gave.
  const long rows = grid.GetBottomRow() - grid.GetTopRow() + 1;
  // With ten rows showing, the log must hold 30 entries; a cell that is skipped or fetched twice
  // changes that number.
  ASSERT_EQ(grid.m_seen.size(), size_t(rows * 3));
  for (const auto& [col, row, text] : grid.m_seen)
    EXPECT_EQ(text, col == 1 ? CString(L"own") : CString((std::to_wstring(col) + L":" + std::to_wstring(row)).c_str()));
}

TEST(GridSources, RowOperationsFollowTheDefaultSourcesAnswer) {
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  CUGCtrl grid;
  gridtest::GridWindow window(grid);
  grid.SetNumberCols(2);
  grid.SetNumberRows(5);
  // The memory source keeps cells and shifts them with the rows.
  CUGCell cell;
  cell.SetText(L"kept");
  ASSERT_EQ(grid.SetCell(1, 3, &cell), 0);
  // A row inserted at 0 pushes the text from row 3 to row 4 and makes six rows. Deleting row 1
  // then brings it back to row 3, with five rows left.
  EXPECT_EQ(grid.InsertRow(0), 0);
  EXPECT_EQ(grid.QuickGetText(1, 4), L"kept");
  EXPECT_EQ(grid.DeleteRow(1), 0);
  EXPECT_EQ(grid.QuickGetText(1, 3), L"kept");
  EXPECT_EQ(grid.AppendRow(), 0);
  EXPECT_EQ(grid.GetNumberRows(), 6);
  // The grid and its memory source each answer for the number of rows, and the two have to agree
  // after every operation.
  EXPECT_EQ(grid.GetDataSource(0)->GetNumRows(), 6);
  // Six rows are numbered 0 to 5, so row 6 is one past the end and the call must report failure.
  EXPECT_NE(grid.DeleteRow(6), 0);

  RefusingSource refusing;
  grid.SetDefDataSource(grid.AddDataSource(&refusing));
  EXPECT_NE(grid.DeleteRow(0), 0);
  // Neither the change of default source nor the refused deletion alters the count.
  EXPECT_EQ(grid.GetNumberRows(), 6);
}

TEST(GridSizes, TheSideHeadingKeepsOneColumnAndAtWidthZeroTakesNoRoom) {
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  CUGCtrl grid;
  gridtest::GridWindow window(grid);
  // Zero columns is refused with a nonzero result and the old count stays. A heading is hidden
  // through its width instead, as further down.
  EXPECT_NE(grid.SetSH_NumberCols(0), 0);
  EXPECT_EQ(grid.GetSH_NumberCols(), 1);
  ASSERT_EQ(grid.SetSH_NumberCols(2), 0);
  // Heading columns count leftwards from -1, so these two make 40 + 25 = 65 pixels, which is also
  // where the cell area begins.
  grid.SetColWidth(-1, 40);
  grid.SetColWidth(-2, 25);
  EXPECT_EQ(grid.GetSH_Width(), 65);
  EXPECT_EQ(gridtest::PlaceInGrid(grid, UGPart::kGrid).left, 65);
  grid.SetSH_NumberCols(1);
  // With one heading column again, the 25 pixels of column -2 no longer count. A width of 0 then
  // moves the cells to the left edge and hides the heading's window.
  grid.SetColWidth(-1, 0);
  EXPECT_EQ(gridtest::PlaceInGrid(grid, UGPart::kGrid).left, 0);
  EXPECT_FALSE(grid.GetPartWnd(UGPart::kSideHeading)->IsWindowVisible());
  // The cell area is the client less the top heading and the scroll bars' allowance.
  CRect client;
  grid.GetClientRect(&client);
  // The side heading is 0 wide by now, so only the vertical bar's allowance comes off the width.
  EXPECT_EQ(grid.GetGridAreaSize(), CSize(client.Width() - GetSystemMetrics(SM_CXVSCROLL),
                                          client.Height() - grid.GetTH_Height() - GetSystemMetrics(SM_CYHSCROLL)));
}

TEST(GridSizes, CellRectanglesFollowWidthsHeightsAndTheScrollPlace) {
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  CUGCtrl grid;
  gridtest::GridWindow window(grid);
  grid.SetNumberCols(6);
  grid.SetNumberRows(40);
  grid.SetDefRowHeight(20);
  grid.SetColWidth(0, 50);
  grid.SetColWidth(1, 30);
  grid.SetRowHeight(1, 45);
  // Row 1 is taller than the default and row 2 has no height, so a top found by multiplying the
  // row number by 20 would be wrong from row 2 on.
  grid.SetRowHeight(2, 0);
  struct Case {
    int col;
    long row;
    CRect expected;
  };
  // Row 3 begins at 20 + 45 + 0 = 65 and column 2 at 50 + 30 = 80, ending at 155 with its unset
  // width. Row 2 gives an empty rectangle at 65. Heading cells are measured within their own part,
  // so column -1 begins at x 0 and row -1 at y 0.
  const Case cases[] = {{0, 0, {0, 0, 50, 20}}, {1, 1, {50, 20, 80, 65}}, {2, 3, {80, 65, 155, 85}},
                        {0, 2, {0, 65, 50, 65}}, {-1, 3, {0, 65, 30, 85}}, {1, -1, {50, 0, 80, 20}}};
  for (const Case& c : cases) {
    CRect rect;
    ASSERT_EQ(grid.GetCellRect(c.col, c.row, &rect), 0);
    EXPECT_TRUE(rect == c.expected) << c.col << "," << c.row << ": " << rect.left << " " << rect.top << " "
                                    << rect.right << " " << rect.bottom;
  }
  CRect rect;
  // Columns run to 5 and rows to 39, so these two ask for the first number past each end.
  EXPECT_NE(grid.GetCellRect(6, 0, &rect), 0);
  EXPECT_NE(grid.GetCellRect(0, 40, &rect), 0);
  // Scrolled, rectangles are relative to the top row and left column.
  grid.SetTopRow(3);
  grid.SetLeftCol(1);
  EXPECT_EQ(grid.GetTopRow(), 3);
  EXPECT_EQ(grid.GetLeftCol(), 1) << grid.GetGridAreaSize().cx;
  grid.GetCellRect(1, 3, &rect);
  EXPECT_TRUE(rect == CRect(0, 0, 30, 20));
  grid.GetCellRect(0, 1, &rect);
  // A cell scrolled out of view still gets a rectangle, with negative coordinates: column 0 lies
  // 50 to the left, and row 1 begins 45 + 0 above row 3, the empty row 2 adding nothing.
  EXPECT_TRUE(rect == CRect(-50, -45, 0, 0)) << rect.left << " " << rect.top << " " << rect.right << " " << rect.bottom;
  // Uniform height makes every row the default's height; set heights come back when it is off.
  grid.SetUniformRowHeight(TRUE);
  EXPECT_EQ(grid.GetRowHeight(1), 20);
  grid.SetUniformRowHeight(FALSE);
  EXPECT_EQ(grid.GetRowHeight(1), 45);
}

TEST(GridFonts, AddFontKeepsTheLogicalFontAndCellTypesGetNumbers) {
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  CUGCtrl grid;
  // The arguments come in the order of CFont::CreateFont: height first, weight fifth, underline
  // seventh and the face name last.
  const int index = grid.AddFont(15, 0, 0, 0, 700, 0, 1, 0, 1, 0, 0, 0, 0, L"Arial");
  ASSERT_EQ(index, 0);
  LOGFONTW lf{};
  grid.GetFont(index)->GetLogFont(&lf);
  EXPECT_EQ(lf.lfHeight, 15);
  EXPECT_EQ(lf.lfWeight, 700);
  EXPECT_EQ(lf.lfUnderline, 1);
  EXPECT_EQ(GetFaceName(lf), L"Arial");
  // Adding a font does not choose it: there is no default font until SetDefFont names one by its
  // index.
  EXPECT_EQ(grid.GetDefaultFont(), nullptr);
  grid.SetDefFont(index);
  EXPECT_EQ(grid.GetDefaultFont(), grid.GetFont(index));
  CUGCellType own;
  EXPECT_EQ(grid.AddCellType(&own), 1);  // 0 is the plain type
  // The grid keeps a pointer to the caller's own type, not a copy, and writes its own address into
  // it.
  EXPECT_EQ(own.m_ctrl, &grid);
  EXPECT_EQ(grid.GetCellType(1), &own);
  EXPECT_STREQ(grid.GetCellType(0)->GetName(), L"Normal");
}

TEST(GridCell, CopyingKeepsEveryPropertyAndDefaultsAreTheSystemColours) {
  // No window is made in this test, so it needs no check for a display.
  CUGCell fresh;
  EXPECT_EQ(fresh.GetBackColor(), GetSysColor(COLOR_WINDOW));
  EXPECT_EQ(fresh.GetTextColor(), GetSysColor(COLOR_WINDOWTEXT));
  EXPECT_EQ(fresh.GetHBackColor(), GetSysColor(COLOR_HIGHLIGHT));
  EXPECT_EQ(fresh.GetHTextColor(), GetSysColor(COLOR_HIGHLIGHTTEXT));
  EXPECT_FALSE(fresh.IsNumberSet());
  EXPECT_FALSE(fresh.IsCellTypeExSet());
  // The font is never created: only its address is compared, since a cell holds a pointer to its
  // font.
  CFont font;
  CPen pen(PS_SOLID, 1, RGB(1, 2, 3));
  CUGCell cell;
  cell.SetText(L"t");
  cell.SetLabelText(L"l");
  cell.SetNumber(2.5);
  cell.SetCellType(3);
  cell.SetCellTypeEx(0x1200);
  cell.SetParam(339);
  cell.SetFont(&font);
  cell.SetAlignment(UG_ALIGNLEFT | UG_ALIGNTOP);
  cell.SetBackColor(RGB(1, 1, 1));
  cell.SetTextColor(RGB(2, 2, 2));
  cell.SetHBackColor(RGB(3, 3, 3));
  cell.SetHTextColor(RGB(4, 4, 4));
  cell.SetBorder(UG_BDR_LTHIN | UG_BDR_RTHIN);
  cell.SetBorderColor(&pen);
  cell.SetReadOnly(TRUE);
  cell.SetMask(L"m");
  CUGCell copy;
  // Assigns over a cell that already has its defaults, so a property that was not carried over
  // would show its default below.
  copy = cell;
  EXPECT_EQ(copy.GetText(), L"t");
  EXPECT_EQ(copy.GetLabelText(), L"l");
  EXPECT_TRUE(copy.IsNumberSet());
  EXPECT_EQ(copy.GetNumber(), 2.5);
  EXPECT_EQ(copy.GetCellType(), 3);
  EXPECT_TRUE(copy.IsCellTypeExSet());
  EXPECT_EQ(copy.GetCellTypeEx(), 0x1200);
  EXPECT_EQ(copy.GetParam(), 339);
  EXPECT_EQ(copy.GetFont(), &font);
  // The two alignment flags combined. Comparing with the number also fixes the values of the
  // constants; the border's 5 does the same.
  EXPECT_EQ(copy.GetAlignment(), 9);
  EXPECT_EQ(copy.GetBackColor(), RGB(1, 1, 1));
  EXPECT_EQ(copy.GetTextColor(), RGB(2, 2, 2));
  EXPECT_EQ(copy.GetHBackColor(), RGB(3, 3, 3));
  EXPECT_EQ(copy.GetHTextColor(), RGB(4, 4, 4));
  EXPECT_EQ(copy.GetBorder(), 5);
  EXPECT_EQ(copy.GetBorderColor(), &pen);
  EXPECT_TRUE(copy.GetReadOnly());
  EXPECT_EQ(copy.GetMask(), L"m");
  copy.ClearAll();
  EXPECT_TRUE(copy.GetText().IsEmpty());
  // Clearing also drops the mark that the extended type was set, not just its value.
  EXPECT_FALSE(copy.IsCellTypeExSet());
}

}  // namespace
