// Blending one DIB section into another at a weight, leaving the pixels of a key colour alone.
#pragma once

#include "platform/gdi/gdi_object.h"
#include "platform/win/rect.h"

// Both bitmaps are DIB sections of 24 or 32 bits per pixel (others are left alone); picture rows count
// from the top whatever order a bitmap stores them in. Every source pixel that falls inside the
// destination and whose colour differs from key changes the three colour bytes under it to
// d + (weight * (s - d)) >> 8: 256 copies, 0 leaves the destination. The fourth byte is never touched;
// nothing is allocated. The flag is not used.
void BlendBitmapKeyed(CBitmap& destination, CBitmap& source, CPoint at, int weight, BOOL unused, COLORREF key);
