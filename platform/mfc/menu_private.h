// The framework's record of the popup menu it is showing.
#pragma once

class wxMenu;

namespace mfc_detail {

// Set while TrackPopupMenu waits for the menu; null otherwise.
void SetShownPopupMenu(wxMenu* menu);

}  // namespace mfc_detail
