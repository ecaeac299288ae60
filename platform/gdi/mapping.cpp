// Logical-to-device arithmetic of the mapping modes.
#include "platform/gdi/mapping.h"

#include <cmath>
#include <cstdlib>

#include "platform/gdi/gdi_constants.h"

namespace gdi {

namespace {

// Converts points and lengths between logical and device coordinates from one set of origins and
// extents. SetMode and the extent setters decide the extents, ScaleX and ScaleY turn them into a
// factor on each call, and the conversions build on those, so a changed extent takes effect at
// once. Arithmetic stays in double until the integer forms round the final result here.
LONG Round(double v) { return static_cast<LONG>(std::lround(v)); }

// Logical units per inch of the fixed length modes; 0 for the others.
LONG UnitsPerInch(int mode) {
  switch (mode) {
    case MM_LOMETRIC: return 254;
    case MM_HIMETRIC: return 2540;
    case MM_LOENGLISH: return 100;
    case MM_HIENGLISH: return 1000;
    case MM_TWIPS: return 1440;
    default: return 0;
  }
}

}  // namespace

bool Mapping::SetMode(int newMode, int dpiX, int dpiY) {
  const LONG perInch = UnitsPerInch(newMode);
  // MM_ANISOTROPIC has no fixed unit yet is accepted, and it keeps the extents already in force.
  if (newMode != MM_TEXT && newMode != MM_ANISOTROPIC && perInch == 0) return false;
  mode = newMode;
  if (mode == MM_TEXT) {
    windowExt = {1, 1};
    viewportExt = {1, 1};
  } else if (perInch != 0) {
    windowExt = {perInch, perInch};
    // The minus sign makes y grow upwards: MM_LOMETRIC at 96 dpi with zero origins takes y = 254
    // to -96.
    viewportExt = {dpiX, -dpiY};
  }
  return true;
}

bool Mapping::SetWindowExt(SIZE ext) {
  // Zero is refused in every mode, because ScaleX and ScaleY divide by this extent.
  if (ext.cx == 0 || ext.cy == 0) return false;
  if (mode == MM_ANISOTROPIC) windowExt = ext;
  return true;
}

bool Mapping::SetViewportExt(SIZE ext) {
  // A zero here would make the scale 0, by which ToLogicalX and ToLogicalY divide.
  if (ext.cx == 0 || ext.cy == 0) return false;
  if (mode == MM_ANISOTROPIC) viewportExt = ext;
  return true;
}

double Mapping::ScaleX() const { return double(viewportExt.cx) / windowExt.cx; }
double Mapping::ScaleY() const { return double(viewportExt.cy) / windowExt.cy; }

double Mapping::ToDeviceX(double x) const { return (x - windowOrg.x) * ScaleX() + viewportOrg.x; }
double Mapping::ToDeviceY(double y) const { return (y - windowOrg.y) * ScaleY() + viewportOrg.y; }
double Mapping::ToLogicalX(double x) const { return (x - viewportOrg.x) / ScaleX() + windowOrg.x; }
double Mapping::ToLogicalY(double y) const { return (y - viewportOrg.y) / ScaleY() + windowOrg.y; }

POINT Mapping::ToDevice(POINT p) const { return {Round(ToDeviceX(p.x)), Round(ToDeviceY(p.y))}; }
POINT Mapping::ToLogical(POINT p) const { return {Round(ToLogicalX(p.x)), Round(ToLogicalY(p.y))}; }

// An axis may be mirrored by a negative extent, but a width stays positive. A thin one can round
// to 0.
int Mapping::WidthToDevice(int logical) const { return Round(std::abs(logical * ScaleX())); }

}  // namespace gdi
