// The image layer on real FreeImage pictures: resolutions, decoding failures, saving formats, copies,
// sizes, painting, enhanced metafiles, the clipboard and the error texts.
#include "core/devices/image_layer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "core/devices/lead_dc_wrapper.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/pixels.h"
#include "platform/ui/clipboard.h"
#include "tests/platform/gdi/canvas.h"
#include "tests/support/picture_bytes.h"
#include "tests/support/scratch_folder.h"

namespace {

using testing_support::Encoded;
using testing_support::PixelOf;

// Direct neighbours differ: (0, 0) is blue, (1, 0) and (0, 1) are red. With just two colours the
// picture also fits an indexed format.
uint32_t Checker(int x, int y) { return (x + y) % 2 ? 0xFF0000 : 0x0000FF; }
// Channels stay within a byte for x and y up to 31, where red, green and blue reach 248. Within
// that range each pixel has its own colour, since red gives x and green gives y.
uint32_t Gradient(int x, int y) { return uint32_t(x * 8) << 16 | uint32_t(y * 8) << 8 | uint32_t((x + y) * 4); }

// Where a GIF's first image descriptor starts: after the screen's colour table and the extensions.
size_t GifImageDescriptor(const std::string& gif) {
  // Reading past the end yields 0, which matches neither marker below, so a cut file ends the walk
  // instead of being read out of range.
  const auto at = [&](size_t i) { return i < gif.size() ? static_cast<uint8_t>(gif[i]) : 0; };
  // The signature and screen descriptor take 13 bytes. Bit 0x80 of byte 10 says a colour table
  // follows, with 2^(n+1) entries of 3 bytes for the low three bits n: n = 7 gives 3 << 8 = 768
  // bytes, so the walk starts at 781.
  size_t i = 13 + (at(10) & 0x80 ? 3u << ((at(10) & 7) + 1) : 0);
  while (at(i) == 0x21) {  // an extension: its label, then sized blocks up to an empty one
    // Adding 2 steps over the marker and label. Each block is its length byte plus that many
    // bytes, and the increment after the loop skips the empty block that ends the extension.
    for (i += 2; at(i) != 0 && i < gif.size(); i += at(i) + 1u) {}
    ++i;
  }
  // The file's size stands for "not found", so callers must check the result before using it as an
  // offset.
  return at(i) == 0x2C ? i : gif.size();
}

// A handle that frees itself.
struct OwnedPicture : _BITMAPHANDLE {
  // Tests may free the handle themselves or end with a failed load, so this relies on L_FreeBitmap
  // accepting an empty one.
  ~OwnedPicture() { L_FreeBitmap(this); }
  int Load(const std::string& bytes) {
    // Depth 0 and order 1 are the caller's values, which the loader hands back unchanged in
    // m_nBitsPerPixel and m_nOrder.
    return L_LoadMemory(bytes.data(), this, kBitmapHandleStamp, 0, 1, 0, nullptr, nullptr, bytes.size());
  }
};

TEST(ImageLoading, ResolutionsComeFromThePictureOr96WhenItStatesNone) {
  struct Case {
    // A resolution of 0 passed to Encoded means that none is stated. The GIF is given 200 but has
    // nowhere to keep it, so 96 is expected there too.
    const char* what;
    std::string bytes;
    int dpi;
  } cases[] = {
      {"PNG without pHYs", testing_support::UnstatedPng(4, 3, 0x102030), 96},
      {"PNG at 150", Encoded(FIF_PNG, 4, 3, Checker, 150), 150},
      {"JPEG at 300", Encoded(FIF_JPEG, 8, 8, Checker, 300), 300},
      {"JPEG without density", Encoded(FIF_JPEG, 8, 8, Checker, 0), 96},
      {"BMP without resolution", Encoded(FIF_BMP, 4, 3, Checker, 0), 96},
      {"GIF, which has none", Encoded(FIF_GIF, 4, 3, Checker, 200, 8), 96},
  };
  for (const Case& c : cases) {
    OwnedPicture picture;
    ASSERT_EQ(picture.Load(c.bytes), kImageSuccess) << c.what;
    EXPECT_EQ(picture.m_nXResolution, c.dpi) << c.what;
    EXPECT_EQ(picture.m_nYResolution, c.dpi) << c.what;
  }
}

TEST(ImageLoading, KeepsSizeRowsPaletteAndTheCallersValues) {
  OwnedPicture rgb;
  ASSERT_EQ(rgb.Load(Encoded(FIF_PNG, 5, 3, Checker)), kImageSuccess);
  EXPECT_EQ(rgb.m_nWidth, 5);
  EXPECT_EQ(rgb.m_nHeight, 3);
  EXPECT_EQ(rgb.m_nSize, 16 * 3);  // a 24-bit pitch of 15 bytes rounds to 16
  EXPECT_EQ(rgb.m_nBitsPerPixel, 0);  // as requested
  EXPECT_EQ(rgb.m_nOrder, 1);
  EXPECT_EQ(rgb.m_nColors, 0);
  EXPECT_EQ(rgb.m_pPalette, nullptr);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(PixelOf(rgb, x, y), Checker(x, y)) << x << "," << y;
  OwnedPicture indexed;
  ASSERT_EQ(indexed.Load(Encoded(FIF_PNG, 4, 2, Checker, 0, 8)), kImageSuccess);
  ASSERT_GT(indexed.m_nColors, 0);
  ASSERT_NE(indexed.m_pPalette, nullptr);
  // The position of a colour in the table is left to the encoder, so the entries are gathered in a
  // set and looked up by value.
  std::set<uint32_t> entries;
  for (int i = 0; i < indexed.m_nColors; ++i) {
    const PALETTEENTRY& e = indexed.m_pPalette[i];
    entries.insert(uint32_t(e.peRed) << 16 | uint32_t(e.peGreen) << 8 | e.peBlue);
    EXPECT_EQ(e.peFlags, 0);
  }
  EXPECT_TRUE(entries.count(0xFF0000) && entries.count(0x0000FF));  // red, green, blue order
  EXPECT_EQ(PixelOf(indexed, 0, 0), 0x0000FFu);
  EXPECT_EQ(PixelOf(indexed, 1, 0), 0xFF0000u);
}

TEST(ImageLoading, TransparentPixelsLieOnWhite) {
  FIBITMAP* dib = FreeImage_Allocate(2, 1, 32);
  // RGBQUAD lists blue, green, red, alpha: the first pixel is fully clear black and the second
  // opaque red. Clear black has to come out white, which shows that alpha is applied and not
  // merely dropped.
  RGBQUAD clear{0, 0, 0, 0}, solid{0, 0, 255, 255};
  FreeImage_SetPixelColor(dib, 0, 0, &clear);
  FreeImage_SetPixelColor(dib, 1, 0, &solid);
  FIMEMORY* memory = FreeImage_OpenMemory(nullptr, 0);
  FreeImage_SaveToMemory(FIF_PNG, dib, memory, 0);
  BYTE* data = nullptr;
  DWORD size = 0;
  // The pointer refers to the memory stream's own buffer, so the bytes are copied into a string
  // before FreeImage_CloseMemory releases it.
  FreeImage_AcquireMemory(memory, &data, &size);
  OwnedPicture picture;
  ASSERT_EQ(picture.Load(std::string(reinterpret_cast<char*>(data), size)), kImageSuccess);
  FreeImage_CloseMemory(memory);
  FreeImage_Unload(dib);
  EXPECT_EQ(PixelOf(picture, 0, 0), 0xFFFFFFu);
  EXPECT_EQ(PixelOf(picture, 1, 0), 0xFF0000u);
}

TEST(ImageLoading, BadBytesFailCleanlyAndLeaveTheHandleEmpty) {
  const std::string png = Encoded(FIF_PNG, 16, 16, Gradient);
  const std::string bmp = Encoded(FIF_BMP, 3, 2, Gradient);
  std::string tallBmp = bmp;  // a hundred bytes claiming sixteen million rows of three pixels
  const int32_t rows = -16000000;
  // Bytes 22 to 25 of a BMP hold its height, and a negative one means rows from the top. Three
  // 24-bit pixels take 12 bytes a row, so the claim amounts to 192 million bytes.
  tallBmp.replace(22, 4, reinterpret_cast<const char*>(&rows), 4);
  // A GIF of 3 by 2 whose picture claims 512 by 64767 pixels in the same few bytes.
  std::string hugeGif = Encoded(FIF_GIF, 3, 2, Checker, 0, 8);
  const size_t descriptor = GifImageDescriptor(hugeGif);
  ASSERT_LT(descriptor + 9, hugeGif.size());
  // Width follows the marker and two 16-bit offsets, so it lies at +5 and height at +7, low byte
  // first: 00 02 is 512 and FF FC is 0xFCFF = 64767. The length 4 is passed because the first byte
  // is zero and would otherwise end the text.
  hugeGif.replace(descriptor + 5, 4, "\x00\x02\xFF\xFC", 4);
  // The result tells two failures apart: a known format that cannot be decoded gives
  // kImageFailure, and bytes of no supported format give kImageUnsupportedFormat. At 24 bits,
  // cutting 4 bytes from the BMP removes 3 of padding and 1 of the last row's 9 pixel bytes.
  struct Case {
    const char* what;
    std::string bytes;
    int result;
  } cases[] = {
      {"BMP with its last row cut", bmp.substr(0, bmp.size() - 4), kImageFailure},
      {"BMP claiming more rows than it holds", tallBmp, kImageFailure},
      {"BMP cut inside its header", bmp.substr(0, 20), kImageFailure},
      {"GIF claiming more pixels than its bytes hold", hugeGif, kImageFailure},
      {"truncated PNG", png.substr(0, png.size() / 2), kImageFailure},
      {"PNG with its pixels cut", png.substr(0, 60), kImageFailure},
      {"text", "not a picture at all", kImageUnsupportedFormat},
      {"an enhanced metafile's head", std::string("\x01\0\0\0\x6C\0\0\0", 8) + std::string(32, '\0') + " EMF", kImageUnsupportedFormat},
  };
  for (const Case& c : cases) {
    OwnedPicture picture;
    EXPECT_EQ(picture.Load(c.bytes), c.result) << c.what;
    // After a failure the handle must hold nothing to free and no width that could be taken for a
    // picture.
    EXPECT_EQ(picture.m_hBitmap, nullptr) << c.what;
    EXPECT_EQ(picture.m_pPalette, nullptr) << c.what;
    EXPECT_EQ(picture.m_nWidth, 0) << c.what;
  }
  EXPECT_EQ(L_LoadMemory(png.data(), nullptr, 64, 0, 1, 0, nullptr, nullptr, png.size()), kImageFailure);
  OwnedPicture none;
  EXPECT_EQ(L_LoadMemory(nullptr, &none, 64, 0, 1, 0, nullptr, nullptr, 10), kImageFailure);
}

TEST(ImageLoading, FileInfoAnswersFormat9ForAnyBuffer) {
  const std::string png = Encoded(FIF_PNG, 2, 2, Checker);
  FILEINFO info;
  // The answer does not depend on the content: a PNG, text and a null buffer of size 0 get the
  // same format, and the given length is passed on. The one failure is a missing FILEINFO.
  ASSERT_EQ(L_FileInfoMemory(png.data(), &info, sizeof info, png.size()), kImageSuccess);
  EXPECT_EQ(info.m_nFormat, 9);
  EXPECT_EQ(info.m_nSizeDisk, int64_t(png.size()));
  const char text[] = "plain words";
  ASSERT_EQ(L_FileInfoMemory(text, &info, sizeof info, sizeof text), kImageSuccess);
  EXPECT_EQ(info.m_nFormat, 9);
  EXPECT_EQ(info.m_nSizeDisk, int64_t(sizeof text));
  ASSERT_EQ(L_FileInfoMemory(nullptr, &info, sizeof info, 0), kImageSuccess);
  EXPECT_EQ(info.m_nFormat, 9);
  EXPECT_EQ(L_FileInfoMemory(text, nullptr, 0, sizeof text), kImageFailure);
}

TEST(ImageHandles, FreeingTwiceIsHarmlessAndANullHandleIsIgnored) {
  OwnedPicture picture;
  ASSERT_EQ(picture.Load(Encoded(FIF_PNG, 4, 2, Checker, 0, 8)), kImageSuccess);
  // The first call clears both pointers, which lets the second, and the destructor after it, find
  // nothing to free.
  L_FreeBitmap(&picture);
  EXPECT_EQ(picture.m_hBitmap, nullptr);
  EXPECT_EQ(picture.m_pPalette, nullptr);
  L_FreeBitmap(&picture);
  L_FreeBitmap(nullptr);
}

TEST(ImageHandles, CreateCopyAndSize) {
  OwnedPicture blank;
  // A depth of 0 becomes 32 here, whereas loading reports the 0 as it was given. The new picture
  // is white at 96 dpi.
  ASSERT_EQ(L_CreateBitmap(&blank, 64, 0, 6, 4, 0, 7), kImageSuccess);
  EXPECT_EQ(blank.m_nBitsPerPixel, 32);
  EXPECT_EQ(blank.m_nOrder, 7);
  EXPECT_EQ(blank.m_nXResolution, 96);
  EXPECT_EQ(PixelOf(blank, 5, 3), 0xFFFFFFu);
  EXPECT_EQ(L_CreateBitmap(&blank, 64, 0, 0, 4, 24, 1), kImageFailure);

  OwnedPicture source;
  ASSERT_EQ(source.Load(Encoded(FIF_PNG, 4, 2, Checker, 0, 8)), kImageSuccess);
  OwnedPicture copy;
  // The copy must have its own bitmap and palette: each handle is freed by its own destructor, so
  // a shared pointer would be freed twice.
  ASSERT_EQ(L_CopyBitmap(&copy, &source, 64), kImageSuccess);
  EXPECT_NE(copy.m_hBitmap, source.m_hBitmap);
  EXPECT_NE(copy.m_pPalette, source.m_pPalette);
  ASSERT_EQ(copy.m_nColors, source.m_nColors);
  EXPECT_EQ(std::memcmp(copy.m_pPalette, source.m_pPalette, sizeof(PALETTEENTRY) * copy.m_nColors), 0);
  L_FreeBitmap(&source);  // the copy owns its own
  EXPECT_EQ(PixelOf(copy, 1, 0), 0xFF0000u);

  // Resizing works on the handle in place and drops the palette, so the colour count must fall to
  // 0 with it. The bitmap itself is measured as well, since the handle's fields could be right
  // while the bitmap kept its old width.
  ASSERT_EQ(L_SizeBitmap(&copy, 8, 6, 0), kImageSuccess);
  EXPECT_EQ(copy.m_nWidth, 8);
  EXPECT_EQ(copy.m_nHeight, 6);
  EXPECT_EQ(copy.m_pPalette, nullptr);
  EXPECT_EQ(copy.m_nColors, 0);
  BITMAP b{};
  GetObjectW(copy.m_hBitmap, sizeof b, &b);
  EXPECT_EQ(b.bmWidth, 8);
  EXPECT_EQ(L_SizeBitmap(&copy, 0, 6, 0), kImageFailure);
  EXPECT_EQ(L_CopyBitmap(&copy, nullptr, 64), kImageFailure);
}

TEST(ImageHandles, PaintStretchesThePictureIntoTheTarget) {
  OwnedPicture picture;
  ASSERT_EQ(picture.Load(Encoded(FIF_PNG, 2, 1, [](int x, int) { return x ? 0x00FF00u : 0xFF0000u; })), kImageSuccess);
  gditest::Canvas canvas(20, 10);
  const RECT source{0, 0, 2, 1}, target{0, 0, 20, 10};
  // Each source pixel covers ten columns, and the samples at 2 and 17 lie well away from the seam
  // at 10, where stretching may blend. The fourth and sixth arguments may be null, as here; the
  // picture and both rectangles may not, as the calls below show.
  ASSERT_EQ(L_PaintDC(canvas.dc, &picture, &source, nullptr, &target, nullptr, SRCCOPY), kImageSuccess);
  EXPECT_EQ(canvas.target->Pixel(2, 5), RGB(255, 0, 0));
  EXPECT_EQ(canvas.target->Pixel(17, 5), RGB(0, 255, 0));
  EXPECT_EQ(L_PaintDC(canvas.dc, &picture, nullptr, nullptr, &target, nullptr, SRCCOPY), kImageFailure);
  EXPECT_EQ(L_PaintDC(canvas.dc, &picture, &source, nullptr, nullptr, nullptr, SRCCOPY), kImageFailure);
  EXPECT_EQ(L_PaintDC(canvas.dc, nullptr, &source, nullptr, &target, nullptr, SRCCOPY), kImageFailure);
}

TEST(ImageHandles, TheDrawingWrapperDrawsOnWhiteAndCopiesOut) {
  LeadDCWrapper wrapper;
  HDC dc = wrapper.CreateDrawingDC(10, 6);
  ASSERT_NE(dc, nullptr);
  // Three different channel values would expose swapped red and blue.
  SetPixel(dc, 3, 2, RGB(1, 2, 3));
  OwnedPicture out;
  ASSERT_EQ(wrapper.CopyTo(&out), kImageSuccess);
  EXPECT_EQ(out.m_nWidth, 10);
  EXPECT_EQ(out.m_nBitsPerPixel, 32);  // what the drawing context's bitmap holds
  EXPECT_EQ(PixelOf(out, 3, 2), 0x010203u);
  EXPECT_EQ(PixelOf(out, 0, 0), 0xFFFFFFu);
  LeadDCWrapper impossible;
  // A width of 0 gives no context, and LastResult keeps the failure for the caller to read.
  EXPECT_EQ(impossible.CreateDrawingDC(0, 5), nullptr);
  EXPECT_EQ(impossible.LastResult(), kImageFailure);
}

class ImageSaving : public testing::Test {
 protected:
  // Each test starts with a fresh 32 x 32 gradient at 150 dpi, and a failed load ends the test
  // before its body runs.
  void SetUp() override { ASSERT_EQ(m_Picture.Load(Encoded(FIF_PNG, 32, 32, Gradient, 150)), kImageSuccess); }
  // The file as FreeImage reads it back.
  FIBITMAP* Reread(const std::string& name, FREE_IMAGE_FORMAT format) {
    // The caller unloads the result, which is null if the file cannot be read as that format.
    return FreeImage_Load(format, m_Folder.Native(name).c_str(), 0);
  }
  OwnedPicture m_Picture;
  testing_support::ScratchFolder m_Folder;
};

TEST_F(ImageSaving, PngRoundTripsPixelExactWithItsResolution) {
  ASSERT_EQ(L_SaveFile(m_Folder.Wide("a.png").c_str(), &m_Picture, kImagePng, 0, 0), kImageSuccess);
  OwnedPicture again;
  ASSERT_EQ(again.Load(m_Folder.Get("a.png")), kImageSuccess);
  // PNG stores whole pixels per metre. 150 dpi is about 5905.5, so neither 5905 nor 5906 converts
  // back exactly, and the value is 150 only after rounding.
  EXPECT_EQ(again.m_nXResolution, 150);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) ASSERT_EQ(PixelOf(again, x, y), Gradient(x, y)) << x << "," << y;
}

