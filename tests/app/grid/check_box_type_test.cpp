// The check box: the box drawn for each value, the hit box of clicks on the button-down, the button-up
// and the double click, the space bar, read-only cells and headings.
#include "app/grid/check_box_type.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/gridkit/ug_cell.h"
#include "platform/win/system_metrics.h"
#include "tests/app/grid/cell_types_fixture.h"

namespace {

using cells_test::Canvas;
using cells_test::CellTypeTest;
using cells_test::IsDark;
using cells_test::kGround;
using cells_test::ReportingGrid;

enum class BoxState { kEmpty, kTicked, kGreyed };

struct CheckBoxValueCase {
  const char* name;
  std::optional<double> value;
  BoxState box;
};

class CheckBoxValues : public ::testing::TestWithParam<CheckBoxValueCase> {};

// A cell 60 x 22 at the origin: the box column 18 wide moved right by 3, so the 12-pixel box runs from
// (3, 5) to (15, 17); its face from (5, 7), where (8, 13) lies on the tick and (6, 8) does not.
TEST_P(CheckBoxValues, ShowTheirState) {
  const CheckBoxValueCase c = GetParam();
  Canvas canvas(60, 22, RGB(255, 255, 255));
  CUGCell cell;
  cell.SetBackColor(kGround);
  if (c.value) cell.SetNumber(*c.value);
  CUGTLCheckBoxType type;
  CRect rect(0, 0, 60, 22);
  type.OnDraw(&canvas.dc, &rect, 0, 0, &cell, 0, 0);
  const COLORREF tick = c.box == BoxState::kTicked   ? GetSysColor(COLOR_WINDOWTEXT)
                        : c.box == BoxState::kGreyed ? GetSysColor(COLOR_BTNSHADOW)
                                                : GetSysColor(COLOR_WINDOW);
  EXPECT_EQ(canvas.At(8, 13), tick);
  EXPECT_EQ(canvas.At(6, 8), GetSysColor(c.box == BoxState::kGreyed ? COLOR_BTNFACE : COLOR_WINDOW));
  EXPECT_EQ(canvas.At(1, 1), kGround);  // the box column in the cell's background
}

INSTANTIATE_TEST_SUITE_P(Values, CheckBoxValues,
                         ::testing::Values(CheckBoxValueCase{"Negative", -1.0, BoxState::kEmpty}, CheckBoxValueCase{"Zero", 0.0, BoxState::kEmpty},
                                           CheckBoxValueCase{"One", 1.0, BoxState::kTicked}, CheckBoxValueCase{"Two", 2.0, BoxState::kGreyed},
                                           CheckBoxValueCase{"Larger", 37.0, BoxState::kGreyed},
                                           CheckBoxValueCase{"NoNumber", std::nullopt, BoxState::kEmpty}),
                         [](const auto& info) { return info.param.name; });

TEST(CheckBoxText, TheLabelIsDrawnRightOfTheBoxAndTheValueTextNever) {
  CUGTLCheckBoxType type;
  CUGCell cell;
  cell.SetText(L"WWWW");
  Canvas canvas(120, 22, RGB(255, 255, 255));
  CRect rect(0, 0, 120, 22);
  type.OnDraw(&canvas.dc, &rect, 0, 0, &cell, 0, 0);
  EXPECT_EQ(canvas.Count(CRect(21, 0, 120, 22), IsDark), 0);
  cell.SetLabelText(L"WWWW");
  rect = CRect(0, 0, 120, 22);
  type.OnDraw(&canvas.dc, &rect, 0, 0, &cell, 0, 0);
  EXPECT_GT(canvas.Count(CRect(21, 0, 60, 22), IsDark), 10);
  EXPECT_EQ(canvas.Count(CRect(15, 0, 19, 22), IsDark), 0);  // starts 18 in, with the text's margin
  // A short cell: the label moves right by the height instead.
  Canvas shortCell(120, 14, RGB(255, 255, 255));
  rect = CRect(0, 0, 120, 14);
  type.OnDraw(&shortCell.dc, &rect, 0, 0, &cell, 0, 0);
  EXPECT_EQ(shortCell.Count(CRect(9, 0, 15, 14), IsDark), 0);
  EXPECT_GT(shortCell.Count(CRect(15, 0, 60, 14), IsDark), 10);
  // Selected: the box column in the highlight background.
  rect = CRect(0, 0, 120, 22);
  type.OnDraw(&canvas.dc, &rect, 0, 0, &cell, 1, 0);
  EXPECT_EQ(canvas.At(1, 1), GetSysColor(COLOR_HIGHLIGHT));
}

class CheckBoxInput : public CellTypeTest {
 protected:
  void SetUp() override {
    CellTypeTest::SetUp();
    if (IsSkipped()) return;
    m_id = m_grid.AddCellType(&m_type);
    for (long row = -1; row < 6; ++row) PutCell(1, row, m_id, [](CUGCell& cell) { cell.SetNumber(1); });
  }
  void Mouse(UGPart part, UINT message, int col, long row, int dx, int dy) {
    const CRect r = CellRect(col, row);
    m_grid.OnPartMouse(part, message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, CPoint(r.left + dx, r.top + dy));
  }
  ReportingGrid::Report Toggled(int col, long row) const { return {m_id, col, row, UGCT_CHECKBOX_TOGGLED, 0}; }

