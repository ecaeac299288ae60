// The flat clipping calls: the clip region of a device context, combined with the target's own bounds.
#pragma once

#include "platform/gdi/gdi_constants.h"
#include "platform/gdi/gdi_types.h"

// A copy of the region (device pixels) becomes the clip region; null removes it. Answers the type of
// what remains visible, or ERROR.
int SelectClipRgn(HDC dc, HRGN region);
// Combines the clip region with region by mode; without a clip region the whole device takes its place.
// A null region is allowed with RGN_COPY only (it removes the clip region).
int ExtSelectClipRgn(HDC dc, HRGN region, int mode);
// 1 and a copy of the clip region (device pixels) in region, 0 when the device has none, -1 on error.
int GetClipRgn(HDC dc, HRGN region);
// The smallest logical rectangle around the visible pixels, and their region type.
int GetClipBox(HDC dc, LPRECT box);
// Rectangles in logical units.
int IntersectClipRect(HDC dc, int left, int top, int right, int bottom);
int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom);
// Whether any pixel of the logical point or rectangle can be drawn.
BOOL PtVisible(HDC dc, int x, int y);
BOOL RectVisible(HDC dc, const RECT* rect);
