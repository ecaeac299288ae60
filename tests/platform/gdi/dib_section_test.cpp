// DIB sections as GetObject describes them, sizes that cannot be made, and single pixels of a context.
#include <gtest/gtest.h>

#include "canvas.h"
#include "platform/gdi/pdf_target.h"
#include "platform/gdi/pixels.h"

namespace {

using gditest::Canvas;

// Makes a section from a 40-byte header with three masks directly behind it, where BI_BITFIELDS
// looks for them; without masks they stay zero. A negative height asks for top-down rows. The
// caller deletes the bitmap, and gets null when creation fails.
HBITMAP Section(int width, int height, int bpp, DWORD compression = BI_RGB, const DWORD* masks = nullptr) {
  struct {
    BITMAPINFOHEADER header;
    DWORD masks[3];
  } info{{40, width, height, 1, WORD(bpp), compression, 0, 0, 0, 0, 0}, {0, 0, 0}};
  if (masks) std::copy(masks, masks + 3, info.masks);
  // Starts as a non-null dummy, so the check below holds on failure only if CreateDIBSection
  // itself resets the pointer to null.
  void* bits = reinterpret_cast<void*>(1);
  HBITMAP bitmap = CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0);
  EXPECT_EQ(bitmap != nullptr, bits != nullptr);
  return bitmap;
}

TEST(DibSectionDescription, TellsRowOrderDepthAndMasks) {
  const DWORD masks565[3] = {0xF800, 0x07E0, 0x001F};
  struct Case {
    int height, bpp;
    DWORD compression;
    const DWORD* masks;
  } cases[] = {{3, 32, BI_RGB, nullptr}, {-3, 24, BI_RGB, nullptr}, {3, 16, BI_BITFIELDS, masks565}};
  for (const Case& c : cases) {
    HBITMAP bitmap = Section(5, c.height, c.bpp, c.compression, c.masks);
    ASSERT_NE(bitmap, nullptr);
    DIBSECTION section{};
    ASSERT_EQ(GetObjectW(bitmap, sizeof section, &section), int(sizeof section));
    EXPECT_EQ(section.dsBm.bmWidth, 5);
    // The height here is positive even for the -3 case; only dsBmih.biHeight keeps the sign that
    // tells the row order.
    EXPECT_EQ(section.dsBm.bmHeight, 3);
    EXPECT_EQ(section.dsBm.bmBitsPixel, c.bpp);
    EXPECT_NE(section.dsBm.bmBits, nullptr);
    EXPECT_EQ(section.dsBmih.biHeight, c.height);
    EXPECT_EQ(section.dsBmih.biCompression, c.compression);
    // Rows are padded to four bytes: five pixels of 24 bits take 15 bytes, stored as 16, so three
    // rows make 48.
    EXPECT_EQ(section.dsBmih.biSizeImage, DWORD(section.dsBm.bmWidthBytes * 3));
    EXPECT_EQ(section.dsBitfields[0], c.masks ? c.masks[0] : 0u);
    BITMAP plain{};
    EXPECT_EQ(GetObjectW(bitmap, sizeof plain, &plain), int(sizeof plain));  // a smaller buffer gets BITMAP
    DeleteObject(bitmap);
  }
}

TEST(DibSectionDescription, APictureThatIsNotASectionGivesOnlyItsBitmap) {
  Canvas canvas;
  HBITMAP bitmap = CreateCompatibleBitmap(canvas.dc, 4, 4);
  DIBSECTION section{};
  // The returned size is how a caller tells the two kinds apart, even though the buffer had room
  // for a DIBSECTION.
  EXPECT_EQ(GetObjectW(bitmap, sizeof section, &section), int(sizeof(BITMAP)));
  DeleteObject(bitmap);
}

TEST(DibSectionSizes, ThoseThatCannotBeMadeGiveNoBitmapAndNoBits) {
  // The last pair needs 2^20 * 2^10 * 4 = 2^32 bytes, which would wrap to 0 in 32-bit arithmetic
  // and look like a tiny picture.
  for (auto [w, h] : {std::pair{0, 10}, {10, 0}, {-4, 4}, {100000, 100000}, {1 << 20, 1 << 10}})
    EXPECT_EQ(Section(w, h, 32), nullptr) << w << " x " << h;
}

TEST(Pixels, ReadAndSetThroughTheMappingWithinTheClip) {
  Canvas canvas(20, 20);
  EXPECT_EQ(SetPixel(canvas.dc, 3, 4, RGB(10, 20, 30)), RGB(10, 20, 30));
  EXPECT_EQ(canvas.target->Pixel(3, 4), RGB(10, 20, 30));
  EXPECT_EQ(GetPixel(canvas.dc, 3, 4), RGB(10, 20, 30));
  canvas.dc.SetWindowOrg(-5, 0);  // logical (0, 0) is device (5, 0)
  SetPixel(canvas.dc, 0, 0, RGB(1, 1, 1));
  EXPECT_EQ(canvas.target->Pixel(5, 0), RGB(1, 1, 1));
  EXPECT_EQ(GetPixel(canvas.dc, 0, 0), RGB(1, 1, 1));
  // With the origin back at zero, logical and device coordinates agree again, so the clip below
  // covers device pixels 0 to 9 each way.
  canvas.dc.SetWindowOrg(0, 0);
  canvas.dc.IntersectClipRect(0, 0, 10, 10);
  SetPixel(canvas.dc, 12, 12, RGB(0, 0, 0));
  EXPECT_EQ(canvas.target->Pixel(12, 12), RGB(255, 255, 255));
  // The target still holds a white pixel here, but reading through the context is clipped just as
  // drawing is.
  EXPECT_EQ(GetPixel(canvas.dc, 12, 12), CLR_INVALID);
  EXPECT_EQ(GetPixel(canvas.dc, -1, 0), CLR_INVALID);
  EXPECT_EQ(GetPixel(nullptr, 0, 0), CLR_INVALID);
}

TEST(Pixels, APdfPageCannotBeReadBack) {
  CDC dc;
  dc.CreateOnTarget(std::make_shared<gdi::PdfTarget>(gditest::OutputPath("pixels.pdf"), 1, 1, 96));
  EXPECT_EQ(GetPixel(dc, 1, 1), CLR_INVALID);
}

}  // namespace
