// Single pixels read from and painted on a device's cairo surface.
#include "platform/gdi/pixels.h"

#include <cmath>
#include <cstring>

#include "platform/gdi/dc_state.h"
#include "platform/gdi/raster_private.h"

// Reads and paints single pixels, first mapping the logical point to a device pixel. Reading takes
// the value from the image surface's memory and gives CLR_INVALID wherever that memory cannot be
// reached. Painting goes through cairo as a one-pixel fill, so the current clip applies to it.
COLORREF GetPixel(HDC dc, int x, int y) {
  gdi_device* d = gdi::AsDevice(dc);
  if (!d) return CLR_INVALID;
  const POINT p = d->state.map.ToDevice(POINT{x, y});
  if (!gdi::VisibleRegion(d).Contains(p.x, p.y)) return CLR_INVALID;
  cairo_surface_t* surface = cairo_get_target(d->cr);
  if (cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) return CLR_INVALID;
  const cairo_format_t format = cairo_image_surface_get_format(surface);
  if (format != CAIRO_FORMAT_RGB24 && format != CAIRO_FORMAT_ARGB32) return CLR_INVALID;
  double sx = p.x + 0.5, sy = p.y + 0.5;  // the pixel's centre, through the target's own transform
  cairo_user_to_device(d->cr, &sx, &sy);
  // A plain cast would truncate -0.3 to 0 and let a point just outside the edge pass the bounds
  // check below.
  const int ix = static_cast<int>(std::floor(sx)), iy = static_cast<int>(std::floor(sy));
  if (ix < 0 || iy < 0 || ix >= cairo_image_surface_get_width(surface) || iy >= cairo_image_surface_get_height(surface))
    return CLR_INVALID;
  // Cairo may still hold pending drawing, which must reach the memory before it is read.
  cairo_surface_flush(surface);
  uint32_t value;
  std::memcpy(&value, cairo_image_surface_get_data(surface) + static_cast<size_t>(iy) * cairo_image_surface_get_stride(surface) +
                          static_cast<size_t>(ix) * 4,
              4);
  // The word holds red highest, so 0x00FF8000 becomes RGB(255, 128, 0).
  return RGB((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF color) {
  gdi_device* d = gdi::AsDevice(dc);
  if (!d) return CLR_INVALID;
  const POINT p = d->state.map.ToDevice(POINT{x, y});
  cairo_save(d->cr);
  cairo_set_antialias(d->cr, CAIRO_ANTIALIAS_NONE);
  gdi::SetColor(d->cr, color);
  gdi::FillPixels(d->cr, RECT{p.x, p.y, p.x + 1, p.y + 1});
  cairo_restore(d->cr);
  return color;
}
