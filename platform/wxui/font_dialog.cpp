// The font dialog: a LOGFONTW's pixel sizes and effects to and from the toolkit's font data.
#include "platform/wxui/font_dialog.h"

#include <cmath>
#include <cstdlib>

#include <wx/app.h>
#include <wx/fontdlg.h>

#include "platform/gdi/dc.h"
#include "platform/wxui/wx_text.h"

namespace wxui {
namespace {

// Converts a LOGFONTW to the toolkit's font data and back around a modal dialog. The toolkit sizes
// fonts in points and LOGFONTW in pixels, so sizes pass through this factor: 72 points and 96
// pixels to the inch, or 0.75.
constexpr double kPointsPerPixel = 72.0 / 96.0;

// The character (em) height in pixels: a positive height is the cell, which holds the internal
// leading above the characters as well.
double EmPixels(const LOGFONTW& font) {
  // A negative height already is the em height, so -16 gives 16; zero stays zero and leaves the
  // size to FontDataFor.
  if (font.lfHeight <= 0) return std::abs(font.lfHeight);
  CDC dc;
  CFont measured;
  // If the font cannot be measured, the cell height stands in for the em height.
  if (!dc.CreateCompatibleDC(nullptr) || !measured.CreateFontIndirect(&font)) return font.lfHeight;
  dc.SelectObject(&measured);
  TEXTMETRICW tm{};
  if (!dc.GetTextMetrics(&tm)) return font.lfHeight;
  // A cell of 20 with 4 of internal leading gives 16.
  return tm.tmHeight - tm.tmInternalLeading;
}

wxColour ColourOf(COLORREF c) { return wxColour(GetRValue(c), GetGValue(c), GetBValue(c)); }

}  // namespace

wxFontData FontDataFor(const LOGFONTW& font, const COLORREF* color, DWORD flags) {
  wxFontInfo info;
  const double em = EmPixels(font);
  info.FaceName(ToWx(GetFaceName(font)))
      .Italic(font.lfItalic != 0)
      .Underlined(font.lfUnderline != 0)
      .Strikethrough(font.lfStrikeOut != 0);
  wxFont initial(info);
  // An em of 16 pixels becomes 12 points; a height of 0 names no size, so 10 points are used.
  initial.SetFractionalPointSize(em > 0 ? em * kPointsPerPixel : 10.0);
  // Weight 0 means no preference and leaves the toolkit's default.
  if (font.lfWeight > 0) initial.SetNumericWeight(font.lfWeight);
  wxFontData data;
  data.SetInitialFont(initial);
  data.EnableEffects((flags & CF_EFFECTS) != 0);
  if (color) data.SetColour(ColourOf(*color));
  return data;
}

void TakeFontChoice(const wxFontData& data, LOGFONTW& font, COLORREF* color) {
  const wxFont chosen = data.GetChosenFont();
  // Stored negative, as an em height, so that EmPixels can take it back without measuring.
  // Rounding to whole pixels can shift the size: 10 points become -13, which reopens as 9.75.
  font.lfHeight = -std::lround(chosen.GetFractionalPointSize() / kPointsPerPixel);
  // Zero lets the width follow from the height, so an old width cannot stretch the new face.
  font.lfWidth = 0;
  font.lfWeight = chosen.GetNumericWeight();
  // A slanted style counts as italic too.
  font.lfItalic = chosen.GetStyle() != wxFONTSTYLE_NORMAL;
  font.lfUnderline = chosen.GetUnderlined();
  font.lfStrikeOut = chosen.GetStrikethrough();
  SetFaceName(font, FromWx(chosen.GetFaceName()));
  if (!color) return;
  const wxColour c = data.GetColour();
  *color = RGB(c.Red(), c.Green(), c.Blue());
}

bool WxFontDialog::ChooseFont(LOGFONTW& font, COLORREF* color, DWORD flags) {
  wxFontDialog dialog(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, FontDataFor(font, color, flags));
  // On cancel neither the font nor the colour is changed.
  if (dialog.ShowModal() != wxID_OK) return false;
  TakeFontChoice(dialog.GetFontData(), font, color);
  return true;
}

}  // namespace wxui
