// The process-wide map from wxWidgets windows to their CWnd objects, shared by the window files.
#pragma once

#include <wx/window.h>

#include "platform/mfc/wnd.h"

namespace mfc_detail {

CWnd* Lookup(wxWindow* window);
void Map(wxWindow* window, CWnd* wnd);
void Unmap(wxWindow* window);
// The window holding the mouse capture through this layer.
extern CWnd* g_capture;

}  // namespace mfc_detail
