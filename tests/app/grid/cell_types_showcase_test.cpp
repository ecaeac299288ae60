// Every cell type of the program in one kit grid on screen: headings with each arrow and a picture, the
// check box's three states, a picture, an icon and a list cell; the screen's pixels against hand-worked
// places, and the screenshot kept for a person to look at.
#include <gtest/gtest.h>

#include "app/grid/check_box_type.h"
#include "app/grid/header_sort_types.h"
#include "app/grid/list_cell.h"
#include "app/grid/picture_cell_types.h"
#include "app/resources/program_pictures.h"
#include "app/resources/resource_ids.h"
#include "core/styles/app_style.h"
#include "platform/gdi/icons.h"
#include "platform/win/system_metrics.h"
#include "tests/app/grid/cell_types_fixture.h"
#include "tests/support/test_output.h"

namespace {

using cells_test::Canvas;

// Five columns 120 wide and no side heading; the heading 20 tall, row 0 20 and row 1 three items (60)
// tall. Pictures keep their transparent colour only where the cells are drawn on a picture in memory
// first, so the grid is double-buffered as the program's are.
class ShowcaseGrid : public CUGCtrl {
 public:
  void OnSetup() override {
    SetDoubleBufferMode(TRUE);
    SetColWidth(-1, 0);
    SetNumberCols(5);
    SetNumberRows(3);
    SetDefRowHeight(20);
    SetRowHeight(1, 60);
    for (int col = 0; col < 5; ++col) SetColWidth(col, 120);
    m_heading.SetDelegateType(&m_picture);
    m_headingId = AddCellType(&m_heading);
    m_checkId = AddCellType(&m_check);
    m_pictureId = AddCellType(&m_picture);
    m_iconId = AddCellType(&m_icon);
    m_listId = AddCellType(&m_list);
  }
  CUGHeaderWithSortType m_heading;
  CUGTLCheckBoxType m_check;
  CUGbitmapType m_picture;
  CUGIconType m_icon;
  CUGListCell m_list;
  int m_headingId = -1, m_checkId = -1, m_pictureId = -1, m_iconId = -1, m_listId = -1;
};

class CellTypesShowcase : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    yarnlog::RegisterProgramPictures();
    m_window = std::make_unique<gridtest::GridWindow>(m_grid, CSize(660, 140));
    Heading(0, L"Up", UGCT_SORT_UP, m_grid.m_headingId);
    Heading(1, L"Down", UGCT_SORT_DOWN, m_grid.m_headingId);
    Heading(2, L"", UGCT_HEADING_DELEGATED | UGCT_SORT_UP, m_grid.m_headingId, IDB_GRID_ATTACHMENT);
    Heading(3, L"Plain", 0, m_grid.m_headingId);
    Heading(4, L"", 0, m_grid.m_checkId);
    for (int col = 0; col < 3; ++col) Put(col, 0, m_grid.m_checkId, [col](CUGCell& cell) { cell.SetNumber(col); });
    Put(3, 0, m_grid.m_pictureId, [](CUGCell& cell) {
      cell.SetNumber(1);
      cell.SetParam(IDB_GRID_RECURRENCE);
      cell.SetAlignment(UG_ALIGNCENTER);
    });
    Put(4, 0, m_grid.m_iconId, [](CUGCell& cell) { cell.SetText(L"binders"); });
    Put(0, 1, m_grid.m_listId, [](CUGCell&) {});
    const std::vector<std::pair<const wchar_t*, bool>> items{{L"Report", true}, {L"note", false}, {L"Site", true}};
    m_grid.m_list.m_itemCountCallback = [items] { return static_cast<unsigned>(items.size()); };
    m_grid.m_list.m_itemTextCallback = [items](int i) { return CString(items[static_cast<size_t>(i)].first); };
    m_grid.m_list.m_itemQueryCallback = [items](int i, int query) {
      return query == UGLC_QUERY_LINK ? items[static_cast<size_t>(i)].second : i == 0;
    };
    m_grid.m_list.m_clickCallback = [](int, int, int, bool, bool) {};
    m_grid.m_list.m_iconCount = 1;
    m_grid.GotoCell(3, 2);
    m_grid.RedrawAll();
    mfctest::Pump(200);
  }
  void TearDown() override { m_window.reset(); }
  void Heading(int col, const wchar_t* text, long style, int type, long param = 0) {
    Put(col, -1, type, [&](CUGCell& cell) {
      cell.SetText(text);
      cell.SetLabelText(text);
      cell.SetCellTypeEx(style);
      cell.SetParam(param);
      cell.SetAlignment(UG_ALIGNCENTER);
      cell.SetBackColor(GetSysColor(COLOR_BTNFACE));
    });
  }
  template <class Change>
  void Put(int col, long row, int type, Change change) {
    CUGCell cell;
    m_grid.GetCell(col, row, &cell);
    cell.SetCellType(type);
    change(cell);
    m_grid.SetCell(col, row, &cell);
  }

  ShowcaseGrid m_grid;
  std::unique_ptr<gridtest::GridWindow> m_window;
};

