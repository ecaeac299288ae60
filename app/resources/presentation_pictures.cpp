// The presentation pictures: 22 x 22 button shapes on magenta (black normal, white hot, black with a
// light outline pressed), the 600 x 25 bar they are drawn on, and the 32 x 32 grabbing hand.
#include "app/resources/presentation_pictures.h"

#include "app/resources/pixel_canvas.h"
#include "app/resources/resource_ids.h"
#include "platform/res/resources.h"

namespace yarnlog {
namespace {

constexpr COLORREF kPresentKey = RGB(255, 0, 255), kPresentInk = RGB(0, 0, 0), kPresentLight = RGB(255, 255, 255),
                   kPresentOutline = RGB(210, 210, 210);
constexpr int kButtonSide = 22, kBarWidth = 600, kBarHeight = 25;

// Which pixels of the 22 x 22 cell a button's shape covers. Plain functions: the program registers its
// pictures while its application object is built, before other objects of this file could be.
using ButtonShape = bool (*)(int x, int y);

bool InCircleRing(int x, int y) {
  // Distances from the cell's centre (10.5, 10.5), doubled to stay whole.
  const int dx = 2 * x - 21, dy = 2 * y - 21, d = dx * dx + dy * dy;
  return d >= 15 * 15 && d <= 19 * 19;
}
bool InMinusBar(int x, int y) { return y >= 10 && y <= 11 && x >= 6 && x <= 15; }
bool InPlusBar(int x, int y) { return InMinusBar(x, y) || (x >= 10 && x <= 11 && y >= 6 && y <= 15); }

bool InDownTriangle(int x, int y) { return y >= 7 && y <= 12 && x >= 5 + (y - 7) && x <= 16 - (y - 7); }
bool InRightTriangle(int x, int y) { return x >= 8 && x <= 13 && y >= 5 + (x - 8) && y <= 16 - (x - 8); }
bool InLeftTriangle(int x, int y) { return InRightTriangle(21 - x, y); }
bool InPlusInCircle(int x, int y) { return InCircleRing(x, y) || InPlusBar(x, y); }
bool InMinusInCircle(int x, int y) { return InCircleRing(x, y) || InMinusBar(x, y); }

enum class ButtonLook { kNormal, kHot, kPressed };

bool InShapeOutline(ButtonShape shape, int x, int y) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (shape(x + dx, y + dy)) return true;
  return false;
}

PixelCanvas ButtonPicture(ButtonShape shape, ButtonLook look) {
  PixelCanvas canvas(kButtonSide, kButtonSide, kPresentKey);
  for (int y = 0; y < kButtonSide; ++y)
    for (int x = 0; x < kButtonSide; ++x) {
      if (shape(x, y)) canvas.Plot(x, y, look == ButtonLook::kHot ? kPresentLight : kPresentInk);
      else if (look == ButtonLook::kPressed && InShapeOutline(shape, x, y)) canvas.Plot(x, y, kPresentOutline);
    }
  return canvas;
}

// A grey bar, lighter at the top, with a dark edge and its corners cut away in the key colour.
PixelCanvas BarPicture() {
  PixelCanvas canvas(kBarWidth, kBarHeight, kPresentKey);
  for (int y = 0; y < kBarHeight; ++y) {
    const int level = 200 - 80 * y / (kBarHeight - 1);
    canvas.Fill(0, y, kBarWidth, y + 1, RGB(level, level, level));
  }
  canvas.Frame(0, 0, kBarWidth, kBarHeight, RGB(64, 64, 64));
  for (const int x : {0, kBarWidth - 1})
    for (const int y : {0, kBarHeight - 1}) canvas.Plot(x, y, kPresentKey);
  return canvas;
}

// A closed hand seen from its back: four knuckles over a palm, the thumb folded on the left.
PixelCanvas GrabbingHandPicture() {
  PixelCanvas canvas(32, 32, kPresentKey);
  canvas.Fill(9, 12, 24, 24, kPresentLight);
  for (int knuckle = 0; knuckle < 4; ++knuckle) {
    canvas.Disc(11 + 4 * knuckle, 11, 2, kPresentLight);
    canvas.Ring(11 + 4 * knuckle, 11, 2, kPresentInk);
  }
  canvas.Disc(8, 17, 2, kPresentLight);
  canvas.Ring(8, 17, 2, kPresentInk);
  canvas.Line(9, 24, 23, 24, kPresentInk);
  canvas.Line(24, 12, 24, 24, kPresentInk);
  canvas.Line(8, 20, 9, 24, kPresentInk);
  return canvas;
}

}  // namespace

void AddPresentationPictures(res::ResourceTable& table) {
  struct ButtonPictures {
    ButtonShape shape;
    UINT normal, hot, pressed;
  };
  const ButtonPictures buttons[] = {
      {InDownTriangle, IDR_PRESENT_MENU, IDR_PRESENT_MENU_HOT, IDR_PRESENT_MENU_PRESSED},
      {InPlusInCircle, IDR_PRESENT_ZOOM_IN, IDR_PRESENT_ZOOM_IN_HOT, IDR_PRESENT_ZOOM_IN_PRESSED},
      {InMinusInCircle, IDR_PRESENT_ZOOM_OUT, IDR_PRESENT_ZOOM_OUT_HOT, IDR_PRESENT_ZOOM_OUT_PRESSED},
      {InLeftTriangle, IDR_PRESENT_BACK, IDR_PRESENT_BACK_HOT, IDR_PRESENT_BACK_PRESSED},
      {InRightTriangle, IDR_PRESENT_FORWARD, IDR_PRESENT_FORWARD_HOT, IDR_PRESENT_FORWARD_PRESSED},
  };
  for (const ButtonPictures& button : buttons) {
    table.Add(RT_RCDATA, button.normal, ButtonPicture(button.shape, ButtonLook::kNormal).PackPng());
    table.Add(RT_RCDATA, button.hot, ButtonPicture(button.shape, ButtonLook::kHot).PackPng());
    table.Add(RT_RCDATA, button.pressed, ButtonPicture(button.shape, ButtonLook::kPressed).PackPng());
  }
  table.Add(RT_RCDATA, UINT{IDR_PRESENT_BAR}, BarPicture().PackPng());
  table.Add(RT_RCDATA, UINT{IDC_PRESENT_PAN}, GrabbingHandPicture().PackPng());
}

}  // namespace yarnlog
