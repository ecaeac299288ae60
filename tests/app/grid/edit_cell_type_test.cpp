// The edit cell type places editors where it was told, once told, and leaves them alone before.
#include "app/grid/edit_cell_type.h"

#include <gtest/gtest.h>

namespace {

TEST(EditCellType, ThePresetAreaReplacesTheEditorsRectangleOnceSet) {
  CUGTLEditType type;
  CRect rect(1, 2, 3, 4);
  EXPECT_EQ(type.GetEditArea(&rect), 0);
  EXPECT_TRUE(rect == CRect(1, 2, 3, 4));
  type.SetEditArea(CRect(10, 20, 300, 90));
  EXPECT_EQ(type.GetEditArea(nullptr), 0);
  EXPECT_EQ(type.GetEditArea(&rect), 0);
  EXPECT_TRUE(rect == CRect(10, 20, 300, 90));
  // The area stays until another is set.
  rect = CRect(5, 5, 6, 6);
  type.GetEditArea(&rect);
  EXPECT_TRUE(rect == CRect(10, 20, 300, 90));
  type.SetEditArea(CRect(0, 0, 50, 50));
  type.GetEditArea(&rect);
  EXPECT_TRUE(rect == CRect(0, 0, 50, 50));
}

}  // namespace
