// DIB sections and blits: blocks, conversions, malformed input and bitmap selection.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "canvas.h"

namespace {

using gditest::Canvas;

// A stored 40-byte-header block of a 3 x 2 picture with distinct pixels.
std::vector<uint8_t> StoredBlock(int bpp, bool topDown) {
  BITMAPINFOHEADER h{40, 3, topDown ? -2 : 2, 1, WORD(bpp), BI_RGB, 0, 3780, 3780, 0, 0};
  const int stride = ((3 * bpp + 31) / 32) * 4;
  h.biSizeImage = DWORD(stride * 2);
  std::vector<uint8_t> block(40 + h.biSizeImage, 0);
  std::memcpy(block.data(), &h, 40);
  for (int row = 0; row < 2; ++row)
    for (int x = 0; x < 3; ++x)
      for (int c = 0; c < bpp / 8; ++c) block[40 + row * stride + x * (bpp / 8) + c] = uint8_t(10 * row + 3 * x + c + 1);
  return block;
}

TEST(DibSections, BlocksRoundTripByteForByte) {
  for (int bpp : {24, 32})
    for (bool topDown : {false, true}) {
      const std::vector<uint8_t> block = StoredBlock(bpp, topDown);
      HBITMAP bitmap = gdi::UnpackDib(block.data(), block.size());
      ASSERT_NE(bitmap, nullptr);
      EXPECT_EQ(gdi::PackDib(bitmap), block) << bpp << topDown;
      // GetDIBits in the same format gives the same rows.
      BITMAPINFO info{};
      std::memcpy(&info.bmiHeader, block.data(), 40);
      std::vector<uint8_t> rows(block.size() - 40);
      EXPECT_EQ(GetDIBits(nullptr, bitmap, 0, 2, rows.data(), &info, DIB_RGB_COLORS), 2);
      EXPECT_TRUE(std::equal(rows.begin(), rows.end(), block.begin() + 40)) << bpp << topDown;
      DeleteObject(bitmap);
    }
}

TEST(DibSections, GetDIBitsConvertsDepthAndRowOrder) {
  const std::vector<uint8_t> bottomUp24 = StoredBlock(24, false);
  HBITMAP bitmap = gdi::UnpackDib(bottomUp24.data(), bottomUp24.size());
  BITMAPINFO info{};
  info.bmiHeader = {40, 3, -2, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  std::vector<uint8_t> topDown32(3 * 4 * 2);
  ASSERT_EQ(GetDIBits(nullptr, bitmap, 0, 2, topDown32.data(), &info, DIB_RGB_COLORS), 2);
  // The first row of the top-down result is the stored file's second (top) row.
  for (int x = 0; x < 3; ++x)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(topDown32[x * 4 + c], bottomUp24[40 + 12 + x * 3 + c]);
  BITMAPINFO query{};
  query.bmiHeader.biSize = 40;
  EXPECT_EQ(GetDIBits(nullptr, bitmap, 0, 0, nullptr, &query, DIB_RGB_COLORS), 2);
  EXPECT_EQ(query.bmiHeader.biBitCount, 24);
  EXPECT_EQ(query.bmiHeader.biHeight, 2);
  DeleteObject(bitmap);
}

TEST(DibSections, GetDIBitsNarrowsFourBytePixelsToThreeAndPadsTheRows) {
  const std::vector<uint8_t> topDown32 = StoredBlock(32, true);
  HBITMAP bitmap = gdi::UnpackDib(topDown32.data(), topDown32.size());
  BITMAPINFO info{};
  info.bmiHeader = {40, 3, 2, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  std::vector<uint8_t> bottomUp24(12 * 2, 0xEE);
  ASSERT_EQ(GetDIBits(nullptr, bitmap, 0, 2, bottomUp24.data(), &info, DIB_RGB_COLORS), 2);
  // Row 0 of the bottom-up result is the block's second (bottom) row; the fourth bytes stay behind.
  for (int row = 0; row < 2; ++row)
    for (int x = 0; x < 3; ++x)
      for (int c = 0; c < 3; ++c)
        EXPECT_EQ(bottomUp24[row * 12 + x * 3 + c], topDown32[40 + (1 - row) * 12 + x * 4 + c]) << row << x << c;
  for (int row = 0; row < 2; ++row)
    for (int pad = 9; pad < 12; ++pad) EXPECT_EQ(bottomUp24[row * 12 + pad], 0) << "padding of row " << row;
  DeleteObject(bitmap);
}

TEST(DibSections, MalformedBlocksAreRefused) {
  const std::vector<uint8_t> good = StoredBlock(32, false);
  struct Case {
    const char* what;
    size_t offset;
    uint32_t value;
    size_t length;
  } cases[] = {
      {"short pixels", 0, 40, good.size() - 1},       {"short header", 0, 40, 39},
      {"header size", 0, 41, good.size()},            {"depth 8", 14, 8, good.size()},
      {"run-length", 16, 1, good.size()},             {"zero width", 4, 0, good.size()},
      {"vast", 4, 0x7FFFFFFF, good.size()},           {"palette", 32, 2, good.size()},
  };
  for (const Case& k : cases) {
    std::vector<uint8_t> bad = good;
    const size_t bytes = k.offset == 14 ? 2 : 4;
    std::memcpy(bad.data() + k.offset, &k.value, bytes);
    EXPECT_EQ(gdi::UnpackDib(bad.data(), k.length), nullptr) << k.what;
  }
}

// A 3 x 1 picture of 1, 4 or 8 bits over a three-colour table (red, green, blue) showing blue, red, green.
std::vector<uint8_t> IndexedBlock(int bpp, uint32_t colors) {
  BITMAPINFOHEADER h{40, 3, 1, 1, WORD(bpp), BI_RGB, 4, 0, 0, colors, 0};
  const size_t table = (colors ? colors : 1u << bpp) * 4;
  std::vector<uint8_t> block(40 + table + 4, 0);
  std::memcpy(block.data(), &h, 40);
  const RGBQUAD rgb[3] = {{0, 0, 255, 0}, {0, 255, 0, 0}, {255, 0, 0, 0}};
  std::memcpy(block.data() + 40, rgb, std::min<size_t>(table, sizeof rgb));
  uint8_t* row = block.data() + 40 + table;
  if (bpp == 8) row[0] = 2, row[1] = 0, row[2] = 1;
  if (bpp == 4) row[0] = 0x20, row[1] = 0x10;
  if (bpp == 1) row[0] = 0x40;  // 0 1 0: only two colours
  return block;
}

// The three pixels of such a block as drawn; empty when the block is refused.
std::vector<COLORREF> Drawn(const std::vector<uint8_t>& block) {
  HBITMAP bitmap = gdi::UnpackDib(block.data(), block.size());
  if (!bitmap) return {};
  Canvas canvas(3, 1);
  CDC memory;
  memory.CreateCompatibleDC(&canvas.dc);
  HGDIOBJ old = SelectObject(memory.m_hDC, bitmap);
  canvas.dc.BitBlt(0, 0, 3, 1, &memory, 0, 0, SRCCOPY);
  SelectObject(memory.m_hDC, old);
  DeleteObject(bitmap);
  return {canvas.target->Pixel(0, 0), canvas.target->Pixel(1, 0), canvas.target->Pixel(2, 0)};
}

TEST(DibSections, ColourTableBlocksBecomeTheirColours) {
  const COLORREF red = RGB(255, 0, 0), green = RGB(0, 255, 0), blue = RGB(0, 0, 255);
  struct Case {
    int bpp;
    uint32_t colors;
    std::vector<COLORREF> expected;
  } cases[] = {{8, 3, {blue, red, green}},
               {4, 0, {blue, red, green}},         // 0: the whole table of the depth
               {1, 2, {red, green, red}},
               {8, 2, {RGB(0, 0, 0), red, green}}};  // an index past the table is black
  for (const Case& c : cases) EXPECT_EQ(Drawn(IndexedBlock(c.bpp, c.colors)), c.expected) << c.bpp << " " << c.colors;
  // Counts beyond the depth, or a table beyond the block, are refused.
  for (auto [bpp, colors] : {std::pair{1, 3u}, {4, 17u}, {8, 257u}, {8, 200u}}) {
    std::vector<uint8_t> bad = IndexedBlock(bpp, 2);
    std::memcpy(bad.data() + 32, &colors, 4);
    EXPECT_EQ(gdi::UnpackDib(bad.data(), bad.size()), nullptr) << bpp << " with " << colors;
  }
}

TEST(DibSections, DrawingReachesTheBitsAfterFlush) {
  for (bool topDown : {false, true}) {
    BITMAPINFO info{};
    info.bmiHeader = {40, 8, topDown ? -4 : 4, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP dib = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(bits, nullptr);
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(memory, dib);
    ASSERT_NE(old, nullptr);
    memory.FillSolidRect(0, 0, 8, 1, RGB(10, 20, 30));  // the top row
    GdiFlush();
    const uint8_t* top = static_cast<uint8_t*>(bits) + (topDown ? 0 : 3 * 32);
    EXPECT_EQ(top[0], 30);  // blue, green, red
    EXPECT_EQ(top[1], 20);
    EXPECT_EQ(top[2], 10);
    SelectObject(memory, old);
    BITMAP b{};
    EXPECT_EQ(GetObjectW(dib, sizeof b, &b), int(sizeof b));
    EXPECT_EQ(b.bmBits, bits);
    EXPECT_EQ(b.bmWidthBytes, 32);
    DeleteObject(dib);
  }
}

// Pixels pass into the drawing surface and back whole: what was there stays, a drawn pixel lands on its
// stored row with a four-byte pixel's fourth byte kept, and the rows' padding is left alone.
TEST(DibSections, PixelsKeepTheirBytesThroughAContext) {
  for (int bpp : {24, 32})
    for (bool topDown : {false, true}) {
      SCOPED_TRACE(testing::Message() << bpp << (topDown ? " top-down" : " bottom-up"));
      std::vector<uint8_t> block = StoredBlock(bpp, topDown);
      const size_t pixel = bpp / 8, stride = ((3 * bpp + 31) / 32) * 4;
      for (size_t row = 0; row < 2; ++row) {
        std::fill_n(block.begin() + 40 + row * stride + 3 * pixel, stride - 3 * pixel, 0xAB);
      }
      HBITMAP bitmap = gdi::UnpackDib(block.data(), block.size());
      ASSERT_NE(bitmap, nullptr);
      CDC memory;
      memory.CreateCompatibleDC(nullptr);
      HGDIOBJ old = SelectObject(memory, bitmap);
      ASSERT_NE(old, nullptr);
      memory.FillSolidRect(1, 0, 1, 1, RGB(200, 100, 50));  // the middle pixel of the top row
      SelectObject(memory, old);
      std::vector<uint8_t> expected = block;
      uint8_t* drawn = expected.data() + 40 + (topDown ? 0 : stride) + pixel;
      drawn[0] = 50, drawn[1] = 100, drawn[2] = 200;
      EXPECT_EQ(gdi::PackDib(bitmap), expected);
      DeleteObject(bitmap);
    }
}

TEST(DibSections, V5HeaderWithMasks) {
  BITMAPV5HEADER v5{};
  v5.bV5Size = 124;
  v5.bV5Width = 2;
  v5.bV5Height = 2;
  v5.bV5Planes = 1;
  v5.bV5BitCount = 32;
  v5.bV5Compression = BI_BITFIELDS;
  v5.bV5RedMask = 0xFF0000;
  v5.bV5GreenMask = 0xFF00;
  v5.bV5BlueMask = 0xFF;
  v5.bV5AlphaMask = 0xFF000000;
  void* bits = nullptr;
  HBITMAP dib = CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&v5), DIB_RGB_COLORS, &bits, nullptr, 0);
  ASSERT_NE(dib, nullptr);
  static_cast<uint8_t*>(bits)[2] = 0xFF;  // bottom-left pixel red
  CDC memory;
  memory.CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(memory, dib);
  Canvas c(4, 4);
  c.dc.BitBlt(0, 0, 2, 2, &memory, 0, 0, SRCCOPY);
  EXPECT_EQ(c.target->Pixel(0, 1), RGB(255, 0, 0));
  SelectObject(memory, old);
  DeleteObject(dib);
}

TEST(Blits, CopyStretchCombineAndBlend) {
  CDC memory;
  memory.CreateCompatibleDC(nullptr);
  CBitmap picture;
  picture.CreateCompatibleBitmap(&memory, 4, 4);
  CBitmap* old = memory.SelectObject(&picture);
  memory.FillSolidRect(0, 0, 4, 4, RGB(0, 0, 255));
  memory.FillSolidRect(0, 0, 2, 2, RGB(255, 0, 0));

  Canvas c(20, 20);
  EXPECT_TRUE(c.dc.BitBlt(1, 1, 4, 4, &memory, 0, 0, SRCCOPY));
  EXPECT_EQ(c.target->Pixel(1, 1), RGB(255, 0, 0));
  EXPECT_EQ(c.target->Pixel(4, 4), RGB(0, 0, 255));
  EXPECT_EQ(c.target->Pixel(5, 5), RGB(255, 255, 255));

  c.dc.SetStretchBltMode(COLORONCOLOR);
  EXPECT_TRUE(c.dc.StretchBlt(10, 10, 8, 8, &memory, 0, 0, 4, 4, SRCCOPY));
  EXPECT_EQ(c.target->Pixel(13, 13), RGB(255, 0, 0));  // each source pixel became 2 x 2
  EXPECT_EQ(c.target->Pixel(14, 14), RGB(0, 0, 255));

  // Red AND white stays red; blue AND red is black.
  Canvas d(4, 4);
  d.dc.FillSolidRect(2, 2, 2, 2, RGB(255, 0, 0));
  EXPECT_TRUE(d.dc.BitBlt(0, 0, 4, 4, &memory, 0, 0, SRCAND));
  EXPECT_EQ(d.target->Pixel(0, 0), RGB(255, 0, 0));
  EXPECT_EQ(d.target->Pixel(3, 3), RGB(0, 0, 0));
  EXPECT_EQ(d.target->Pixel(3, 0), RGB(0, 0, 255));

  Canvas e(4, 4, RGB(0, 0, 0));
  BLENDFUNCTION half{AC_SRC_OVER, 0, 128, 0};
  EXPECT_TRUE(e.dc.AlphaBlend(0, 0, 4, 4, &memory, 0, 0, 4, 4, half));
  EXPECT_NEAR(GetRValue(e.target->Pixel(0, 0)), 128, 2);
  memory.SelectObject(old);
}

TEST(Blits, BitmapSitsInOneContextAtATime) {
  CBitmap picture;
  CDC a, b;
  a.CreateCompatibleDC(nullptr);
  b.CreateCompatibleDC(nullptr);
  picture.CreateCompatibleBitmap(&a, 2, 2);
  EXPECT_NE(a.SelectObject(&picture), nullptr);
  EXPECT_EQ(b.SelectObject(&picture), nullptr);
  Canvas screen;
  EXPECT_EQ(SelectObject(screen.dc, picture), nullptr);  // not a memory context
}

// A row of pixels of a context as text: '1' white, '0' black, '?' any other colour.
std::string Bits(CDC& dc, int y, int width) {
  std::string s;
  for (int x = 0; x < width; ++x) {
    const COLORREF c = dc.GetPixel(x, y);
    s += c == RGB(255, 255, 255) ? '1' : c == RGB(0, 0, 0) ? '0' : '?';
  }
  return s;
}

TEST(OneBitBitmaps, RowsArePaddedToSixteenBitsAndOtherFormsAreRefused) {
  // 10 x 2: each row takes two bytes; bit 7 of the first byte is the leftmost pixel.
  const uint8_t rows[] = {0xA5, 0xC0, 0x0F, 0x40};
  CBitmap mono;
  ASSERT_TRUE(mono.CreateBitmap(10, 2, 1, 1, rows));
  BITMAP info{};
  mono.GetBitmap(&info);
  EXPECT_EQ(info.bmBitsPixel, 1);
  CDC memory;
  memory.CreateCompatibleDC(nullptr);
  CBitmap* old = memory.SelectObject(&mono);
  EXPECT_EQ(Bits(memory, 0, 10), "1010010111");
  EXPECT_EQ(Bits(memory, 1, 10), "0000111101");
  // Drawing on it keeps the nearer of black and white, in its bits and in a block out of it.
  memory.FillSolidRect(0, 0, 2, 1, RGB(200, 180, 190));
  memory.FillSolidRect(2, 0, 2, 1, RGB(90, 20, 60));
  Canvas shown(4, 1);
  shown.dc.SetBkColor(RGB(0, 0, 255));
  ASSERT_TRUE(shown.dc.BitBlt(0, 0, 4, 1, &memory, 0, 0, SRCCOPY));
  EXPECT_EQ(shown.target->Pixel(1, 0), RGB(0, 0, 255));
  EXPECT_EQ(shown.target->Pixel(2, 0), RGB(0, 0, 0));
  memory.SelectObject(old);
  old = memory.SelectObject(&mono);
  EXPECT_EQ(Bits(memory, 0, 4), "1100");
  memory.SelectObject(old);

  CBitmap blank;
  ASSERT_TRUE(blank.CreateBitmap(3, 1, 1, 1, nullptr));
  // A packed block carries the black and white colour table, so it reads back as the same pixels.
  const std::vector<uint8_t> block = gdi::PackDib(mono);
  HBITMAP back = gdi::UnpackDib(block.data(), block.size());
  ASSERT_NE(back, nullptr);
  old = memory.SelectObject(CBitmap::FromHandle(back));
  EXPECT_EQ(Bits(memory, 1, 10), "0000111101");
  memory.SelectObject(old);
  DeleteObject(back);

  for (auto [planes, bits] : {std::pair{1u, 8u}, {2u, 1u}, {1u, 32u}}) EXPECT_EQ(CreateBitmap(3, 1, planes, bits, nullptr), nullptr);
  EXPECT_EQ(CreateBitmap(0, 1, 1, 1, nullptr), nullptr);
}

TEST(OneBitBitmaps, BlocksConvertBetweenColourAndOneBit) {
  CDC colour, mono;
  colour.CreateCompatibleDC(nullptr);
  mono.CreateCompatibleDC(nullptr);
  CBitmap picture, mask;
  picture.CreateCompatibleBitmap(&colour, 4, 1);
  mask.CreateBitmap(4, 1, 1, 1, nullptr);
  CBitmap* oldColour = colour.SelectObject(&picture);
  CBitmap* oldMono = mono.SelectObject(&mask);
  colour.FillSolidRect(0, 0, 4, 1, RGB(10, 20, 30));
  colour.SetPixel(1, 0, RGB(255, 0, 255));
  colour.SetPixel(3, 0, RGB(255, 0, 255));

  // Into one bit: the source's background colour is white, every other colour (white too) black.
  colour.SetPixel(2, 0, RGB(255, 255, 255));
  colour.SetBkColor(RGB(255, 0, 255));
  ASSERT_TRUE(mono.BitBlt(0, 0, 4, 1, &colour, 0, 0, SRCCOPY));
  EXPECT_EQ(Bits(mono, 0, 4), "0101");

  // Out of one bit: black takes the destination's text colour, white its background colour.
  const COLORREF text = RGB(0xF0, 0x0F, 0x3C), back = RGB(0x33, 0xCC, 0x99);
  Canvas c(4, 1, RGB(0x55, 0xAA, 0xFF));
  c.dc.SetTextColor(text);
  c.dc.SetBkColor(back);
  ASSERT_TRUE(c.dc.BitBlt(0, 0, 4, 1, &mono, 0, 0, SRCCOPY));
  EXPECT_EQ(c.target->Pixel(0, 0), text);
  EXPECT_EQ(c.target->Pixel(1, 0), back);
  // Combined, the converted colours meet the paper bit by bit.
  Canvas d(4, 1, RGB(0x55, 0xAA, 0xFF));
  d.dc.SetTextColor(text);
  d.dc.SetBkColor(back);
  ASSERT_TRUE(d.dc.BitBlt(0, 0, 4, 1, &mono, 0, 0, SRCAND));
  EXPECT_EQ(d.target->Pixel(0, 0), RGB(0x50, 0x0A, 0x3C));
  EXPECT_EQ(d.target->Pixel(3, 0), RGB(0x11, 0x88, 0x99));

  // Alike pictures copy unconverted whatever the colours.
  CDC other;
  other.CreateCompatibleDC(nullptr);
  CBitmap copy;
  copy.CreateBitmap(4, 1, 1, 1, nullptr);
  CBitmap* oldOther = other.SelectObject(&copy);
  other.SetTextColor(text);
  ASSERT_TRUE(other.BitBlt(0, 0, 4, 1, &mono, 0, 0, SRCCOPY));
  EXPECT_EQ(Bits(other, 0, 4), "0101");
  other.SelectObject(oldOther);
  mono.SelectObject(oldMono);
  colour.SelectObject(oldColour);
}

}  // namespace
