// The message-box service on wxWidgets: the box the user sees, with the buttons, icon and default
// button of the box type.
#pragma once

#include "platform/ui/message_box.h"

namespace wxui {

class WxMessageBoxes : public ui::MessageBoxService {
 public:
  int Show(const std::wstring& text, const std::wstring& caption, UINT type) override;
};

}  // namespace wxui
