// The framework's record of the popup menu it is showing.
#pragma once

class wxMenu;

namespace mfc_detail {

// Set while TrackPopupMenu waits for the menu: the one shown and the one it was copied from; null
// otherwise.
void SetShownPopupMenu(wxMenu* shown, const wxMenu* tracked);
// Whether the menu, or the menu it is a submenu of, is the popup shown now.
bool IsInShownPopupMenu(const wxMenu* menu);

}  // namespace mfc_detail
