// The DrawDib calls: drawing a DIB that a header, its colour table and the caller's bits describe,
// stretched from a source rectangle onto a context.
#pragma once

#include "platform/gdi/bitmap_types.h"
#include "platform/gdi/gdi_types.h"

struct drawdib_session;
using HDRAWDIB = drawdib_session*;

// The palette is a background one; palettes change no colour here, so drawing is the same without it.
inline constexpr UINT DDF_BACKGROUNDPAL = 0x0200;

HDRAWDIB DrawDibOpen();
// FALSE for a handle that DrawDibOpen did not answer or that is closed already.
BOOL DrawDibClose(HDRAWDIB dd);
// header is followed by its masks or colour table, as a BITMAPINFO; bits hold every row it describes.
// The destination is in the context's logical units, the source in the picture's pixels from its top
// left; -1 as a width or height stands for the picture's. The pixels are taken nearest, as
// COLORONCOLOR stretches, whatever the context's stretch mode. FALSE for an unknown handle, a header
// this layer does not draw or a rectangle that is empty.
BOOL DrawDibDraw(HDRAWDIB dd, HDC dc, int x, int y, int width, int height, const BITMAPINFOHEADER* header,
                 const void* bits, int sx, int sy, int swidth, int sheight, UINT flags);
