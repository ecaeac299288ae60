// The integer HLS conversion and its float wrappers; every division rounds toward zero.
#include "libs/huechooser/hls_conversion.h"

#include <algorithm>

namespace huechooser {
namespace {

// Converts between RGB bytes and hue, lightness and saturation in whole numbers, with float
// wrappers that run the same integer code. RgbToHls finds lightness first, since the saturation
// formula depends on which half it lies in. HlsToRgb goes the other way: it derives a low and a
// high bound and has HueToChannel place each channel between them.
constexpr int kScale = 240;
constexpr int kChannelMax = 255;

// The 240 scale back to a byte, rounded to nearest.
int ChannelOf(int scaled) { return (scaled * kChannelMax + kScale / 2) / kScale; }

}  // namespace

void RgbToHls(COLORREF colour, uint16_t& lightness, uint16_t& hue, uint16_t& saturation) {
  const int r = GetRValue(colour), g = GetGValue(colour), b = GetBValue(colour);
  const int max = std::max({r, g, b}), min = std::min({r, g, b});
  // The mean of the extremes on the 240 scale: pure red gives (255 * 240 + 255) / 510 = 120.
  const int l = ((max + min) * kScale + kChannelMax) / (2 * kChannelMax);
  lightness = static_cast<uint16_t>(l);
  // Greys leave here, which also keeps d above 0 for the divisions below.
  if (max == min) {
    hue = saturation = 0;
    return;
  }
  const int d = max - min, sum = max + min;
  const int rest = 2 * kChannelMax - sum;
  // Neither divisor can be 0, as max > min rules out both a sum of 0 and a sum of 510.
  saturation = static_cast<uint16_t>(l <= kScale / 2 ? (d * kScale + sum / 2) / sum : (d * kScale + rest / 2) / rest);
  const int rd = ((max - r) * (kScale / 6) + d / 2) / d;
  const int gd = ((max - g) * (kScale / 6) + d / 2) / d;
  const int bd = ((max - b) * (kScale / 6) + d / 2) / d;
  // The largest channel sets the base, 0, 80 or 160, and the others shift it by up to 40. RGB(255,
  // 0, 128) has gd = 40 and bd = 20, so h = -20, which wraps to 220.
  int h = r == max ? bd - gd : g == max ? kScale / 3 + rd - bd : 2 * kScale / 3 + gd - rd;
  if (h < 0) h += kScale;
  if (h > kScale) h -= kScale;
  hue = static_cast<uint16_t>(h);
}

int HueToChannel(int lo, int hi, int hue) {
  // One wrap is enough for HlsToRgb, which asks at most 80 beyond either end of 0 to 240.
  if (hue > kScale) hue -= kScale;
  if (hue < 0) hue += kScale;
  // The channel climbs over the first 40 steps, holds at hi to 120 and falls back by 160: with lo
  // 0 and hi 240, hue 20 gives 4820 / 40 = 120.
  if (hue < kScale / 6) return lo + ((hi - lo) * hue + kScale / 12) / (kScale / 6);
  if (hue < kScale / 2) return hi;
  if (hue < 2 * kScale / 3) return lo + ((hi - lo) * (2 * kScale / 3 - hue) + kScale / 12) / (kScale / 6);
  return lo;
}

COLORREF HlsToRgb(uint16_t hue, uint16_t lightness, uint16_t saturation) {
  const int h = hue, l = lightness, s = saturation;
  if (s == 0) {
    // Greys truncate here, while ChannelOf rounds: lightness 120 gives 127, not 128.
    const int grey = l * kChannelMax / kScale;
    return RGB(static_cast<BYTE>(grey), static_cast<BYTE>(grey), static_cast<BYTE>(grey));
  }
  // m2 is the upper bound and m1 its mirror about l. Lightness 120 at saturation 240 gives m2 =
  // 240 and m1 = 0, the full range.
  const int m2 = l <= kScale / 2 ? (l * (kScale + s) + kScale / 2) / kScale : l + s - (l * s + kScale / 2) / kScale;
  const int m1 = 2 * l - m2;
  const int r = ChannelOf(HueToChannel(m1, m2, h + kScale / 3));
  const int g = ChannelOf(HueToChannel(m1, m2, h));
  const int b = ChannelOf(HueToChannel(m1, m2, h - kScale / 3));
  // Each channel keeps its low byte only, as the colour value has room for no more.
  return RGB(static_cast<BYTE>(r & 0xFF), static_cast<BYTE>(g & 0xFF), static_cast<BYTE>(b & 0xFF));
}

void RgbToHlsF(float r, float g, float b, float& h, float& l, float& s) {
  auto byte = [](float v) { return static_cast<BYTE>(static_cast<int>(v * 255.0f)); };
  uint16_t lightness = 0, hue = 0, saturation = 0;
  RgbToHls(RGB(byte(r), byte(g), byte(b)), lightness, hue, saturation);
  h = static_cast<float>(hue) / 240.0f;
  l = static_cast<float>(lightness) / 240.0f;
  s = static_cast<float>(saturation) / 240.0f;
}

void HlsToRgbF(float h, float l, float s, float& r, float& g, float& b) {
  auto scaled = [](float v) { return static_cast<uint16_t>(static_cast<int>(v * 240.0f)); };
  const COLORREF colour = HlsToRgb(scaled(h), scaled(l), scaled(s));
  r = static_cast<float>(GetRValue(colour)) / 255.0f;
  g = static_cast<float>(GetGValue(colour)) / 255.0f;
  b = static_cast<float>(GetBValue(colour)) / 255.0f;
}

}  // namespace huechooser
