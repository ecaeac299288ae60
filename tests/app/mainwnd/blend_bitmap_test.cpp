// The view base's blending of a bitmap over another: opacities over lighter and darker destinations,
// the key colour, and a source that reaches past the destination's edge.
#include <gtest/gtest.h>

#include "app/mainwnd/base_chart_view.h"
#include "core/devices/bmp_painter.h"

namespace {

// A small 32-bit DIB section, its pixels set and read as COLORREFs by (x, y) from the top.
class SmallSection {
 public:
  SmallSection(int width, int height, COLORREF fill) : m_height(height) {
    BmpPainter::Create32BitDIBSection(m_bitmap, width, height);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) Set(x, y, fill);
  }
  void Set(int x, int y, COLORREF colour) {
    uint8_t* p = At(x, y);
    p[0] = GetBValue(colour);
    p[1] = GetGValue(colour);
    p[2] = GetRValue(colour);
  }
  COLORREF Get(int x, int y) {
    const uint8_t* p = At(x, y);
    return RGB(p[2], p[1], p[0]);
  }
  CBitmap* Bitmap() { return &m_bitmap; }

 private:
  uint8_t* At(int x, int y) {
    BITMAP section{};
    m_bitmap.GetBitmap(&section);
    // The section's rows are stored from the bottom.
    return static_cast<uint8_t*>(section.bmBits) + static_cast<size_t>(m_height - 1 - y) * section.bmWidthBytes + 4 * x;
  }
  int m_height;
  CBitmap m_bitmap;
};

constexpr COLORREF kBlendKey = RGB(255, 0, 255);

TEST(BlendBitmap, MovesEachChannelByTheOpacityWithTheSignedShift) {
  struct Case {
    COLORREF destination, source;
    int opacity;
    COLORREF expected;  // destination + ((opacity * (source - destination)) >> 8), per channel, by hand
  };
  const Case cases[] = {
      {RGB(200, 200, 200), RGB(100, 100, 100), 0, RGB(200, 200, 200)},
      {RGB(100, 100, 100), RGB(200, 200, 200), 0, RGB(100, 100, 100)},
      {RGB(200, 150, 100), RGB(100, 150, 200), 90, RGB(164, 150, 135)},  // -9000 >> 8 = -36; 9000 >> 8 = 35
      {RGB(100, 100, 100), RGB(99, 101, 100), 90, RGB(99, 100, 100)},    // -90 >> 8 = -1; 90 >> 8 = 0
      {RGB(255, 255, 255), RGB(0, 0, 0), 90, RGB(165, 165, 165)},        // -22950 >> 8 = -90
      {RGB(0, 0, 0), RGB(255, 255, 255), 90, RGB(89, 89, 89)},           // 22950 >> 8 = 89
      {RGB(255, 255, 255), RGB(0, 0, 0), 255, RGB(0, 0, 0)},             // -65025 >> 8 = -255
      {RGB(0, 0, 0), RGB(255, 255, 255), 255, RGB(254, 254, 254)},       // 65025 >> 8 = 254
      {RGB(10, 20, 30), kBlendKey, 255, RGB(10, 20, 30)},                // the key colour is left out
  };
  for (const Case& c : cases) {
    SmallSection destination(1, 1, c.destination), source(1, 1, c.source);
    CBaseChartView::BlendBitmap(destination.Bitmap(), source.Bitmap(), 0, 0, c.opacity, kBlendKey);
    EXPECT_EQ(destination.Get(0, 0), c.expected) << std::hex << c.destination << " " << c.source << " " << std::dec
                                                 << c.opacity;
  }
}

TEST(BlendBitmap, PlacesTheSourceAtTheOffsetAndLeavesWhatFallsOutside) {
  const COLORREF white = RGB(255, 255, 255), black = RGB(0, 0, 0);
  SmallSection destination(3, 3, white), source(2, 2, black);
  source.Set(1, 1, kBlendKey);
  // The source's left column falls left of the destination, its bottom row below it.
  CBaseChartView::BlendBitmap(destination.Bitmap(), source.Bitmap(), -1, 2, 255, kBlendKey);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x)
      EXPECT_EQ(destination.Get(x, y), x == 0 && y == 2 ? black : white) << x << "," << y;
  // Entirely outside, and on no bitmap at all: nothing changes.
  CBaseChartView::BlendBitmap(destination.Bitmap(), source.Bitmap(), 3, 0, 255, kBlendKey);
  CBitmap none;
  CBaseChartView::BlendBitmap(destination.Bitmap(), &none, 0, 0, 255, kBlendKey);
  CBaseChartView::BlendBitmap(&none, source.Bitmap(), 0, 0, 255, kBlendKey);
  EXPECT_EQ(destination.Get(2, 0), white);
  EXPECT_EQ(destination.Get(1, 1), white);
}

}  // namespace
