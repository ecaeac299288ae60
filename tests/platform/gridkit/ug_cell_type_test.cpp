// The plain cell type: what each border style draws and leaves inside, the label switch and alignment.
#include "platform/gridkit/ug_cell_type.h"

#include <gtest/gtest.h>

#include "platform/gdi/dc.h"
#include "platform/gdi/image_target.h"
#include "platform/gridkit/ug_cell.h"
#include "platform/win/system_metrics.h"

namespace {

struct BorderCase {
  const char* name;
  short border;
  CRect inside;                // of the cell (10, 10, 50, 40)
  CPoint drawn, untouched;     // a pixel the border colours (none at x -1), one it leaves
};

class CellBorders : public ::testing::TestWithParam<BorderCase> {};

TEST_P(CellBorders, DrawTheStyleAndLeaveItsInside) {
  const BorderCase c = GetParam();
  auto picture = std::make_shared<gdi::ImageTarget>(60, 50);
  CDC dc;
  dc.CreateOnTarget(picture);
  CUGCellType type;
  CUGCell cell;
  cell.SetBorder(c.border);
  CRect rect(10, 10, 50, 40);
  type.DrawBorder(&dc, &rect, &cell);
  EXPECT_TRUE(rect == c.inside) << rect.left << " " << rect.top << " " << rect.right << " " << rect.bottom;
  if (c.drawn.x >= 0) EXPECT_NE(picture->Pixel(c.drawn.x, c.drawn.y), RGB(255, 255, 255));
  EXPECT_EQ(picture->Pixel(c.untouched.x, c.untouched.y), RGB(255, 255, 255));
}

INSTANTIATE_TEST_SUITE_P(
    Styles, CellBorders,
    ::testing::Values(BorderCase{"None", 0, {10, 10, 50, 40}, {-1, -1}, {10, 20}},
                      BorderCase{"RightThin", UG_BDR_RTHIN, {10, 10, 49, 40}, {49, 20}, {10, 20}},
                      BorderCase{"LeftAndRightThin", UG_BDR_LTHIN | UG_BDR_RTHIN, {11, 10, 49, 40}, {10, 20}, {30, 10}},
                      BorderCase{"Sunken", UG_BDR_RECESSED, {11, 11, 49, 39}, {10, 10}, {30, 20}},
                      BorderCase{"Raised", UG_BDR_RAISED, {11, 11, 49, 39}, {49, 39}, {30, 20}}),
    [](const auto& info) { return info.param.name; });

// Draws the label text instead of the text.
class LabelType : public CUGCellType {
 public:
  LabelType() { m_drawLabelText = TRUE; }
};

int DarkIn(const gdi::ImageTarget& picture, const CRect& r) {
  int dark = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) dark += GetRValue(picture.Pixel(x, y)) < 100;
  return dark;
}

TEST(CellText, TheLabelSwitchAndTheAlignmentPlaceTheText) {
  auto picture = std::make_shared<gdi::ImageTarget>(200, 60);
  CDC dc;
  dc.CreateOnTarget(picture);
  CUGCell cell;
  cell.SetText(L"WWW");
  cell.SetLabelText(L"");
  LabelType label;
  CRect rect(0, 0, 200, 60);
  label.OnDraw(&dc, &rect, 0, 0, &cell, 0, 0);
  EXPECT_EQ(DarkIn(*picture, rect), 0);
  // Plain, left and centred vertically: the text lies in the middle band at the left.
  CUGCellType plain;
  plain.OnDraw(&dc, &rect, 0, 0, &cell, 0, 0);
  EXPECT_GT(DarkIn(*picture, CRect(0, 20, 60, 40)), 10);
  EXPECT_EQ(DarkIn(*picture, CRect(0, 0, 200, 15)), 0);
  // Left and top (9): the text starts at the top.
  cell.SetAlignment(UG_ALIGNLEFT | UG_ALIGNTOP);
  plain.OnDraw(&dc, &rect, 0, 0, &cell, 0, 0);
  EXPECT_GT(DarkIn(*picture, CRect(0, 0, 60, 15)), 10);
  EXPECT_EQ(DarkIn(*picture, CRect(0, 30, 200, 60)), 0);
  // Centred (4): nothing at the left edge.
  cell.SetText(L"W");
  cell.SetAlignment(UG_ALIGNCENTER);
  plain.OnDraw(&dc, &rect, 0, 0, &cell, 0, 0);
  EXPECT_EQ(DarkIn(*picture, CRect(0, 0, 80, 60)), 0);
  EXPECT_GT(DarkIn(*picture, CRect(90, 20, 110, 40)), 5);
  // A selected cell is drawn in its highlight colours.
  plain.OnDraw(&dc, &rect, 0, 0, &cell, 1, 0);
  EXPECT_EQ(picture->Pixel(5, 5), GetSysColor(COLOR_HIGHLIGHT));
}

}  // namespace
