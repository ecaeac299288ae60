// The GDI+ helpers' clip-region stack, pictures from resources, icons, DIB painting, transparency
// regions, intensity changes and bevels.
#include "core/devices/gdiplus_helpers.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "core/devices/bmp_painter.h"
#include "platform/gdi/dc.h"
#include "platform/res/resources.h"
#include "tests/platform/gdi/canvas.h"
#include "tests/support/reference.h"

namespace {

using gditest::Canvas;

// A top-down DIB section (32 bits unless told) of the given pixels (0xRRGGBB, rows from the top).
HBITMAP Picture(int width, int height, const std::vector<uint32_t>& rgb, int bpp = 32) {
  BITMAPINFO info{};
  // The negative height makes the section top-down, so stored row 0 is the top row.
  info.bmiHeader = {40, width, -height, 1, WORD(bpp), BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  // DIB rows are padded to whole 32-bit words: two pixels of 16 bits give 4 bytes, while three
  // would give 8.
  const int stride = ((width * bpp + 31) / 32) * 4;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      uint8_t* p = static_cast<uint8_t*>(bits) + y * stride + x * (bpp / 8);
      const uint32_t c = rgb[size_t(y) * width + x];
      // The colour goes in low byte first, so memory holds blue, green, red, and the fourth byte
      // of a 32-bit pixel is not written. At 16 bits just the two low bytes are stored, with no
      // conversion to a 16-bit colour.
      for (int b = 0; b < std::min(3, bpp / 8); ++b) p[b] = uint8_t(c >> (8 * b));
    }
  return bitmap;
}

// Byte c (0 blue, 1 green, 2 red, 3 the fourth) of a 32-bit DIB section's pixel, rows from the top.
int Byte(CBitmap& bitmap, int x, int y, int c) {
  DIBSECTION s{};
  bitmap.GetObject(sizeof s, &s);
  // The sign of the height tells the row order. In a bottom-up section four rows high, y 0 is
  // stored row 3.
  const int row = s.dsBmih.biHeight < 0 ? y : s.dsBm.bmHeight - 1 - y;
  return static_cast<uint8_t*>(s.dsBm.bmBits)[row * s.dsBm.bmWidthBytes + x * 4 + c];
}

// Encodes a picture of one colour given with straight alpha, as cairo_set_source_rgba expects.
// Cairo multiplies alpha in for the surface and divides it out again when writing the PNG, so
// 0x80FF0000 is stored as full red with alpha 0x80.
std::vector<uint8_t> PngOf(int width, int height, uint32_t argb) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgba(cr, ((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0, (argb & 0xFF) / 255.0, (argb >> 24) / 255.0);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_destroy(cr);
  std::vector<uint8_t> bytes;
  cairo_surface_write_to_png_stream(
      s,
      [](void* out, const unsigned char* data, unsigned int length) {
        // Cairo may hand over the file in several pieces, so each is appended. The lambda captures
        // nothing, because cairo takes a plain function pointer, and gets the vector through the
        // closure argument.
        static_cast<std::vector<uint8_t>*>(out)->insert(static_cast<std::vector<uint8_t>*>(out)->end(), data, data + length);
        return CAIRO_STATUS_SUCCESS;
      },
      &bytes);
  cairo_surface_destroy(s);
  return bytes;
}

TEST(ClipRegionStack, SelectionsNestAndRestoreInReverseOrder) {
  Canvas canvas(40, 40);
  // The stack belongs to the class and not to a context, so entries left by earlier code would
  // shift the indexes below. Each selection adds two entries and each restore takes its pair off
  // again.
  ASSERT_EQ(CGdiPlus::m_RegionStack.Length(), 0);
  CGdiPlus::RestoreClippingRegion(&canvas.dc);  // an empty stack: nothing happens
  Gdiplus::GraphicsPath outer, inner;
  outer.AddRectangle(Gdiplus::RectF(5, 5, 30, 30));
  inner.AddRectangle(Gdiplus::RectF(10, 10, 10, 10));
  CGdiPlus::SelectClippingRegion(&canvas.dc, &outer, RGN_AND);
  EXPECT_EQ(CGdiPlus::m_RegionStack.Length(), 2);
  EXPECT_EQ(CGdiPlus::m_RegionStack[0].nResult, 0);  // the context had no clip region
  EXPECT_EQ(CGdiPlus::m_RegionStack[0].hRgn, nullptr);
  // RGN_DIFF cuts 10..20 out of the 5..35 square. (12, 12) falls in the hole and (6, 6) in the
  // frame, and a frame is no rectangle, hence COMPLEXREGION.
  CGdiPlus::SelectClippingRegion(&canvas.dc, &inner, RGN_DIFF);
  EXPECT_EQ(CGdiPlus::m_RegionStack.Length(), 4);
  EXPECT_EQ(CGdiPlus::m_RegionStack[3].nResult, 1);
  EXPECT_NE(CGdiPlus::m_RegionStack[3].hRgn, nullptr);
  CRect box;
  EXPECT_EQ(canvas.dc.GetClipBox(&box), COMPLEXREGION);
  EXPECT_FALSE(canvas.dc.PtVisible(12, 12));
  EXPECT_TRUE(canvas.dc.PtVisible(6, 6));
  CGdiPlus::RestoreClippingRegion(&canvas.dc);
  EXPECT_TRUE(canvas.dc.PtVisible(12, 12));
  EXPECT_FALSE(canvas.dc.PtVisible(2, 2));
  CGdiPlus::RestoreClippingRegion(&canvas.dc);
  EXPECT_TRUE(canvas.dc.PtVisible(2, 2));  // no clip region again
  canvas.dc.GetClipBox(&box);
  EXPECT_EQ(box, CRect(0, 0, 40, 40));
  EXPECT_EQ(CGdiPlus::m_RegionStack.Length(), 0);
}

TEST(TransparentRegions, RunsOfMatchingPixelsScaleOntoTheRectangle) {
  CBitmap bitmap;
  // Two source pixels span a rectangle 40 wide, so each covers 20 columns: the key colour takes
  // 100..120 and the other pixel 120..140. The match flag picks which of the two becomes the
  // region.
  bitmap.Attach(Picture(2, 1, {0xFF00FF, 0x123456}));
  const COLORREF key = RGB(255, 0, 255);
  struct Case {
    bool match;
    CRect expected;
  } cases[] = {{true, {100, 100, 120, 110}}, {false, {120, 100, 140, 110}}};
  for (const Case& c : cases) {
    CRgn region;
    region.Attach(CGdiPlus::CreateTransparentRegion(nullptr, CRect(100, 100, 140, 110), &bitmap, key, c.match, false));
    ASSERT_NE(region.GetSafeHandle(), nullptr);
    CRgn expected;
    expected.CreateRectRgnIndirect(&c.expected);
    EXPECT_TRUE(region.EqualRgn(&expected)) << c.match;
  }
  // Two rows, stored bottom row first when bottomUp is set.
  CBitmap rows;
  rows.Attach(Picture(2, 2, {0xFF00FF, 0xFF00FF, 0x000000, 0xFF00FF}));
  CRgn region;
  // With match false the region holds the one pixel that differs from the key, the first of the
  // second stored row. bottomUp makes that row the upper one, so the pixel lands on (0, 0) and not
  // on (0, 1).
  region.Attach(CGdiPlus::CreateTransparentRegion(nullptr, CRect(0, 0, 2, 2), &rows, key, false, true));
  EXPECT_TRUE(region.PtInRegion(0, 0));
  EXPECT_FALSE(region.PtInRegion(0, 1));
  CBitmap shallow;
  shallow.Attach(Picture(2, 1, {0, 0}, 16));
  EXPECT_EQ(CGdiPlus::CreateTransparentRegion(nullptr, CRect(0, 0, 2, 1), &shallow, key, true, false), nullptr);
}

TEST(ResourcePictures, LoadFromTheModulesRawDataOrFailCleanly) {
  res::ScriptedResources resources;
  // Resource 7 is a real PNG, 8 holds bytes that form no picture and 9 is never added, so damaged
  // and absent data are both covered.
  resources.Add(RT_RCDATA, 7u, PngOf(3, 2, 0x80FF0000));
  resources.Add(RT_RCDATA, 8u, {1, 2, 3});
  std::unique_ptr<Gdiplus::Bitmap> picture(CGdiPlus::LoadFile(resources.Module(), MAKEINTRESOURCEW(7)));
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->GetWidth(), 3u);
  EXPECT_EQ(CGdiPlus::LoadFile(resources.Module(), MAKEINTRESOURCEW(8)), nullptr);
  EXPECT_EQ(CGdiPlus::LoadFile(resources.Module(), MAKEINTRESOURCEW(9)), nullptr);

  CBitmap dib;
  EXPECT_EQ(CGdiPlus::LoadFileAsDIB(nullptr, &dib, resources.Module(), MAKEINTRESOURCEW(7)), 1);
  BITMAP b{};
  dib.GetBitmap(&b);
  EXPECT_EQ(b.bmWidth, 3);
  EXPECT_EQ(b.bmBitsPixel, 32);
  EXPECT_NEAR(Byte(dib, 1, 1, 2), 128, 1);  // half-transparent red over opaque black
  EXPECT_EQ(Byte(dib, 1, 1, 0), 0);
  CBitmap none;
  EXPECT_EQ(CGdiPlus::LoadFileAsDIB(nullptr, &none, resources.Module(), MAKEINTRESOURCEW(8)), 0);
}

TEST(IconPictures, BecomePremultipliedArgbSections) {
  // The section holds colour multiplied by alpha: the first pixel's red becomes 255 * 0x80 / 255 =
  // 128, and the opaque second pixel keeps green 255.
  const IconImage icon{2, 1, {0x80FF0000u, 0xFF00FF00u}};
  CBitmap dib;
  ASSERT_EQ(CGdiPlus::IconToARGBDib(nullptr, &dib, &icon), 1);
  EXPECT_EQ(Byte(dib, 0, 0, 3), 0x80);
  EXPECT_EQ(Byte(dib, 0, 0, 2), 128);
  EXPECT_EQ(Byte(dib, 1, 0, 1), 255);
  EXPECT_EQ(Byte(dib, 1, 0, 3), 255);
  const IconImage empty{0, 0, {}};
  EXPECT_EQ(CGdiPlus::IconToARGBDib(nullptr, &dib, &empty), 0);
  EXPECT_EQ(CGdiPlus::IconToARGBDib(nullptr, &dib, nullptr), 0);
}

TEST(DibPainting, StretchesTheBitmapIntoTheRectangle) {
  Canvas canvas(20, 20);
  CBitmap bitmap;
  bitmap.Attach(Picture(2, 2, {0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000}));
  // The painted area must match the rectangle exactly, right and bottom edges excluded: columns 4
  // to 13 and rows 6 to 15.
  EXPECT_EQ(CGdiPlus::PaintDIB(&canvas.dc, &bitmap, CRect(4, 6, 14, 16)), 1);
  EXPECT_EQ(CRect(gditest::InkBox(*canvas.target)), CRect(4, 6, 14, 16));
  EXPECT_EQ(canvas.target->Pixel(9, 11), RGB(255, 0, 0));
  CBitmap none;
  EXPECT_EQ(CGdiPlus::PaintDIB(&canvas.dc, &none, CRect(0, 0, 5, 5)), 0);
}

TEST(Intensity, EveryFormAddsTheAmountHeldWithinTheChannelRange) {
  // (200, 10, 0) brightened by 100 is (255, 110, 100); the corners are both included.
  Canvas canvas(6, 6, RGB(200, 10, 0));
  // The corners are passed lower right first, so the helper has to put them in order itself.
  CGdiPlus::IncIntensity(canvas.dc.m_hDC, CPoint(3, 3), CPoint(1, 1), 100);
  EXPECT_EQ(canvas.target->Pixel(1, 1), RGB(255, 110, 100));
  EXPECT_EQ(canvas.target->Pixel(3, 3), RGB(255, 110, 100));
  EXPECT_EQ(canvas.target->Pixel(4, 4), RGB(200, 10, 0));

  Gdiplus::Bitmap plus(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) plus.SetPixel(x, y, Gdiplus::Color(128, 200, 10, 0));
  // Corners are included, so row 1 changes and row 2 does not. Red goes from 200 to 180, and
  // green, starting from 10, stops at 0 instead of wrapping round.
  CGdiPlus::IncIntensity(&plus, CPoint(0, 0), CPoint(9, 1), -20);  // beyond the picture is left out
  Gdiplus::Color c;
  plus.GetPixel(3, 1, &c);
  EXPECT_EQ(c.GetA(), 255);  // written opaque
  EXPECT_NEAR(c.GetR(), 180, 2);
  EXPECT_EQ(c.GetG(), 0);
  plus.GetPixel(3, 2, &c);
  EXPECT_EQ(c.GetA(), 128);

  CBitmap dib;
  BmpPainter::Create32BitDIBSection(dib, 4, 4);
  // The negative corner is cut to the bitmap, leaving columns 0 and 1 of row 0. Adding 300 to 0
  // stops at 255. This form leaves the fourth byte alone, whereas the Gdiplus::Bitmap form writes
  // 255 there.
  CGdiPlus::IncIntensity(&dib, CPoint(-5, -5), CPoint(1, 0), 300);
  EXPECT_EQ(Byte(dib, 1, 0, 0), 255);
  EXPECT_EQ(Byte(dib, 1, 0, 3), 0);
  EXPECT_EQ(Byte(dib, 2, 0, 0), 0);
  EXPECT_EQ(Byte(dib, 0, 1, 0), 0);
}

TEST(Bevels, PictureBevelsFadeFromTheSecondValueAtTheEdgeToTheFirstInside) {
  CBitmap dib;
  BmpPainter::Create32BitDIBSection(dib, 20, 20);
  // Raising the black section to 100 first leaves room for both bevels: +40 and -50 stay within
  // 0..255, so no step is hidden by clamping.
  for (int y = 0; y < 20; ++y) CGdiPlus::IncIntensity(&dib, CPoint(0, y), CPoint(19, y), 100);
  // Each side has four numbers, top first and bottom last. The first is the band's width, the
  // third the change at its inner end and the fourth the change at the edge; the two middle sides
  // are zero.
  CGdiPlus::BEVELS bevels{{4, 0, 0, 40, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0, -10, -50}};
  CGdiPlus::AddBevel(&dib, bevels, CRect(0, 0, 20, 20));
  // Top: 40 at the edge row, then 30, 20, 10, 0 over width + 1 rows; bottom from -50 to -10.
  const int top[] = {140, 130, 120, 110, 100, 100};
  for (int d = 0; d < 6; ++d) EXPECT_EQ(Byte(dib, 10, d, 0), top[d]) << d;
  // These values show that the band covers width + 1 rows: at distance 4 the change is still -10,
  // giving 90, and distance 5 is untouched.
  const int bottom[] = {50, 60, 70, 80, 90, 100};
  for (int d = 0; d < 6; ++d) EXPECT_EQ(Byte(dib, 10, 19 - d, 0), bottom[d]) << d;
}

TEST(Bevels, BandsLightenTopAndLeftAndDarkenBottomAndRightFadingInward) {
  Canvas canvas(20, 20, RGB(100, 100, 100));
  CGdiPlus::AddBevel(canvas.dc.m_hDC, CPoint(4, 4), CRect(0, 0, 20, 20), 1 | 4);  // top and bottom
  // A band 4 deep starts at 128 and loses 32 a row: 100 + 128, then 100 + 96. At the bottom, 100 -
  // 128 is held at 0, then 100 - 96 = 4.
  const int top[] = {228, 196, 164, 132, 100}, bottom[] = {0, 4, 36, 68, 100};
  for (int d = 0; d < 5; ++d) {
    EXPECT_EQ(GetRValue(canvas.target->Pixel(10, d)), top[d]) << d;
    EXPECT_EQ(GetRValue(canvas.target->Pixel(10, 19 - d)), bottom[d]) << d;
  }
  EXPECT_EQ(GetRValue(canvas.target->Pixel(0, 10)), 100);  // no left band asked for

  Gdiplus::Bitmap plus(10, 10);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) plus.SetPixel(x, y, Gdiplus::Color(100, 100, 100));
  CGdiPlus::AddBevel(&plus, Gdiplus::Point(2, 2), 2 | 8);  // left and right
  Gdiplus::Color c;
  // A band 2 wide loses 64 a column: 100 + 128, 100 + 64, then no change.
  const int across[] = {228, 164, 100};
  for (int d = 0; d < 3; ++d) {
    plus.GetPixel(d, 5, &c);
    EXPECT_EQ(c.GetR(), across[d]) << d;
  }
  plus.GetPixel(9, 5, &c);
  EXPECT_EQ(c.GetR(), 0);
}

