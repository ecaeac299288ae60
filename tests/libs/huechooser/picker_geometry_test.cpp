// The colour dialog's field, bar, marker and crosshair arithmetic on a field and bar of known size.
#include <gtest/gtest.h>

#include "libs/huechooser/dialog/picker_geometry.h"

namespace {

using namespace huechooser;

// A field of 240 x 120 pixels at (10, 20) and a bar beside it of the same height.
const CRect kField(10, 20, 250, 140);
const CRect kBar(260, 20, 272, 140);

TEST(PickerGeometry, FieldRunsThroughTheHuesAcrossAndLosesSaturationDownwards) {
  const struct {
    int x, y;
    COLORREF colour;
  } rows[] = {
      {0, 0, 0x0000FF},    // hue 0, full saturation: red
      {80, 0, 0x00FF00},   // a third across: green
      {160, 0, 0xFF0000},  // two thirds: blue
      {0, 120, 0x7F7F7F},  // no saturation at the bottom: the grey of lightness 120
      {0, 60, 0x4040BF},   // half saturation: H 0, L 120, S 120
  };
  for (const auto& row : rows) EXPECT_EQ(FieldColour(kField, row.x, row.y), row.colour) << row.x << "," << row.y;
}

TEST(PickerGeometry, BarGoesFromWhiteAtTheFieldsTopToBlackAndHoldsBeyond) {
  const COLORREF red = 0x0000FF;
  EXPECT_EQ(BarColour(kField, kBar, red, kField.top), COLORREF(0xFFFFFF));
  EXPECT_EQ(BarColour(kField, kBar, red, kField.top - 30), COLORREF(0xFFFFFF)) << "above the bar";
  EXPECT_EQ(BarColour(kField, kBar, red, kField.top + 60), COLORREF(0x0000FF)) << "half way: the pure hue";
  EXPECT_EQ(BarColour(kField, kBar, red, kBar.bottom), COLORREF(0x000000));
  EXPECT_EQ(BarColour(kField, kBar, red, kBar.bottom + 50), COLORREF(0x000000)) << "below the bar";
}

TEST(PickerGeometry, MarkerAndCrosshairFollowTheColour) {
  EXPECT_EQ(MarkerY(kBar, 0xFFFFFF), kBar.top);
  EXPECT_EQ(MarkerY(kBar, 0x000000), kBar.bottom);
  EXPECT_EQ(MarkerY(kBar, 0x0000FF), 80);  // lightness one half
  EXPECT_EQ(CrossOf(kField, 0x00FF00), CPoint(90, 20));  // a third across, at the top
  EXPECT_EQ(CrossOf(kField, 0x808080), CPoint(10, 140));  // a grey sits at the bottom left
}

}  // namespace
