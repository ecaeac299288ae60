// Drawing the grid: only the visible cells are asked, painting off and on, text overlap, and the picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/image.h>

#include "platform/gdi/image_target.h"
#include "platform/gdi/pixels.h"
#include "tests/platform/gridkit/grid_fixtures.h"
#include "tests/support/reference.h"

namespace {

// Paints the cell area alone into a picture of the same size, without going through the window's
// own paint messages. Pixel (0, 0) is therefore the corner of the cell area, and the coordinates
// of GetCellRect fit without an offset.
std::shared_ptr<gdi::ImageTarget> PaintedArea(CUGCtrl& grid) {
  const CSize area = grid.GetGridAreaSize();
  auto picture = std::make_shared<gdi::ImageTarget>(area.cx, area.cy);
  CDC dc;
  dc.CreateOnTarget(picture);
  grid.PaintPart(UGPart::kGrid, dc);
  return picture;
}

// Dark pixels (text) in a rectangle of the picture.
int DarkPixels(const gdi::ImageTarget& picture, const CRect& rect) {
  int dark = 0;
  for (int y = rect.top; y < rect.bottom; ++y)
    for (int x = rect.left; x < rect.right; ++x) {
      const COLORREF p = picture.Pixel(x, y);
      // The comparison yields 0 or 1 and is added to the count. Black sums to 0 and counts, white
      // sums to 765 and does not; 300 leaves room for the softened edges of letters.
      dark += GetRValue(p) + GetGValue(p) + GetBValue(p) < 300;
    }
  return dark;
}

TEST(GridDrawing, APaintAsksOnlyForTheVisibleCellsOfAMillionRows) {
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  CUGCtrl grid;
  gridtest::GridWindow window(grid);
  gridtest::CountingSource source(1'000'000, 40);
  grid.SetGridUsingDataSource(grid.AddDataSource(&source));
  grid.SetTopRow(500'000);
  ASSERT_EQ(grid.GetTopRow(), 500'000);
  // Building the window and moving the top row may already have asked for cells, so the counts
  // start afresh just before the paint that is measured.
  source.m_asked = 0;
  source.m_rowsAsked.clear();
  PaintedArea(grid);
  // Both ends are visible rows, hence the + 1: rows 500000 to 500009 would be ten.
  const long rows = grid.GetBottomRow() - grid.GetTopRow() + 1;
  const int cols = grid.GetRightCol() - grid.GetLeftCol() + 1;
  EXPECT_LT(rows, 20);
  EXPECT_LT(cols, 8);
  // Equality is stricter than a limit: a cell read twice, or one read outside the view, would both
  // break it.
  EXPECT_EQ(source.m_asked, rows * cols);
  EXPECT_EQ(*source.m_rowsAsked.begin(), 500'000);
  EXPECT_EQ(*source.m_rowsAsked.rbegin(), grid.GetBottomRow());
}

// Records the paint notices and the cells read, in order.
class PaintNoticeGrid : public CUGCtrl {
 public:
  void OnPaintStarts(UGPart part) override { m_seen.push_back(part == UGPart::kGrid ? "start" : "start other"); }
  void OnPaintEnds(UGPart part) override { m_seen.push_back(part == UGPart::kGrid ? "end" : "end other"); }
  void OnGetCell(int, long, CUGCell*) override {
    // A run of reads leaves a single entry, so the log does not depend on how many cells fit the
    // window. A read before the start or after the end would still show up as an entry of its own.
    if (m_seen.empty() || m_seen.back() != "cell") m_seen.push_back("cell");
  }
  std::vector<std::string> m_seen;
};

TEST(GridDrawing, EveryCellOfAPaintIsReadBetweenItsStartAndEndNotices) {
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  PaintNoticeGrid grid;
  gridtest::GridWindow window(grid);
  gridtest::CountingSource source(50, 4);
  grid.SetGridUsingDataSource(grid.AddDataSource(&source));
  // Drops the notices from showing the window and attaching the source, so that the log holds one
  // paint.
  grid.m_seen.clear();
  PaintedArea(grid);
  EXPECT_EQ(grid.m_seen, (std::vector<std::string>{"start", "cell", "end"}));
}

TEST(GridDrawing, NothingIsPaintedWhilePaintingIsOffAndTurningItOnRepaintsOnce) {
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  CUGCtrl grid;
  gridtest::GridWindow window(grid);
  gridtest::CountingSource source(100, 4);
  grid.SetGridUsingDataSource(grid.AddDataSource(&source));
  // Lets the paints still pending from the set-up run out; otherwise they would be counted into
  // the baseline below.
  mfctest::Pump(100);
  source.m_asked = 0;
  grid.RedrawAll();
  mfctest::Pump(100);
  // The number of cells one full repaint asks for. It is the yardstick for the repaint after
  // painting is turned on again.
  const long onePaint = source.m_asked;
  ASSERT_GT(onePaint, 0);

  grid.EnablePainting(FALSE);
  source.m_asked = 0;
  grid.RedrawAll();
  // Fifty rows still fill the view, so a full repaint asks for as many cells as it did with a
  // hundred, and the comparison with onePaint holds.
  grid.SetNumberRows(50);
  grid.GetGridWnd()->Invalidate();
  mfctest::Pump(100);
  EXPECT_EQ(source.m_asked, 0);
  grid.EnablePainting(TRUE);
  mfctest::Pump(100);
  // Three requests came in while painting was off, yet the count equals a single paint, so they
  // were not replayed one by one.
  EXPECT_EQ(source.m_asked, onePaint);

  // With updates off the count changes and nothing is repainted.
  grid.EnableUpdate(FALSE);
  source.m_asked = 0;
  grid.SetNumberRows(60);
  grid.RedrawAll();
  mfctest::Pump(100);
  EXPECT_EQ(grid.GetNumberRows(), 60);
  EXPECT_EQ(source.m_asked, 0);
  grid.EnableUpdate(TRUE);
}

TEST(GridDrawing, ATextRunsOnIntoAnEmptyCellOnItsRightButNotIntoAFilledOne) {
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  CUGCtrl grid;
  gridtest::GridWindow window(grid);
  grid.SetNumberCols(3);
  grid.SetNumberRows(2);
  // Column 0 covers x 0 to 39 and column 1 starts at 40. The long text is far wider than 40
  // pixels, so it must be cut off or run on.
  for (int c = 0; c < 3; ++c) grid.SetColWidth(c, 40);
  CUGCell cell;
  const wchar_t* longText = L"WWWWWWWWWWWW";
  cell.SetText(longText);
  grid.SetCell(0, 0, &cell);
  grid.SetCell(0, 1, &cell);
  CUGCell dot;
  dot.SetText(L".");
  // Aligned right, the dot stays out of x 40 to 60, where its own dark pixels would be taken for
  // text running in from the left.
  dot.SetAlignment(UG_ALIGNRIGHT);
  grid.SetCell(1, 1, &dot);
  // Both rectangles cover the left half of column 1, one in row 0 beside the empty cell and one in
  // row 1 beside the dot. They start 2 pixels below the row's top and end 2 above its bottom,
  // which keeps the grid lines out of the count.
  const CRect besideEmpty(40, 2, 60, 18), besideFilled(40, 22, 60, 38);

  grid.EnableCellOverLap(FALSE);
  auto plain = PaintedArea(grid);
  EXPECT_EQ(DarkPixels(*plain, besideEmpty), 0);
  grid.EnableCellOverLap(TRUE);
  auto overlapping = PaintedArea(grid);
  EXPECT_GT(DarkPixels(*overlapping, besideEmpty), 10);
  EXPECT_EQ(DarkPixels(*overlapping, besideFilled), 0);
  // No line between a cell and the one its text runs into, above the text.
  EXPECT_EQ(overlapping->Pixel(39, 1), GetSysColor(COLOR_WINDOW));
  // The same pixel one row lower: the dot's cell stops the text, so the line between the two cells
  // is still drawn.
  EXPECT_NE(overlapping->Pixel(39, 21), GetSysColor(COLOR_WINDOW));
}

// One object for every cell of its number, told by the source about each cell as the source fills it.
class DescribedType : public CUGCellType {
 public:
  // Draws nothing and notes the description as it stands at this moment, which shows whether the
  // source last spoke about this cell or another.
  void OnDraw(CDC*, RECT*, int col, int, CUGCell*, int, int) override { m_drawn.emplace_back(col, m_description); }
  int m_description = -1;
  std::vector<std::pair<int, int>> m_drawn;  // the column drawn and the description it was drawn with
};

class DescribingSource : public CUGDataSource {
 public:
  explicit DescribingSource(DescribedType& type) : m_type(type) {}
  int GetCell(int col, long row, CUGCell* cell) override {
    // Heading rows are negative. Declining them keeps this type out of the headings and leaves the
    // description alone while they are read.
    if (row < 0) return -1;
    cell->SetCellType(m_type.GetID());
    // Every cell shares the one type object, so each read overwrites the last. If a whole row were
    // read before it was drawn, all three cells would be drawn with 20 and not with 0, 10 and 20.
    m_type.m_description = col * 10;
    return 0;
  }
  DescribedType& m_type;
};

TEST(GridDrawing, ACellIsReadJustBeforeItIsDrawnSoAOneObjectTypeDescribesTheRightCell) {
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  CUGCtrl grid;
  gridtest::GridWindow window(grid);
  DescribedType type;
  grid.AddCellType(&type);
  DescribingSource source(type);
  grid.SetGridUsingDataSource(grid.AddDataSource(&source));
  grid.SetNumberCols(3);
  grid.SetNumberRows(1);
  PaintedArea(grid);
  EXPECT_EQ(type.m_drawn, (std::vector<std::pair<int, int>>{{0, 0}, {1, 10}, {2, 20}}));
}

// Draws its border and then fills what the border left inside, in place: the rectangle it is handed shrinks.
class ShrinkingType : public CUGCellType {
 public:
  // DrawBorder moves the sides of the rectangle inwards through the pointer, so the fill covers
  // just the inside. A grid that placed the next heading by this same rectangle would let the
  // headings drift.
  void OnDraw(CDC* dc, RECT* rect, int, int, CUGCell* cell, int, int) override {
    DrawBorder(dc, rect, cell);
    dc->FillSolidRect(rect, RGB(0, 160, 0));
  }
};

TEST(GridDrawing, HeadingsStartAtTheirColumnsEvenWhenATypeShrinksItsRectangle) {
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  CUGCtrl grid;
  gridtest::GridWindow window(grid);
  ShrinkingType shrinking;
  const int type = grid.AddCellType(&shrinking);
  grid.SetNumberCols(3);
  grid.SetNumberRows(2);
  for (int c = 0; c < 3; ++c) grid.SetColWidth(c, 40);
  // Two side heading columns of 30 pixels each: -2 stands at the left from 0 to 29, and -1 follows
  // from 30.
  grid.SetSH_NumberCols(2);
  grid.SetColWidth(-2, 30);
  grid.SetColWidth(-1, 30);
  // Reads the cell before changing it, so the heading keeps its raised border and colours and gets
  // nothing new but the type.
  const auto shrinkCell = [&](int col, long row) {
    CUGCell cell;
    grid.GetCell(col, row, &cell);
    cell.SetCellType(type);
    grid.SetCell(col, row, &cell);
  };
  for (int c = 0; c < 3; ++c) shrinkCell(c, -1);
  // The type goes to -2 alone, because what is checked is where its right-hand neighbour begins.
  for (long r = 0; r < 2; ++r) shrinkCell(-2, r);
  const auto Paint = [&](UGPart part) {
    // A heading has its own size, so the picture is made to fit the part and its pixels count from
    // that part's corner.
    const CSize size = gridtest::PlaceInGrid(grid, part).Size();
    auto picture = std::make_shared<gdi::ImageTarget>(size.cx, size.cy);
    CDC dc;
    dc.CreateOnTarget(picture);
    grid.PaintPart(part, dc);
    return picture;
  };
  // Each raised heading's white left edge stands at its column's left: 40 and 80 across, 30 in the side.
  const auto top = Paint(UGPart::kTopHeading);
  for (int x : {40, 80}) EXPECT_EQ(top->Pixel(x, 5), GetSysColor(COLOR_BTNHIGHLIGHT)) << x;
  // Pixel 39 is the last of column 0 and carries its shadow edge. Together with the highlight at
  // 40 it pins the boundary to the exact pixel.
  EXPECT_EQ(top->Pixel(39, 5), GetSysColor(COLOR_BTNSHADOW));
  const auto side = Paint(UGPart::kSideHeading);
  EXPECT_EQ(side->Pixel(30, 5), GetSysColor(COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(side->Pixel(29, 5), GetSysColor(COLOR_BTNSHADOW));
}

// Headings in their own colours, five rows of mixed heights, a cell of each border style, a text running on.
class ShowcaseGrid : public CUGCtrl {
 public:
  void OnSetup() override {
    SetDefFont(AddFont(-13, 0, 0, 0, 400, 0, 0, 0, 1, 0, 0, 0, 0, L"Arial"));
    SetNumberCols(4);
    SetNumberRows(5);
    const int heights[] = {20, 34, 20, 48, 26};
    for (long r = 0; r < 5; ++r) SetRowHeight(r, heights[r]);
    for (int c = 0; c < 4; ++c) SetColWidth(c, 70);
    SetColWidth(-1, 24);
    SetCurrentCellMode(2);
    const wchar_t* titles[] = {L"Name", L"Date", L"Notes", L"Kind"};
    for (int c = 0; c < 4; ++c) Put(c, -1, titles[c], [](CUGCell& cell) {
      cell.SetBackColor(RGB(60, 90, 160));
      cell.SetTextColor(RGB(255, 255, 255));
      cell.SetAlignment(UG_ALIGNCENTER);
    });
    // One border style for each of the four columns, all in row 1, so that they can be compared
    // side by side in the picture.
    const short borders[] = {UG_BDR_RTHIN, UG_BDR_LTHIN | UG_BDR_RTHIN, UG_BDR_RECESSED, UG_BDR_RAISED};
    for (int c = 0; c < 4; ++c) Put(c, 1, L"edge", [&](CUGCell& cell) {
      cell.SetBorder(borders[c]);
      cell.SetBackColor(RGB(250, 240, 200));
    });
    // Cell (1, 3) is left empty and overlap is turned on below, so this text continues into it.
    // Top alignment shows in a row 48 pixels high.
    Put(0, 3, L"A text that runs on", [](CUGCell& cell) { cell.SetAlignment(UG_ALIGNLEFT | UG_ALIGNTOP); });
    Put(0, 0, L"first", [](CUGCell&) {});
    Put(3, 4, L"centre", [](CUGCell& cell) { cell.SetAlignment(UG_ALIGNCENTER); });
    EnableCellOverLap(TRUE);
    SetDoubleBufferMode(1);
  }

 private:
  // Starts from the cell as the grid reports it, sets the text, lets style change the rest and
  // stores the result. What style does not touch stays as it was.
  template <class F>
  void Put(int col, long row, const wchar_t* text, F style) {
    CUGCell cell;
    GetCell(col, row, &cell);
    cell.SetText(text);
    style(cell);
    SetCell(col, row, &cell);
  }
};

TEST(GridDrawing, TheShowcaseGridLooksAsItsReference) {
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  ShowcaseGrid grid;
  gridtest::GridWindow window(grid, CSize(330, 200));
  // The picture is taken from the screen, so the window needs time to paint before it is compared.
  mfctest::Pump(200);
  EXPECT_LT(testing_support::DifferenceFromReference(*gridtest::ScreenPicture(grid), "showcase.png", "gridkit"), 0.01);
}

TEST(GridDrawing, TheShowcaseGridWithASelectionAndItsCurrentRowLooksAsItsReference) {
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  ShowcaseGrid grid;
  gridtest::GridWindow window(grid, CSize(330, 200));
  grid.SetMultiSelectMode(TRUE);
  grid.SelectRange(1, 1, 2, 2);
  grid.SetHighlightRow(TRUE, FALSE);
  // The move comes after the selection and must leave it standing: the block from (1, 1) to (2, 2)
  // and the highlighted row 4 are both expected in the picture.
  grid.GotoCell(3, 4);
  mfctest::Pump(200);
  const auto picture = gridtest::ScreenPicture(grid);
  EXPECT_LT(testing_support::DifferenceFromReference(*picture, "showcase_selected.png", "gridkit"), 0.01);
  // The selected block and the current row are in the highlight colour; the row's cells beside it are not.
  CRect selected, current, plain;
  grid.GetCellRect(2, 2, &selected);
  grid.GetCellRect(0, 4, &current);
  grid.GetCellRect(0, 2, &plain);
  // GetCellRect counts from the cell area while the picture holds the whole grid, so the widths of
  // the headings are added. Cell (0, 2) lies 20 + 34 = 54 pixels below the top of the cell area.
  const CPoint origin(grid.GetSH_Width(), grid.GetTH_Height());
  // Three pixels in from the corner is past the lines and borders but still in the cell's
  // background.
  auto at = [&](const CRect& r) { return picture->Pixel(origin.x + r.left + 3, origin.y + r.top + 3); };
  EXPECT_EQ(at(selected), GetSysColor(COLOR_HIGHLIGHT));
  EXPECT_EQ(at(current), GetSysColor(COLOR_HIGHLIGHT));
  EXPECT_EQ(at(plain), GetSysColor(COLOR_WINDOW));
}

}  // namespace
