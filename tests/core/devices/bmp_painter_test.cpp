// Blending one DIB section onto another at every depth, and making 32-bit and ARGB DIB sections.
#include "core/devices/bmp_painter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/gdi/bitmaps.h"
#include "platform/gdi/gdi_object.h"

namespace {

// A DIB section of one colour (0xRRGGBB, quantised to the depth); 16 bits are 5-5-5 unless masks are given.
void MakeSection(CBitmap& bitmap, int width, int height, int bpp, COLORREF rgb, const DWORD* masks = nullptr) {
  // The masks must follow the 40-byte header directly, because that is where GDI looks for them
  // under BI_BITFIELDS. The positive height makes the section bottom-up.
  struct {
    BITMAPINFOHEADER header;
    DWORD masks[3];
  } info{{40, width, height, 1, WORD(bpp), masks ? BI_BITFIELDS : BI_RGB, 0, 0, 0, 0, 0}, {0, 0, 0}};
  if (masks) std::memcpy(info.masks, masks, sizeof info.masks);
  void* bits = nullptr;
  // Frees a picture the bitmap may still hold before a new handle is attached.
  bitmap.DeleteObject();
  // A failing ASSERT returns from this helper alone, and the calling test goes on.
  ASSERT_TRUE(bitmap.Attach(CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0)));
  BITMAP b{};
  bitmap.GetBitmap(&b);
  // Red is taken from the high byte, the reverse of the usual COLORREF order, so colours given to
  // this helper read as 0xRRGGBB.
  const uint32_t r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, bl = rgb & 0xFF;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Rows are stepped by bmWidthBytes, as they are padded to four bytes: five 24-bit pixels
      // take 15 bytes but the row takes 16.
      uint8_t* p = static_cast<uint8_t*>(bits) + y * b.bmWidthBytes + x * (bpp / 8);
      if (bpp == 16) {
        // The green mask alone tells the two layouts apart. White becomes 0xFFFF in 5-6-5 and
        // 0x7FFF in 5-5-5.
        const bool wideGreen = masks && masks[1] == 0x07E0;
        const uint16_t v = wideGreen ? uint16_t(((r >> 3) << 11) | ((g >> 2) << 5) | (bl >> 3))
                                     : uint16_t(((r >> 3) << 10) | ((g >> 3) << 5) | (bl >> 3));
        std::memcpy(p, &v, 2);
      } else {
        p[0] = uint8_t(bl), p[1] = uint8_t(g), p[2] = uint8_t(r);
        // A marker in the byte that carries no colour, to be found again after blending.
        if (bpp == 32) p[3] = 0x5A;
      }
    }
}

// The pixel at (x, y from the top) of a bottom-up section, as stored bytes.
std::vector<uint8_t> StoredPixel(CBitmap& bitmap, int x, int y) {
  BITMAP b{};
  bitmap.GetBitmap(&b);
  // The top row is stored last: in a picture 4 high, y 0 is the fourth row in memory.
  const uint8_t* p = static_cast<uint8_t*>(b.bmBits) + (b.bmHeight - 1 - y) * b.bmWidthBytes + x * (b.bmBitsPixel / 8);
  return std::vector<uint8_t>(p, p + b.bmBitsPixel / 8);
}

uint16_t Word(CBitmap& bitmap, int x, int y) {
  const std::vector<uint8_t> p = StoredPixel(bitmap, x, y);
  // The low byte is stored first, so EF 3D reads as 0x3DEF.
  return uint16_t(p[0] | (p[1] << 8));
}

TEST(BlendIndirect, AWideSixteenBitPictureFadesChannelByChannel) {
  // The picture device makes pictures wider than 9000 pixels 16-bit; they fade like any other.
  CBitmap target, white;
  MakeSection(target, 9002, 3, 16, 0x000000);
  MakeSection(white, 9002, 3, 16, 0xFFFFFF);
  // 128 of 256 is half: a channel goes from 0 to 31 * 128 / 256 = 15, rounded down. The key colour
  // occurs in neither picture, so no pixel is skipped.
  EXPECT_EQ(BmpPainter::BlendIndirect(&target, &white, 0, 0, 128, 0xFF00FF), 2);
  for (int x : {0, 4500, 9001})
    for (int y : {0, 2}) EXPECT_EQ(Word(target, x, y), (15 << 10) | (15 << 5) | 15) << x << ", " << y;
}

TEST(BlendIndirect, EveryDepthBlendsInItsOwnChannels) {
  const DWORD masks565[3] = {0xF800, 0x07E0, 0x001F};
  struct Case {
    const char* what;
    int width, bpp;
    const DWORD* masks;
    // Half of 255 is 127. In 5-5-5 the channels become 15, 15, 15, or 0x3DEF. In 5-6-5 green has
    // six bits and goes to 31, which gives 0x7BEF.
    std::vector<uint8_t> expected;  // the stored bytes of a black pixel moved halfway to white
  } cases[] = {
      {"narrow 24-bit", 1, 24, nullptr, {127, 127, 127}},
      {"24-bit", 5, 24, nullptr, {127, 127, 127}},
      {"32-bit keeps its fourth byte", 3, 32, nullptr, {127, 127, 127, 0x5A}},
      {"5-5-5", 3, 16, nullptr, {0xEF, 0x3D}},
      {"5-6-5", 3, 16, masks565, {0xEF, 0x7B}},
  };
  for (const Case& c : cases) {
    CBitmap target, white;
    MakeSection(target, c.width, 2, c.bpp, 0x000000, c.masks);
    MakeSection(white, c.width, 2, c.bpp, 0xFFFFFF, c.masks);
    EXPECT_EQ(BmpPainter::BlendIndirect(&target, &white, 0, 0, 128, 0xFF00FF), 1) << c.what;
    // The last pixel of a row is read, so a loop that stops one short shows.
    EXPECT_EQ(StoredPixel(target, c.width - 1, 1), c.expected) << c.what;
  }
}