TEST_F(ImageSaving, EachFormatWritesWhatItShould) {
  // The loaded picture states no depth: it is written at its bitmap's 32 bits where the format takes
  // them, opaque.
  struct Case {
    int code;
    FREE_IMAGE_FORMAT format;
    unsigned bpp;
  } cases[] = {{kImageGif, FIF_GIF, 8}, {kImageJpeg, FIF_JPEG, 24}, {kImageBmp, FIF_BMP, 32}, {3, FIF_TIFF, 32},
               {94, FIF_TIFF, 32}};
  for (const Case& c : cases) {
    const std::string name = "out" + std::to_string(c.code);
    // The depth argument 0 leaves the choice to the format and the bitmap. Codes 3 and 94 both
    // write TIFF.
    ASSERT_EQ(L_SaveFile(m_Folder.Wide(name).c_str(), &m_Picture, c.code, 0, 0), kImageSuccess) << c.code;
    FIBITMAP* read = Reread(name, c.format);
    ASSERT_NE(read, nullptr) << c.code;
    EXPECT_EQ(FreeImage_GetBPP(read), c.bpp) << c.code;
    if (c.format == FIF_GIF) {
      EXPECT_LE(FreeImage_GetColorsUsed(read), 256u);
    }
    FreeImage_Unload(read);
  }
  // An 8-bit picture still makes a 24-bit JPEG.
  OwnedPicture indexed;
  ASSERT_EQ(indexed.Load(Encoded(FIF_PNG, 4, 2, Checker, 0, 8)), kImageSuccess);
  // The 8 asks for an indexed depth, which the JPEG does not follow.
  ASSERT_EQ(L_SaveFile(m_Folder.Wide("i.jpg").c_str(), &indexed, kImageJpeg, 8, 0), kImageSuccess);
  FIBITMAP* jpeg = Reread("i.jpg", FIF_JPEG);
  ASSERT_NE(jpeg, nullptr);
  EXPECT_EQ(FreeImage_GetBPP(jpeg), 24u);
  FreeImage_Unload(jpeg);
}