  CUGTLCheckBoxType m_type;
  int m_id = -1;
};

struct CheckBoxClickCase {
  const char* name;
  UINT message;
  int dx, dy;  // from the cell's top left; rows are 20 tall, so the box spans 3..15 across and 4..16 down
  bool toggles;
};

class CheckBoxClicks : public CheckBoxInput, public ::testing::WithParamInterface<CheckBoxClickCase> {};

TEST_P(CheckBoxClicks, ToggleOnlyOnTheButtonUpInsideTheBox) {
  const CheckBoxClickCase c = GetParam();
  Mouse(UGPart::kGrid, c.message, 1, 2, c.dx, c.dy);
  ASSERT_EQ(m_grid.m_processed.size(), 1u);
  EXPECT_EQ(m_grid.m_processed[0], c.toggles ? TRUE : FALSE);
  EXPECT_EQ(m_grid.m_reports, c.toggles ? std::vector{Toggled(1, 2)} : std::vector<ReportingGrid::Report>{});
  CUGCell cell;
  m_grid.GetCell(1, 2, &cell);
  EXPECT_EQ(cell.GetNumber(), 1);  // the grid changes the value, never the type
}

INSTANTIATE_TEST_SUITE_P(
    Points, CheckBoxClicks,
    ::testing::Values(CheckBoxClickCase{"UpAtTheTopLeftCorner", WM_LBUTTONUP, 3, 4, true},
                      CheckBoxClickCase{"UpAtTheBottomRightCorner", WM_LBUTTONUP, 15, 16, true},
                      CheckBoxClickCase{"UpLeftOfTheBox", WM_LBUTTONUP, 2, 10, false},
                      CheckBoxClickCase{"UpRightOfTheBox", WM_LBUTTONUP, 16, 10, false},
                      CheckBoxClickCase{"UpAboveTheBox", WM_LBUTTONUP, 8, 3, false},
                      CheckBoxClickCase{"UpBelowTheBox", WM_LBUTTONUP, 8, 17, false},
                      CheckBoxClickCase{"DownInside", WM_LBUTTONDOWN, 8, 10, false},
                      CheckBoxClickCase{"DoubleClickInside", WM_LBUTTONDBLCLK, 8, 10, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(CheckBoxInput, AWholeClickAndADoubleClickToggleOnceAndTheSpaceTogglesTheCurrentCell) {
  Mouse(UGPart::kGrid, WM_LBUTTONDOWN, 1, 4, 8, 10);
  Mouse(UGPart::kGrid, WM_LBUTTONUP, 1, 4, 8, 10);
  Mouse(UGPart::kGrid, WM_LBUTTONDBLCLK, 1, 4, 8, 10);
  Mouse(UGPart::kGrid, WM_LBUTTONUP, 1, 4, 8, 10);
  EXPECT_EQ(m_grid.m_reports, (std::vector{Toggled(1, 4), Toggled(1, 4)}));

  m_grid.m_reports.clear();
  m_grid.GotoCell(1, 3);
  m_grid.OnPartKey(WM_CHAR, 'x');
  m_grid.OnPartKey(WM_CHAR, ' ');
  EXPECT_EQ(m_grid.m_reports, std::vector{Toggled(1, 3)});
  // The type asks the grid for its current cell, whatever cell it is handed.
  m_grid.m_reports.clear();
  UINT space = ' ';
  EXPECT_TRUE(m_type.OnCharDown(0, 0, &space));
  EXPECT_EQ(m_grid.m_reports, std::vector{Toggled(1, 3)});
}

TEST_F(CheckBoxInput, AReadOnlyCellRefusesClicksAndTheSpaceAndAHeadingReportsEveryRow) {
  PutCell(1, 2, m_id, [](CUGCell& cell) { cell.SetReadOnly(TRUE); });
  Mouse(UGPart::kGrid, WM_LBUTTONDOWN, 1, 2, 8, 10);
  Mouse(UGPart::kGrid, WM_LBUTTONUP, 1, 2, 8, 10);
  m_grid.GotoCell(1, 2);
  m_grid.OnPartKey(WM_CHAR, ' ');
  EXPECT_TRUE(m_grid.m_reports.empty());
  EXPECT_EQ(m_grid.m_processed, (std::vector<BOOL>{FALSE, FALSE}));

  Mouse(UGPart::kTopHeading, WM_LBUTTONDOWN, 1, -1, 8, 10);
  Mouse(UGPart::kTopHeading, WM_LBUTTONUP, 1, -1, 8, 10);
  EXPECT_EQ(m_grid.m_reports, std::vector{Toggled(1, -1)});
}

}  // namespace
