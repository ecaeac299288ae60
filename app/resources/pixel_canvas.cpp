// The button-picture canvas: its shapes and its packed forms.
#include "app/resources/pixel_canvas.h"

#include <cairo.h>

#include <cstdlib>

namespace yarnlog {

// Keeps a picture as one row-major array of 0x00RRGGBB words and turns it into resource bytes.
// Callers speak in COLORREF, which has red and blue the other way round, so ToPixel and ToColour
// convert wherever a colour enters or leaves. The shapes all end in Plot, which does the clipping,
// so they may run over an edge. PackDib and PackPng read the array directly and leave it
// unchanged. Width and height must not be negative, since the cast to size_t would ask for a huge
// array.
PixelCanvas::PixelCanvas(int width, int height, COLORREF background)
    : m_width(width), m_height(height), m_pixels(static_cast<size_t>(width) * static_cast<size_t>(height), ToPixel(background)) {}

// Swaps the outer bytes and clears the top one: RGB(40, 90, 180) is 0x00B45A28 as a COLORREF and
// becomes 0x00285AB4.
uint32_t PixelCanvas::ToPixel(COLORREF c) { return (c & 0xFFu) << 16 | (c & 0xFF00u) | (c >> 16 & 0xFFu); }
COLORREF PixelCanvas::ToColour(uint32_t p) { return (p >> 16 & 0xFFu) | (p & 0xFF00u) | (p & 0xFFu) << 16; }

COLORREF PixelCanvas::Pixel(int x, int y) const {
  // A point outside reads as 0, the same value as a black pixel.
  if (x < 0 || y < 0 || x >= m_width || y >= m_height) return 0;
  return ToColour(m_pixels[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)]);
}

void PixelCanvas::Plot(int x, int y, COLORREF colour) {
  // The x test matters even inside the array: x == m_width would otherwise land on the next row's
  // first pixel.
  if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
  m_pixels[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)] = ToPixel(colour);
}

void PixelCanvas::Fill(int left, int top, int right, int bottom, COLORREF colour) {
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) Plot(x, y, colour);
  }
}

void PixelCanvas::Frame(int left, int top, int right, int bottom, COLORREF colour) {
  // Line includes its end points, hence the - 1 to stay within Fill's half-open rectangle.
  Line(left, top, right - 1, top, colour);
  Line(left, bottom - 1, right - 1, bottom - 1, colour);
  Line(left, top, left, bottom - 1, colour);
  Line(right - 1, top, right - 1, bottom - 1, colour);
}

void PixelCanvas::Line(int x0, int y0, int x1, int y1, COLORREF colour) {
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int error = dx + dy;
  for (;;) {
    Plot(x0, y0, colour);
    if (x0 == x1 && y0 == y1) return;
    // Both tests need the error from before either step, so it is doubled once here. Line(0, 0, 3,
    // 1) plots (0,0), (1,0), (2,1), (3,1).
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x0 += sx;
    }
    if (twice <= dx) {
      error += dx;
      y0 += sy;
    }
  }
}

void PixelCanvas::Disc(int cx, int cy, int radius, COLORREF colour) {
  for (int y = -radius; y <= radius; ++y) {
    for (int x = -radius; x <= radius; ++x) {
      // The limit r*r + r stands for (r + 0.5) squared in whole numbers: radius 2 gives 6, so
      // (1,2) at 5 is in and (2,2) at 8 is out.
      if (x * x + y * y <= radius * radius + radius) Plot(cx + x, cy + y, colour);
    }
  }
}

void PixelCanvas::Ring(int cx, int cy, int radius, COLORREF colour) {
  // The inner limit is Disc's limit for radius - 1, so a ring is exactly the rim of the disc of
  // its radius.
  const int outer = radius * radius + radius, inner = (radius - 1) * (radius - 1) + (radius - 1);
  for (int y = -radius; y <= radius; ++y) {
    for (int x = -radius; x <= radius; ++x) {
      const int d = x * x + y * y;
      if (d <= outer && d > inner) Plot(cx + x, cy + y, colour);
    }
  }
}

std::vector<uint8_t> PixelCanvas::PackDib() const {
  std::vector<uint8_t> bytes;
  auto put32 = [&bytes](uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  auto put16 = [&bytes](uint16_t v) {
    bytes.push_back(static_cast<uint8_t>(v));
    bytes.push_back(static_cast<uint8_t>(v >> 8));
  };
  // The 40-byte header: a negative height stores the rows from the top.
  put32(40);
  put32(static_cast<uint32_t>(m_width));
  put32(static_cast<uint32_t>(-m_height));
  put16(1);
  put16(32);
  put32(0);  // BI_RGB
  put32(static_cast<uint32_t>(m_pixels.size() * 4));
  put32(0);
  put32(0);
  put32(0);
  put32(0);
  // Low byte first gives blue, green, red, zero; four-byte pixels need no row padding.
  for (uint32_t p : m_pixels) put32(p);
  return bytes;
}

std::vector<uint8_t> PixelCanvas::PackPng() const {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, m_width, m_height);
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < m_height; ++y) {
    // The stride counts bytes, so it is applied before the cast.
    auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < m_width; ++x) row[x] = 0xFF000000u | m_pixels[static_cast<size_t>(y) * m_width + x];
  }
  cairo_surface_mark_dirty(surface);
  std::vector<uint8_t> png;
  cairo_surface_write_to_png_stream(
      surface,
      [](void* out, const unsigned char* bytes, unsigned int length) {
        auto* sink = static_cast<std::vector<uint8_t>*>(out);
        sink->insert(sink->end(), bytes, bytes + length);
        return CAIRO_STATUS_SUCCESS;
      },
      &png);
  cairo_surface_destroy(surface);
  return png;
}

}  // namespace yarnlog
