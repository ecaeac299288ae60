// The picture-in-memory target on a cairo image surface.
#include "platform/gdi/image_target.h"

#include <algorithm>
#include <cstring>

namespace gdi {

// Keeps a cairo image surface and its context together, painted with the background at the start,
// and reads colours back from it. Sizes below 1 are raised to 1, and the capabilities report the
// raised size. Readers flush the surface first so that finished drawing is in memory.
ImageTarget::ImageTarget(int width, int height, COLORREF background, int dpi) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  caps_.width = caps_.physicalWidth = width;
  caps_.height = caps_.physicalHeight = height;
  caps_.dpiX = caps_.dpiY = dpi;
  surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cr_ = cairo_create(surface_);
  cairo_set_source_rgb(cr_, GetRValue(background) / 255.0, GetGValue(background) / 255.0,
                       GetBValue(background) / 255.0);
  cairo_paint(cr_);
}

ImageTarget::~ImageTarget() {
  // The context goes first, as it draws on the surface.
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

COLORREF ImageTarget::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= caps_.width || y >= caps_.height) return 0xFFFFFFFF;
  cairo_surface_flush(surface_);
  const unsigned char* row = cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
  uint32_t argb;
  std::memcpy(&argb, row + x * 4, 4);
  const uint32_t a = argb >> 24;
  auto channel = [&](int shift) -> BYTE {
    const uint32_t v = (argb >> shift) & 0xFF;  // premultiplied
    // Undoes the alpha multiplication with rounding: 100 at alpha 128 gives 25564 / 128 = 199.
    // Alpha 0 is answered as black, avoiding a division by zero.
    return static_cast<BYTE>(a == 0 ? 0 : std::min<uint32_t>(255, (v * 255 + a / 2) / a));
  };
  return RGB(channel(16), channel(8), channel(0));
}

bool ImageTarget::WritePng(const std::string& path) const {
  cairo_surface_flush(surface_);
  return cairo_surface_write_to_png(surface_, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace gdi
