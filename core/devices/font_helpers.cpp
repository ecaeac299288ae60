// Point and pixel font conversions, font and pen creation and selection, and the choice dialogs.
#include "core/devices/font_helpers.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "core/devices/convert_pix.h"
#include "core/devices/convert_pix_private.h"
#include "platform/gdi/dc.h"
#include "platform/text/case_fold.h"
#include "platform/ui/color_dialog.h"
#include "platform/ui/font_dialog.h"
#include "platform/win/mul_div.h"

namespace {

int ScreenDpi(ConvertPix::_AXIS axis) { return convert_pix::ScreenResolution(axis); }

// GDI takes weight 0 as "don't care", and it counts here as the normal weight 400, so 0 and 400
// compare equal.
bool SameWeight(LONG a, LONG b) {
  const auto normal = [](LONG w) { return w == 0 ? 400 : w; };
  return normal(a) == normal(b);
}

// The one temporary font of the process and the font it replaced.
std::unique_ptr<CFont> g_temporaryFont;
// Not owned. There is one such pair for the process, not one per context, so the font must be put
// back on the context it was taken from.
CFont* g_fontBeforeTemporary = nullptr;

}  // namespace

// Fields are compared one by one because face names match without regard to case, which comparing
// the raw bytes would miss.
bool CompareFont(LOGFONTW a, LOGFONTW b) {
  return a.lfHeight == b.lfHeight && a.lfWidth == b.lfWidth && a.lfEscapement == b.lfEscapement &&
         a.lfOrientation == b.lfOrientation && SameWeight(a.lfWeight, b.lfWeight) && a.lfItalic == b.lfItalic &&
         a.lfUnderline == b.lfUnderline && a.lfStrikeOut == b.lfStrikeOut && a.lfCharSet == b.lfCharSet &&
         a.lfOutPrecision == b.lfOutPrecision && a.lfClipPrecision == b.lfClipPrecision &&
         a.lfQuality == b.lfQuality && a.lfPitchAndFamily == b.lfPitchAndFamily &&
         text::EqualsNoCase(GetFaceName(a), GetFaceName(b));
}

// The structure is copied, not the pointer: *target keeps pointing at its own LOGFONTW. Any null
// among the four gives null and copies nothing.
LOGFONTW* CopyFont(LOGFONTW** target, LOGFONTW** source) {
  if (!target || !source || !*target || !*source) return nullptr;
  **target = **source;
  SetFaceName(**target, GetFaceName(**source));  // the name up to its end, the rest zero
  return *target;
}

// The screen's resolution is used and the context ignored. At 96 dpi a height of 12 points becomes
// -16; GDI reads a negative height as the character height without internal leading. Heights must
// come in as positive points, since converting twice would flip the sign.
void PointsToPixels(LOGFONTW& font, CDC*) {
  font.lfHeight = -MulDiv(font.lfHeight, ScreenDpi(ConvertPix::AXIS_Y), 72);
  font.lfWidth = -MulDiv(font.lfWidth, ScreenDpi(ConvertPix::AXIS_X), 72);
}

void PixelsToPoints(LOGFONTW& font, CDC*) {
  // The absolute value takes pixel heights of either sign. Rounding in MulDiv brings common sizes
  // back: 10 points become 13 pixels at 96 dpi, then 9.75, which rounds to 10.
  font.lfHeight = std::abs(MulDiv(font.lfHeight, 72, ScreenDpi(ConvertPix::AXIS_Y)));
  font.lfWidth = std::abs(MulDiv(font.lfWidth, 72, ScreenDpi(ConvertPix::AXIS_X)));
}

BOOL CreateFontIndirectW(CDC* dc, const LOGFONTW& pointsFont, CFont* font) {
  if (!font) return FALSE;
  LOGFONTW pixels = pointsFont;
  PointsToPixels(pixels, dc);
  return font->Attach(::CreateFontIndirectW(&pixels));
}