TEST_F(CellTypesShowcase, ShowsEachTypeWhereItsRulesPutIt) {
  const std::shared_ptr<gdi::ImageTarget> screen = gridtest::ScreenPicture(m_grid);
  screen->WritePng(testing_support::OutputPath("cell_types_showcase.png"));
  const CPoint heading = gridtest::PlaceInGrid(m_grid, UGPart::kTopHeading).TopLeft(),
               cells = gridtest::PlaceInGrid(m_grid, UGPart::kGrid).TopLeft();
  auto headingAt = [&](int x, int y) { return screen->Pixel(heading.x + x, heading.y + y); };
  auto cellAt = [&](int x, int y) { return screen->Pixel(cells.x + x, cells.y + y); };
  const COLORREF white = RGB(255, 255, 255), black = RGB(0, 0, 0);

  // The kit's headings keep a one-pixel frame, so each inside runs from 1 to 19 down and ends at 119 of
  // its 120 across: the arrow box from 107 to 115 and 6 to 14, its middle at 111.
  EXPECT_EQ(headingAt(109, 14), white);  // up: the white base
  EXPECT_EQ(headingAt(111, 6), black);   // up: the black tip
  EXPECT_EQ(headingAt(229, 6), black);   // down: the black top
  EXPECT_EQ(headingAt(231, 14), white);  // down: the white tip
  EXPECT_EQ(headingAt(349, 14), white);  // the picture heading keeps its arrow
  EXPECT_EQ(headingAt(469, 14), GetSysColor(COLOR_BTNFACE));  // the plain heading has none
  int clipInk = 0;  // the paper clip, centred in the third heading
  for (int y = 2; y < 18; ++y)
    for (int x = 292; x < 308; ++x) clipInk += headingAt(x, y) != GetSysColor(COLOR_BTNFACE);
  EXPECT_GT(clipInk, 30);

  // Row 0's cells are 119 x 19 inside the grid lines: each box from (x + 3, 3) to (x + 15, 15), the tick
  // crossing (x + 8, 11).
  EXPECT_EQ(cellAt(8, 11), GetSysColor(COLOR_WINDOW));
  EXPECT_EQ(cellAt(128, 11), GetSysColor(COLOR_WINDOWTEXT));
  EXPECT_EQ(cellAt(248, 11), GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(cellAt(250, 6), GetSysColor(COLOR_BTNFACE));  // the greyed box's face
  // The recurrence picture centred at (411, 1): the ring's top at (419, 4), its middle showing through.
  EXPECT_EQ(cellAt(419, 4), RGB(40, 90, 180));
  EXPECT_EQ(cellAt(419, 9), white);
  // The icon 4 pixels in at (484, 1), and the list's first item's icon at (5, 22).
  Canvas icon(16, 16, white);
  DrawIconEx(icon.dc.m_hDC, 0, 0, GetAppStyle()->Icon(Style::ICON_BINDERS), 0, 0, 0, nullptr, DI_NORMAL);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      ASSERT_EQ(cellAt(484 + x, 1 + y), icon.At(x, y)) << x << "," << y;
      ASSERT_EQ(cellAt(5 + x, 22 + y), icon.At(x, y)) << x << "," << y;
    }
  // The list's texts from 26: the links in the link colour, the plain item in the window text colour.
  auto linkBlue = [](COLORREF c) { return GetBValue(c) > GetRValue(c) + 60 && GetBValue(c) > 120; };
  int linkInk = 0, plainInk = 0, plainLinkInk = 0;
  for (int x = 26; x < 119; ++x)
    for (int y = 0; y < 20; ++y) {
      linkInk += linkBlue(cellAt(x, 20 + y));
      plainInk += cells_test::IsDark(cellAt(x, 40 + y));
      plainLinkInk += linkBlue(cellAt(x, 40 + y));
    }
  EXPECT_GT(linkInk, 5);
  EXPECT_GT(plainInk, 5);
  EXPECT_EQ(plainLinkInk, 0);
}

}  // namespace
