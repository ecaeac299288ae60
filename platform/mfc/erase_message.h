// A window's background erase as WM_ERASEBKGND. A dialog's toolkit erase pass comes to its object; a
// window the program made itself is asked when its paint begins, on the paint's own device context, so
// its answer lies under what the paint then draws (the default fills the window's colour).
#pragma once

class CWnd;
class wxWindow;

// Asks the window's object to erase its background at the start of each paint from now on.
void SendEraseMessages(CWnd& wnd);

namespace mfc_detail {
// The toolkit's erase pass of the window as WM_ERASEBKGND.
void BindEraseMessage(wxWindow* window);
// True for a window that SendEraseMessages was called for.
bool ErasesOnPaint(const wxWindow* window);
}  // namespace mfc_detail
