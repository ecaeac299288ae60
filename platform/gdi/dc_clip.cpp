// Clip regions of device contexts.
#include "platform/gdi/dc_clip.h"

#include <algorithm>

#include "platform/gdi/device_private.h"
#include "platform/gdi/raster_private.h"

using gdi::AsDevice;

namespace {

// Stands in for a clip region that is not set, so that combining has a first operand: the target's
// full pixel area, starting at 0,0.
gdi::Region WholeDevice(const gdi_device* d) {
  const gdi::DeviceCaps& caps = d->target->Caps();
  return gdi::Region(RECT{0, 0, caps.width, caps.height});
}

int SetClip(gdi_device* d, std::optional<gdi::Region> clip) {
  // The new clip is stored before ApplyClip and VisibleRegion run, since both work from the device
  // alone. The type answered is that of the visible part, so a non-empty clip wholly outside the
  // target still gives NULLREGION.
  d->state.clip = std::move(clip);
  gdi::ApplyClip(d);
  return gdi::VisibleRegion(d).Type();
}

int CombineClip(gdi_device* d, const gdi::Region& with, int mode) {
  // Works on a copy, so a failed Combine leaves the device's clip as it was. On a device 100
  // pixels wide without a clip region, intersecting with x 80 to 120 leaves 80 to 100.
  gdi::Region current = d->state.clip ? *d->state.clip : WholeDevice(d);
  if (current.Combine(current, with, mode) == ERROR) return ERROR;
  return SetClip(d, current);
}

}  // namespace

int SelectClipRgn(HDC dc, HRGN region) { return ExtSelectClipRgn(dc, region, RGN_COPY); }

int ExtSelectClipRgn(HDC dc, HRGN region, int mode) {
  gdi_device* d = AsDevice(dc);
  // The range test relies on the five modes being consecutive, from RGN_AND to RGN_COPY.
  if (!d || mode < RGN_AND || mode > RGN_COPY) return ERROR;
  if (!region) return mode == RGN_COPY ? SetClip(d, std::nullopt) : ERROR;
  auto* r = gdi::As<gdi_region>(region, OBJ_REGION);
  if (!r) return ERROR;
  // Replacing needs no first operand, so it skips CombineClip. The device keeps its own copy, and
  // the caller may change or delete the region afterwards.
  if (mode == RGN_COPY) return SetClip(d, r->region);
  return CombineClip(d, r->region, mode);
}

int GetClipRgn(HDC dc, HRGN region) {
  gdi_device* d = AsDevice(dc);
  auto* r = gdi::As<gdi_region>(region, OBJ_REGION);
  if (!d || !r) return -1;
  // On 0 the caller's region keeps its old contents; it is overwritten only when the answer is 1.
  if (!d->state.clip) return 0;
  r->region = *d->state.clip;
  return 1;
}

int GetClipBox(HDC dc, LPRECT box) {
  gdi_device* d = AsDevice(dc);
  if (!d || !box) return ERROR;
  const gdi::Region visible = gdi::VisibleRegion(d);
  const RECT px = visible.Box();
  if (visible.IsEmpty()) {
    *box = {0, 0, 0, 0};
    return NULLREGION;
  }
  // A mapping with a flipped axis swaps the corners, so min and max put them back in order. If y
  // points up at one unit a pixel, pixel rows 0 to 100 become 0 and -100, and the box gets top
  // -100 and bottom 0.
  const POINT a = d->state.map.ToLogical({px.left, px.top}), b = d->state.map.ToLogical({px.right, px.bottom});
  *box = {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  return visible.Type();
}

int IntersectClipRect(HDC dc, int left, int top, int right, int bottom) {
  gdi_device* d = AsDevice(dc);
  if (!d) return ERROR;
  // The rectangle is converted to pixels now, so a later change of mapping does not move the clip.
  return CombineClip(d, gdi::Region(gdi::ToDeviceRect(d, left, top, right, bottom)), RGN_AND);
}

int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom) {
  gdi_device* d = AsDevice(dc);
  if (!d) return ERROR;
  // Without a clip region this cuts a hole in the whole device area, after which the device does
  // have a clip region.
  return CombineClip(d, gdi::Region(gdi::ToDeviceRect(d, left, top, right, bottom)), RGN_DIFF);
}

BOOL PtVisible(HDC dc, int x, int y) {
  gdi_device* d = AsDevice(dc);
  if (!d) return FALSE;
  const POINT p = d->state.map.ToDevice({x, y});
  return gdi::VisibleRegion(d).Contains(p.x, p.y);
}

BOOL RectVisible(HDC dc, const RECT* rect) {
  gdi_device* d = AsDevice(dc);
  if (!d || !rect) return FALSE;
  gdi::Region r(gdi::ToDeviceRect(d, rect->left, rect->top, rect->right, rect->bottom));
  // ERROR is 0 and NULLREGION is 1, so the comparison turns both a failed combine and an empty
  // overlap into FALSE.
  return r.Combine(r, gdi::VisibleRegion(d), RGN_AND) > NULLREGION;
}
