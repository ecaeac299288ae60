// Dialog controls by id on wxWidgets windows.
#include "platform/wxui/dialog_controls.h"

#include <wx/window.h>
#include <wx/textentry.h>

#include "platform/wxui/wx_handles.h"
#include "platform/wxui/wx_text.h"

namespace wxui {

// Turns window handles into wxWidgets windows and passes each request on. GetDlgItem returns null
// for an unknown dialog, while the other methods use the window unchecked and so need a handle
// that stands for one.
HWND WxDialogControls::GetDlgItem(HWND dialog, int id) {
  wxWindow* parent = WxWindowOf(dialog);
  if (!parent) return nullptr;
  return HandleOf(parent->FindWindow(WxId(static_cast<UINT>(id))));
}

std::wstring WxDialogControls::GetWindowText(HWND window) {
  wxWindow* w = WxWindowOf(window);
  // wxTextEntry is a separate base beside wxWindow, so only a dynamic cast can find it.
  if (const auto* entry = dynamic_cast<const wxTextEntry*>(w)) return FromWx(entry->GetValue());
  return FromWx(w->GetLabel());
}

void WxDialogControls::EnableWindow(HWND window, bool enable) { WxWindowOf(window)->Enable(enable); }

void WxDialogControls::SetFocus(HWND window) { WxWindowOf(window)->SetFocus(); }

}  // namespace wxui
