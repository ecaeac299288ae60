// The flat block-transfer calls: copying, stretching and blending between device contexts.
#pragma once

#include "platform/gdi/bitmap_types.h"
#include "platform/gdi/gdi_types.h"

// Rectangles are logical units of their own contexts. SRCCOPY works on every target; SRCAND, SRCPAINT
// and SRCINVERT combine bits and need a destination whose pixels can be read (a picture in memory or
// a memory context), else they fail. Between a one-bit picture and a colour one the colours convert:
// into one bit, the source's background colour gives white (1) and every other colour black (0); out
// of one bit, black takes the destination's text colour and white its background colour.
BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sx, int sy, DWORD rop);
// The destination's stretch mode filters: HALFTONE smooths, the others take the nearest pixel.
BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int sx, int sy, int swidth,
                int sheight, DWORD rop);
// AC_SRC_ALPHA takes the source bitmap's fourth bytes as premultiplied alpha; the constant alpha
// applies on top.
BOOL AlphaBlend(HDC dest, int x, int y, int width, int height, HDC source, int sx, int sy, int swidth,
                int sheight, BLENDFUNCTION blend);
