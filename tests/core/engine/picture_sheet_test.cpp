// A sheet of the chart's pictures: a picture background, a box filled with a picture, a placed picture
// with its shadow and a watermark beside a box's text room, compared with its stored reference and
// checked where the geometry puts each part.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/devices/device_node.h"
#include "core/engine/background.h"
#include "core/engine/placed_image.h"
#include "core/styles/shadow.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/image_target.h"
#include "tests/support/picture_bytes.h"
#include "tests/support/pixels.h"
#include "tests/support/reference.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/started_library.h"

namespace {

using testing_support::Encoded;
using testing_support::kPixel;
using testing_support::Near;

constexpr int kSheetWidth = 360, kSheetHeight = 170;
constexpr COLORREF kPaleBlue = RGB(210, 225, 250), kPalePink = RGB(250, 215, 225);
constexpr COLORREF kSheetRed = RGB(220, 30, 30), kSheetGreen = RGB(30, 160, 60), kOrange = RGB(240, 150, 20);
constexpr COLORREF kSheetOutline = RGB(0, 0, 120);

// Pixel boxes on the sheet.
const CRect kFilledBox(20, 20, 140, 80);    // rounded, filled with the quarters picture
const CRect kPlaced(180, 20, 276, 68);      // the placed picture, 96 x 48
const CRect kMarked(20, 100, 340, 150);     // the box with a watermark foreground picture

uint32_t Rgb(COLORREF c) { return uint32_t(GetRValue(c)) << 16 | uint32_t(GetGValue(c)) << 8 | GetBValue(c); }

CTRect<double> SheetInches(const CRect& r) {
  return CTRect<double>(r.left * kPixel, r.top * kPixel, r.right * kPixel, r.bottom * kPixel);
}

// Stretched over the box.
CFillStyle SheetPictureFill(const std::wstring& path) {
  CFillStyle fill = testing_support::Fill(CFillStyle::FILL_PICTURE, CFillStyle::kNoColor);
  fill.m_Picture.m_Path = path.c_str();
  fill.m_TileMode = TILE_NONE;
  return fill;
}

class PictureSheet : public testing_support::StartedLibrary {
 protected:
  void SetUp() override {
    StartedLibrary::SetUp();
    // Left half pale blue, right half pale pink.
    m_Folder.Put("halves.png", Encoded(FIF_PNG, 40, 20, [](int x, int) { return Rgb(x < 20 ? kPaleBlue : kPalePink); }));
    // Red above green.
    m_Folder.Put("bands.png", Encoded(FIF_PNG, 12, 12, [](int, int y) { return Rgb(y < 6 ? kSheetRed : kSheetGreen); }));
    m_Folder.Put("orange.png", Encoded(FIF_PNG, 96, 48, [](int, int) { return Rgb(kOrange); }));
    m_Folder.Put("seal.png", Encoded(FIF_PNG, 40, 40, [](int x, int y) { return (x / 10 + y / 10) % 2 ? 0u : 0x808080u; }));
  }

  void DrawSheet(CDC* dc) {
    CRect page(0, 0, kSheetWidth, kSheetHeight);
    const CTRect<double> area = SheetInches(page);

    CGBackground background;
    const CFillStyle halves = SheetPictureFill(m_Folder.Wide("halves.png"));
    background.SetFill(&halves);
    background.Draw(dc, area, area, area);

    CShadow shadow;
    shadow.m_fOpacity = 0.6f;
    shadow.m_nXOffset = shadow.m_nYOffset = 5;
    shadow.m_nBlurSize = 4;
    shadow.m_Color = RGB(0, 0, 0);

    CDeviceNode filled(KcxTypes::KCX_CDeviceNode);
    filled.SetNodeType(NODE_ROUNDER_RECTANGLE);
    const CPenStyle pen(PS_SOLID, 2.01 * kPixel);
    filled.SetFgStyle(&pen);
    filled.SetFgColor(&kSheetOutline);
    const CFillStyle bands = SheetPictureFill(m_Folder.Wide("bands.png"));
    filled.SetFill(&bands);
    filled = SheetInches(kFilledBox);
    shadow.Draw(dc, filled, area, area, 1);
    filled.Draw(dc, &page, &page, 1);

    CGImage placed;
    const CFillStyle orange = SheetPictureFill(m_Folder.Wide("orange.png"));
    placed.GetNode().SetFill(&orange, true);
    placed = SheetInches(kPlaced);
    placed.GetNode().GetBgImage() = SheetInches(kPlaced);
    shadow.Draw(dc, placed.GetNode().GetBgImage(), area, area);
    placed.Draw(dc, &page, &page);

    CDeviceNode marked(KcxTypes::KCX_CDeviceNode);
    marked.SetNodeType(NODE_RECTANGLE);
    marked.SetFgStyle(&pen);
    marked.SetFgColor(&kSheetOutline);
    const CFillStyle white = testing_support::Fill(CFillStyle::FILL_SOLID, RGB(255, 255, 255));
    marked.SetFill(&white);
    marked = SheetInches(kMarked);
    const bool on = true;
    const ANN_POSITION left = ANN_POS_LEFT;
    marked.SetHasForegroundImage(&on);
    marked.SetIsForegroundImageWatermark(&on);
    marked.SetForegroundImagePosition(&left);
    marked.SetForegroundImageFileName(tagImagePath(m_Folder.Wide("seal.png").c_str(), 0, 0, 0, 0));
    marked.Draw(dc, &page, &page, 1);
  }

