// The About box's banner, its name laid out by the drawing layer on a picture in memory.
#include "app/resources/about_banner.h"

#include <memory>

#include "platform/gdi/dc.h"
#include "platform/gdi/image_target.h"
#include "platform/mfc/message_ids.h"
#include "platform/mfc/resources.h"

namespace yarnlog {

// Paints the title over a solid band and a rule into an off-screen image, then copies that image
// pixel by pixel into the canvas it returns. The inner block ends the drawing context's life
// before the pixels are read.
PixelCanvas AboutBanner() {
  constexpr int kWidth = 677, kHeight = 105, kRule = 6, kIndent = 28;
  constexpr COLORREF kBand = RGB(16, 38, 84), kRuleColour = RGB(62, 124, 186), kName = RGB(255, 255, 255);
  auto picture = std::make_shared<gdi::ImageTarget>(kWidth, kHeight, kBand);
  {
    CDC dc;
    dc.CreateOnTarget(picture);
    dc.FillSolidRect(0, kHeight - kRule, kWidth, kRule, kRuleColour);
    const CString name = LoadStringResource(AFX_IDS_APP_TITLE);
    CFont font;
    // A negative height asks for the character height itself, 52 units, without the internal
    // leading.
    font.CreateFont(-52, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                    DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, L"Trebuchet MS");
    CFont* previous = dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(kName);
    // The bottom is 105 - 6 = 99, which centres the name above the rule.
    CRect place(kIndent, 0, kWidth, kHeight - kRule);
    dc.DrawText(name, &place, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    // The font is destroyed before dc, so it must be deselected first.
    dc.SelectObject(previous);
  }
  PixelCanvas banner(kWidth, kHeight, kBand);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) banner.Plot(x, y, picture->Pixel(x, y));
  return banner;
}

}  // namespace yarnlog
