// The background erase of a window as WM_ERASEBKGND on a CDC over the toolkit's context.
#include "platform/mfc/erase_message.h"

#include <unordered_set>

#include <wx/dc.h>
#include <wx/window.h>

#include "platform/mfc/message_ids.h"
#include "platform/mfc/wnd.h"
#include "platform/mfc/wnd_private.h"
#include "platform/wxgdi/window_dc.h"

namespace {

// Keeps the set of windows whose paint should begin with an erase, and turns the toolkit's erase
// event into WM_ERASEBKGND for the window's object. SendEraseMessages adds a window once and
// removes it when it is destroyed, so a later window at the same address is not mistaken for it;
// ErasesOnPaint only looks it up.
std::unordered_set<const wxWindow*>& ErasingWindows() {
  static std::unordered_set<const wxWindow*> windows;
  return windows;
}

}  // namespace

void SendEraseMessages(CWnd& wnd) {
  wxWindow* window = wnd.GetWx();
  if (!window || !ErasingWindows().insert(window).second) return;
  window->Bind(wxEVT_DESTROY, [window](wxWindowDestroyEvent& e) {
    // Destroy events of child windows also travel up to this handler, so the event's own window is
    // compared.
    if (e.GetEventObject() == window) ErasingWindows().erase(window);
    e.Skip();
  });
}

namespace mfc_detail {

bool ErasesOnPaint(const wxWindow* window) { return ErasingWindows().contains(window); }

void BindEraseMessage(wxWindow* window) {
  window->Bind(wxEVT_ERASE_BACKGROUND, [window](wxEraseEvent& e) {
    CWnd* wnd = CWnd::FromHandlePermanent(HandleOf(window));
    wxDC* dc = e.GetDC();
    if (!wnd || !dc) {
      // Without an object or a context, the toolkit does its own erase.
      e.Skip();
      return;
    }
    wxgdi::DCOnWx erase(*dc, window->GetClientSize());
    // The cast to CDC comes first so that the message carries the address of the CDC base. The
    // event is not skipped, so the toolkit adds no erase of its own.
    wnd->SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(static_cast<CDC*>(&erase)), 0);
  });
}

}  // namespace mfc_detail