  testing_support::ScratchFolder m_Folder;
};

TEST_F(PictureSheet, MatchesItsReferenceAndItsGeometry) {
  gdi::ImageTarget picture(kSheetWidth, kSheetHeight);
  {
    CDC dc;
    dc.CreateOnTarget(std::shared_ptr<gdi::Target>(&picture, [](gdi::Target*) {}));
    DrawSheet(&dc);
  }
  // The background picture stretched over the sheet: blue left of the middle, pink right of it.
  EXPECT_TRUE(Near(picture.Pixel(5, 5), kPaleBlue, 2)) << "background, left";
  EXPECT_TRUE(Near(picture.Pixel(kSheetWidth - 5, 5), kPalePink, 2)) << "background, right";
  EXPECT_TRUE(Near(picture.Pixel(kSheetWidth - 5, kSheetHeight - 5), kPalePink, 2)) << "background, bottom right";

  // The box's picture fill: red over its top half, green over its bottom half, inside the outline.
  EXPECT_TRUE(Near(picture.Pixel(80, 35), kSheetRed, 2)) << "fill, top half";
  EXPECT_TRUE(Near(picture.Pixel(80, 68), kSheetGreen, 2)) << "fill, bottom half";
  EXPECT_TRUE(Near(picture.Pixel(21, 21), kPaleBlue, 2)) << "outside the rounded corner";
  EXPECT_TRUE(Near(picture.Pixel(21, 50), kSheetOutline, 30)) << "outline";
  EXPECT_LT(GetBValue(picture.Pixel(80, 83)), GetBValue(kPaleBlue) - 40) << "box shadow below";

  // The placed picture covers its rectangle; its shadow darkens below and to the right, never on it.
  EXPECT_TRUE(Near(picture.Pixel(kPlaced.left, kPlaced.top), kOrange, 2)) << "placed, first pixel";
  EXPECT_TRUE(Near(picture.Pixel(kPlaced.right - 1, kPlaced.bottom - 1), kOrange, 2)) << "placed, last pixel";
  EXPECT_TRUE(Near(picture.Pixel(228, kPlaced.top - 3), kPalePink, 2)) << "above the placed picture";
  EXPECT_LT(GetBValue(picture.Pixel(228, kPlaced.bottom + 3)), GetBValue(kPalePink) - 40) << "picture shadow";
  EXPECT_LT(GetRValue(picture.Pixel(kPlaced.right + 3, 44)), GetRValue(kPalePink) - 40) << "picture shadow, right";

  // The watermark sits at the left inside the 2-pixel pen, centred upright in the 46 pixels of room:
  // the 40 x 40 picture spans (22, 105) to (62, 145); its black squares are faded to 223.
  EXPECT_TRUE(Near(picture.Pixel(27, 108), RGB(0xF0, 0xF0, 0xF0), 3)) << "grey square, faded";
  EXPECT_TRUE(Near(picture.Pixel(37, 108), RGB(223, 223, 223), 2)) << "black square, faded";
  EXPECT_TRUE(Near(picture.Pixel(200, 125), RGB(255, 255, 255), 2)) << "the box's white fill";

  EXPECT_LT(testing_support::DifferenceFromReference(picture, "picture_sheet.png"), 0.002);
}

}  // namespace
