// The process-wide map from wxWidgets windows to their CWnd objects, shared by the window files.
#pragma once

#include <optional>
#include <string>

#include <wx/window.h>

#include "platform/mfc/wnd.h"

namespace mfc_detail {

CWnd* Lookup(wxWindow* window);
void Map(wxWindow* window, CWnd* wnd);
void Unmap(wxWindow* window);
// The window holding the mouse capture through this layer.
extern CWnd* g_capture;

// The standard controls' own answer to a message they handle by themselves; nothing for others.
std::optional<LRESULT> NativeControlMessage(wxWindow* window, UINT message, WPARAM wParam, LPARAM lParam);
// A window's text: an edit's or combo box's value, any other window's label.
std::wstring NativeWindowText(wxWindow* window);
void SetNativeWindowText(wxWindow* window, const wchar_t* value);
// A native static (WM_CTLCOLORSTATIC) or button (WM_CTLCOLORBTN) asks its parent for its colours and
// takes the text colour (but for push buttons) and a solid brush's colour; other windows ask nothing.
void AskControlColours(wxWindow* control);
// The toolkit window of a WS_POPUP window that is no child (see popup_window.cpp).
wxWindow* CreatePopupWx(wxWindow* owner, const CREATESTRUCT& cs);
// The virtual-key code of a toolkit key code; 0 for a key without one.
UINT VirtualKey(int code);
// The buttons and keys held during a mouse event, as the mouse messages' MK_ flags.
UINT MouseFlags(const wxMouseEvent& e);

}  // namespace mfc_detail
