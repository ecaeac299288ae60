// The dialog-control service on real windows: controls found by id in a dialog's window and read,
// enabled and focused through their CWnd objects.
#pragma once

#include "platform/ui/dialog_controls.h"

class CWndDialogControls : public ui::DialogControlService {
 public:
  HWND GetDlgItem(HWND dialog, int id) override;
  std::wstring GetWindowText(HWND window) override;
  void EnableWindow(HWND window, bool enable) override;
  void SetFocus(HWND window) override;
};
