// Controls of a dialog template made by class name: the standard classes are built in, and a control
// library registers the factories of its own classes (list views, tabs, progress bars, ...).
#pragma once

#include <functional>
#include <string>

#include "platform/mfc/dialog_template.h"
#include "platform/win/rect.h"

class wxWindow;
class wxFont;

// Makes the control's wxWidgets window as a child of parent at place (pixels in parent's client
// area); null when it cannot. The id, font, visibility and enabling are set by the caller.
using ControlFactory = std::function<wxWindow*(wxWindow* parent, const DialogItemTemplate& item, const CRect& place)>;

// Class names compare without regard to case, as window classes do; a later registration replaces one.
void RegisterControlClass(const std::wstring& className, ControlFactory factory);

// The control of a template row: made by its class's factory, given its id, the dialog's font, its
// style and its WS_VISIBLE and WS_DISABLED states. Null for a class nobody registered.
wxWindow* CreateTemplateControl(wxWindow* parent, const DialogItemTemplate& item, const CRect& place, const wxFont& font);

// The style a template gave a window; 0 for windows not made from a template.
DWORD TemplateStyleOf(const wxWindow* window);
