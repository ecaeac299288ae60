// The dialog-control service through CWnd.
#include "platform/mfc/wnd_dialog_controls.h"

#include "platform/mfc/wnd.h"

// Each call turns a handle into its CWnd through FromHandle and lets that object do the work; a
// handle without an object, or an id without a control, yields null, an empty string or no action.
HWND CWndDialogControls::GetDlgItem(HWND dialog, int id) {
  CWnd* window = CWnd::FromHandle(dialog);
  CWnd* control = window ? window->GetDlgItem(id) : nullptr;
  return control ? control->m_hWnd : nullptr;
}

std::wstring CWndDialogControls::GetWindowText(HWND window) {
  CWnd* control = CWnd::FromHandle(window);
  return control ? control->GetWindowTextString().str() : std::wstring();
}

void CWndDialogControls::EnableWindow(HWND window, bool enable) {
  if (CWnd* control = CWnd::FromHandle(window)) control->EnableWindow(enable);
}

void CWndDialogControls::SetFocus(HWND window) {
  if (CWnd* control = CWnd::FromHandle(window)) control->SetFocus();
}
