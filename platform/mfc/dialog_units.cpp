// Base units per template font and the dialog-unit conversions.
#include "platform/mfc/dialog_units.h"

#include "platform/win/mul_div.h"

namespace {
// Scales fixed 6 by 13 base units to a template's font size, then turns dialog units into pixels
// edge by edge.
inline constexpr int kReferencePoints = 8;
inline constexpr DialogBaseUnits kReferenceUnits{6, 13};
}  // namespace

DialogBaseUnits BaseUnitsOfFont(int points) {
  // A size of zero or less counts as 8 points. For 10 points, 6 * 10 / 8 = 7.5 rounds to 8 and 13
  // * 10 / 8 = 16.25 to 16.
  if (points <= 0) points = kReferencePoints;
  return {MulDiv(kReferenceUnits.cx, points, kReferencePoints), MulDiv(kReferenceUnits.cy, points, kReferencePoints)};
}

int DialogUnitsToPixelsX(int units, DialogBaseUnits base) { return MulDiv(units, base.cx, 4); }
int DialogUnitsToPixelsY(int units, DialogBaseUnits base) { return MulDiv(units, base.cy, 8); }

CRect DialogUnitsToPixels(const RECT& units, DialogBaseUnits base) {
  return CRect(DialogUnitsToPixelsX(units.left, base), DialogUnitsToPixelsY(units.top, base),
               DialogUnitsToPixelsX(units.right, base), DialogUnitsToPixelsY(units.bottom, base));
}
