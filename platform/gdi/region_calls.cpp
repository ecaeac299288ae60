// Region objects over gdi::Region.
#include "platform/gdi/region_calls.h"

#include "platform/gdi/objects_private.h"

namespace {
// Turns region handles into gdi::Region objects and passes the work on to them. Calls that take a
// handle look it up through AsRegion and test for null before touching the region, answering
// ERROR, FALSE or a null pointer when the lookup fails. New regions get their handle from
// Register; the later calls change the object in place, so its handle stays the same.
gdi_region* AsRegion(HRGN h) { return gdi::As<gdi_region>(h, OBJ_REGION); }
}  // namespace

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
  return gdi::Register(new gdi_region(gdi::Region(RECT{left, top, right, bottom})));
}

HRGN CreateRectRgnIndirect(const RECT* rect) {
  return rect ? CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom) : nullptr;
}

HRGN CreatePolygonRgn(const POINT* points, int count, int fillMode) {
  if (!points || count < 0 || (fillMode != ALTERNATE && fillMode != WINDING)) return nullptr;
  return gdi::Register(new gdi_region(gdi::Region::FromPolygon(points, count, fillMode)));
}

BOOL SetRectRgn(HRGN region, int left, int top, int right, int bottom) {
  gdi_region* r = AsRegion(region);
  if (!r) return FALSE;
  r->region = gdi::Region(RECT{left, top, right, bottom});
  return TRUE;
}

int CombineRgn(HRGN destination, HRGN a, HRGN b, int mode) {
  gdi_region* out = AsRegion(destination);
  gdi_region* first = AsRegion(a);
  // With RGN_COPY b is not even looked up, so it may be null; first stands in to pass the test
  // below and to give Combine a second operand.
  gdi_region* second = mode == RGN_COPY ? first : AsRegion(b);
  if (!out || !first || !second) return ERROR;
  return out->region.Combine(first->region, second->region, mode);
}

int OffsetRgn(HRGN region, int dx, int dy) {
  gdi_region* r = AsRegion(region);
  if (!r) return ERROR;
  r->region.Offset(dx, dy);
  return r->region.Type();
}

int GetRgnBox(HRGN region, LPRECT box) {
  gdi_region* r = AsRegion(region);
  if (!r || !box) return ERROR;
  *box = r->region.Box();
  return r->region.Type();
}

BOOL PtInRegion(HRGN region, int x, int y) {
  gdi_region* r = AsRegion(region);
  return r && r->region.Contains(x, y);
}

BOOL EqualRgn(HRGN a, HRGN b) {
  gdi_region* first = AsRegion(a);
  gdi_region* second = AsRegion(b);
  return first && second && first->region.Equals(second->region);
}

namespace gdi {
HRGN CreateRegionObject(const Region& region) { return Register(new gdi_region(region)); }
// The pointer reaches into the region object itself, so a later SetRectRgn shows through it and it
// must not outlive that object.
const Region* RegionOf(HRGN region) {
  gdi_region* r = AsRegion(region);
  return r ? &r->region : nullptr;
}
}  // namespace gdi
