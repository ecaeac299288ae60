// The seven registered messages between the tiled preview, the host's print routine and the host's
// main window. Each variable is 0 until registered by its fixed name; a host that finds one still 0
// may register the name itself and gets the same number.
#pragma once

#include "platform/win/types.h"

extern "C" {
// To the preview; wParam, lParam 0; it switches to landscape or portrait. Answers 0.
extern UINT __TPP_SET_LANDSCAPE;
extern UINT __TPP_SET_PORTRAIT;
// To the preview; wParam the picture's width, lParam its height (screen pixels at 100 %). Answers 0.
extern UINT __TPP_SET_IMAGE_SIZE;
// To the preview; wParam the page from 1 (0 counts as 1), lParam the target CDC*. Answers the address
// of the preview's TPP_TILE_DESC, valid until the next query.
extern UINT __TPP_QUERY_TILE_DESC;
// To the preview; wParam the page from 1, lParam the printer CDC*. Draws crop marks and the page
// number. Answers 0.
extern UINT __TPP_PRINT_CROP_AND_PAGE;
// To the host's main window; lParam a locked DEVMODEW* it may rewrite in place before it is used.
extern UINT __TPP_DEVMODE_OVERRIDE;
// To the host's main window; lParam the locked DEVMODEW* that became the application's printer.
extern UINT __TPP_DEVMODE_USERUPDATED;
}

namespace pagequilt {

// The message's number: the variable's, registered by the name first while it still holds 0.
UINT Registered(UINT& number, const wchar_t* name);

// Registers the five messages the preview handles (when its message map is first used).
void RegisterPreviewMessages();
// The two messages sent to the main window, registered when first sent.
UINT DevModeOverrideMessage();
UINT DevModeUserUpdatedMessage();

}  // namespace pagequilt
