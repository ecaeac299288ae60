// The message-box service on wxWidgets: the box the user sees, with the buttons, icon and default
// button of the box type.
#pragma once

#include "platform/ui/message_box.h"

class wxWindow;

namespace wxui {

// The window a box is owned by and centred over: the active window's top-level window, else the
// application's top window; null when that is not shown.
wxWindow* MessageBoxOwner();

class WxMessageBoxes : public ui::MessageBoxService {
 public:
  int Show(const std::wstring& text, const std::wstring& caption, UINT type) override;
};

}  // namespace wxui