TEST(Bevels, NodeBevelsAreBlackLinesFadingAcrossEachBand) {
  Canvas canvas(40, 40);
  CGdiPlus::BEVELS bevels = CGdiPlus::BEVELS::Default();
  CGdiPlus::DrawBevels(&canvas.dc, bevels, CRect(5, 5, 35, 35));
  // Black laid with alpha a on white leaves 255 - a, so this reads a line's alpha straight from
  // the canvas.
  const auto darkness = [&](int x, int y) { return 255 - GetRValue(canvas.target->Pixel(x, y)); };
  // Top from alpha 64 at the edge to 0 five rows in; bottom from 128 at the edge toward 64.
  const int top[] = {64, 51, 38, 25, 12, 0};
  // The alpha drops by 64 / 5 = 12.8 a row, which gives 51.2, 38.4, 25.6 and 12.8; the margin of 1
  // absorbs the rounding.
  for (int d = 0; d < 6; ++d) EXPECT_NEAR(darkness(20, 5 + d), top[d], 1) << d;
  const int bottom[] = {128, 115, 102, 89, 76};
  // The bottom band counts from row 35, the rectangle's bottom coordinate itself, and moves up,
  // again by 12.8 a row.
  for (int d = 0; d < 5; ++d) EXPECT_NEAR(darkness(20, 35 - d), bottom[d], 1) << d;
  EXPECT_EQ(darkness(20, 20), 0);
  EXPECT_EQ(darkness(20, 29), 0);  // the bottom band is only its width deep
}

