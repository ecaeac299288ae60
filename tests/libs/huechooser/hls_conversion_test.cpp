// RGB and HLS conversion: known colours both ways, every grey and a cube of colours against a plain
// float model, and the float forms.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <gtest/gtest.h>

#include "libs/huechooser/hls_conversion.h"

namespace {

using huechooser::HlsToRgb;
using huechooser::RgbToHls;

struct Hls {
  int h, l, s;
};

Hls HlsOf(COLORREF colour) {
  uint16_t l = 0, h = 0, s = 0;
  RgbToHls(colour, l, h, s);
  return {h, l, s};
}

// Worked by hand from the integer rules; each row converts both ways.
TEST(HlsConversion, KnownColoursConvertBothWays) {
  const struct {
    COLORREF colour;
    Hls hls;
  } rows[] = {
      {0x000000, {0, 0, 0}},       {0xFFFFFF, {0, 240, 0}},
      {0x0000FF, {0, 120, 240}},   {0x00FF00, {80, 120, 240}},   {0xFF0000, {160, 120, 240}},
      {0x0080FF, {20, 120, 240}},  // orange RGB(255, 128, 0)
      {0xC89664, {140, 141, 114}},  // RGB(100, 150, 200): lighter than half, blue largest
  };
  for (const auto& row : rows) {
    const Hls hls = HlsOf(row.colour);
    EXPECT_EQ(hls.h, row.hls.h) << std::hex << row.colour;
    EXPECT_EQ(hls.l, row.hls.l) << std::hex << row.colour;
    EXPECT_EQ(hls.s, row.hls.s) << std::hex << row.colour;
    EXPECT_EQ(HlsToRgb(uint16_t(row.hls.h), uint16_t(row.hls.l), uint16_t(row.hls.s)), row.colour)
        << row.hls.h << "," << row.hls.l << "," << row.hls.s;
  }
}

TEST(HlsConversion, HueWrapsRoundTheCircle) {
  // Red largest with more blue than green lies just below 240.
  const Hls pink = HlsOf(0x8000FF);  // RGB(255, 0, 128)
  EXPECT_EQ(pink.h, 220);
  EXPECT_EQ(HlsToRgb(240, 120, 240), HlsToRgb(0, 120, 240));
  EXPECT_EQ(HlsToRgb(240, 120, 240), COLORREF(0x0000FF));
}

TEST(HlsConversion, FromHlsCoversGreysAndTheLightHalf) {
  const struct {
    int h, l, s;
    COLORREF colour;
  } rows[] = {
      {0, 60, 0, 0x3F3F3F},    // 60 x 255 / 240 = 63, whatever the hue
      {200, 60, 0, 0x3F3F3F},  //
      {0, 180, 240, 0x8080FF},  // lighter than half: m2 = 240, m1 = 120
      {0, 0, 240, 0x000000},
      {0, 240, 240, 0xFFFFFF},
  };
  for (const auto& row : rows)
    EXPECT_EQ(HlsToRgb(uint16_t(row.h), uint16_t(row.l), uint16_t(row.s)), row.colour) << row.h << "," << row.l;
}

// 256 greys on 241 lightness steps: back at most one level darker, the ends exact.
TEST(HlsConversion, EveryGreyComesBackWithinOneLevel) {
  for (int g = 0; g <= 255; ++g) {
    const COLORREF grey = RGB(BYTE(g), BYTE(g), BYTE(g));
    const Hls hls = HlsOf(grey);
    ASSERT_EQ(hls.h, 0) << g;
    ASSERT_EQ(hls.s, 0) << g;
    const COLORREF back = HlsToRgb(uint16_t(hls.h), uint16_t(hls.l), uint16_t(hls.s));
    ASSERT_EQ(GetRValue(back), GetGValue(back)) << g;
    ASSERT_EQ(GetRValue(back), GetBValue(back)) << g;
    ASSERT_TRUE(GetRValue(back) == g || GetRValue(back) == g - 1) << g << " came back as " << int(GetRValue(back));
  }
  EXPECT_EQ(HlsToRgb(0, HlsOf(0x808080).l, 0), COLORREF(0x7F7F7F));
  EXPECT_EQ(HlsToRgb(0, HlsOf(0xFFFFFF).l, 0), COLORREF(0xFFFFFF));
}

// The textbook float conversion, on the 240 scale.
Hls NaiveHls(int r, int g, int b) {
  const double R = r / 255.0, G = g / 255.0, B = b / 255.0;
  const double max = std::max({R, G, B}), min = std::min({R, G, B}), l = (max + min) / 2;
  if (max == min) return {0, int(std::lround(l * 240)), 0};
  const double d = max - min;
  const double s = l <= 0.5 ? d / (max + min) : d / (2 - max - min);
  double h = R == max ? (G - B) / d : G == max ? 2 + (B - R) / d : 4 + (R - G) / d;
  h = std::fmod(h / 6 + 1, 1.0);
  return {int(std::lround(h * 240)), int(std::lround(l * 240)), int(std::lround(s * 240))};
}

int HueDistance(int a, int b) {
  const int d = std::abs(a - b) % 240;
  return std::min(d, 240 - d);
}

TEST(HlsConversion, ACubeOfColoursAgreesWithTheFloatModelAndComesBack) {
  for (int r = 0; r <= 255; r += 15)
    for (int g = 0; g <= 255; g += 17)
      for (int b = 0; b <= 255; b += 51) {
        const COLORREF colour = RGB(BYTE(r), BYTE(g), BYTE(b));
        const Hls hls = HlsOf(colour), naive = NaiveHls(r, g, b);
        ASSERT_LE(std::abs(hls.l - naive.l), 1) << r << "," << g << "," << b;
        ASSERT_LE(std::abs(hls.s - naive.s), 1) << r << "," << g << "," << b;
        ASSERT_LE(HueDistance(hls.h, naive.h), 1) << r << "," << g << "," << b;
        ASSERT_TRUE(hls.h >= 0 && hls.h <= 240);
        // A hue step is 1.5 degrees, up to 6.4 levels of a saturated channel: half a step either way.
        const COLORREF back = HlsToRgb(uint16_t(hls.h), uint16_t(hls.l), uint16_t(hls.s));
        ASSERT_LE(std::abs(GetRValue(back) - r), 4) << r << "," << g << "," << b;
        ASSERT_LE(std::abs(GetGValue(back) - g), 4) << r << "," << g << "," << b;
        ASSERT_LE(std::abs(GetBValue(back) - b), 4) << r << "," << g << "," << b;
      }
}

TEST(HlsConversion, ChannelRampsUpHoldsAndRampsDown) {
  const struct {
    int hue, channel;
  } rows[] = {{0, 10}, {20, 60}, {39, 108}, {40, 110}, {119, 110}, {120, 110}, {140, 60}, {159, 13}, {160, 10},
              {239, 10}, {260, 60}, {-20, 10}};
  for (const auto& row : rows) EXPECT_EQ(huechooser::HueToChannel(10, 110, row.hue), row.channel) << row.hue;
}

TEST(HlsConversion, FloatFormsWorkOnTheIntegerScales) {
  float r = 0, g = 0, b = 0;
  huechooser::HlsToRgbF(0.5f, 0.5f, 1.0f, r, g, b);  // H 120, L 120, S 240: cyan
  EXPECT_EQ(r, 0.0f);
  EXPECT_EQ(g, 1.0f);
  EXPECT_EQ(b, 1.0f);
  float h = 0, l = 0, s = 0;
  huechooser::RgbToHlsF(1.0f, 0.0f, 0.0f, h, l, s);
  EXPECT_EQ(h, 0.0f);
  EXPECT_EQ(l, 0.5f);
  EXPECT_EQ(s, 1.0f);
  // The channels are truncated to bytes first: 0.999 x 255 is 254, not 255.
  huechooser::RgbToHlsF(0.999f, 0.999f, 0.999f, h, l, s);
  EXPECT_EQ(l, float((254 * 2 * 240 + 255) / 510) / 240.0f);
}

}  // namespace