// The pixels of a picture FreeImage read back, as 0xRRGGBB.
uint32_t ReadPixel(FIBITMAP* read, int x, int y) {
  RGBQUAD q{};
  // FreeImage_GetPixelColor does not serve indexed pictures, so these go through index and
  // palette. FreeImage counts rows from the bottom, hence the flip: with height 2, y 1 reads row
  // 0.
  if (FreeImage_GetBPP(read) <= 8) {
    BYTE index = 0;
    FreeImage_GetPixelIndex(read, unsigned(x), FreeImage_GetHeight(read) - 1 - unsigned(y), &index);
    q = FreeImage_GetPalette(read)[index];
  } else {
    FreeImage_GetPixelColor(read, unsigned(x), FreeImage_GetHeight(read) - 1 - unsigned(y), &q);
  }
  return uint32_t(q.rgbRed) << 16 | uint32_t(q.rgbGreen) << 8 | q.rgbBlue;
}

TEST_F(ImageSaving, APictureKeepsItsPaletteItsDepthAndItsAlpha) {
  // An 8-bit picture keeps its colour table and its colour count in every format that holds one.
  OwnedPicture indexed;
  ASSERT_EQ(indexed.Load(Encoded(FIF_PNG, 4, 2, Checker, 0, 8)), kImageSuccess);
  for (const auto& [code, format] : {std::pair{kImagePng, FIF_PNG}, {kImageBmp, FIF_BMP}, {kImageGif, FIF_GIF}, {3, FIF_TIFF}}) {
    const std::string name = "indexed" + std::to_string(code);
    ASSERT_EQ(L_SaveFile(m_Folder.Wide(name).c_str(), &indexed, code, 0, 0), kImageSuccess) << code;
    FIBITMAP* read = Reread(name, format);
    ASSERT_NE(read, nullptr) << code;
    EXPECT_EQ(FreeImage_GetBPP(read), 8u) << code;
    if (format == FIF_BMP) {
      EXPECT_EQ(FreeImage_GetColorsUsed(read), unsigned(indexed.m_nColors)) << code;
    }
    for (int x = 0; x < 4; ++x) EXPECT_EQ(ReadPixel(read, x, 1), Checker(x, 1)) << code << " " << x;
    FreeImage_Unload(read);
  }

  // A depth the handle states is kept.
  m_Picture.m_nBitsPerPixel = 24;
  // The handle's 24 outranks the bitmap's own 32 bits. Gradient(5, 7) is 0x283830: red 40, green
  // 56, blue 48.
  ASSERT_EQ(L_SaveFile(m_Folder.Wide("rgb.bmp").c_str(), &m_Picture, kImageBmp, 0, 0), kImageSuccess);
  FIBITMAP* rgb = Reread("rgb.bmp", FIF_BMP);
  ASSERT_NE(rgb, nullptr);
  EXPECT_EQ(FreeImage_GetBPP(rgb), 24u);
  EXPECT_EQ(ReadPixel(rgb, 5, 7), Gradient(5, 7));
  FreeImage_Unload(rgb);

  // A 32-bit bitmap whose fourth bytes carry alpha keeps it in a PNG; a JPEG of it has 24 bits.
  BITMAPINFO info{};
  info.bmiHeader = {40, 2, -1, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  OwnedPicture translucent;
  // The handle is filled by hand here, so the bitmap belongs to it from now on and its destructor
  // frees it.
  translucent.m_hBitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  ASSERT_NE(bits, nullptr);
  const uint8_t pixels[] = {0x30, 0x20, 0x10, 0xFF, 0x60, 0x50, 0x40, 0x80};  // blue, green, red, alpha
  std::memcpy(bits, pixels, sizeof pixels);
  translucent.m_nWidth = 2;
  translucent.m_nHeight = 1;
  translucent.m_nXResolution = translucent.m_nYResolution = 96;
  ASSERT_EQ(L_SaveFile(m_Folder.Wide("alpha.png").c_str(), &translucent, kImagePng, 0, 0), kImageSuccess);
  FIBITMAP* alpha = Reread("alpha.png", FIF_PNG);
  ASSERT_NE(alpha, nullptr);
  ASSERT_EQ(FreeImage_GetBPP(alpha), 32u);
  RGBQUAD q{};
  // Pixel 1 went in with red 0x40 and alpha 0x80. Red coming back as 0x40 shows that colours are
  // written as they are, neither multiplied nor divided by alpha.
  FreeImage_GetPixelColor(alpha, 1, 0, &q);
  EXPECT_EQ(q.rgbReserved, 0x80);
  EXPECT_EQ(q.rgbRed, 0x40);
  FreeImage_GetPixelColor(alpha, 0, 0, &q);
  EXPECT_EQ(q.rgbReserved, 0xFF);
  FreeImage_Unload(alpha);
  ASSERT_EQ(L_SaveFile(m_Folder.Wide("alpha.jpg").c_str(), &translucent, kImageJpeg, 0, 0), kImageSuccess);
  FIBITMAP* flat = Reread("alpha.jpg", FIF_JPEG);
  ASSERT_NE(flat, nullptr);
  EXPECT_EQ(FreeImage_GetBPP(flat), 24u);
  FreeImage_Unload(flat);
}

TEST_F(ImageSaving, AGifHoldsAtMost256Colours) {
  // The 32 x 32 gradient has 1024 colours.
  ASSERT_EQ(L_SaveFile(m_Folder.Wide("g.gif").c_str(), &m_Picture, kImageGif, 0, 0), kImageSuccess);
  OwnedPicture again;
  ASSERT_EQ(again.Load(m_Folder.Get("g.gif")), kImageSuccess);
  std::set<uint32_t> colours;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) colours.insert(PixelOf(again, x, y));
  EXPECT_LE(colours.size(), 256u);
  // The lower bound makes sure the reduction kept a range of shades and did not fall back to a
  // handful of colours.
  EXPECT_GT(colours.size(), 16u);
}

