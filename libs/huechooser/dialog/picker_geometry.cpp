// Field, bar and marker arithmetic over the float conversion.
#include "libs/huechooser/dialog/picker_geometry.h"

#include <algorithm>

#include "libs/huechooser/hls_conversion.h"

namespace huechooser {
namespace {

// Turns places in the field and bar into colours, and colours back into places, by way of the
// float HLS conversion. FieldColour and BarColour scale a pixel offset to 0..1 and hand it to
// ColourOfFloatHls; MarkerY and CrossOf take the parts from FloatHlsOf and scale them by the box's
// size.
BYTE Channel(float value) { return static_cast<BYTE>(std::clamp(static_cast<int>(value * 255.0f), 0, 255)); }

}  // namespace

FloatHls FloatHlsOf(COLORREF colour) {
  FloatHls hls{};
  RgbToHlsF(GetRValue(colour) / 255.0f, GetGValue(colour) / 255.0f, GetBValue(colour) / 255.0f, hls.h, hls.l, hls.s);
  return hls;
}

COLORREF ColourOfFloatHls(float h, float l, float s) {
  float r = 0, g = 0, b = 0;
  HlsToRgbF(h, l, s, r, g, b);
  return RGB(Channel(r), Channel(g), Channel(b));
}

COLORREF FieldColour(const CRect& field, int x, int y) {
  const float width = static_cast<float>(field.Width()), height = static_cast<float>(field.Height());
  return ColourOfFloatHls(static_cast<float>(x) / width, 0.5f, (height - static_cast<float>(y)) / height);
}

COLORREF BarColour(const CRect& field, const CRect& bar, COLORREF fieldColour, int y) {
  const int height = bar.Height();
  // The clamp keeps the lightness within 0..1 for rows past either end. With a height of 200, d =
  // 50 gives 150 / 200 = 0.75.
  const int d = std::clamp(y - field.top, 0, height);
  const FloatHls hls = FloatHlsOf(fieldColour);
  return ColourOfFloatHls(hls.h, static_cast<float>(height - d) / static_cast<float>(height), hls.s);
}

int MarkerY(const CRect& bar, COLORREF colour) {
  return static_cast<int>(static_cast<float>(bar.bottom) - static_cast<float>(bar.Height()) * FloatHlsOf(colour).l);
}

CPoint CrossOf(const CRect& field, COLORREF colour) {
  const FloatHls hls = FloatHlsOf(colour);
  const int x = field.left + static_cast<int>(static_cast<float>(field.Width()) * hls.h);
  // Saturation grows upwards, so it is taken off the bottom edge: in a field 100 high, s = 0.25
  // puts the point 75 below the top.
  const int y = field.top + field.Height() - static_cast<int>(static_cast<float>(field.Height()) * hls.s);
  return {x, y};
}

}  // namespace huechooser
