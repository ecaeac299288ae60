// The colour swatch: black until told otherwise, then its whole client area in the colour given.
#include "app/controls/color_static.h"

#include "tests/app/controls/control_frame_fixture.h"
#include "tests/platform/mfc/toolkit.h"

namespace {

class ColorStatic : public controltest::ControlFrame {};

TEST_F(ColorStatic, TheWholeSwatchShowsItsColour) {
  CColorStatic swatch;
  ASSERT_TRUE(swatch.Create(L"", WS_CHILD | WS_VISIBLE, CRect(10, 10, 70, 40), m_frame, 300));
  EXPECT_EQ(swatch.GetColor(), RGB(0, 0, 0));
  for (COLORREF color : {RGB(0, 0, 0), RGB(0, 128, 255)}) {
    swatch.SetColor(color);
    swatch.UpdateWindow();
    mfctest::Pump(60);
    EXPECT_EQ(swatch.GetColor(), color);
    for (CPoint at : {CPoint(0, 0), CPoint(30, 15), CPoint(59, 29)})
      EXPECT_EQ(mfctest::ScreenPixel(swatch, at), color) << at.x << "," << at.y;
  }
}

}  // namespace
