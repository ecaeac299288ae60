// gdi::Mapping: the mapping mode with its window and viewport origins and extents, logical <-> device.
#pragma once

#include "platform/win/types.h"

namespace gdi {

// MM_TEXT maps one logical unit to one device pixel and ignores the extents; MM_ANISOTROPIC scales
// each axis by viewport extent / window extent; the metric and English modes fix the extents to a unit
// of length at the device's resolution, with y growing upwards. Device = (logical - window origin) *
// scale + viewport origin.
struct Mapping {
  int mode = 1;  // MM_TEXT
  POINT windowOrg{0, 0};
  POINT viewportOrg{0, 0};
  SIZE windowExt{1, 1};
  SIZE viewportExt{1, 1};

  // False (nothing changed) for a mode this layer does not give. The resolution (pixels per inch) is the
  // device's, which the fixed length modes scale to.
  bool SetMode(int newMode, int dpiX = 96, int dpiY = 96);
  // Extents are taken only in MM_ANISOTROPIC; a zero extent is refused, as GDI does.
  bool SetWindowExt(SIZE ext);
  bool SetViewportExt(SIZE ext);

  double ScaleX() const;
  double ScaleY() const;
  // Rounded to the nearest device pixel (halves away from zero).
  POINT ToDevice(POINT logical) const;
  POINT ToLogical(POINT device) const;
  // A length along x, as pen widths are scaled.
  int WidthToDevice(int logical) const;
  double ToDeviceX(double logicalX) const;
  double ToDeviceY(double logicalY) const;
  double ToLogicalX(double deviceX) const;
  double ToLogicalY(double deviceY) const;
};

}  // namespace gdi
