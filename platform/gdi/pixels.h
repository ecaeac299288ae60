// The flat single-pixel calls: reading and setting one pixel of a device context.
#pragma once

#include "platform/gdi/gdi_types.h"

// The colour at the logical point; CLR_INVALID outside the visible pixels or on a device whose pixels
// cannot be read back (a PDF or a printer page).
COLORREF GetPixel(HDC dc, int x, int y);
// Paints the pixel at the logical point (within the clip region) and answers the colour painted;
// CLR_INVALID for an invalid handle.
COLORREF SetPixel(HDC dc, int x, int y, COLORREF color);
