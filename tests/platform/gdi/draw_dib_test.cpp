// DrawDib: the caller's DIB drawn from its top left, -1 standing for the picture's extent, pixels taken
// nearest whatever the context's stretch mode, and handles that are closed refused.
#include <gtest/gtest.h>

#include <string>

#include "canvas.h"
#include "platform/gdi/draw_dib.h"

namespace {

using gditest::Canvas;

// A bottom-up 2 x 2 picture of 8 bits: red, green over blue, black (as shown, top row first).
struct TwoByTwo {
  BITMAPINFOHEADER header{40, 2, 2, 1, 8, BI_RGB, 0, 0, 0, 4, 0};
  RGBQUAD colors[4]{{0, 0, 255, 0}, {0, 255, 0, 0}, {255, 0, 0, 0}, {0, 0, 0, 0}};
  uint8_t rows[8]{2, 3, 0, 0, 0, 1, 0, 0};  // the bottom row first, each padded to four bytes
};

// One letter per pixel of row y: r, g, b, k for the picture's colours, '.' for the white paper.
std::string Letters(const gdi::ImageTarget& t, int y, int width) {
  std::string s;
  for (int x = 0; x < width; ++x) {
    const COLORREF p = t.Pixel(x, y);
    s += p == RGB(255, 0, 0) ? 'r' : p == RGB(0, 255, 0) ? 'g' : p == RGB(0, 0, 255) ? 'b' : p == 0 ? 'k' : '.';
  }
  return s;
}

TEST(DrawDib, DrawsTheSourceOntoTheDestination) {
  struct Case {
    const char* what;
    int x, y, w, h, sx, sy, sw, sh;
    std::string rows[4];
  } cases[] = {
      {"whole, own size", 0, 0, -1, -1, 0, 0, -1, -1, {"rg..", "bk..", "....", "...."}},
      {"doubled", 0, 0, 4, 4, 0, 0, -1, -1, {"rrgg", "rrgg", "bbkk", "bbkk"}},
      {"the top right pixel, moved", 1, 2, 1, 1, 1, 0, 1, 1, {"....", "....", ".g..", "...."}},
      {"the bottom row, stretched", 0, 1, 4, 2, 0, 1, 2, 1, {"....", "bbkk", "bbkk", "...."}},
  };
  const TwoByTwo picture;
  HDRAWDIB dd = DrawDibOpen();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Canvas canvas(4, 4);
    canvas.dc.SetStretchBltMode(HALFTONE);
    EXPECT_TRUE(DrawDibDraw(dd, canvas.dc, c.x, c.y, c.w, c.h, &picture.header, picture.rows, c.sx, c.sy, c.sw, c.sh,
                            DDF_BACKGROUNDPAL));
    for (int y = 0; y < 4; ++y) EXPECT_EQ(Letters(*canvas.target, y, 4), c.rows[y]) << "row " << y;
    EXPECT_EQ(canvas.dc.GetStretchBltMode(), HALFTONE) << "the context's mode is given back";
  }
  EXPECT_TRUE(DrawDibClose(dd));
}

TEST(DrawDib, AClosedHandleOrAnUnknownHeaderDrawsNothing) {
  TwoByTwo picture;
  Canvas canvas(4, 4);
  HDRAWDIB dd = DrawDibOpen();
  picture.header.biBitCount = 7;
  EXPECT_FALSE(DrawDibDraw(dd, canvas.dc, 0, 0, -1, -1, &picture.header, picture.rows, 0, 0, -1, -1, 0));
  picture.header.biBitCount = 8;
  ASSERT_TRUE(DrawDibClose(dd));
  EXPECT_FALSE(DrawDibClose(dd));
  EXPECT_FALSE(DrawDibDraw(dd, canvas.dc, 0, 0, -1, -1, &picture.header, picture.rows, 0, 0, -1, -1, 0));
  for (int y = 0; y < 4; ++y) EXPECT_EQ(Letters(*canvas.target, y, 4), "....");
}

}  // namespace
