// Test helper: the pixel measures and the colour comparison the picture tests share; a screen pixel is
// 1/96 inch.
#pragma once

#include <cstdlib>

#include "core/devices/convert_pix.h"

namespace testing_support {

constexpr double kPixel = 1.0 / 96;

// Divided, not multiplied by kPixel: whole inches stay exact, and the devices truncate.
inline double Inch(int pixels) { return pixels / 96.0; }

// The pixel an inch position falls in, truncated as the devices convert.
inline int Px(double inches) { return static_cast<int>(ConvertPix::InchToPix(inches, nullptr, ConvertPix::AXIS_X)); }

// Each channel within `levels` of the other's.
inline bool Near(COLORREF a, COLORREF b, int levels) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= levels && std::abs(GetGValue(a) - GetGValue(b)) <= levels &&
         std::abs(GetBValue(a) - GetBValue(b)) <= levels;
}

}  // namespace testing_support
