// The native statics and buttons take the colours their parent answers to the control-colour messages.
#include <wx/anybutton.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "platform/gdi/dc.h"
#include "platform/gdi/objects.h"
#include "platform/mfc/message_ids.h"
#include "platform/mfc/non_client_frame.h"
#include "platform/mfc/wnd_private.h"

namespace {

wxColour ToolkitColour(COLORREF colour) { return {GetRValue(colour), GetGValue(colour), GetBValue(colour)}; }

UINT ColourMessageOf(wxWindow* control) {
  if (dynamic_cast<wxStaticText*>(control)) return WM_CTLCOLORSTATIC;
  if (dynamic_cast<wxAnyButton*>(control) || dynamic_cast<wxCheckBox*>(control) ||
      dynamic_cast<wxRadioButton*>(control) || dynamic_cast<wxStaticBox*>(control))
    return WM_CTLCOLORBTN;
  return 0;
}

}  // namespace

namespace mfc_detail {

void AskControlColours(wxWindow* control) {
  const UINT message = ColourMessageOf(control);
  CWnd* parent = message ? Lookup(LogicalParent(control)) : nullptr;
  if (!parent) return;
  CDC dc;
  if (!dc.CreateCompatibleDC(nullptr)) return;
  const COLORREF untouched = dc.GetTextColor();
  const auto brush = reinterpret_cast<HBRUSH>(
      parent->SendMessage(message, reinterpret_cast<WPARAM>(&dc), reinterpret_cast<LPARAM>(HandleOf(control))));
  // A parent that leaves the colour as it was leaves the control in the desktop's colours. A push button
  // keeps the desktop's text colour on its own face, as it does elsewhere.
  const bool pushButton = dynamic_cast<wxAnyButton*>(control) != nullptr;
  if (!pushButton && dc.GetTextColor() != untouched) control->SetForegroundColour(ToolkitColour(dc.GetTextColor()));
  // The null brush leaves the control without a background: the toolkit draws it over its parent.
  LOGBRUSH fill{};
  if (brush && brush != GetStockObject(NULL_BRUSH) && GetObjectW(brush, sizeof fill, &fill) == sizeof fill &&
      fill.lbStyle == BS_SOLID)
    control->SetBackgroundColour(ToolkitColour(fill.lbColor));
}

}  // namespace mfc_detail
