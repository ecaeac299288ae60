// gdi::ImageTarget: a picture in memory (32-bit pixels), readable pixel by pixel and savable as PNG.
#pragma once

#include <string>

#include "platform/gdi/target.h"
#include "platform/win/types.h"

namespace gdi {

class ImageTarget : public Target {
 public:
  // Every pixel starts as the given colour, opaque; the resolution is what LOGPIXELSX/Y answer.
  ImageTarget(int width, int height, COLORREF background = RGB(255, 255, 255), int dpi = 96);
  ~ImageTarget() override;
  ImageTarget(const ImageTarget&) = delete;
  ImageTarget& operator=(const ImageTarget&) = delete;

  cairo_t* Context() override { return cr_; }
  const DeviceCaps& Caps() const override { return caps_; }

  // The colour of a pixel (alpha dropped); CLR_INVALID-like 0xFFFFFFFF outside the picture.
  COLORREF Pixel(int x, int y) const;
  bool WritePng(const std::string& path) const;
  cairo_surface_t* Surface() const { return surface_; }

 private:
  DeviceCaps caps_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

}  // namespace gdi
