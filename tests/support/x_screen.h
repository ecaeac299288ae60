// Test helper: what the X server's screen shows, as a picture, for tests that run programs of their own
// on a display and look at their windows.
#pragma once

#include <memory>
#include <string>

#include <cairo.h>

#include "platform/gdi/image_target.h"

// After the other headers: the X headers define words such as None and Bool as macros.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace testing_support {

// The area of the screen in root coordinates; null when the server gives no image.
inline std::unique_ptr<gdi::ImageTarget> ScreenPicture(Display* display, int x, int y, int width, int height) {
  XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, width, height, AllPlanes, ZPixmap);
  if (!image) return nullptr;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, image->width, image->height);
  auto* pixels = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface));
  const int stride = cairo_image_surface_get_stride(surface) / 4;
  for (int row = 0; row < image->height; ++row) {
    for (int column = 0; column < image->width; ++column) {
      pixels[row * stride + column] = static_cast<uint32_t>(XGetPixel(image, column, row));
    }
  }
  cairo_surface_mark_dirty(surface);
  auto picture = std::make_unique<gdi::ImageTarget>(image->width, image->height);
  cairo_set_source_surface(picture->Context(), surface, 0, 0);
  cairo_paint(picture->Context());
  cairo_surface_destroy(surface);
  XDestroyImage(image);
  return picture;
}

// The whole screen as a PNG; false when the server gives no image.
inline bool SaveScreen(Display* display, const std::string& path) {
  XWindowAttributes root{};
  XGetWindowAttributes(display, DefaultRootWindow(display), &root);
  const std::unique_ptr<gdi::ImageTarget> picture = ScreenPicture(display, 0, 0, root.width, root.height);
  if (!picture) return false;
  picture->WritePng(path);
  return true;
}

}  // namespace testing_support
