// Raster operations of pens and brushes, combined pixel by pixel with the picture under them.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/gdi/raster_private.h"

namespace gdi {

namespace {

// A raster operation's code less one is its truth table: bit (2 * pen + destination) gives the result
// bit for that pair, so one formula serves every operation.
uint32_t Combine(int rop, uint32_t pen, uint32_t dest) {
  const unsigned table = static_cast<unsigned>(rop - 1);
  uint32_t out = 0;
  if (table & 1) out |= ~pen & ~dest;
  if (table & 2) out |= ~pen & dest;
  if (table & 4) out |= pen & ~dest;
  if (table & 8) out |= pen & dest;
  return out & 0xFFFFFF;
}

// The colour of a premultiplied pixel.
uint32_t Unpremultiplied(uint32_t argb) {
  const uint32_t a = argb >> 24;
  if (a == 0 || a == 255) return argb & 0xFFFFFF;
  uint32_t rgb = 0;
  for (int shift = 0; shift < 24; shift += 8)
    rgb |= std::min<uint32_t>(255, (((argb >> shift) & 0xFF) * 255 + a / 2) / a) << shift;
  return rgb;
}

bool ReadablePixels(cairo_surface_t* s) {
  if (cairo_surface_get_type(s) != CAIRO_SURFACE_TYPE_IMAGE) return false;
  const cairo_format_t f = cairo_image_surface_get_format(s);
  return f == CAIRO_FORMAT_ARGB32 || f == CAIRO_FORMAT_RGB24;
}

// Combines what the group drew (its covered pixels only) into the target's pixels.
void CombineInto(cairo_t* cr, cairo_pattern_t* drawn, int rop) {
  cairo_surface_t* target = cairo_get_target(cr);
  double ox = 0, oy = 0;
  cairo_surface_get_device_offset(target, &ox, &oy);
  const int width = cairo_image_surface_get_width(target), height = cairo_image_surface_get_height(target);
  double l, t, r, b;
  cairo_clip_extents(cr, &l, &t, &r, &b);
  // Device pixels of the target that drawing may have reached.
  const int x0 = std::max(static_cast<int>(std::floor(l + ox)), 0);
  const int y0 = std::max(static_cast<int>(std::floor(t + oy)), 0);
  const int x1 = std::min(static_cast<int>(std::ceil(r + ox)), width);
  const int y1 = std::min(static_cast<int>(std::ceil(b + oy)), height);
  if (x1 <= x0 || y1 <= y0) return;
  cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, x1 - x0, y1 - y0);
  cairo_t* s = cairo_create(scratch);
  cairo_translate(s, ox - x0, oy - y0);
  cairo_set_source(s, drawn);
  cairo_paint(s);
  cairo_destroy(s);
  cairo_surface_flush(scratch);
  cairo_surface_flush(target);
  const unsigned char* from = cairo_image_surface_get_data(scratch);
  unsigned char* to = cairo_image_surface_get_data(target);
  const int fromStride = cairo_image_surface_get_stride(scratch), toStride = cairo_image_surface_get_stride(target);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      uint32_t pen, dest;
      std::memcpy(&pen, from + (y - y0) * fromStride + (x - x0) * 4, 4);
      if ((pen >> 24) < 128) continue;  // not drawn: drawing is not antialiased, so coverage is all or none
      unsigned char* pixel = to + y * toStride + x * 4;
      std::memcpy(&dest, pixel, 4);
      // The result is opaque: a combined colour has no meaningful partial coverage.
      const uint32_t out = 0xFF000000u | Combine(rop, Unpremultiplied(pen), Unpremultiplied(dest));
      std::memcpy(pixel, &out, 4);
    }
  }
  cairo_surface_mark_dirty_rectangle(target, x0, y0, x1 - x0, y1 - y0);
  cairo_surface_destroy(scratch);
}

}  // namespace

bool IsRasterOp(int rop) { return rop == R2_COPYPEN || rop == R2_NOT || rop == R2_XORPEN || rop == R2_NOTXORPEN; }

RECT FigureReach(const std::vector<POINT>& points, int penWidth) {
  RECT reach{0, 0, 0, 0};
  if (points.empty()) return reach;
  reach = {points[0].x, points[0].y, points[0].x, points[0].y};
  for (const POINT& p : points) {
    reach.left = std::min(reach.left, p.x);
    reach.top = std::min(reach.top, p.y);
    reach.right = std::max(reach.right, p.x);
    reach.bottom = std::max(reach.bottom, p.y);
  }
  // Half the pen on either side of the centre line, and a pixel for rounding.
  const LONG margin = penWidth / 2 + 2;
  return {reach.left - margin, reach.top - margin, reach.right + margin + 1, reach.bottom + margin + 1};
}

RasterOpScope::RasterOpScope(gdi_device* d, const RECT& reach) : m_cr(d->cr), m_rop(d->state.rop2) {
  m_grouped = m_rop != R2_COPYPEN && ReadablePixels(cairo_get_target(m_cr));
  if (!m_grouped) return;
  // The clip is the caller's again once the shape is combined.
  cairo_save(m_cr);
  cairo_new_path(m_cr);
  cairo_rectangle(m_cr, reach.left, reach.top, reach.right - reach.left, reach.bottom - reach.top);
  cairo_clip(m_cr);
  cairo_push_group(m_cr);
}

RasterOpScope::~RasterOpScope() {
  if (!m_grouped) return;
  cairo_pattern_t* drawn = cairo_pop_group(m_cr);
  CombineInto(m_cr, drawn, m_rop);
  cairo_pattern_destroy(drawn);
  cairo_restore(m_cr);
}

}  // namespace gdi
