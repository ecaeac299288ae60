// RGB and HLS conversion on the picker's integer scales: hue, lightness and saturation 0 to 240,
// channels 0 to 255, with fixed rounding, and a single-precision form on 0..1 that wraps it.
#pragma once

#include <cstdint>

#include "platform/win/types.h"

namespace huechooser {

// Hue 0 and 240 are both red; 80 is green and 160 blue. A grey has hue and saturation 0.
void RgbToHls(COLORREF colour, uint16_t& lightness, uint16_t& hue, uint16_t& saturation);
// With saturation 0 the hue is ignored.
COLORREF HlsToRgb(uint16_t hue, uint16_t lightness, uint16_t saturation);
// One channel, on the 0-240 scale, between lo and hi at the hue (taken round the circle once).
int HueToChannel(int lo, int hi, int hue);

// The float forms: the channels are truncated to bytes and the values to the 240 scale before the
// integer form runs, so both forms give the same colours.
void RgbToHlsF(float r, float g, float b, float& h, float& l, float& s);
void HlsToRgbF(float h, float l, float s, float& r, float& g, float& b);

}  // namespace huechooser
