// Draws the binders icon once, pixel by pixel: an orange tile with three binder spines and their labels.
#include "core/styles/binders_icon.h"

#include <cstddef>

namespace {

// Paints the icon into a pixel array in layers, each over the one before: tile and edge, then
// spines, then labels. The finished image is built on the first request and handed out by address
// from then on.
constexpr int kSize = 16;
constexpr uint32_t kClear = 0x00000000;
constexpr uint32_t kOrange = 0xFFF28C28;
constexpr uint32_t kEdge = 0xFFB35A00;
constexpr uint32_t kLabel = 0xFFFFFFFF;
constexpr uint32_t kSpines[3] = {0xFF1F4E99, 0xFF2E7D32, 0xFF8E1B1B};

IconImage Draw() {
  IconImage icon{kSize, kSize, std::vector<uint32_t>(kSize * kSize, kClear)};
  // Rows lie one after another: x = 5, y = 3 is pixel 3 * 16 + 5 = 53.
  auto at = [&icon](int x, int y) -> uint32_t& { return icon.pixels[static_cast<size_t>(y * kSize + x)]; };
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      bool corner = (x == 0 || x == kSize - 1) && (y == 0 || y == kSize - 1);
      bool border = x == 0 || y == 0 || x == kSize - 1 || y == kSize - 1;
      // The four corner pixels stay clear, which rounds the tile.
      if (!corner) at(x, y) = border ? kEdge : kOrange;
    }
  }
  for (int spine = 0; spine < 3; ++spine) {
    // Spines start at columns 3, 7 and 11 and are three wide, leaving columns 6 and 10 orange
    // between them; the last ends at 13, inside the edge at 15.
    int left = 3 + spine * 4;
    for (int y = 3; y < 13; ++y) {
      for (int x = left; x < left + 3; ++x) at(x, y) = kSpines[spine];
    }
    at(left + 1, 5) = kLabel;
    at(left + 1, 6) = kLabel;
  }
  return icon;
}

}  // namespace

HICON BindersIcon() {
  static const IconImage icon = Draw();
  return &icon;
}
