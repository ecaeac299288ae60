// The flat region calls: rectangle and polygon regions, combining, moving and testing them.
#pragma once

#include "platform/gdi/gdi_constants.h"
#include "platform/gdi/gdi_types.h"

HRGN CreateRectRgn(int left, int top, int right, int bottom);
HRGN CreateRectRgnIndirect(const RECT* rect);
// Pixels whose centres lie inside the polygon, by ALTERNATE or WINDING.
HRGN CreatePolygonRgn(const POINT* points, int count, int fillMode);
BOOL SetRectRgn(HRGN region, int left, int top, int right, int bottom);
// destination = a <op> b (b unused for RGN_COPY); answers the result's type or ERROR.
int CombineRgn(HRGN destination, HRGN a, HRGN b, int mode);
int OffsetRgn(HRGN region, int dx, int dy);
int GetRgnBox(HRGN region, LPRECT box);
BOOL PtInRegion(HRGN region, int x, int y);
BOOL EqualRgn(HRGN a, HRGN b);

namespace gdi {
class Region;
// A region object holding a copy of region; the pixel set behind a region handle (null if invalid).
HRGN CreateRegionObject(const Region& region);
const Region* RegionOf(HRGN region);
}  // namespace gdi