TEST_F(ImageSaving, UnknownCodesAndUnwritablePlacesLeaveFilesAlone) {
  m_Folder.Put("keep.png", "old");
  // The code has to be refused before the file is opened for writing, which would empty keep.png
  // and create none.png.
  EXPECT_EQ(L_SaveFile(m_Folder.Wide("keep.png").c_str(), &m_Picture, 93, 0, 0), kImageUnsupportedFormat);
  EXPECT_EQ(m_Folder.Get("keep.png"), "old");
  EXPECT_EQ(L_SaveFile(m_Folder.Wide("none.png").c_str(), &m_Picture, 93, 0, 0), kImageUnsupportedFormat);
  EXPECT_FALSE(std::filesystem::exists(m_Folder.Native("none.png")));
  const std::wstring nowhere = m_Folder.Wide("missing/folder/x.png");
  EXPECT_EQ(L_SaveFile(nowhere.c_str(), &m_Picture, kImagePng, 0, 0), kImageFailure);
  EXPECT_EQ(L_SaveFile(nowhere.c_str(), &m_Picture, kImageEmf, 0, 0), kImageFailure);
  OwnedPicture empty;
  EXPECT_EQ(L_SaveFile(m_Folder.Wide("e.png").c_str(), &empty, kImagePng, 0, 0), kImageFailure);
  EXPECT_EQ(L_SaveFile(m_Folder.Wide("e.png").c_str(), nullptr, kImagePng, 0, 0), kImageFailure);
}

