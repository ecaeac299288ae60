// The application style: colours, integers, the binders icon and the separator.
#include "core/styles/app_style.h"

#include <gtest/gtest.h>

namespace {

TEST(AppStyle, ColoursByIdWithGreyForOthers) {
  Style* style = GetAppStyle();
  // Both calls must return the same object, so a change made through one pointer is seen through
  // the other.
  EXPECT_EQ(style, GetAppStyle());
  EXPECT_EQ(style->getColor(41), 0x1414FFu);
  EXPECT_EQ(style->getColor(36), 0x808080u);
  // Id 42 is just past 41, which has a colour of its own, and falls back to grey like 36.
  EXPECT_EQ(style->getColor(42), 0x808080u);
  EXPECT_EQ(style->ColorPresentationConstant(41), style->getColor(41));
}

TEST(AppStyle, IntegersWithDerivedGridHeights) {
  // The larger values are sums of smaller ones: 23 is 15 + 8 and 38 is 23 + 15, so changing one
  // height shifts others.
  struct {
    int32_t id;
    int32_t value;
  } const cases[] = {{1, 0}, {2, 2}, {3, 15}, {4, 15}, {5, 3}, {6, 15}, {8, 15}, {9, 8}, {10, 23}, {11, 38}, {12, 0}};
  Style* style = GetAppStyle();
  for (const auto& c : cases) {
    EXPECT_EQ(style->getInt(c.id), c.value) << c.id;
    EXPECT_EQ(style->IntegerPresentationConstant(c.id), c.value) << c.id;
  }
  // Any positive width passes, so no particular scroll bar size is assumed.
  EXPECT_GT(style->getInt(Style::VID_SCROLLBAR_WIDTH), 0);
}

TEST(AppStyle, OneSharedBindersIconAndTheSeparator) {
  Style* style = GetAppStyle();
  EXPECT_EQ(style->Icon(16), nullptr);
  HICON icon = style->Icon(17);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon, style->Icon(17));
  EXPECT_EQ(icon->width, 16);
  EXPECT_EQ(icon->height, 16);
  // One entry per pixel: 16 * 16 = 256.
  EXPECT_EQ(icon->pixels.size(), 256u);
  EXPECT_EQ(style->FloatingPointSeparators(), L".");
}

}  // namespace
