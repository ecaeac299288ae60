// The picture device: loading and sharing through the pool, failures, display flags, sizing, the painted
// geometry of cover, fit, centre and tiles, fading, the placeholder, brightness and choosing a file.
#include "core/devices/device_image.h"

#include <gtest/gtest.h>

#include <string>

#include "core/devices/convert_pix.h"
#include "platform/gdi/image_target.h"
#include "platform/gdi/printer_target.h"
#include "platform/res/resources.h"
#include "platform/ui/file_dialog.h"
#include "tests/platform/gdi/canvas.h"
#include "tests/support/picture_bytes.h"
#include "tests/support/scratch_folder.h"

namespace {

using gditest::Canvas;
using testing_support::Encoded;

// The pixel functions return 0xRRGGBB, while Pixel() on a canvas is compared with RGB(), which
// keeps red in the low byte.
uint32_t Red(int, int) { return 0xFF0000; }
// Black at each picture's top-left pixel, red elsewhere: marks where each copy of it starts.
uint32_t Marked(int x, int y) { return x == 0 && y == 0 ? 0x000000 : 0xFF0000; }

// Inches of a pixel rectangle at 96 per inch.
CTRect<double> Inches(double l, double t, double r, double b) { return CTRect<double>(l / 96, t / 96, r / 96, b / 96); }

// Each test gets its own fixture and so its own scratch folder. Pictures are encoded in memory,
// written there and loaded by path, which exercises the real file route.
class DeviceImageTest : public testing::Test {
 protected:
  // The picture written to a file of the scratch folder, and its path.
  std::wstring File(const std::string& name, const std::string& bytes) {
    m_Folder.Put(name, bytes);
    return m_Folder.Wide(name);
  }
  // The file name comes from the size alone, for example p200x100.png. Two loads of one size in
  // the same test therefore share a name; call File with another name when their pixels differ.
  void Load(CDeviceImage& image, int w, int h, uint32_t (*pixel)(int, int) = Red) {
    ASSERT_TRUE(image.LoadFile(File("p" + std::to_string(w) + "x" + std::to_string(h) + ".png",
                                    Encoded(FIF_PNG, w, h, pixel)).c_str()));
  }
  testing_support::ScratchFolder m_Folder;
};

// The code a load throws, -1 when it does not.
template <typename Load>
int ThrownCode(Load load, CString* message = nullptr) {
  // The exception is thrown as a pointer, the MFC way, so it is caught as one and released with
  // Delete.
  try {
    load();
  } catch (CDeviceImageException* e) {
    // Code and message are taken out before Delete, which ends the life of the object they come
    // from.
    const int code = int(e->GetCode());
    if (message) *message = e->GetMessage();
    e->Delete();
    return code;
  }
  return -1;
}

// The source rectangle uses the resolution stored in the file: 300 x 150 pixels at 150 per inch
// give 2 x 1 inches. The unscaled size takes 96 per inch instead, giving 3.125 x 1.5625.
TEST_F(DeviceImageTest, LoadsAFileAndTakesItsExtentInInches) {
  CDeviceImage image;
  ASSERT_TRUE(image.LoadFile(File("a.png", Encoded(FIF_PNG, 300, 150, Red, 150)).c_str()));
  EXPECT_TRUE(image.IsOpen());
  EXPECT_EQ(image.GetSourceRect(), CTRect<double>(0, 0, 2, 1));
  EXPECT_DOUBLE_EQ(image.AspectX(), 2);
  EXPECT_DOUBLE_EQ(image.AspectY(), 0.5);
  EXPECT_DOUBLE_EQ(image.UnscaledSize().cx, 300.0 / 96);
  EXPECT_DOUBLE_EQ(image.UnscaledSize().cy, 150.0 / 96);
  EXPECT_EQ(std::wstring(image.GetFileName()), m_Folder.Wide("a.png"));
  // No length was passed, so the loaded path carries the size of the whole file.
  EXPECT_EQ(image.GetImage()->m_Path.m_nLength, m_Folder.Get("a.png").size());
  image.Clear();
  EXPECT_FALSE(image.IsOpen());
  EXPECT_EQ(image.GetSourceRect(), CTRect<double>(0, 0, 0, 0));
  // Without a picture the proportion is 1, so callers can multiply by it even when nothing is
  // loaded.
  EXPECT_DOUBLE_EQ(image.AspectX(), 1);
}

TEST_F(DeviceImageTest, TheSamePictureIsDecodedOnceAndSharedUntilTheLastCloses) {
  const std::wstring path = File("s.png", Encoded(FIF_PNG, 8, 8, Red));
  // The pool is shared by the whole process, so lengths are compared with this starting value and
  // not with zero.
  const int32_t before = GetImagePool().Length();
  CDeviceImage first, second;
  ASSERT_TRUE(first.LoadFile(path.c_str()));
  ASSERT_TRUE(second.LoadFile(path.c_str()));
  EXPECT_EQ(first.GetImage(), second.GetImage());
  EXPECT_EQ(first.GetBitmap(), second.GetBitmap());  // one decoded picture
  EXPECT_EQ(GetImagePool().Length(), before + 1);
  CDeviceImage resized;
  // The four numbers are offset, length, width and height. Asking for 4 x 2 makes a separate
  // decoded picture, even though the path is the same.
  ASSERT_TRUE(resized.LoadFile(path.c_str(), 0, 0, 4, 2));
  EXPECT_NE(resized.GetBitmap(), first.GetBitmap());
  EXPECT_EQ(resized.GetBitmap()->m_nWidth, 4);
  CDeviceImage assigned;
  // Assignment shares the decoded picture and counts as one more holder, which is what keeps it
  // open after first and second close.
  assigned = first;
  EXPECT_EQ(assigned.GetBitmap(), first.GetBitmap());
  first.CloseFile();
  second.CloseFile();
  EXPECT_TRUE(assigned.IsOpen());  // still shared by one
  assigned.CloseFile();
  resized.CloseFile();
  // Both entries, the original size and the 4 x 2 one, are gone once their last holders close.
  EXPECT_EQ(GetImagePool().Length(), before);
}

TEST_F(DeviceImageTest, APartOfAFileIsReadOnlyWithinTheFile) {
  const std::string png = Encoded(FIF_PNG, 6, 4, Red);
  // The picture starts at offset 4 and the file is 8 bytes longer than it, so a read that ignored
  // offset or length would meet text.
  const std::wstring path = File("box.bin", "HEAD" + png + "TAIL");
  CDeviceImage image;
  ASSERT_TRUE(image.LoadFile(path.c_str(), 4, uint32_t(png.size()), 0, 0));
  EXPECT_EQ(image.GetBitmap()->m_nWidth, 6);
  // Code 1 stands for a part that does not lie within the file, code 5 for bytes that were read
  // but do not decode. The second row misses by one byte: 4 + size + 5 against a file of size + 8.
  struct Case {
    const char* what;
    uint32_t offset, length;
    int code;
  } cases[] = {
      {"offset past the end", uint32_t(png.size() + 100), 10, 1},
      {"length past the end", 4, uint32_t(png.size() + 5), 1},
      {"offset and length wrapping", 4, 0xFFFFFFF0u, 1},
      {"a part that is no picture", 0, 4, 5},  // every part is taken for a picture until it fails to decode
      {"a picture cut short", 4, uint32_t(png.size() / 2), 5},
  };
  for (const Case& c : cases) {
    CDeviceImage bad;
    EXPECT_EQ(ThrownCode([&] { bad.LoadFile(path.c_str(), c.offset, c.length, 0, 0); }), c.code) << c.what;
    EXPECT_FALSE(bad.IsOpen()) << c.what;
    // A load that throws must leave the device without a picture, not holding a half-made one.
    EXPECT_EQ(bad.GetImage(), nullptr) << c.what;
  }
}

TEST_F(DeviceImageTest, EmptyMissingAndResourcePictures) {
  CDeviceImage image;
  // An empty path is a successful load of nothing; only a path that names a missing file throws.
  EXPECT_TRUE(image.LoadFile(L""));
  EXPECT_FALSE(image.IsOpen());
  EXPECT_EQ(image.GetImage(), nullptr);
  CString message;
  EXPECT_EQ(ThrownCode([&] { image.LoadFile(m_Folder.Wide("gone.png").c_str()); }, &message), 1);
  EXPECT_EQ(message, L"There was an error loading the file.");
  res::ScriptedResources resources;
  const std::string png = Encoded(FIF_PNG, 3, 3, Red);
  resources.Add(RT_RCDATA, UINT{107}, std::vector<uint8_t>(png.begin(), png.end()));
  // The resource is identified by a number packed into the name pointer, which cannot be read as
  // text. The device therefore reports it as a hash sign and the number.
  ASSERT_TRUE(image.LoadFile(reinterpret_cast<HINSTANCE>(resources.Module()), MAKEINTRESOURCEW(107)));
  EXPECT_EQ(std::wstring(image.GetFileName()), L"#107");
  EXPECT_EQ(image.GetBitmap()->m_nWidth, 3);
  // Resource 108 was not added, and a missing resource gives the same code as a missing file.
  EXPECT_EQ(ThrownCode([&] { image.LoadFile(reinterpret_cast<HINSTANCE>(resources.Module()), MAKEINTRESOURCEW(108)); }), 1);
}

TEST_F(DeviceImageTest, PicturesFromHandlesGetNamesOfTheirOwn) {
  _BITMAPHANDLE source{};
  ASSERT_EQ(L_CreateBitmap(&source, 64, 0, 5, 5, 24, 1), kImageSuccess);
  CDeviceImage a, b;
  ASSERT_TRUE(a.LoadFromHandle(source));
  // Both devices load the same source, yet each receives a different name beginning with @.
  ASSERT_TRUE(b.LoadFromHandle(source));
  EXPECT_EQ(a.GetFileName()[0], L'@');
  EXPECT_STRNE(a.GetFileName(), b.GetFileName());
  EXPECT_NE(a.GetBitmap()->m_hBitmap, source.m_hBitmap);
  // The device holds a bitmap of its own, so freeing the source must not close it.
  L_FreeBitmap(&source);
  EXPECT_TRUE(a.IsOpen());
}

TEST(DeviceImageExceptions, MessagesByCode) {
  // Only code 5 looks at the detail here: -9 has a text of its own, while -16 falls back to the
  // general text with the number in it.
  struct Case {
    uint32_t code;
    int detail;
    const wchar_t* text;
  } cases[] = {{0, 0, L"An unknown error has occured."}, {2, 0, L"Could not paint image to device."},
               {3, 0, L"Cannot paint NULL Bitmap."},     {4, 1, L"Cannot paint to NULL DC."},
               {5, -9, L"Invalid photo file format"},    {5, -16, L"Image processing error: #-16"}};
  for (const Case& c : cases) {
    CDeviceImageException e(c.code, c.detail, __FILE__, __LINE__);
    wchar_t buffer[64];
    ASSERT_TRUE(e.GetErrorMessage(buffer, 64));
    EXPECT_STREQ(buffer, c.text);
    // A buffer of 5 takes 4 characters and the terminator, so the text is cut and still ends
    // properly.
    ASSERT_TRUE(e.GetErrorMessage(buffer, 5));
    EXPECT_EQ(std::wstring(buffer), std::wstring(c.text).substr(0, 4));
  }
  CDeviceImage image;
  // The missing device context is reported as code 4 even though no picture is loaded either.
  EXPECT_EQ(ThrownCode([&] { image.Paint(nullptr, CRect(), nullptr, L""); }), 4);
}

TEST(DeviceImageFlags, TileModeBitsGoTogetherAsTheyShould) {
  CDeviceImage image;
  // Only bits 0x02 to 0x20 are kept, so 0xFF becomes 0x3E. Storing the mode does not resolve bits
  // that exclude each other; only the single setters below do.
  image.SetTileMode(0xFF);
  EXPECT_EQ(image.GetTileMode(), 0x3Eu);
  // Turning stretching off leaves the mode alone, as there is no stretch bit to clear.
  image.Stretch(false);
  EXPECT_EQ(image.GetTileMode(), 0x3Eu);
  // The bits are 0x02 centre, 0x04 down, 0x08 across, 0x10 cover and 0x20 fit. Centring and tiling
  // exclude each other, as do cover and fit: centring from 0x0C leaves only 0x02, and stretching
  // from 0x1E drops both tile bits and leaves 0x12.
  struct Step {
    void (CDeviceImage::*change)(bool);
    bool on;
    uint32_t from, to;
  } steps[] = {
      {&CDeviceImage::Center, true, 0x0C, 0x02},          {&CDeviceImage::Center, false, 0x12, 0x10},
      {&CDeviceImage::TileHorizontally, true, 0x02, 0x08}, {&CDeviceImage::TileHorizontally, false, 0x0C, 0x04},
      {&CDeviceImage::TileVertically, true, 0x02, 0x04},   {&CDeviceImage::TileVertically, false, 0x0C, 0x08},
      {&CDeviceImage::Stretch, true, 0x1E, 0x12},          {&CDeviceImage::MaintainAspect, true, 0x20, 0x10},
      {&CDeviceImage::MaintainAspect, false, 0x12, 0x02},  {&CDeviceImage::MaintainAspectShrink, true, 0x10, 0x20},
      {&CDeviceImage::MaintainAspectShrink, false, 0x22, 0x02},
  };
  for (const Step& s : steps) {
    // Each step sets its starting mode first, so the steps do not depend on their order.
    image.SetTileMode(s.from);
    (image.*s.change)(s.on);
    EXPECT_EQ(image.GetTileMode(), s.to) << std::hex << s.from << " " << s.on;
  }
  EXPECT_FALSE(image.IsStretched());
}

TEST_F(DeviceImageTest, SizingKeepsProportionsUnlessTiledOrCentred) {
  CDeviceImage image;
  Load(image, 200, 100);
  // Assigning a rectangle sets only the box on the page; the loaded picture stays. The box has the
  // picture's own proportion of 2 to 1.
  image = CTRect<double>(0, 0, 2, 1);
  // Each delta is applied to the 2 x 1 box. Adding 1 to the width gives 3, so the height must
  // become 1.5 and its delta 0.5. In the centred row 1 - 0.9 would leave 0.1 inch, so the delta
  // stops at -0.8.
  struct Case {
    uint32_t mode;
    CTPoint<double> delta, expected;
    int handles;
  } cases[] = {
      {0, {1, 0}, {1, 0.5}, 31},         // wider: the height follows
      {0, {0, 1}, {2, 1}, 31},           // taller: the width follows
      {0, {-5, -5}, {-1.6, -0.8}, 31},   // never below 0.2 inch: 0.4 x 0.2
      {0x08, {1, 0}, {1, 0}, 15},        // tiled: free
      {0x02, {0, -0.9}, {0, -0.8}, 15},  // centred: free, but at least 0.2
  };
  for (const Case& c : cases) {
    image.SetTileMode(c.mode);
    CTPoint<double> delta = c.delta;
    // The call corrects the delta in place and leaves the box as it is, so each row starts from 2
    // x 1 again.
    ASSERT_TRUE(image.PreProcessDeltaSize(delta));
    EXPECT_NEAR(delta.x, c.expected.x, 1e-9) << c.mode;
    EXPECT_NEAR(delta.y, c.expected.y, 1e-9) << c.mode;
    // The handles differ by the bit of value 16, which is present only while the proportions are
    // kept.
    int handles = 0;
    EXPECT_TRUE(image.PreProcessSizeRequest(handles));
    EXPECT_EQ(handles, c.handles);
  }
}

TEST_F(DeviceImageTest, CoverFitAndCentreGeometry) {
  // The first five rows put a 2 to 1 picture in a 200-pixel square. Cover matches the height and
  // becomes 400 wide, running past the box; fit matches the width and becomes 100 high. Centring
  // splits the difference: cover starts at 100 - 100 = 0, fit at 100 + 50 = 150. The 600 x 500
  // picture is limited to 500 x 400 around the box centre (200, 200), hence left -50 and top 0.
  struct Case {
    const char* what;
    int w, h;
    uint32_t mode;
    CTRect<double> box;
    RECT ink;
  } cases[] = {
      {"stretched", 400, 200, 0, Inches(100, 100, 300, 300), {100, 100, 300, 300}},
      {"cover", 400, 200, 0x10, Inches(100, 100, 300, 300), {100, 100, 500, 300}},
      {"cover, centred", 400, 200, 0x12, Inches(100, 100, 300, 300), {0, 100, 400, 300}},
      {"fit", 400, 200, 0x20, Inches(100, 100, 300, 300), {100, 100, 300, 200}},
      {"fit, centred", 400, 200, 0x22, Inches(100, 100, 300, 300), {100, 150, 300, 250}},
      {"centred in a wide box: own size", 100, 60, 0x02, Inches(100, 100, 400, 300), {200, 170, 300, 230}},
      {"centred in a wide box: at most 500 x 400", 600, 500, 0x02, Inches(50, 50, 350, 350), {-50, 0, 450, 400}},
  };
  for (const Case& c : cases) {
    CDeviceImage image;
    Load(image, c.w, c.h);
    image = c.box;
    image.SetTileMode(c.mode);
    Canvas canvas(600, 400);
    ASSERT_TRUE(image.Paint(&canvas.dc, CRect(0, 0, 600, 400), nullptr, L""));
    // Ink outside the canvas cannot be measured, so the expected rectangle is cut to 600 x 400
    // first; -50 to 450 becomes 0 to 450.
    const RECT inside{std::max<LONG>(c.ink.left, 0), std::max<LONG>(c.ink.top, 0), std::min<LONG>(c.ink.right, 600),
                      std::min<LONG>(c.ink.bottom, 400)};
    EXPECT_EQ(gditest::InkBox(*canvas.target), CRect(inside)) << c.what;
  }
}

TEST_F(DeviceImageTest, TilesStartWhereTheGridPutsThemAndStayInTheBox) {
  // The copies start at the box corner and repeat at the tile size until the box is covered. A
  // width of 200 over 64 needs 4 columns and a height of 100 needs 2 rows, the last ones cut off.
  struct Case {
    const char* what;
    int w, h;
    uint32_t mode;
    CTRect<double> box;
    std::vector<POINT> marks;  // the top-left pixel of every copy drawn
  } cases[] = {
      {"both ways: 4 columns, 2 rows", 64, 64, 0x0C, Inches(0, 0, 200, 100),
       {{0, 0}, {64, 0}, {128, 0}, {192, 0}, {0, 64}, {64, 64}, {128, 64}, {192, 64}}},
      {"across only: as high as the box", 64, 50, 0x08, Inches(10, 20, 310, 70),
       {{10, 20}, {74, 20}, {138, 20}, {202, 20}, {266, 20}}},
      {"down only: as wide as the box", 50, 32, 0x04, Inches(0, 0, 50, 120), {{0, 0}, {0, 32}, {0, 64}, {0, 96}}},
  };
  for (const Case& c : cases) {
    CDeviceImage image;
    // A plain red tile would hide where one copy ends and the next begins; the black corner pixel
    // makes each start visible.
    Load(image, c.w, c.h, &Marked);
    image = c.box;
    image.SetTileMode(c.mode);
    Canvas canvas(320, 160);
    ASSERT_TRUE(image.Paint(&canvas.dc, CRect(0, 0, 320, 160), nullptr, L""));
    canvas.target->WritePng(gditest::OutputPath("device_image_tiles_" + std::to_string(c.mode) + ".png"));
    std::vector<POINT> found;
    // The scan runs row by row, left to right, so the marks in the table must be listed in that
    // order.
    for (int y = 0; y < 160; ++y)
      for (int x = 0; x < 320; ++x)
        if (canvas.target->Pixel(x, y) == RGB(0, 0, 0)) found.push_back({x, y});
    ASSERT_EQ(found.size(), c.marks.size()) << c.what;
    for (size_t i = 0; i < found.size(); ++i) {
      EXPECT_EQ(found[i].x, c.marks[i].x) << c.what;
      EXPECT_EQ(found[i].y, c.marks[i].y) << c.what;
    }
    const CRect box = ConvertPix::InchToPix(c.box, nullptr);
    // The fourth column starts at 192 and would reach 256, but the ink has to stop at the box
    // edge, 200.
    EXPECT_EQ(gditest::InkBox(*canvas.target), box) << c.what;  // clipped to the box
  }
}

// The box takes 1200 x 900 copies of the tile. The colour depends on whether x + y is odd, so an
// error of one pixel anywhere before a tested point swaps red and blue there.
TEST_F(DeviceImageTest, ATinyTileOverALargeChartIsExact) {
  CDeviceImage image;
  Load(image, 2, 2, [](int x, int y) { return (x + y) % 2 ? 0x0000FFu : 0xFF0000u; });
  image = Inches(0, 0, 2400, 1800);  // 25 x 18.75 inches
  image.SetTileMode(0x0C);
  Canvas canvas(2400, 1800);
  ASSERT_TRUE(image.Paint(&canvas.dc, CRect(0, 0, 2400, 1800), nullptr, L""));
  // The points near the far corner would show a step error that adds up: 2398 + 1799 is odd and
  // must be blue, 2399 + 1799 is even and must be red.
  for (POINT p : {POINT{0, 0}, POINT{1, 0}, POINT{1001, 733}, POINT{2398, 1799}, POINT{2399, 1799}})
    EXPECT_EQ(canvas.target->Pixel(p.x, p.y), (p.x + p.y) % 2 ? RGB(0, 0, 255) : RGB(255, 0, 0)) << p.x << "," << p.y;
}

TEST_F(DeviceImageTest, OnlyTheVisibleAreaIsPainted) {
  CDeviceImage image;
  Load(image, 10, 10);
  image = Inches(0, 0, 100, 100);
  Canvas canvas(100, 100);
  const CRect visible(20, 30, 60, 50);
  ASSERT_TRUE(image.Paint(&canvas.dc, CRect(0, 0, 100, 100), &visible, L""));
  // The picture would cover all 100 x 100 pixels, so ink exactly in the visible rectangle shows
  // that the painting is clipped to it.
  EXPECT_EQ(gditest::InkBox(*canvas.target), visible);
  Canvas missed(100, 100);
  const CRect outside(200, 200, 300, 300);
  // A visible area that misses the box is still a success; it just leaves no ink.
  ASSERT_TRUE(image.Paint(&missed.dc, CRect(0, 0, 100, 100), &outside, L""));
  EXPECT_EQ(gditest::InkBox(*missed.target), CRect(0, 0, 0, 0));
}

TEST_F(DeviceImageTest, FadingMovesEveryPixelTowardWhite) {
  CDeviceImage image;
  Load(image, 2, 1, [](int x, int) { return x ? 0xFFFFFFu : 0x000000u; });
  image = Inches(0, 0, 2, 1);
  image.SetIntensity(224);
  Canvas canvas(2, 1);
  ASSERT_TRUE(image.Paint(&canvas.dc, CRect(0, 0, 2, 1), nullptr, L""));
  // Black moves 224/256 of the way to white: 255 * 224 / 256 is 223.1, cut to 223. White has no
  // way left to go.
  EXPECT_EQ(canvas.target->Pixel(0, 0), RGB(223, 223, 223));
  EXPECT_EQ(canvas.target->Pixel(1, 0), RGB(255, 255, 255));
}

TEST_F(DeviceImageTest, TheTransparentColourLeavesWhatIsUnder) {
  CDeviceImage image;
  // Two pixels are stretched over 20 columns, the transparent colour on the left half and green on
  // the right. The samples at 3 and 16 lie well away from the join.
  Load(image, 2, 1, [](int x, int) { return x ? 0x00FF00u : 0xFF00FFu; });
  image = Inches(0, 0, 20, 10);
  image.SetTransparent(true, RGB(255, 0, 255));
  // The background is neither white nor a colour of the picture, so an untouched pixel cannot be
  // mistaken for a painted one.
  Canvas canvas(20, 10, RGB(10, 20, 30));
  ASSERT_TRUE(image.Paint(&canvas.dc, CRect(0, 0, 20, 10), nullptr, L""));
  EXPECT_EQ(canvas.target->Pixel(3, 5), RGB(10, 20, 30));
  EXPECT_EQ(canvas.target->Pixel(16, 5), RGB(0, 255, 0));
  CRgn region;
  // Attach hands the region to this object, which deletes it at the end of the test. The region
  // covers the transparent pixels, not the visible ones.
  region.Attach(image.GetTransparencyRgn(&canvas.dc));
  ASSERT_NE(region.GetSafeHandle(), nullptr);
  EXPECT_TRUE(region.PtInRegion(3, 5));
  EXPECT_FALSE(region.PtInRegion(16, 5));
}

TEST_F(DeviceImageTest, WithoutAPictureTheScreenShowsACrossedBoxAndPaperNothing) {
  CDeviceImage image;
  image = Inches(10, 10, 190, 90);
  Canvas screen(200, 100);
  ASSERT_TRUE(image.Paint(&screen.dc, CRect(0, 0, 200, 100), nullptr, L"No picture: "));
  screen.target->WritePng(gditest::OutputPath("device_image_placeholder.png"));
  EXPECT_NE(screen.target->Pixel(10, 50), RGB(255, 255, 255));    // the left side
  EXPECT_NE(screen.target->Pixel(100, 10), RGB(255, 255, 255));   // the top
  // The box is 180 x 80 pixels from (10, 10), so the diagonal falls 8 pixels over 18 and passes
  // through (28, 18).
  EXPECT_NE(screen.target->Pixel(28, 18), RGB(255, 255, 255));    // on the diagonal from the top-left
  // Twenty pixels down, the diagonals are at x = 55 and x = 145, so the middle of the row is clear
  // there.
  EXPECT_EQ(screen.target->Pixel(100, 30), RGB(255, 255, 255));   // off both diagonals
  // The caption's width depends on the font, so the middle row is searched for its background
  // instead of testing one fixed pixel.
  bool yellow = false;
  for (int x = 11; x < 190; ++x) yellow = yellow || screen.target->Pixel(x, 50) == RGB(255, 255, 0);
  EXPECT_TRUE(yellow);  // the caption's background across the middle
  Canvas paper(200, 100);
  // The printing flag of the device context is the only difference from the screen case; with it
  // the placeholder must leave no ink.
  paper.dc.m_bPrinting = TRUE;
  ASSERT_TRUE(image.Paint(&paper.dc, CRect(0, 0, 200, 100), nullptr, L"No picture"));
  EXPECT_EQ(gditest::InkBox(*paper.target), CRect(0, 0, 0, 0));
}

TEST_F(DeviceImageTest, OnPaperThePictureIsScaledSmoothlyFromThePrintersPixels) {
  // A 400-dpi printer whose page is rendered at 100 dots per inch, four printer pixels to a dot; the
  // chart's logical units are screen pixels, as when a chart prints.
  auto sheet = std::make_shared<gdi::ImageTarget>(40, 40);
  gdi::DeviceCaps caps;
  // 160 printer pixels at 400 per inch are 0.4 inch, which is the 40 dots of the sheet at 100 per
  // inch.
  caps.width = caps.physicalWidth = caps.height = caps.physicalHeight = 160;
  caps.dpiX = caps.dpiY = 400;
  caps.printer = true;
  CDC paper;
  paper.CreateOnTarget(std::make_shared<gdi::PrinterTarget>(sheet->Context(), caps, 100));
  paper.m_bPrinting = TRUE;
  paper.SetMapMode(MM_ANISOTROPIC);
  // 96 logical units map to 400 printer pixels, so an inch is the same length in both systems.
  paper.SetWindowExt(96, 96);
  paper.SetViewportExt(400, 400);
  CDeviceImage image;
  ASSERT_TRUE(image.LoadFile(File("fine.png", Encoded(FIF_PNG, 100, 100, [](int x, int y) {
                                    return (x + y) % 2 ? 0xFFFFFFu : 0x000000u;
                                  })).c_str()));
  // 12 / 96 of an inch is printer pixel 50 and 36 / 96 is 150. On the sheet that is dots 12.5 to
  // 37.5, so the samples below lie inside and the white ones at 5 and 39 outside.
  image = Inches(12, 12, 36, 36);  // printer pixels 50 to 150: the picture's own 100 x 100
  ASSERT_TRUE(image.Paint(&paper, CRect(0, 0, 40, 40), nullptr, L""));
  sheet->WritePng(gditest::OutputPath("device_image_printed.png"));
  // Each dot averages a block of the one-pixel checkerboard, where a plain copy would pick one pixel.
  for (const CPoint at : {CPoint(20, 20), CPoint(25, 25), CPoint(33, 16)}) {
    // An averaged block is half black and half white, so its grey lies near the middle; a copied
    // pixel would be 0 or 255 and fall outside both limits.
    const int grey = GetRValue(sheet->Pixel(at.x, at.y));
    EXPECT_GT(grey, 64) << at.x << "," << at.y;
    EXPECT_LT(grey, 192) << at.x << "," << at.y;
  }
  EXPECT_EQ(sheet->Pixel(5, 5), RGB(255, 255, 255));  // outside the box
  EXPECT_EQ(sheet->Pixel(39, 20), RGB(255, 255, 255));
}

TEST_F(DeviceImageTest, WhiteLevelsOfThePicture) {
  CDeviceImage image;
  long low = -1, high = -1, mean = -1;
  // With no picture loaded there is nothing to measure and the call answers false.
  EXPECT_FALSE(image.GetMinMaxWhiteLevel(low, high, mean));
  Load(image, 2, 1, [](int x, int) { return x ? 0xFFFFFFu : 0x000000u; });
  ASSERT_TRUE(image.GetMinMaxWhiteLevel(low, high, mean));
  EXPECT_EQ(low, 0);
  EXPECT_EQ(high, 255);
  // One black and one white pixel average 127.5, cut to 127.
  EXPECT_EQ(mean, 127);
  // Intensity counts in the levels: black rises to 100, white stays, and the mean of 177.5 is cut
  // to 177.
  image.SetIntensity(100);
  ASSERT_TRUE(image.GetMinMaxWhiteLevel(low, high, mean));
  EXPECT_EQ(low, 100);
  EXPECT_EQ(high, 255);
  EXPECT_EQ(mean, 177);
}

TEST(DeviceImageBrowse, TheChosenPathComesWholeWhateverItsLength) {
  ui::ScriptedFileDialog dialog;
  // The path has 414 characters, more than the 260 of MAX_PATH, so a fixed buffer of that size
  // would cut it.
  const std::wstring longPath = L"/pictures/" + std::wstring(400, L'p') + L".png";
  // The answers are used in order: the first BrowseFile gets the path, the second the cancellation
  // and must answer false.
  dialog.Choose(longPath);
  dialog.Cancel();
  CString result;
  EXPECT_TRUE(CDeviceImage::BrowseFile(nullptr, L"/pictures", L"Pictures|*.png||", L"Choose", result, 0));
  EXPECT_EQ(std::wstring(result.GetString()), longPath);
  ASSERT_EQ(dialog.Requests().size(), 1u);
  EXPECT_EQ(dialog.Requests()[0].folder, L"/pictures");
  EXPECT_EQ(dialog.Requests()[0].title, L"Choose");
  // The test passes no such flag itself; BrowseFile has to ask for an existing file on its own.
  EXPECT_EQ(dialog.Requests()[0].flags & OFN_FILEMUSTEXIST, DWORD(OFN_FILEMUSTEXIST));
  EXPECT_FALSE(CDeviceImage::BrowseFile(nullptr, L"/", L"", L"", result, 0));
}

}  // namespace
