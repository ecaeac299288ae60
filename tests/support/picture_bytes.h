// Test helpers: small pictures encoded in memory by FreeImage or cairo, and the pixels of image-layer
// handles.
#pragma once

#include "core/devices/free_image.h"
#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

#include "core/devices/image_layer.h"
#include "platform/gdi/bitmaps.h"

namespace testing_support {

// The picture (pixel(x, y) gives 0xRRGGBB) encoded by FreeImage in the format at the resolution
// (dots per inch, 0 for none stated where the format allows).
inline std::string Encoded(FREE_IMAGE_FORMAT format, int width, int height, const std::function<uint32_t(int, int)>& pixel,
                           int dpi = 0, int bpp = 24) {
  FIBITMAP* dib = FreeImage_Allocate(width, height, 24);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const uint32_t c = pixel(x, y);
      RGBQUAD q{BYTE(c & 0xFF), BYTE((c >> 8) & 0xFF), BYTE(c >> 16), 0};
      FreeImage_SetPixelColor(dib, x, height - 1 - y, &q);
    }
  if (bpp == 8) {
    FIBITMAP* quantised = FreeImage_ColorQuantize(dib, FIQ_WUQUANT);
    FreeImage_Unload(dib);
    dib = quantised;
  }
  const unsigned dpm = dpi > 0 ? unsigned(dpi * 100 / 2.54 + 0.5) : 0;
  FreeImage_SetDotsPerMeterX(dib, dpm);
  FreeImage_SetDotsPerMeterY(dib, dpm);
  FIMEMORY* memory = FreeImage_OpenMemory(nullptr, 0);
  FreeImage_SaveToMemory(format, dib, memory, format == FIF_JPEG ? JPEG_QUALITYSUPERB : 0);
  BYTE* data = nullptr;
  DWORD size = 0;
  FreeImage_AcquireMemory(memory, &data, &size);
  std::string bytes(reinterpret_cast<char*>(data), size);
  FreeImage_CloseMemory(memory);
  FreeImage_Unload(dib);
  return bytes;
}

// A PNG that states no resolution, as cairo writes one.
inline std::string UnstatedPng(int width, int height, uint32_t rgb) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
  cairo_paint(cr);
  cairo_destroy(cr);
  std::string bytes;
  cairo_surface_write_to_png_stream(
      s,
      [](void* out, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
      },
      &bytes);
  cairo_surface_destroy(s);
  return bytes;
}

// The handle's pixel as 0xRRGGBB.
inline uint32_t PixelOf(const _BITMAPHANDLE& handle, int x, int y) {
  BITMAPINFO info{};
  info.bmiHeader = {40, handle.m_nWidth, -handle.m_nHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  std::vector<uint8_t> rows(size_t(4) * handle.m_nWidth * handle.m_nHeight);
  GetDIBits(nullptr, handle.m_hBitmap, 0, UINT(handle.m_nHeight), rows.data(), &info, DIB_RGB_COLORS);
  const uint8_t* p = rows.data() + (size_t(y) * handle.m_nWidth + x) * 4;
  return (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
}

}  // namespace testing_support
