// The sort arrow over the extended style and the heading's height, its box and lines against hand-worked
// pixels, and headings drawn plainly or by their delegate.
#include "app/grid/header_sort_types.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/gridkit/ug_cell.h"
#include "platform/win/system_metrics.h"
#include "tests/app/grid/cell_types_fixture.h"

namespace {

using cells_test::Canvas;
using cells_test::kGround;

constexpr COLORREF kWhite = RGB(255, 255, 255), kBlack = RGB(0, 0, 0);
// Stands for the system's button-face colour in the tables.
constexpr COLORREF kFace = RGB(1, 0, 0);

struct ArrowPixel {
  int x, y;
  COLORREF colour;
};

// The scroll bar is 17 wide here: the box runs from right - 12 to right - 4, its middle at right - 8;
// the half-height is 4, or the height less 2 when the heading is no taller than 4.
struct ArrowCase {
  const char* name;
  long style;
  CRect rect;
  std::vector<ArrowPixel> pixels;
};

class SortArrow : public ::testing::TestWithParam<ArrowCase> {};

TEST_P(SortArrow, DrawsTheBoxAndLinesWhereTheRulesPutThem) {
  const ArrowCase c = GetParam();
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  Canvas canvas(110, 40, kGround);
  CPen red(PS_SOLID, 1, RGB(200, 0, 0));
  canvas.dc.SelectObject(&red);
  canvas.dc.SetBkColor(RGB(1, 2, 3));
  CUGCell cell;
  if (c.style >= 0) cell.SetCellTypeEx(c.style);
  CUGHeaderWithSortBasic heading;
  CRect rect(c.rect);
  heading.DrawSortArrow(&canvas.dc, &rect, 0, -1, &cell);
  for (const ArrowPixel& p : c.pixels) {
    const COLORREF expected = p.colour == kFace ? face : p.colour;
    EXPECT_EQ(canvas.At(p.x, p.y), expected) << p.x << "," << p.y;
  }
  // The pen and the background colour are the caller's again.
  EXPECT_EQ(canvas.dc.GetCurrentPen()->m_hObject, red.m_hObject);
  EXPECT_EQ(canvas.dc.GetBkColor(), RGB(1, 2, 3));
}

const ArrowPixel kNothingDrawn[] = {{88, 11, kGround}, {92, 15, kGround}, {95, 19, kGround}, {88, 10, kGround}};

INSTANTIATE_TEST_SUITE_P(
    StylesAndHeights, SortArrow,
    ::testing::Values(
        // A heading 20 tall at y 5: top 11, bottom 19.
        ArrowCase{"NoStyle", -1, {0, 5, 100, 25}, {std::begin(kNothingDrawn), std::end(kNothingDrawn)}},
        ArrowCase{"NeitherBit", 0x08, {0, 5, 100, 25}, {std::begin(kNothingDrawn), std::end(kNothingDrawn)}},
        ArrowCase{"Up",
                  0x10,
                  {0, 5, 100, 25},
                  {{88, 19, kWhite}, {95, 19, kWhite}, {96, 19, kWhite}, {94, 15, kWhite}, {92, 11, kBlack},
                   {90, 15, kBlack}, {92, 18, kFace}, {89, 11, kFace}, {87, 15, kGround}, {92, 10, kGround}, {97, 15, kGround}}},
        ArrowCase{"Down",
                  0x20,
                  {0, 5, 100, 25},
                  {{89, 11, kBlack}, {96, 11, kBlack}, {88, 11, kBlack}, {90, 15, kBlack}, {94, 15, kWhite},
                   {92, 19, kWhite}, {92, 12, kFace}, {89, 18, kFace}, {92, 20, kGround}, {87, 15, kGround}}},
        ArrowCase{"BothIsUp",
                  0x30,
                  {0, 5, 100, 25},
                  {{90, 19, kWhite}, {92, 11, kBlack}, {90, 15, kBlack}, {94, 15, kWhite}, {92, 17, kFace}}},
        // A heading 4 tall at y 10: half-height 2, top 10, bottom 14 (below the heading itself).
        ArrowCase{"ShortUp",
                  0x10,
                  {0, 10, 100, 14},
                  {{90, 14, kWhite}, {94, 12, kWhite}, {92, 10, kBlack}, {90, 12, kBlack}, {92, 13, kFace},
                   {92, 9, kGround}, {92, 15, kGround}}},
        ArrowCase{"ShortDown",
                  0x20,
                  {0, 10, 100, 14},
                  {{90, 10, kBlack}, {90, 12, kBlack}, {94, 12, kWhite}, {92, 14, kWhite}, {92, 11, kFace},
                   {92, 9, kGround}}}),
    [](const auto& info) { return info.param.name; });

// Draws the whole cell in one colour and remembers the extended style it saw.
class SolidType : public CUGCellType {
 public:
  void OnDraw(CDC* dc, RECT* rect, int, int, CUGCell* cell, int, int) override {
    m_seen.push_back(cell->IsCellTypeExSet() ? cell->GetCellTypeEx() : -1);
    dc->FillSolidRect(rect, RGB(250, 200, 0));
    DrawBorder(dc, rect, cell);
  }
  std::vector<long> m_seen;
};

TEST(SortHeading, TheDelegateDrawsWithoutTheStyleAndTheArrowFollowsInsideTheBorder) {
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  SolidType delegate;
  CUGHeaderWithSortType heading;
  CUGCell cell;
  cell.SetBorder(UG_BDR_RTHIN);
  cell.SetBackColor(kGround);
  cell.SetCellTypeEx(UGCT_HEADING_DELEGATED | UGCT_SORT_UP);

  // No delegate yet: the plain drawing, then the arrow inside the right border (right edge 99).
  Canvas plain(110, 30, kWhite);
  CRect rect(0, 0, 100, 20);
  heading.OnDraw(&plain.dc, &rect, 0, -1, &cell, 0, 0);
  EXPECT_EQ(plain.At(10, 10), kGround);
  EXPECT_EQ(plain.At(99, 10), GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(plain.At(87, 14), kWhite);  // the bottom line from 87 to 94 at y 14
  EXPECT_EQ(plain.At(91, 13), face);

  heading.SetDelegateType(&delegate);
  Canvas delegated(110, 30, kWhite);
  rect = CRect(0, 0, 100, 20);
  heading.OnDraw(&delegated.dc, &rect, 0, -1, &cell, 0, 0);
  EXPECT_EQ(delegate.m_seen, std::vector<long>{0});
  EXPECT_EQ(cell.GetCellTypeEx(), UGCT_HEADING_DELEGATED | UGCT_SORT_UP);
  EXPECT_EQ(delegated.At(10, 10), RGB(250, 200, 0));
  EXPECT_EQ(delegated.At(87, 14), kWhite);
  EXPECT_EQ(delegated.At(91, 13), face);
  EXPECT_TRUE(rect == CRect(0, 0, 99, 20));

  // Without the delegation bit the delegate is not asked.
  cell.SetCellTypeEx(UGCT_SORT_DOWN);
  heading.OnDraw(&delegated.dc, &rect, 0, -1, &cell, 0, 0);
  EXPECT_EQ(delegate.m_seen.size(), 1u);
}

}  // namespace
