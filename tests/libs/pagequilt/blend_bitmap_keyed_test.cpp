// The keyed blend of a watermark into a 32-bit picture: the weights, the key colour, the fourth byte
// and a source that lies partly outside the destination.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "libs/pagequilt/blend_bitmap_keyed.h"
#include "platform/gdi/bitmaps.h"

namespace {

constexpr COLORREF kKey = RGB(255, 0, 255);

// A DIB section of width x height, every pixel's bytes (blue, green, red, fourth) as given.
struct Section {
  Section(int width, int height, int bits, bool topDown, uint32_t fill) : m_bits(bits), m_width(width), m_height(height), m_topDown(topDown) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = topDown ? -height : height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = static_cast<WORD>(bits);
    void* pixels = nullptr;
    m_bitmap.Attach(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0));
    m_pixels = static_cast<uint8_t*>(pixels);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) Set(x, y, fill);
  }
  // Rows from the top of the picture, whatever the storage order.
  uint8_t* At(int x, int y) {
    const int stride = ((m_width * m_bits / 8) + 3) & ~3;
    const int row = m_topDown ? y : m_height - 1 - y;
    return m_pixels + row * stride + x * (m_bits / 8);
  }
  void Set(int x, int y, uint32_t bgra) { std::memcpy(At(x, y), &bgra, static_cast<size_t>(m_bits / 8)); }
  uint32_t Get(int x, int y) {
    uint32_t value = 0;
    std::memcpy(&value, At(x, y), static_cast<size_t>(m_bits / 8));
    return value;
  }

  CBitmap m_bitmap;
  uint8_t* m_pixels = nullptr;
  int m_bits, m_width, m_height;
  bool m_topDown;
};

// Bytes as stored: 0xFFRRGGBB-style little-endian words, blue lowest.
constexpr uint32_t Bgra(int b, int g, int r, int a) { return uint32_t(b) | uint32_t(g) << 8 | uint32_t(r) << 16 | uint32_t(a) << 24; }

struct WeightCase {
  int weight;
  uint32_t expected;  // destination 100/100/100 (fourth byte 7) under source 200/0/50
};

TEST(BlendBitmapKeyed, EachChannelMovesTowardsTheSourceByTheWeightAndTheFourthByteStays) {
  const WeightCase cases[] = {
      {0, Bgra(100, 100, 100, 7)},
      {128, Bgra(150, 50, 75, 7)},   // 100 + (128 * 100) >> 8, 100 + (128 * -100) >> 8, 100 + (128 * -50) >> 8
      {256, Bgra(200, 0, 50, 7)},
      {64, Bgra(125, 75, 87, 7)},    // 100 - 25, and (64 * -50) >> 8 = -12.5 shifted down to -13
  };
  for (const WeightCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "weight " << c.weight);
    Section destination(4, 3, 32, false, Bgra(100, 100, 100, 7));
    Section source(2, 2, 24, true, Bgra(200, 0, 50, 0));
    BlendBitmapKeyed(destination.m_bitmap, source.m_bitmap, CPoint(1, 1), c.weight, FALSE, kKey);
    EXPECT_EQ(destination.Get(1, 1), c.expected);
    EXPECT_EQ(destination.Get(2, 2), c.expected);
    EXPECT_EQ(destination.Get(0, 0), Bgra(100, 100, 100, 7));  // outside the source
    EXPECT_EQ(destination.Get(3, 1), Bgra(100, 100, 100, 7));
  }
}

TEST(BlendBitmapKeyed, PixelsOfTheKeyColourAreLeftAlone) {
  Section destination(3, 1, 32, true, Bgra(10, 20, 30, 40));
  Section source(3, 1, 32, true, Bgra(255, 255, 255, 0));
  source.Set(1, 0, Bgra(255, 0, 255, 99));  // the key, whatever its fourth byte
  source.Set(2, 0, Bgra(254, 0, 255, 0));   // one step off the key
  BlendBitmapKeyed(destination.m_bitmap, source.m_bitmap, CPoint(0, 0), 256, FALSE, kKey);
  EXPECT_EQ(destination.Get(0, 0), Bgra(255, 255, 255, 40));
  EXPECT_EQ(destination.Get(1, 0), Bgra(10, 20, 30, 40));
  EXPECT_EQ(destination.Get(2, 0), Bgra(254, 0, 255, 40));
}

// A source larger than the destination, placed at a negative offset, meets it only where they overlap;
// rows count from the top in both storage orders.
TEST(BlendBitmapKeyed, ASourcePartlyOutsideTheDestinationIsClippedToIt) {
  for (const bool topDown : {false, true}) {
    SCOPED_TRACE(topDown ? "top-down destination" : "bottom-up destination");
    Section destination(3, 3, 32, topDown, Bgra(0, 0, 0, 1));
    Section source(5, 4, 24, false, Bgra(0, 0, 0, 0));
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 5; ++x) source.Set(x, y, Bgra(10 * x, 10 * y, 1, 0));
    BlendBitmapKeyed(destination.m_bitmap, source.m_bitmap, CPoint(-2, -1), 256, FALSE, kKey);
    // Destination (x, y) shows source (x + 2, y + 1).
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 3; ++x) EXPECT_EQ(destination.Get(x, y), Bgra(10 * (x + 2), 10 * (y + 1), 1, 1)) << x << "," << y;
    // Placed past the destination's far corner, it touches nothing.
    Section untouched(3, 3, 32, topDown, Bgra(5, 5, 5, 5));
    BlendBitmapKeyed(untouched.m_bitmap, source.m_bitmap, CPoint(3, 0), 256, FALSE, kKey);
    BlendBitmapKeyed(untouched.m_bitmap, source.m_bitmap, CPoint(-5, -4), 256, FALSE, kKey);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 3; ++x) EXPECT_EQ(untouched.Get(x, y), Bgra(5, 5, 5, 5));
  }
}

}  // namespace
