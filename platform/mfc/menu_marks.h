// How the desktop draws menu items that can carry a check mark.
#pragma once

namespace mfc_detail {

// Every command item is checkable underneath, and the desktop's theme draws an empty box beside each
// one that is not checked; a menu here shows a mark only beside a checked item, as the program expects.
void HideUncheckedMenuMarks();

}  // namespace mfc_detail
