// The chart's colour arithmetic: integer RGB/HLS conversion on a 240 scale, brightness and lightness changes.
// Every function is pure; results are bit-exact with the integer and single-precision steps written here.
#pragma once

#include <cstdint>

#include "platform/win/types.h"

// Hue, lightness and saturation on 0..240; a grey has saturation 0 and hue 160.
void RGBtoHLS(COLORREF color, uint16_t* hue, uint16_t* lightness, uint16_t* saturation);
COLORREF HLStoRGB(uint16_t hue, uint16_t lightness, uint16_t saturation);
// One channel on 0..240; a hue past 240 (a negative one, seen unsigned) ends in the m1 case.
uint16_t HueToRGB(uint16_t m1, uint16_t m2, uint16_t hue);
// The same conversions on fractions: channels are bytes / 255 and components are the 240 scale / 240,
// each truncated to its integer form on the way in.
void RGBToHLSFloat(float red, float green, float blue, float* hue, float* lightness, float* saturation);
void HLSToRGBFloat(float hue, float lightness, float saturation, float* red, float* green, float* blue);

// Perceived brightness, 0 for black and 255 for white.
float ColorBrightness(COLORREF color);

// The lightness (0..1) plus delta, held within 0..1.
COLORREF OffsetColorLightness(COLORREF color, float delta);
// The lightness times (1 + factor), held within 0..1.
COLORREF ScaleColorLightness(COLORREF color, float factor);
// The lightness plus delta, or minus delta where plus would pass 1.
COLORREF AdjustColorLightness(COLORREF color, float delta);
