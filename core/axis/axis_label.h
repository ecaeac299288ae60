// CLabel: one date label of an axis row, its text and its offset along the axis.
#pragma once

#include "platform/win/cstring.h"

// x on a horizontal axis, y on a vertical one; the other coordinate stays 0. Inches.
struct CLabel {
  double x = 0;
  double y = 0;
  CString text;
};
