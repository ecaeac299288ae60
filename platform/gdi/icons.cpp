// Drawing an icon's ARGB picture through the context's cairo view.
#include "platform/gdi/icons.h"

#include <cstring>

#include <cairo.h>

#include "platform/gdi/dc_state.h"

// Copies the icon's straight-alpha pixels into a temporary cairo picture and paints that, scaled,
// through the context's cairo view. Bad sizes, a pixel array that is too short and a context
// without a view are refused before anything is allocated. The view's state is saved and restored
// around the painting, so its transform and source come back unchanged.
BOOL DrawIconEx(HDC dc, int x, int y, HICON icon, int width, int height, UINT, HBRUSH, UINT) {
  cairo_t* cr = nullptr;
  cairo_matrix_t toDevice;
  if (!icon || icon->width <= 0 || icon->height <= 0 || !gdi::ViewOf(dc, &cr, &toDevice)) return FALSE;
  if (icon->pixels.size() < static_cast<size_t>(icon->width) * static_cast<size_t>(icon->height)) return FALSE;
  cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, icon->width, icon->height);
  unsigned char* data = cairo_image_surface_get_data(picture);
  const int stride = cairo_image_surface_get_stride(picture);
  for (int row = 0; row < icon->height; ++row)
    for (int column = 0; column < icon->width; ++column) {
      const uint32_t argb = icon->pixels[static_cast<size_t>(row) * static_cast<size_t>(icon->width) + static_cast<size_t>(column)];
      const uint32_t alpha = argb >> 24;
      // Cairo's ARGB32 expects channels already multiplied by alpha; 127 rounds to nearest: 200 at
      // alpha 128 gives 25727 / 255 = 100.
      auto premultiplied = [alpha](uint32_t channel) { return (channel * alpha + 127) / 255; };
      const uint32_t out = alpha << 24 | premultiplied((argb >> 16) & 0xFF) << 16 | premultiplied((argb >> 8) & 0xFF) << 8 |
                           premultiplied(argb & 0xFF);
      std::memcpy(data + row * stride + column * 4, &out, 4);
    }
  // Cairo must be told that its pixels were written directly.
  cairo_surface_mark_dirty(picture);
  const int w = width > 0 ? width : icon->width, h = height > 0 ? height : icon->height;
  cairo_save(cr);
  // Applied before the translation and scaling, so x, y and the size count in logical units.
  cairo_transform(cr, &toDevice);
  cairo_translate(cr, x, y);
  cairo_scale(cr, double(w) / icon->width, double(h) / icon->height);
  cairo_set_source_surface(cr, picture, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(picture);
  return TRUE;
}
