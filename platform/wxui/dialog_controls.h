// The dialog-control service on wxWidgets: controls found by id among a window's descendants.
#pragma once

#include "platform/ui/dialog_controls.h"

namespace wxui {

class WxDialogControls : public ui::DialogControlService {
 public:
  HWND GetDlgItem(HWND dialog, int id) override;
  // A text field's or combo box's value; any other window's label.
  std::wstring GetWindowText(HWND window) override;
  void EnableWindow(HWND window, bool enable) override;
  void SetFocus(HWND window) override;
};

}  // namespace wxui