TEST(GdiPlusPictures, TheHelpersDrawAsTheReferenceShows) {
  Canvas canvas(96, 48);
  CRect bubble(4, 4, 28, 28), all(0, 0, 96, 48);
  CGdiPlus::PaintBubble(&canvas.dc, bubble, RGB(0, 0, 200));
  CGdiPlus::Gradient(&canvas.dc, CRect(32, 4, 60, 28), nullptr, CPoint(32, 4), CPoint(60, 4), RGB(200, 0, 0), RGB(255, 255, 0));
  CBrush green(RGB(0, 150, 0));
  canvas.dc.SelectObject(&green);
  Gdiplus::GraphicsPath tab;
  CGdiPlus::BuildRectPath(tab, CRect(64, 8, 92, 28), {4, 60}, {4, 70});
  tab.CloseFigure();
  CGdiPlus::FillPath(&canvas.dc, tab, all, nullptr);
  CRect rounded(4, 32, 40, 44);
  CGdiPlus::DrawRoundedRect(&canvas.dc, rounded, all, 5);
  CGdiPlus::BEVELS bevels = CGdiPlus::BEVELS::Default();
  CGdiPlus::DrawBevels(&canvas.dc, bevels, CRect(48, 30, 92, 46));
  // One comparison covers the helpers drawn above. Each has its own part of the canvas, so a
  // differing picture shows which one changed.
  EXPECT_LT(testing_support::DifferenceFromReference(*canvas.target, "gdiplus_helpers.png"), 0.01);
}

}  // namespace