// Copies the four bytes because the offset need not suit the alignment of a uint32_t. There is no
// bounds check: at + 4 must not exceed the string's size.
uint32_t U32At(const std::string& bytes, size_t at) {
  uint32_t v = 0;
  std::memcpy(&v, bytes.data() + at, 4);
  return v;
}

TEST_F(ImageSaving, AnEnhancedMetafileHoldsOneStretchedPicture) {
  ASSERT_EQ(L_SaveFile(m_Folder.Wide("m.emf").c_str(), &m_Picture, kImageEmf, 0, 0), kImageSuccess);
  // Both metafile codes must give the same bytes, and so must L_ConvertToEMF further down, so the
  // content cannot depend on the code or the file name.
  ASSERT_EQ(L_SaveFile(m_Folder.Wide("n.emf").c_str(), &m_Picture, kImageEmfToo, 0, 0), kImageSuccess);
  const std::string emf = m_Folder.Get("m.emf");
  EXPECT_EQ(m_Folder.Get("n.emf"), emf);
  // Header: type 1, its size, bounds 0..31, the signature " EMF" at 40, the file's size at 48, 3 records.
  ASSERT_GE(emf.size(), 108u);
  EXPECT_EQ(U32At(emf, 0), 1u);
  const uint32_t headerSize = U32At(emf, 4);
  // Bounds include their last pixel, so a side of 32 pixels ends at 31.
  EXPECT_EQ(U32At(emf, 16), 31u);
  EXPECT_EQ(U32At(emf, 20), 31u);
  EXPECT_EQ(emf.substr(40, 4), " EMF");
  EXPECT_EQ(U32At(emf, 48), emf.size());
  EXPECT_EQ(U32At(emf, 52), 3u);
  // Then a stretched DIB (81) of the picture's size, then the end of file (14), sizes chaining to the end.
  ASSERT_LT(headerSize + 80, emf.size());
  // The fixed part of this record is 80 bytes, and the check above makes sure it lies within the
  // file before its fields are read. Its field at 56 tells where the pixels start, counted from
  // the record.
  EXPECT_EQ(U32At(emf, headerSize), 81u);
  const uint32_t stretch = headerSize;
  EXPECT_EQ(U32At(emf, stretch + 40), 32u);  // source width
  EXPECT_EQ(U32At(emf, stretch + 72), 32u);  // destination width
  // Each record states its size at +4. Adding it to the record's start gives the next one, and the
  // last must end exactly at the file's end.
  const size_t eof = stretch + U32At(emf, stretch + 4);
  EXPECT_EQ(U32At(emf, eof), 14u);
  EXPECT_EQ(eof + U32At(emf, eof + 4), emf.size());
  // The rows inside are the picture's: the first stored row is the bottom one.
  const size_t bits = stretch + U32At(emf, stretch + 56);
  // Pixels are stored blue, green, red: for Gradient(0, 31) byte 2 is red 0 and byte 1 is green
  // 248.
  EXPECT_EQ(uint8_t(emf[bits + 2]), uint8_t(Gradient(0, 31) >> 16));
  EXPECT_EQ(uint8_t(emf[bits + 1]), uint8_t(Gradient(0, 31) >> 8));

  HENHMETAFILE metafile = L_ConvertToEMF(&m_Picture);
  ASSERT_NE(metafile, nullptr);
  // The first call, without a buffer, returns the size needed; the second fills the string.
  std::string bytes(GetEnhMetaFileBits(metafile, 0, nullptr), '\0');
  GetEnhMetaFileBits(metafile, UINT(bytes.size()), reinterpret_cast<BYTE*>(bytes.data()));
  EXPECT_EQ(bytes, emf);
  DeleteEnhMetaFile(metafile);
  OwnedPicture empty;
  EXPECT_EQ(L_ConvertToEMF(&empty), nullptr);
}

