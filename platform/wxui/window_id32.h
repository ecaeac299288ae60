// Window handles as 32-bit numbers, for interfaces that pass them between modules that each keep
// their own window table: the number is the window's X window id, which every module of the process
// sees alike.
#pragma once

#include <cstdint>

#include "platform/wxui/wx_handles.h"

namespace wxui {

// The window's X window id; 0 for null, a window not yet on the screen or a display without X ids.
uint32_t WindowId32Of(HWND window);
// The toolkit window of the id among every window of the process; null for 0 or an id naming none.
HWND WindowOfId32(uint32_t id);

}  // namespace wxui
