// Posting a message that hands the receiver an object, freed when the message is never delivered.
#include "platform/mfc/posted_object.h"

#include <utility>

#include <wx/app.h>

namespace {

// Frees the object when it goes undelivered: the posted call is dropped, or finds its window gone.
struct PendingObject {
  std::function<void()> free;
  bool delivered = false;
  ~PendingObject() {
    if (!delivered && free) free();
  }
};

}  // namespace

BOOL PostMessageOwning(CWnd& window, UINT message, WPARAM wParam, LPARAM lParam, std::function<void()> free) {
  const HWND handle = window.GetSafeHwnd();
  auto pending = std::make_shared<PendingObject>();
  pending->free = std::move(free);
  if (!handle || !wxTheApp) return FALSE;
  wxTheApp->CallAfter([handle, message, wParam, lParam, pending] {
    CWnd* target = CWnd::FromHandlePermanent(handle);
    if (!target) return;
    pending->delivered = true;
    target->SendMessage(message, wParam, lParam);
  });
  return TRUE;
}
