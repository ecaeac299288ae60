// Pictures decoded from the bytes of a PNG file, and the failures of bytes that are not one.
#include <gtest/gtest.h>

#include <cairo.h>

#include <vector>

#include "platform/gdiplus/gdiplus.h"

namespace {

// A 3 x 2 PNG whose top-left pixel is half-transparent red and the rest opaque blue.
std::vector<uint8_t> SmallPng() {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 3, 2);
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgb(cr, 0, 0, 1);
  cairo_paint(cr);
  // SOURCE replaces the pixel together with its alpha. The default OVER would blend the red into
  // the blue and leave the pixel opaque.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_rgba(cr, 1, 0, 0, 0.5);
  cairo_rectangle(cr, 0, 0, 1, 1);
  cairo_fill(cr);
  cairo_destroy(cr);
  std::vector<uint8_t> bytes;
  cairo_surface_write_to_png_stream(
      s,
      [](void* closure, const unsigned char* data, unsigned int length) {
        auto* out = static_cast<std::vector<uint8_t>*>(closure);
        // Cairo may deliver the file in several pieces, so each call appends to the vector passed
        // as the closure.
        out->insert(out->end(), data, data + length);
        return CAIRO_STATUS_SUCCESS;
      },
      &bytes);
  cairo_surface_destroy(s);
  return bytes;
}

TEST(EncodedBitmaps, APngDecodesWithItsSizeColoursAndAlpha) {
  const std::vector<uint8_t> png = SmallPng();
  std::unique_ptr<Gdiplus::Bitmap> bitmap(Gdiplus::Bitmap::FromEncoded(png.data(), png.size()));
  ASSERT_EQ(bitmap->GetLastStatus(), Gdiplus::Ok);
  EXPECT_EQ(bitmap->GetWidth(), 3u);
  EXPECT_EQ(bitmap->GetHeight(), 2u);
  Gdiplus::Color corner, other;
  bitmap->GetPixel(0, 0, &corner);
  bitmap->GetPixel(2, 1, &other);
  // An alpha of 0.5 is 127.5 in eight bits, so either rounding must pass. The surface holds colour
  // premultiplied by alpha, and dividing it out again can shift red slightly, hence its wider
  // tolerance.
  EXPECT_NEAR(corner.GetA(), 128, 1);
  EXPECT_NEAR(corner.GetR(), 255, 2);
  EXPECT_EQ(other.GetValue(), 0xFF0000FFu);
}

// A failed decode still returns a Bitmap, with the error in its status and a width of 0. The first
// two inputs lack the PNG signature and are not recognised; the last two begin with all eight
// signature bytes, so they count as PNG and fail later with GenericError.
TEST(EncodedBitmaps, BytesThatAreNoPictureFailCleanly) {
  const std::vector<uint8_t> png = SmallPng();
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    Gdiplus::Status expected;
  } cases[] = {
      {"empty", {}, Gdiplus::UnknownImageFormat},
      {"not a PNG", {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0}, Gdiplus::UnknownImageFormat},
      {"signature only", std::vector<uint8_t>(png.begin(), png.begin() + 8), Gdiplus::GenericError},
      {"cut short", std::vector<uint8_t>(png.begin(), png.begin() + png.size() / 2), Gdiplus::GenericError},
  };
  for (const Case& c : cases) {
    std::unique_ptr<Gdiplus::Bitmap> bitmap(Gdiplus::Bitmap::FromEncoded(c.bytes.data(), c.bytes.size()));
    EXPECT_EQ(bitmap->GetLastStatus(), c.expected) << c.what;
    EXPECT_EQ(bitmap->GetWidth(), 0u) << c.what;
  }
}

}  // namespace