// The clipboard calls refuse a null window, so the tests pass this made-up handle, with no real
// window behind it.
HWND AWindow() { return reinterpret_cast<HWND>(uintptr_t{1}); }

TEST(ImageClipboard, APictureGoesAcrossAsADibAndComesBack) {
  // The image calls take no clipboard argument and reach this one by themselves, so it has to
  // exist before they run.
  ui::ScriptedClipboard clipboard;
  clipboard.Put(L"Other", {1, 2, 3});
  OwnedPicture picture;
  ASSERT_EQ(picture.Load(Encoded(FIF_PNG, 4, 2, Checker, 300, 8)), kImageSuccess);
  ASSERT_EQ(L_CopyToClipboard(AWindow(), &picture, 0), kImageSuccess);
  EXPECT_FALSE(clipboard.IsOpen());
  EXPECT_EQ(clipboard.Contents().count(L"Other"), 0u);  // emptied first
  ASSERT_EQ(clipboard.Contents().count(ui::kClipboardDib), 1u);
  EXPECT_EQ(L_ClipboardReady(), kImageSuccess);
  OwnedPicture back;
  ASSERT_EQ(L_CopyFromClipboard(AWindow(), &back, 64), kImageSuccess);
  EXPECT_EQ(back.m_nWidth, 4);
  EXPECT_EQ(back.m_nHeight, 2);
  // A DIB header keeps resolution in pixels per metre: 300 dpi goes across as 11811 and comes back
  // as 300.
  EXPECT_EQ(back.m_nXResolution, 300);
  EXPECT_EQ(back.m_nColors, picture.m_nColors);
  for (int x = 0; x < 4; ++x) EXPECT_EQ(PixelOf(back, x, 1), Checker(x, 1));
}

