// Dialog units: the base units of a template's font and the conversion of dialog units to pixels.
#pragma once

#include "platform/win/rect.h"

// One horizontal dialog unit is cx / 4 pixels, one vertical unit cy / 8.
struct DialogBaseUnits {
  int cx;
  int cy;
  bool operator==(const DialogBaseUnits&) const = default;
};

// Fixed per font size, never measured, so a template has the same pixel size on every machine: every
// template face maps to a metric-compatible sans face, and 8 points give 6 by 13 (the dialog faces at
// 96 dots per inch); other sizes scale from there.
DialogBaseUnits BaseUnitsOfFont(int points);

// Rounded half away from zero, so a rectangle and its size convert alike.
int DialogUnitsToPixelsX(int units, DialogBaseUnits base);
int DialogUnitsToPixelsY(int units, DialogBaseUnits base);
CRect DialogUnitsToPixels(const RECT& units, DialogBaseUnits base);
