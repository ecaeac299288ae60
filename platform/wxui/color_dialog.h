// The colour-dialog service on wxWidgets, with the conversions between the dialog's data and a COLORREF.
#pragma once

#include <wx/colourdata.h>

#include "platform/ui/color_dialog.h"

namespace wxui {

// Opens on color when CC_RGBINIT asks for it (else on black), fully open with CC_FULLOPEN.
wxColourData ColourDataFor(COLORREF color, DWORD flags);
COLORREF ColorOfChoice(const wxColourData& data);

class WxColorDialog : public ui::ColorDialogService {
 public:
  bool ChooseColor(COLORREF& color, DWORD flags) override;
};

}  // namespace wxui