// A 2 x 2 picture of 1, 4 or 8 bits with a two-colour table (colours used 2), rows bottom-up.
std::vector<uint8_t> IndexedDib(int bpp) {
  BITMAPINFOHEADER h{40, 2, 2, 1, WORD(bpp), BI_RGB, 8, 0, 0, 2, 0};
  // The block is 40 bytes of header, 8 for two colours of 4 bytes and 8 for two rows padded to 4
  // bytes. The pixels therefore start at 48 and the upper row at 52.
  std::vector<uint8_t> block(40 + 8 + 8, 0);
  std::memcpy(block.data(), &h, 40);
  const RGBQUAD colours[2] = {{0, 0, 255, 0}, {255, 0, 0, 0}};  // red, then blue
  std::memcpy(block.data() + 40, colours, 8);
  // Bottom row: index 1 then 0; top row: 0 then 1.
  const uint8_t bottom = bpp == 1 ? 0x80 : bpp == 4 ? 0x10 : 1, top = bpp == 1 ? 0x40 : bpp == 4 ? 0x01 : 0;
  // The left pixel sits in the highest bits: index 1 then 0 is 0x80 at 1 bit and 0x10 at 4 bits.
  // At 8 bits each pixel has its own byte, so the second ones are set separately below.
  block[48] = bottom;
  block[52] = top;
  if (bpp == 8) block[49] = 0, block[53] = 1;
  return block;
}

