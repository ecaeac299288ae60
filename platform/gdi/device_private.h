// Internal: the object behind an HDC: its target, its drawing state and the states SaveDC kept.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/gdi/gdi_constants.h"
#include "platform/gdi/mapping.h"
#include "platform/gdi/objects_private.h"
#include "platform/gdi/target.h"

namespace gdi {

struct DcState {
  Mapping map;
  ObjectRef pen, brush, font, palette;
  COLORREF textColor = RGB(0, 0, 0);
  COLORREF bkColor = RGB(255, 255, 255);
  int bkMode = OPAQUE;
  UINT textAlign = TA_LEFT | TA_TOP;
  int stretchMode = BLACKONWHITE;
  int polyFillMode = ALTERNATE;
  int rop2 = R2_COPYPEN;
  POINT brushOrg{0, 0};  // device pixels
  POINT position{0, 0};  // logical units
  std::optional<Region> clip;  // device pixels; none = no clip region of the caller's own
};

}  // namespace gdi

struct gdi_device {
  std::shared_ptr<gdi::Target> target;
  cairo_t* cr = nullptr;
  gdi::DcState state;
  std::vector<gdi::DcState> saved;
  bool memory = false;
  gdi::ObjectRef bitmap;                       // a memory context's selected bitmap
  std::shared_ptr<gdi::Target> emptyTarget;    // what a memory context draws on without one
};

namespace gdi {

// The device behind a live handle; null otherwise.
gdi_device* AsDevice(HDC h);
// Moves the device onto another target, keeping its state.
void Retarget(gdi_device* d, std::shared_ptr<Target> target);
// Puts the device's clip region into effect on its cairo context; call after the clip changed.
void ApplyClip(gdi_device* d);
// The pixels drawing may reach: the caller's clip region within the target's own bounds and paint region.
Region VisibleRegion(const gdi_device* d);

}  // namespace gdi
