// Routes a dialog's key presses through PreTranslateMessage and IsDialogMessage.
#include "platform/mfc/dialog_keys.h"

#include <wx/toplevel.h>
#include <wx/window.h>

#include "platform/mfc/key_state.h"
#include "platform/mfc/wnd_private.h"

namespace {

// Catches a key pressed in a dialog before the focused control gets it, turns it into a WM_KEYDOWN
// message and offers that to PreTranslateMessage of each CWnd from the focus up to the dialog,
// then to IsDialogMessage. The first to accept it ends the key's journey; a key that none accepts,
// or that has no mapping here, goes on to the toolkit.
UINT DialogKey(int code) {
  switch (code) {
    case WXK_TAB: return VK_TAB;
    case WXK_RETURN: case WXK_NUMPAD_ENTER: return VK_RETURN;
    case WXK_ESCAPE: return VK_ESCAPE;
    case WXK_PAGEUP: return VK_PRIOR;
    case WXK_PAGEDOWN: return VK_NEXT;
    case WXK_DELETE: return VK_DELETE;
    default: return code >= 'a' && code <= 'z' ? static_cast<UINT>(code - 'a' + 'A') : code > 0 && code < 128 ? static_cast<UINT>(code) : 0;
  }
}

}  // namespace

namespace mfc_detail {

void BindDialogKeys(CWnd& dialog) {
  // The handle is captured and looked up at each key, so a key that comes after the CWnd is gone
  // is skipped.
  HWND self = dialog.m_hWnd;
  dialog.GetWx()->Bind(wxEVT_CHAR_HOOK, [self](wxKeyEvent& e) {
    CWnd* owner = CWnd::FromHandlePermanent(self);
    const UINT key = DialogKey(e.GetKeyCode());
    if (!owner || !key) {
      e.Skip();
      return;
    }
    // The filters ask GetKeyState for this key's modifiers, not the keyboard's by the time they run.
    const HeldModifiers held(e.ControlDown(), e.ShiftDown(), e.AltDown());
    MSG msg{nullptr, WM_KEYDOWN, key, 0};
    wxWindow* focus = wxWindow::FindFocus();
    // With the focus nowhere or in another top-level window, the walk starts at the dialog itself.
    if (!focus || wxGetTopLevelParent(focus) != owner->GetWx()) focus = owner->GetWx();
    for (wxWindow* w = focus; w; w = w->GetParent()) {
      CWnd* wnd = Lookup(w);
      if (!wnd) continue;
      msg.hwnd = wnd->m_hWnd;
      if (wnd->PreTranslateMessage(&msg)) return;
      if (wnd == owner) break;
    }
    msg.hwnd = self;
    if (!owner->IsDialogMessage(&msg)) e.Skip();
  });
}

}  // namespace mfc_detail