CFont* CreateFontIndirectW(CDC* dc, const LOGFONTW* pointsFont) {
  if (!pointsFont) return nullptr;
  auto font = std::make_unique<CFont>();
  if (!CreateFontIndirectW(dc, *pointsFont, font.get())) return nullptr;
  // The caller owns the returned font. On failure the unique_ptr frees it.
  return font.release();
}

CFont* SelectFont(CDC* dc, CFont* font) { return dc && font ? dc->SelectObject(font) : nullptr; }

bool GetFontFromDialog(LOGFONTW& pointsFont, COLORREF* color) {
  // The dialog measures in pixels; opening it on points would show a 12-point font as 9 points.
  LOGFONTW pixels = pointsFont;
  PointsToPixels(pixels, nullptr);
  COLORREF chosenColor = color ? *color : 0;
  // The dialog works on copies, so a cancelled choice leaves the caller's font and colour as they
  // were.
  if (!ui::ChooseFont(pixels, color ? &chosenColor : nullptr, CF_SCREENFONTS | CF_EFFECTS | CF_INITTOLOGFONTSTRUCT))
    return false;
  PixelsToPoints(pixels, nullptr);
  pointsFont = pixels;
  if (color) *color = chosenColor;
  return true;
}

bool SelectColor(COLORREF& color) { return ui::ChooseColor(color, CC_RGBINIT); }

// The width is used as given, without regard to the context; SelectScaledPen does the scaling for
// printing.
BOOL CreatePen(CPen& pen, CDC*, int style, int width, COLORREF color) {
  return pen.Attach(::CreatePen(style, width, color));
}

CFont* SelectTemporaryFont(CDC* dc, const LOGFONTW* pointsFont) {
  if (!dc) return nullptr;
  if (!pointsFont) {
    // The original font is selected again before the temporary one is freed, so the context never
    // holds a deleted font.
    CFont* selected = g_fontBeforeTemporary ? dc->SelectObject(g_fontBeforeTemporary) : nullptr;
    g_fontBeforeTemporary = nullptr;
    g_temporaryFont.reset();
    return selected;
  }
  auto font = std::make_unique<CFont>();
  if (!CreateFontIndirectW(dc, *pointsFont, font.get())) return nullptr;
  CFont* before = dc->SelectObject(font.get());
  if (!g_temporaryFont) g_fontBeforeTemporary = before;  // a second call keeps the first original
  // This frees the previous temporary font, which is possible only now that the new one has taken
  // its place in the context. If creating the new font fails, the function has returned before
  // anything changed.
  g_temporaryFont = std::move(font);
  return before;
}

CPen* SelectScaledPen(CDC* dc, CPen* pen) {
  if (!dc || !pen) return nullptr;
  if (dc->IsPrinting()) {
    LOGPEN description{};
    pen->GetLogPen(&description);
    const bool preview = dc->m_hDC != dc->m_hAttribDC;
    const int baseX = preview ? ::GetDeviceCaps(dc->m_hDC, LOGPIXELSX) : ScreenDpi(ConvertPix::AXIS_X);
    const int baseY = preview ? ::GetDeviceCaps(dc->m_hDC, LOGPIXELSY) : ScreenDpi(ConvertPix::AXIS_Y);
    // A width of 0 means a one-pixel line in GDI and would stay 0 when multiplied, so it counts as
    // 1.
    const int width = std::max<LONG>(description.lopnWidth.x, 1);
    const int height = std::max<LONG>(description.lopnWidth.y, 1);
    // Whole-number division: 600 dpi over a base of 96 gives 6, so a one-pixel pen becomes 6 wide.
    const int scaleX = baseX > 0 ? dc->GetDeviceCaps(LOGPIXELSX) / baseX : 1;
    const int scaleY = baseY > 0 ? dc->GetDeviceCaps(LOGPIXELSY) / baseY : 1;
    description.lopnWidth.x = width * scaleX;
    description.lopnWidth.y = height * scaleY;
    // The caller's own pen is rebuilt and stays at the new width, so a second call while printing
    // would scale it again. It must not be selected in a context at this point.
    pen->DeleteObject();
    pen->CreatePenIndirect(&description);
  }
  return dc->SelectObject(pen);
}
