// Colour model conversions, with the clamped saturation and the black of CMYK.
#include <gtest/gtest.h>

#include "core/events/colour_models.h"

namespace {

TEST(ColourModels, HsvAndRgb) {
  double r, g, b;
  HSVtoRGB(&r, &g, &b, 120, 1, 1);
  EXPECT_EQ((std::vector<double>{r, g, b}), (std::vector<double>{0, 1, 0}));
  // With no saturation the hue has no influence, and all three channels equal the value.
  HSVtoRGB(&r, &g, &b, 0, 0, 0.5);
  EXPECT_EQ((std::vector<double>{r, g, b}), (std::vector<double>{0.5, 0.5, 0.5}));
  // Each row holds red, green and blue, then the expected hue, saturation and value. Greys and
  // black have no hue, which is reported as -1.
  struct Case {
    double r, g, b, h, s, v;
  } cases[] = {{1, 0, 0, 0, 1, 1}, {0, 0, 1, 240, 1, 1}, {0.5, 0.5, 0.5, -1, 0, 0.5}, {0, 0, 0, -1, 0, 0}};
  for (const Case& c : cases) {
    double h, s, v;
    RGBtoHSV(c.r, c.g, c.b, &h, &s, &v);
    EXPECT_DOUBLE_EQ(h, c.h);
    EXPECT_DOUBLE_EQ(s, c.s);
    EXPECT_DOUBLE_EQ(v, c.v);
  }
}

TEST(ColourModels, ScaleSaturation) {
  const uint32_t colour = 0x00336699;
  const uint32_t same = ScaleSaturation(colour, 1.0);
  // Going through HSV and back may round a channel by one step, hence the tolerance.
  for (int shift : {0, 8, 16}) EXPECT_LE(std::abs(int((same >> shift) & 0xFF) - int((colour >> shift) & 0xFF)), 1);
  const uint32_t grey = ScaleSaturation(colour, 0.0);
  EXPECT_EQ(grey & 0xFF, (grey >> 8) & 0xFF);
  EXPECT_EQ(grey & 0xFF, (grey >> 16) & 0xFF);
  // Pushed past full saturation the colour stays fully saturated instead of wrapping.
  EXPECT_EQ(ScaleSaturation(colour, 5.0), ScaleSaturation(colour, 100.0));
  // The channels are 0x33, 0x66 and 0x99, so the saturation is (153 - 51) / 153, about 0.67. Five
  // times that is limited to 1, where the smallest channel, in bits 16 to 23, drops to zero.
  EXPECT_EQ(ScaleSaturation(0x00336699, 5.0) & 0xFF0000, 0u);
}

TEST(ColourModels, Cmyk) {
  double c, m, y, k;
  // Black is the special case: the usual formula would divide by 1 - k, which is zero here, so the
  // three inks are expected as plain zeros.
  RGBtoCMYK(0, 0, 0, &c, &m, &y, &k);
  EXPECT_EQ((std::vector<double>{c, m, y, k}), (std::vector<double>{0, 0, 0, 1}));
  RGBtoCMYK(1, 0, 0, &c, &m, &y, &k);
  EXPECT_EQ((std::vector<double>{c, m, y, k}), (std::vector<double>{0, 1, 1, 0}));
}

TEST(ColourModels, CmykToRgbHoldsBlackOverEverything) {
  struct Case {
    double c, m, y, k, r, g, b;
  } cases[] = {{0.3, 0.6, 0.9, 1, 0, 0, 0},  {0, 0, 0, 0, 1, 1, 1},        {1, 0, 0, 0, 0, 1, 1},
               {0, 0.5, 1, 0.5, 0.5, 0.25, 0}, {0.9, 0.9, 0.9, 0.5, 0.05, 0.05, 0.05}};
  for (const Case& c : cases) {
    double r, g, b;
    // Each channel is (1 - ink) × (1 - black): magenta 0.5 under black 0.5 gives green 0.25.
    // Values such as 1 - 0.9 are not exact in binary, so the results are compared within a
    // tolerance.
    CMYKtoRGB(c.c, c.m, c.y, c.k, &r, &g, &b);
    EXPECT_NEAR(r, c.r, 1e-12);
    EXPECT_NEAR(g, c.g, 1e-12);
    EXPECT_NEAR(b, c.b, 1e-12);
  }
}

}  // namespace
