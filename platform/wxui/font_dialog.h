// The font-dialog service on wxWidgets, with the conversions between the dialog's data and a LOGFONTW.
#pragma once

#include <wx/fontdata.h>

#include "platform/ui/font_dialog.h"

namespace wxui {

// What the dialog opens on: the font (a pixel height of either sign, measured at 96 dpi), the colour
// when one is given, and the effects (underline, strike-out, colour) when the flags ask for them.
wxFontData FontDataFor(const LOGFONTW& font, const COLORREF* color, DWORD flags);
// Writes the dialog's choice over font (its character set, quality and other fields kept) as a negative
// pixel height, and over color when one is given.
void TakeFontChoice(const wxFontData& data, LOGFONTW& font, COLORREF* color);

class WxFontDialog : public ui::FontDialogService {
 public:
  bool ChooseFont(LOGFONTW& font, COLORREF* color, DWORD flags) override;
};

}  // namespace wxui
