// The colours and positions of the colour dialog's field, lightness bar and marker, from their places
// in client pixels. All float work is single precision; truncation rounds toward zero.
#pragma once

#include "platform/win/rect.h"
#include "platform/win/types.h"

namespace huechooser {

// The field's colour at (x, y) from its top left: hue across, saturation up, lightness one half.
COLORREF FieldColour(const CRect& field, int x, int y);
// The bar's colour at client y: the hue and saturation of fieldColour, lightness full at the field's
// top and none at the bar's height below it.
COLORREF BarColour(const CRect& field, const CRect& bar, COLORREF fieldColour, int y);
// The client y of the lightness marker for the colour's lightness.
int MarkerY(const CRect& bar, COLORREF colour);
// The crosshair's client point for the colour's hue and saturation.
CPoint CrossOf(const CRect& field, COLORREF colour);

// The float hue, lightness and saturation of a colour (0..1) and the colour of such values.
struct FloatHls {
  float h, l, s;
};
FloatHls FloatHlsOf(COLORREF colour);
COLORREF ColourOfFloatHls(float h, float l, float s);

}  // namespace huechooser
