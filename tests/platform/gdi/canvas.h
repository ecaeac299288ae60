// Test helpers: a CDC on a white picture in memory, and pixel views of it.
#pragma once

#include <memory>
#include <string>

#include "platform/gdi/dc.h"
#include "platform/gdi/image_target.h"
#include "tests/support/test_output.h"

namespace gditest {

struct Canvas {
  explicit Canvas(int width = 40, int height = 40, COLORREF paper = RGB(255, 255, 255))
      : target(std::make_shared<gdi::ImageTarget>(width, height, paper)) {
    dc.CreateOnTarget(target);
  }
  std::shared_ptr<gdi::ImageTarget> target;
  CDC dc;
};

// One character per pixel from x0 to x1 - 1: '.' white, '#' anything else.
inline std::string Row(const gdi::ImageTarget& t, int y, int x0, int x1) {
  std::string s;
  for (int x = x0; x < x1; ++x) s += t.Pixel(x, y) == RGB(255, 255, 255) ? '.' : '#';
  return s;
}

inline std::string Column(const gdi::ImageTarget& t, int x, int y0, int y1) {
  std::string s;
  for (int y = y0; y < y1; ++y) s += t.Pixel(x, y) == RGB(255, 255, 255) ? '.' : '#';
  return s;
}

// The smallest rectangle holding every pixel that is not white; empty when there is none.
inline RECT InkBox(const gdi::ImageTarget& t) {
  RECT box{1 << 30, 1 << 30, -1, -1};
  const gdi::DeviceCaps& c = t.Caps();
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x)
      if (t.Pixel(x, y) != RGB(255, 255, 255)) {
        box.left = std::min<LONG>(box.left, x);
        box.top = std::min<LONG>(box.top, y);
        box.right = std::max<LONG>(box.right, x + 1);
        box.bottom = std::max<LONG>(box.bottom, y + 1);
      }
  if (box.right < 0) return {0, 0, 0, 0};
  return box;
}

using testing_support::OutputPath;

}  // namespace gditest
