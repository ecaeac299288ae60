// The drop list's items given as one text, and where its list window opens for a cell: below it, above
// it, cut at the cell area's bottom, moved left at its right edge, as many entries high as it shows.
#include "app/grid/drop_list_type.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct ItemsCase {
  const char* name;
  const wchar_t* text;
  std::vector<const wchar_t*> items;
};

class DropListItems : public ::testing::TestWithParam<ItemsCase> {};

TEST_P(DropListItems, AreTheLinesEndedByALineFeed) {
  const ItemsCase& c = GetParam();
  const std::vector<CString> items = UGDropListItemsOf(CString(c.text));
  ASSERT_EQ(items.size(), c.items.size());
  for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i], CString(c.items[i])) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DropListItems,
    ::testing::Values(ItemsCase{"Empty", L"", {}},
                      ItemsCase{"EachEnded", L"(none)\nWork\nHome\n", {L"(none)", L"Work", L"Home"}},
                      ItemsCase{"EmptyLinesSkipped", L"\nWork\n\n\nHome\n", {L"Work", L"Home"}},
                      ItemsCase{"TextAfterTheLastLineFeedIgnored", L"Work\nHome", {L"Work"}},
                      ItemsCase{"NoLineFeedAtAll", L"Work", {}},
                      ItemsCase{"SpacesKept", L" a b \n", {L" a b "}}),
    [](const ::testing::TestParamInfo<ItemsCase>& info) { return info.param.name; });

struct PlaceCase {
  const char* name;
  RECT cell;
  int widest, count, fontHeight;
  RECT area;
  RECT expected;
};

class DropListPlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(DropListPlace, FollowsTheCellAndStaysInTheCellArea) {
  const PlaceCase& c = GetParam();
  const RECT r = UGDropListRect(c.cell, c.widest, c.count, c.fontHeight, c.area);
  EXPECT_EQ(r.left, c.expected.left);
  EXPECT_EQ(r.top, c.expected.top);
  EXPECT_EQ(r.right, c.expected.right);
  EXPECT_EQ(r.bottom, c.expected.bottom);
}

constexpr RECT kArea{0, 0, 400, 300};

INSTANTIATE_TEST_SUITE_P(
    Cells, DropListPlace,
    ::testing::Values(
        // (3 + 2) × 12 + 40 + 2 = 102.
        PlaceCase{"BelowTheCellMovedRight", {0, 20, 100, 40}, 50, 3, 12, kArea, {10, 40, 110, 102}},
        PlaceCase{"NoItemsTwoLinesHigh", {0, 20, 100, 40}, 0, 0, 12, kArea, {10, 40, 110, 66}},
        PlaceCase{"AsWideAsTheWidestItem", {0, 20, 100, 40}, 150, 3, 12, kArea, {10, 40, 170, 102}},
        PlaceCase{"AWidestItemThatFitsKeepsTheCellsWidth", {0, 20, 100, 40}, 90, 3, 12, kArea, {10, 40, 110, 102}},
        // At most 15 entries: 17 × 10 + 40 + 2 = 212.
        PlaceCase{"FifteenItems", {0, 20, 100, 40}, 50, 15, 10, kArea, {10, 40, 110, 212}},
        PlaceCase{"MoreThanFifteenShowFifteen", {0, 20, 100, 40}, 50, 40, 10, kArea, {10, 40, 110, 212}},
        // 5 × 12 + 270 + 2 = 332 lies past 300; the list, 62 high, opens above the cell.
        PlaceCase{"AboveTheCellNearTheBottom", {0, 250, 100, 270}, 50, 3, 12, kArea, {10, 188, 110, 250}},
        PlaceCase{"AboveTheCellButNotAboveTheTop", {0, 40, 100, 60}, 50, 5, 12, {0, 0, 400, 100},
                  {10, 0, 110, 40}},
        // A list as high as the area or higher is cut at the area's bottom.
        PlaceCase{"AsHighAsTheAreaCutAtItsBottom", {0, 40, 100, 58}, 50, 3, 12, {0, 0, 400, 62},
                  {10, 0, 110, 62}},
        PlaceCase{"HigherThanTheAreaCutAtItsBottom", {0, 30, 100, 50}, 50, 15, 12, {0, 0, 400, 150},
                  {10, 0, 110, 150}},
        PlaceCase{"EndingAtTheBottomStaysBelow", {0, 20, 100, 40}, 50, 3, 12, {0, 0, 400, 102},
                  {10, 40, 110, 102}},
        PlaceCase{"MovedLeftAtTheRightEdge", {300, 20, 395, 40}, 50, 3, 12, kArea, {305, 40, 400, 102}},
        PlaceCase{"MovedLeftNotPastZero", {0, 20, 100, 40}, 500, 3, 12, kArea, {0, 40, 400, 102}}),
    [](const ::testing::TestParamInfo<PlaceCase>& info) { return info.param.name; });

}  // namespace
