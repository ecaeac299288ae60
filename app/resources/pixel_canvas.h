// PixelCanvas: a small picture in 32-bit pixels that the program draws its own button pictures on, with
// the few shapes they need, and packs as a bitmap resource (a top-down 32-bit packed DIB) or a PNG.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/win/types.h"

namespace yarnlog {

class PixelCanvas {
 public:
  // Filled with the colour (a COLORREF).
  PixelCanvas(int width, int height, COLORREF background);

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  COLORREF Pixel(int x, int y) const;
  // Points outside the canvas are left out.
  void Plot(int x, int y, COLORREF colour);
  // The rectangle from (left, top) up to, not including, (right, bottom).
  void Fill(int left, int top, int right, int bottom, COLORREF colour);
  void Frame(int left, int top, int right, int bottom, COLORREF colour);
  // Both end points included.
  void Line(int x0, int y0, int x1, int y1, COLORREF colour);
  void Disc(int cx, int cy, int radius, COLORREF colour);
  void Ring(int cx, int cy, int radius, COLORREF colour);
  // Every pixel the function maps to another colour.
  template <class F>
  void Map(F change) {
    for (uint32_t& p : m_pixels) p = ToPixel(change(ToColour(p)));
  }

  // The packed DIB a bitmap resource holds.
  std::vector<uint8_t> PackDib() const;
  // The picture as a PNG file's bytes, opaque, as a raw-data resource holds one.
  std::vector<uint8_t> PackPng() const;

 private:
  static uint32_t ToPixel(COLORREF colour);
  static COLORREF ToColour(uint32_t pixel);

  int m_width, m_height;
  std::vector<uint32_t> m_pixels;  // rows from the top, 0x00RRGGBB
};

}  // namespace yarnlog
