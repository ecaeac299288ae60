// The conversions of ConvertPix over the cached screen resolution.
#include "core/devices/convert_pix.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/devices/convert_pix_private.h"
#include "platform/gdi/dc_state.h"

namespace {

// Both at 0 means not read yet. All conversions share this pair, so changing it changes every
// later result.
int g_dpiX = 0;
int g_dpiY = 0;

// Each conversion gets its resolution here, so none depends on an earlier call to InitDC.
int Dpi(ConvertPix::_AXIS axis) {
  ConvertPix::InitDC();
  return axis == ConvertPix::AXIS_Y ? g_dpiY : g_dpiX;
}

// Toward zero; a hostile value never reaches an out-of-range conversion.
LONG Trunc(double value) {
  // Tested first, because a NaN fails both range comparisons below and would reach the cast.
  if (std::isnan(value)) return 0;
  if (value <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  if (value >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  // The cast drops the fraction, so 1.7 gives 1 and -1.7 gives -1.
  return static_cast<LONG>(value);
}

double ToPix(double inches, ConvertPix::_AXIS axis) { return Dpi(axis) * inches; }
double ToInch(double pixels, ConvertPix::_AXIS axis) { return pixels / Dpi(axis); }

}  // namespace

namespace convert_pix {

// Pass two nonzero values, or 0 twice to have the screen read again. InitDC takes one nonzero
// value as a filled cache, and the conversions to inches and points divide by both.
void UseResolution(int dpiX, int dpiY) {
  g_dpiX = dpiX;
  g_dpiY = dpiY;
}

int ScreenResolution(ConvertPix::_AXIS axis) { return Dpi(axis); }

}  // namespace convert_pix

void ConvertPix::InitDC() {
  // Keeps a resolution set through UseResolution from being overwritten by the screen's.
  if (g_dpiX != 0 || g_dpiY != 0) return;
  HDC screen = CreateCompatibleDC(nullptr);  // a memory context with the screen's resolution
  g_dpiX = GetDeviceCaps(screen, LOGPIXELSX);
  g_dpiY = GetDeviceCaps(screen, LOGPIXELSY);
  DeleteDC(screen);
}

// At 96 pixels per inch 0.5 inch gives 48, and 0.99 inch gives 95 from 95.04, not rounded to the
// nearest.
CPoint ConvertPix::InchToPix(const CTPoint<double>& inches, CDC*) {
  return CPoint(Trunc(ToPix(inches.x, AXIS_X)), Trunc(ToPix(inches.y, AXIS_Y)));
}

// A size is truncated directly, so it can differ from the extent of a converted rectangle: edges
// at 0.25 and 1.0 pixels become 0 and 1, one pixel apart, while their size of 0.75 becomes 0.
CSize ConvertPix::InchToPix(const CTSize<double>& inches, CDC*) {
  return CSize(Trunc(ToPix(inches.cx, AXIS_X)), Trunc(ToPix(inches.cy, AXIS_Y)));
}

// Each edge is truncated on its own; the far edges go through (far - near) + near, which can differ from
// the plain product in the last bit, and truncation shows that bit.
CRect ConvertPix::InchToPix(const CTRect<double>& inches, CDC*) {
  const double left = ToPix(inches.left, AXIS_X), right = ToPix(inches.right, AXIS_X);
  const double top = ToPix(inches.top, AXIS_Y), bottom = ToPix(inches.bottom, AXIS_Y);
  return CRect(Trunc(left), Trunc(top), Trunc((right - left) + left), Trunc((bottom - top) + top));
}

// The argument order picks the precision: with the value first the result is whole pixels, with
// the device context first it is fractional.
LONG ConvertPix::InchToPix(const double& inches, CDC*, _AXIS axis) { return Trunc(ToPix(inches, axis)); }

// Both coordinates are read before the result is assigned, so input and output may be the same
// object. The point, rectangle and size forms below work the same way.
void ConvertPix::InchToPix(CDC*, const CTPoint<double>& inches, CTPoint<double>& pixels) {
  pixels = CTPoint<double>(ToPix(inches.x, AXIS_X), ToPix(inches.y, AXIS_Y));
}

void ConvertPix::InchToPix(CDC*, const CTRect<double>& inches, CTRect<double>& pixels) {
  pixels = CTRect<double>(ToPix(inches.left, AXIS_X), ToPix(inches.top, AXIS_Y), ToPix(inches.right, AXIS_X),
                          ToPix(inches.bottom, AXIS_Y));
}

void ConvertPix::InchToPix(CDC*, const CTSize<double>& inches, CTSize<double>& pixels) {
  pixels = CTSize<double>(ToPix(inches.cx, AXIS_X), ToPix(inches.cy, AXIS_Y));
}

// Keeps the fraction, which pen widths need: Draw sums several of them before rounding.
void ConvertPix::InchToPix(CDC*, _AXIS axis, const double& inches, double& pixels) { pixels = ToPix(inches, axis); }

// Divides without rounding. Going back through the truncating form can lose a pixel when the
// quotient falls just short of its exact value.
CTPoint<double> ConvertPix::PixToInch(const CPoint& pixels, CDC*) {
  return CTPoint<double>(ToInch(pixels.x, AXIS_X), ToInch(pixels.y, AXIS_Y));
}

CTSize<double> ConvertPix::PixToInch(const CSize& pixels, CDC*) {
  return CTSize<double>(ToInch(pixels.cx, AXIS_X), ToInch(pixels.cy, AXIS_Y));
}

// Edges are converted one by one and are not reordered, so a rectangle with swapped edges stays
// swapped.
CTRect<double> ConvertPix::PixToInch(const CRect& pixels, CDC*) {
  return CTRect<double>(ToInch(pixels.left, AXIS_X), ToInch(pixels.top, AXIS_Y), ToInch(pixels.right, AXIS_X),
                        ToInch(pixels.bottom, AXIS_Y));
}

double ConvertPix::PixToInch(const double& pixels, CDC*, _AXIS axis) { return ToInch(pixels, axis); }

void ConvertPix::PixToInch(CDC*, const CTPoint<double>& pixels, CTPoint<double>& inches) {
  inches = CTPoint<double>(ToInch(pixels.x, AXIS_X), ToInch(pixels.y, AXIS_Y));
}

void ConvertPix::PixToInch(CDC*, const CTRect<double>& pixels, CTRect<double>& inches) {
  inches = CTRect<double>(ToInch(pixels.left, AXIS_X), ToInch(pixels.top, AXIS_Y), ToInch(pixels.right, AXIS_X),
                          ToInch(pixels.bottom, AXIS_Y));
}

void ConvertPix::PixToInch(CDC*, const CTSize<double>& pixels, CTSize<double>& inches) {
  inches = CTSize<double>(ToInch(pixels.cx, AXIS_X), ToInch(pixels.cy, AXIS_Y));
}

void ConvertPix::PixToInch(CDC*, _AXIS axis, const double& pixels, double& inches) { inches = ToInch(pixels, axis); }

// At 96 pixels per inch 96 pixels give 72 points.
double ConvertPix::PixToPoint(const double& pixels, CDC*, _AXIS axis) { return (pixels * kPointsPerInch) / Dpi(axis); }

void ConvertPix::PixToPoint(CDC* dc, _AXIS axis, const double& pixels, double& points) {
  points = PixToPoint(pixels, dc, axis);
}

// Multiplies before dividing, so whole point counts give an exact product first: 8 points at 96
// pixels per inch are 768 / 72 = 10.67, truncated to 10.
LONG ConvertPix::PointToPix(const double& points, CDC*, _AXIS axis) {
  return Trunc((Dpi(axis) * points) / kPointsPerInch);
}

// The same sum with its fraction kept, so 8 points stay 10.67 pixels.
void ConvertPix::PointToPix(CDC*, _AXIS axis, const double& points, double& pixels) {
  pixels = (Dpi(axis) * points) / kPointsPerInch;
}