TEST(BlendIndirect, IntensityKeyAndOffsetDecideWhichPixelsMoveHowFar) {
  struct Case {
    const char* what;
    int x, y, intensity;
    COLORREF sourceColor, key;
    int result;
    // Places count from the top left. At offset (2, 1) the source covers columns 2 to 3 and rows 1
    // to 3. At (-3, -3) just its last pixel, (3, 3), lands on the target, at (0, 0).
    std::vector<std::pair<int, int>> changed, unchanged;
  } cases[] = {
      {"intensity 0 changes nothing", 0, 0, 0, 0xFFFFFF, 0xFF00FF, 3, {}, {{0, 0}, {3, 3}}},
      {"key colour is never copied", 0, 0, 256, 0xFF00FF, 0xFF00FF, 3, {}, {{0, 0}, {3, 3}}},
      {"offset into the target", 2, 1, 256, 0xFFFFFF, 0xFF00FF, 3, {{2, 1}, {3, 3}}, {{1, 1}, {2, 0}}},
      {"offset before the target", -3, -3, 256, 0xFFFFFF, 0xFF00FF, 0, {{0, 0}}, {{1, 0}, {0, 1}}},
      {"entirely outside", 10, 0, 256, 0xFFFFFF, 0xFF00FF, 3, {}, {{3, 0}}},
  };
  for (const Case& c : cases) {
    // Blending writes into the target, so each case gets a new black one.
    CBitmap target, source;
    MakeSection(target, 4, 4, 24, 0x000000);
    MakeSection(source, 4, 4, 24, c.sourceColor);
    EXPECT_EQ(BmpPainter::BlendIndirect(&target, &source, c.x, c.y, c.intensity, c.key), c.result) << c.what;
    // Stored order is blue, green, red. At intensity 256 a changed pixel equals the source colour
    // exactly.
    const std::vector<uint8_t> copied = {uint8_t(c.sourceColor), uint8_t(c.sourceColor >> 8), uint8_t(c.sourceColor >> 16)};
    for (auto [x, y] : c.changed) EXPECT_EQ(StoredPixel(target, x, y), copied) << c.what << " " << x << "," << y;
    for (auto [x, y] : c.unchanged) EXPECT_EQ(StoredPixel(target, x, y), (std::vector<uint8_t>{0, 0, 0})) << c.what;
  }
}

TEST(BlendIndirect, RefusesWhatIsNotADibSection) {
  CBitmap section, empty;
  MakeSection(section, 2, 2, 24, 0);
  // A bitmap without an object and a null pointer both give -1.
  EXPECT_EQ(BmpPainter::BlendIndirect(&section, &empty, 0, 0, 128, 0), -1);
  EXPECT_EQ(BmpPainter::BlendIndirect(nullptr, &section, 0, 0, 128, 0), -1);
}

TEST(DibSections, AreBottomUp32BitPicturesOfTheirSize) {
  CBitmap plain, argb;
  BmpPainter::Create32BitDIBSection(plain, 7, 3);
  BmpPainter::CreateARGBDIBSection(argb, 7, 3);
  for (CBitmap* bitmap : {&plain, &argb}) {
    DIBSECTION s{};
    // GetObject fills a whole DIBSECTION for a DIB section alone. For another bitmap it returns
    // the smaller size of a BITMAP.
    ASSERT_EQ(bitmap->GetObject(sizeof s, &s), int(sizeof s));
    EXPECT_EQ(s.dsBm.bmWidth, 7);
    EXPECT_EQ(s.dsBm.bmHeight, 3);
    EXPECT_EQ(s.dsBm.bmBitsPixel, 32);
    EXPECT_EQ(s.dsBmih.biHeight, 3);  // bottom-up
    EXPECT_EQ(s.dsBmih.biCompression, BI_RGB);
    // Visits the fourth byte of all 21 pixels. Rows of 32-bit pixels have no padding, so the bits
    // can be walked as one run.
    for (int i = 3; i < 7 * 3 * 4; i += 4) EXPECT_EQ(static_cast<uint8_t*>(s.dsBm.bmBits)[i], 0);
  }
}

TEST(DibSections, ThoseThatCannotBeMadeLeaveTheBitmapWithoutAnObject) {
  // 65536 x 65536 pixels of four bytes are 2^34 bytes, which wraps to 0 in 32 bits. Such a size
  // must be refused, not made too small.
  for (auto [w, h] : {std::pair{0, 5}, {5, -1}, {100000, 100000}, {65536, 65536}}) {
    CBitmap plain, argb;
    BmpPainter::Create32BitDIBSection(plain, 4, 4);  // an object to be replaced
    // The failing call must also drop the 4 x 4 picture, so that a caller can't mistake the old
    // one for the new.
    BmpPainter::Create32BitDIBSection(plain, w, h);
    BmpPainter::CreateARGBDIBSection(argb, w, h);
    EXPECT_EQ(plain.GetSafeHandle(), nullptr) << w << " x " << h;
    EXPECT_EQ(argb.GetSafeHandle(), nullptr) << w << " x " << h;
  }
}

}  // namespace
