// Internal: the selected font of a device and the one routine that paints a line of text.
#pragma once

#include <string_view>
#include <vector>

#include "platform/gdi/device_private.h"
#include "platform/gdi/font_cache.h"

namespace gdi {

const RealizedFont& SelectedFont(const gdi_device* d);
// The unrounded width of a text in logical units.
double MeasureWidth(const RealizedFont& font, std::wstring_view text);

struct TextPlacement {
  double x = 0, y = 0;                        // logical reference point
  UINT align = TA_LEFT | TA_TOP;
  const std::vector<double>* positions = nullptr;  // explicit character starts, logical
  double width = -1;                          // the line's width when positions are given
  int underlineIndex = -1;                    // a character to underline (a DrawText prefix)
};

// Paints text with the device's text colour and background mode; answers the drawn width (logical).
double PaintText(gdi_device* d, const RealizedFont& font, std::wstring_view text, const TextPlacement& at);

}  // namespace gdi