TEST(ImageClipboard, IndexedDibsReadThroughTheirColourTable) {
  ui::ScriptedClipboard clipboard;
  for (int bpp : {1, 4, 8}) {
    clipboard.Put(ui::kClipboardDib, IndexedDib(bpp));
    OwnedPicture picture;
    ASSERT_EQ(L_CopyFromClipboard(AWindow(), &picture, 64), kImageSuccess) << bpp;
    // The depth reported is the DIB's own, and its stated resolution of 0 becomes 96.
    EXPECT_EQ(picture.m_nBitsPerPixel, bpp);
    EXPECT_EQ(picture.m_nXResolution, 96);
    ASSERT_EQ(picture.m_nColors, 2);
    EXPECT_EQ(picture.m_pPalette[0].peRed, 255);
    EXPECT_EQ(picture.m_pPalette[1].peBlue, 255);
    EXPECT_EQ(PixelOf(picture, 0, 0), 0xFF0000u) << bpp;  // top row
    EXPECT_EQ(PixelOf(picture, 1, 0), 0x0000FFu) << bpp;
    EXPECT_EQ(PixelOf(picture, 0, 1), 0x0000FFu) << bpp;
  }
}

TEST(ImageClipboard, RefusesWhatItCannotTakeOrGive) {
  ui::ScriptedClipboard clipboard;
  OwnedPicture picture;
  ASSERT_EQ(picture.Load(Encoded(FIF_PNG, 2, 2, Checker)), kImageSuccess);
  EXPECT_EQ(L_CopyToClipboard(nullptr, &picture, 0), kImageFailure);
  clipboard.RefuseOpening(true);
  EXPECT_EQ(L_CopyToClipboard(AWindow(), &picture, 0), kImageFailure);
  clipboard.RefuseOpening(false);
  OwnedPicture out;
  // Nothing is on the clipboard yet: the two refused copies above must not have left a picture
  // there.
  EXPECT_EQ(L_ClipboardReady(), kImageFailure);
  EXPECT_EQ(L_CopyFromClipboard(AWindow(), &out, 64), kImageFailure);
  // Only a metafile: ready, yet no picture to take.
  clipboard.Put(ui::kClipboardEnhMetafile, {1});
  EXPECT_EQ(L_ClipboardReady(), kImageSuccess);
  EXPECT_EQ(L_CopyFromClipboard(AWindow(), &out, 64), kImageFailure);
  // A DIB whose counts and sizes its block does not hold.
  struct Patch {
    // Offsets are into the header: 4 is the width, 8 the height, 32 the number of colours used.
    // The block has 56 bytes, so 200 colours (800 bytes), 40 rows (160) or a row of 9000 cannot
    // fit.
    const char* what;
    size_t offset;
    uint32_t value;
  } patches[] = {{"colours beyond the depth", 32, 3}, {"colours past the block", 32, 200}, {"rows past the block", 8, 40},
                 {"width past the block", 4, 9000}};
  for (const Patch& p : patches) {
    std::vector<uint8_t> block = IndexedDib(8);
    std::memcpy(block.data() + p.offset, &p.value, 4);
    // Byte 14 is the low byte of the header's bit count.
    if (p.offset == 32 && p.value == 3) block[14] = 1;  // 1 bit allows only two colours
    clipboard.Put(ui::kClipboardDib, block);
    EXPECT_EQ(L_CopyFromClipboard(AWindow(), &out, 64), kImageFailure) << p.what;
    EXPECT_EQ(out.m_hBitmap, nullptr) << p.what;
  }
  EXPECT_EQ(L_CopyFromClipboard(nullptr, &out, 64), kImageFailure);
}

TEST(ImageErrors, FixedTextsAndTheNumberedFallback) {
  struct Case {
    int code;
    const wchar_t* text;
  } cases[] = {{-1, L"Not enough memory available"}, {-3, L"Not enough memory available"},
               {-9, L"Invalid photo file format"}, {-60, L"Internal error - call Technical Support"},
               {-517, L"Cannot read WMF"}, {-601, L"Internal error (call Technical Support)"},
               {-16, L"Image processing error: #-16"}, {7, L"Image processing error: #7"}};
  // Codes without a text of their own get the fallback with their number, sign included. The texts
  // for -60 and -601 differ only in punctuation, so whole strings are compared.
  for (const Case& c : cases) EXPECT_STREQ(ImageErrorText(c.code), c.text) << c.code;
}

}  // namespace
