// The colour dialog: a COLORREF to and from the toolkit's colour data.
#include "platform/wxui/color_dialog.h"

#include <wx/app.h>
#include <wx/colordlg.h>

namespace wxui {

// Carries a colour into the modal dialog and back, one channel at a time. ChooseColor fills the
// toolkit's data from the caller's value and flags, shows the dialog and converts the choice.
wxColourData ColourDataFor(COLORREF color, DWORD flags) {
  wxColourData data;
  const COLORREF initial = flags & CC_RGBINIT ? color : RGB(0, 0, 0);
  data.SetColour(wxColour(GetRValue(initial), GetGValue(initial), GetBValue(initial)));
  data.SetChooseFull((flags & CC_FULLOPEN) != 0);
  return data;
}

COLORREF ColorOfChoice(const wxColourData& data) {
  const wxColour c = data.GetColour();
  // A COLORREF has no place for alpha, so only three channels are taken.
  return RGB(c.Red(), c.Green(), c.Blue());
}

bool WxColorDialog::ChooseColor(COLORREF& color, DWORD flags) {
  wxColourData data = ColourDataFor(color, flags);
  wxColourDialog dialog(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, &data);
  // On cancel the caller's colour stays untouched.
  if (dialog.ShowModal() != wxID_OK) return false;
  color = ColorOfChoice(dialog.GetColourData());
  return true;
}

}  // namespace wxui
