// Shadow painting: the soft shadow's alpha at its core and blur edge, the hole it spares, and the box
// and picture painters' placement, with the context's origin and clipping given back.
#include <gtest/gtest.h>

#include <string>

#include "core/devices/device_image.h"
#include "core/devices/device_node.h"
#include "core/styles/shadow.h"
#include "tests/platform/gdi/canvas.h"
#include "tests/support/picture_bytes.h"
#include "tests/support/pixels.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/started_library.h"

namespace {

using Gdiplus::GraphicsPath;
using Gdiplus::RectF;

using testing_support::kPixel;

// One offset serves both axes, so a shadow falls down and to the right along the diagonal, or
// stays centred under its shape when the offset is 0.
CShadow Shadow(float opacity, int offset, int blur, COLORREF color = RGB(0, 0, 0)) {
  CShadow shadow;
  shadow.m_fOpacity = opacity;
  shadow.m_nXOffset = shadow.m_nYOffset = offset;
  shadow.m_nBlurSize = blur;
  shadow.m_Color = color;
  return shadow;
}

// Black of alpha a over white leaves 255 - a in each channel, so red alone tells how dense the
// shadow is: 0 is solid and 255 is bare canvas.
int Red(const gditest::Canvas& canvas, int x, int y) { return GetRValue(canvas.target->Pixel(x, y)); }

// An ink box of all zeros is what a canvas without any painted pixel gives.
bool Blank(const gditest::Canvas& canvas) { return CRect(gditest::InkBox(*canvas.target)) == CRect(0, 0, 0, 0); }

TEST(ShadowCore, IsOpaqueByItsOpacityAtTheCoreFaintAtTheBlurEdgeAndAbsentInTheHole) {
  // The outline (20, 20, 80, 60) grown by a blur of 6 and moved by 7 covers (21, 21, 93, 73); its core,
  // the outline scaled by (0.8, 0.7) about the centre, reaches x 85.8 and y 65.2.
  struct Case {
    float opacity;
    // Opacity 0.5 gives an alpha of about 127 and so a red of 128; 0.2 gives 51 and so 204.
    int coreRed;  // 255 - alpha
  } cases[] = {{1.0f, 0}, {0.5f, 128}, {0.2f, 204}};
  for (const Case& c : cases) {
    gditest::Canvas canvas(120, 100);
    GraphicsPath outline, hole;
    outline.AddRectangle(RectF(20, 20, 60, 40));
    hole.AddRectangle(RectF(20, 20, 60, 40));
    CRect clip(0, 0, 120, 100);
    Shadow(c.opacity, 7, 6).Draw(&canvas.dc, &outline, &hole, 1, clip, nullptr);
    // The core is measured on the grown outline, centred at (57, 47) with half sizes 36 and 26: 57
    // + 36 x 0.8 = 85.8 and 47 + 26 x 0.7 = 65.2. The point (83, 63) is inside that and clear of
    // the hole, which ends at (80, 60).
    EXPECT_NEAR(Red(canvas, 83, 63), c.coreRed, 3) << "core at opacity " << c.opacity;
    EXPECT_NEAR(Red(canvas, 60, 64), c.coreRed, 3) << "core below the hole at opacity " << c.opacity;
    // Column 92 is the last one the shadow covers, as it ends at 93, so almost nothing may be left
    // of it there at any of the opacities.
    EXPECT_GE(Red(canvas, 92, 50), 225) << "blur edge at opacity " << c.opacity;
    EXPECT_GT(Red(canvas, 92, 50), Red(canvas, 88, 50)) << "fading outwards";
    EXPECT_EQ(canvas.target->Pixel(50, 40), RGB(255, 255, 255)) << "hole";
    EXPECT_EQ(canvas.target->Pixel(79, 59), RGB(255, 255, 255)) << "hole's corner";
    EXPECT_EQ(canvas.target->Pixel(100, 90), RGB(255, 255, 255)) << "outside";
  }
}

TEST(ShadowCore, PaintsNothingForNoPathsOrAFlatOutline) {
  gditest::Canvas none(60, 60), flat(60, 60);
  GraphicsPath line;
  line.AddLine(10, 30, 50, 30);
  CRect clip(0, 0, 60, 60);
  // With a count of 0 nothing is painted even though an outline is passed.
  Shadow(1, 3, 2).Draw(&none.dc, &line, nullptr, 0, clip, nullptr);
  // The line runs level at y 30, so its bounds have no height and there is no area to shade.
  Shadow(1, 3, 2).Draw(&flat.dc, &line, nullptr, 1, clip, nullptr);
  EXPECT_TRUE(Blank(none));
  EXPECT_TRUE(Blank(flat));
}

TEST(ShadowCore, ABackingColourHidesWhatLiesBelowAndTheClippingIsGivenBack) {
  // The ground is grey because a white backing could not be told from a white canvas.
  gditest::Canvas canvas(60, 60, RGB(100, 100, 100));
  GraphicsPath outline, hole;
  outline.AddRectangle(RectF(10, 10, 30, 30));
  hole.AddRectangle(RectF(10, 10, 30, 30));
  CShadow shadow;
  CShadow::BuildSolidShadow(nullptr, shadow);  // clear, with an opaque white backing
  // The offset is set after BuildSolidShadow, which fills in the shadow it is given. It moves the
  // shadow to reach past the hole, which ends at 40, so that (45, 45) shows the backing.
  shadow.m_nXOffset = shadow.m_nYOffset = 10;
  CRect clip(0, 0, 60, 60);
  shadow.Draw(&canvas.dc, &outline, &hole, 1, clip, nullptr);
  EXPECT_GE(Red(canvas, 45, 45), 245);
  EXPECT_EQ(canvas.target->Pixel(25, 25), RGB(100, 100, 100));  // the hole keeps what was there
  // Painting the whole canvas shows whether the hole is still cut out of the clipping: if it were,
  // (25, 25) would stay grey.
  canvas.dc.FillSolidRect(0, 0, 60, 60, RGB(0, 90, 0));
  EXPECT_EQ(canvas.target->Pixel(25, 25), RGB(0, 90, 0));
  EXPECT_EQ(canvas.target->Pixel(45, 45), RGB(0, 90, 0));
}

class BoxShadow : public testing_support::StartedLibrary {
 protected:
  // Pixels (24, 24, 72, 57), filled, no outline.
  static CDeviceNode Box() {
    CDeviceNode node(KcxTypes::KCX_CDeviceNode);
    node.SetNodeType(NODE_RECTANGLE);
    const CFillStyle fill = testing_support::Fill(CFillStyle::FILL_SOLID, RGB(250, 200, 0));
    node.SetFill(&fill);
    // The bottom of 0.6 inch is 57.6 pixels, which ends the box at row 57. With a blur of 6 and an
    // offset of 7 the shadow then ends at 72 + 13 = 85 and 57 + 13 = 70.
    node = CTRect<double>(0.25, 0.25, 0.75, 0.6);
    return node;
  }
  // The area is 10 pixels smaller than the canvas each way, so the shifted origins still leave all
  // of the shadow on it.
  const CTRect<double> area{0, 0, 120 * kPixel, 100 * kPixel};
};

TEST_F(BoxShadow, FallsBesideTheBoxWhereverTheOriginStandsAndGivesTheOriginBack) {
  for (const CPoint origin : {CPoint(0, 0), CPoint(5, 5), CPoint(-4, 6)}) {
    gditest::Canvas canvas(130, 110);
    // Painting follows this origin but Pixel reads device positions, which is why the origin is
    // added to every point read below.
    canvas.dc.SetViewportOrg(origin);
    CDeviceNode node = Box();
    Shadow(1, 7, 6).Draw(&canvas.dc, node, area, area, 1);
    EXPECT_EQ(canvas.dc.GetViewportOrg(), origin);
    // On the device: the box at (24, 24, 72, 57) + origin, its shadow (25, 25, 85, 70) + origin with its
    // core to x 77.5 and y 61.8.
    EXPECT_EQ(canvas.target->Pixel(48 + origin.x, 40 + origin.y), RGB(255, 255, 255)) << "spares the box";
    // Column 76 lies between the box's edge at 72 and the end of the core at 77.5, so the shadow
    // has to be at full strength there.
    EXPECT_LE(Red(canvas, 76 + origin.x, 45 + origin.y), 3) << "right of the box";
    EXPECT_LE(Red(canvas, 48 + origin.x, 60 + origin.y), 3) << "below the box";
    EXPECT_EQ(canvas.target->Pixel(22 + origin.x, 45 + origin.y), RGB(255, 255, 255)) << "left of the box";
    CRect clip(0, 0, 120, 100);
    node.Draw(&canvas.dc, nullptr, &clip, 1);
    // The box's last column takes the fill's colour, so the box, drawn after its shadow, fills the
    // spared hole up to the edge. This also needs the origin to be back in place.
    EXPECT_EQ(canvas.target->Pixel(71 + origin.x, 45 + origin.y), RGB(250, 200, 0));
  }
}

TEST_F(BoxShadow, NothingIsPaintedForABoxOutsideTheArea) {
  gditest::Canvas canvas(130, 110);
  // The area starts at 2 inches while the box ends at 0.75, so the two do not meet.
  const CTRect<double> elsewhere(2, 2, 3, 3);
  Shadow(1, 7, 6).Draw(&canvas.dc, Box(), elsewhere, elsewhere, 1);
  EXPECT_TRUE(Blank(canvas));
}

TEST_F(BoxShadow, AnArrowsShadowFollowsItsOutlineForTheLineCount) {
  // The arrow over two lines keeps to the middle half of its box: nothing lands at the box's top rows.
  gditest::Canvas one(130, 110), two(130, 110);
  CDeviceNode node = Box();
  node.SetNodeType(NODE_ARROW);
  // With no offset and the same blur, the two ink boxes can differ only through the outline that
  // the line count selects.
  Shadow(1, 0, 2).Draw(&one.dc, node, area, area, 1);
  Shadow(1, 0, 2).Draw(&two.dc, node, area, area, 2);
  const RECT a = gditest::InkBox(*one.target), b = gditest::InkBox(*two.target);
  EXPECT_LT(a.top, b.top);
  EXPECT_GT(a.bottom, b.bottom);
  // The line count changes the arrow's height but not its reach: the right ends agree to within a
  // pixel.
  EXPECT_NEAR(a.right, b.right, 1);
}

class PictureShadow : public testing_support::StartedLibrary {
 protected:
  // Pixels (24, 24, 72, 57), as the box above.
  void Load(CDeviceImage& image) {
    m_Folder.Put("p.png", testing_support::Encoded(FIF_PNG, 8, 8, [](int, int) { return 0x00FF00u; }));
    ASSERT_TRUE(image.LoadFile(m_Folder.Wide("p.png").c_str()));
    // The place is assigned after loading and leaves the loaded picture as it is.
    image = CTRect<double>(0.25, 0.25, 0.75, 0.6);
  }
  const CTRect<double> area{0, 0, 120 * kPixel, 100 * kPixel};
  testing_support::ScratchFolder m_Folder;
};

TEST_F(PictureShadow, FallsBesideThePictureAndNeverOnIt) {
  for (const CPoint origin : {CPoint(0, 0), CPoint(6, -3)}) {
    gditest::Canvas canvas(130, 110);
    canvas.dc.SetViewportOrg(origin);
    CDeviceImage image;
    Load(image);
    Shadow(1, 7, 6).Draw(&canvas.dc, image, area, area);
    EXPECT_EQ(canvas.dc.GetViewportOrg(), origin);
    // Only the shadow is drawn here, never the green picture itself, so white means that the
    // shadow kept out.
    EXPECT_EQ(canvas.target->Pixel(48 + origin.x, 40 + origin.y), RGB(255, 255, 255)) << "spares the picture";
    // The picture covers columns 24 to 71 and rows 24 to 56; its last pixel is the one nearest the
    // dense part of the shadow.
    EXPECT_EQ(canvas.target->Pixel(71 + origin.x, 56 + origin.y), RGB(255, 255, 255)) << "its last pixel";
    EXPECT_LE(Red(canvas, 76 + origin.x, 45 + origin.y), 3) << "right of the picture";
    EXPECT_LE(Red(canvas, 48 + origin.x, 60 + origin.y), 3) << "below the picture";
    EXPECT_EQ(canvas.target->Pixel(22 + origin.x, 45 + origin.y), RGB(255, 255, 255)) << "left of the picture";
  }
}

TEST_F(PictureShadow, NothingForAnEmptyOrHiddenPictureOrOneOutsideTheArea) {
  CDeviceImage empty, hidden, away;
  // Each image fails a single condition. This one has a place inside the area but no file, the
  // hidden one is loaded and placed there too, and the last is loaded and shown but lies beyond
  // the area, which ends at 1.25 inches across.
  empty = CTRect<double>(0.25, 0.25, 0.75, 0.6);
  Load(hidden);
  hidden.Show(false);
  Load(away);
  away = CTRect<double>(2, 2, 3, 3);
  for (CDeviceImage* image : {&empty, &hidden, &away}) {
    gditest::Canvas canvas(130, 110);
    Shadow(1, 7, 6).Draw(&canvas.dc, *image, area, area);
    EXPECT_TRUE(Blank(canvas));
  }
}

}  // namespace
