// ConvertPix: inches and device pixels at each axis's own resolution.
#include "core/devices/convert_pix.h"

#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "core/devices/convert_pix_private.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/image_target.h"

namespace {

using Axis = ConvertPix::_AXIS;

// The resolution is cached outside the fixture and shared by the tests, so it is reset both before
// and after each of them.
class ConvertPixTest : public testing::Test {
 protected:
  void SetUp() override {
    // Zeros drop the cached resolution. InitDC keeps a value that is already there, so without
    // this reset it would not read the screen's own.
    convert_pix::UseResolution(0, 0);
    ConvertPix::InitDC();
  }
  void TearDown() override { convert_pix::UseResolution(0, 0); }
};

// Results are cut towards zero: 0.999 * 96 = 95.904 gives 95, and -67.2 gives -67, not -68. Values
// too large for a LONG stop at its limits, and a NaN becomes 0.
TEST_F(ConvertPixTest, LengthsAtTheScreensNinetySixDpi) {
  const struct {
    double inches;
    LONG pixels;
  } cases[] = {{1.5, 144}, {0.999, 95}, {-0.7, -67}, {0, 0}, {1e300, 2147483647}, {-1e300, -2147483647 - 1},
               {std::numeric_limits<double>::quiet_NaN(), 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.inches);
    EXPECT_EQ(ConvertPix::InchToPix(c.inches, nullptr, ConvertPix::AXIS_X), c.pixels);
    EXPECT_EQ(ConvertPix::InchToPix(&c.inches, nullptr, ConvertPix::AXIS_Y), c.pixels);
  }
  EXPECT_DOUBLE_EQ(ConvertPix::PixToInch(48.0, nullptr, ConvertPix::AXIS_X), 0.5);
  EXPECT_EQ(ConvertPix::PointToPix(10.0, nullptr, ConvertPix::AXIS_Y), 13);
  double fractional = 0;
  // This overload keeps the fraction, 10 * 96 / 72 = 13.33, where the one above returns 13.
  ConvertPix::PointToPix(nullptr, ConvertPix::AXIS_Y, 10.0, fractional);
  EXPECT_DOUBLE_EQ(fractional, 40.0 / 3.0);
  EXPECT_DOUBLE_EQ(ConvertPix::PixToPoint(96.0, nullptr, ConvertPix::AXIS_X), 72.0);
  EXPECT_DOUBLE_EQ(ConvertPix::InchToPoint(0.5), 36.0);
  EXPECT_DOUBLE_EQ(ConvertPix::PointToInch(36.0), 0.5);
}

TEST_F(ConvertPixTest, EachAxisUsesItsOwnResolution) {
  // Two different values, so that a conversion using the wrong axis gives a wrong number.
  convert_pix::UseResolution(120, 96);
  EXPECT_EQ(ConvertPix::InchToPix(CTPoint<double>(1, 1), nullptr), CPoint(120, 96));
  EXPECT_EQ(ConvertPix::InchToPix(CTSize<double>(0.5, 0.5), nullptr), CSize(60, 48));
  EXPECT_TRUE(ConvertPix::InchToPix(CTRect<double>(0, 0, 1, 1), nullptr).EqualRect(CRect(0, 0, 120, 96)));
  EXPECT_EQ(ConvertPix::PixToInch(CPoint(60, 48), nullptr), CTPoint<double>(0.5, 0.5));
  const CTRect<double> inches = ConvertPix::PixToInch(CRect(120, 96, 240, 192), nullptr);
  EXPECT_EQ(inches, CTRect<double>(1, 1, 2, 2));
  CTRect<double> pixels;
  ConvertPix::InchToPix(nullptr, CTRect<double>(0.25, 0.25, 1, 1), pixels);
  EXPECT_EQ(pixels, CTRect<double>(30, 24, 120, 96));

  ConvertPix::InitDC();  // a second call keeps what is cached
  EXPECT_EQ(ConvertPix::InchToPix(1.0, nullptr, ConvertPix::AXIS_X), 120);
}

TEST_F(ConvertPixTest, RectangleEdgesTruncateOnTheirOwn) {
  // 0.01 in = 0.96 px and 1.02 in = 97.92 px: neither edge rounds, and the width is not kept whole.
  const CRect rect = ConvertPix::InchToPix(CTRect<double>(0.01, -0.7, 1.02, 0.999), nullptr);
  // The width of 1.01 inches alone would be 96.96 and cut to 96, but the separately cut edges 0
  // and 97 lie 97 apart.
  EXPECT_TRUE(rect.EqualRect(CRect(0, -67, 97, 95)));
}

TEST_F(ConvertPixTest, APrintersResolutionIsNotUsed) {
  CDC page;
  ASSERT_TRUE(page.CreateOnTarget(std::make_shared<gdi::ImageTarget>(10, 10, RGB(255, 255, 255), 600)));
  // Confirms that the context really reports 600, so the results below show it being passed over:
  // 2 inches give 192 pixels, not 1200.
  ASSERT_EQ(page.GetDeviceCaps(LOGPIXELSX), 600);
  EXPECT_EQ(ConvertPix::InchToPix(CTPoint<double>(2, 3), &page), CPoint(192, 288));
  EXPECT_EQ(ConvertPix::PointToPix(12.0, &page, ConvertPix::AXIS_X), 16);
  EXPECT_DOUBLE_EQ(ConvertPix::PixToInch(96.0, &page, ConvertPix::AXIS_Y), 1.0);
}

}  // namespace
