// The page metrics of a printer device context, in its device pixels.
#pragma once

#include "platform/win/rect.h"

class CDC;

// The whole sheet: (0, 0, PHYSICALWIDTH, PHYSICALHEIGHT).
CRect page_area(CDC* dc);
// The printable area: (0, 0, HORZRES, VERTRES).
CRect printable_area(CDC* dc);
// The printable width and height less a quarter inch, truncated.
int true_width(CDC* dc);
int true_height(CDC* dc);
