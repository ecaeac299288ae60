// Clearing a checked radio button, which the toolkit by itself never does (private to the control files).
#pragma once

class wxRadioButton;

namespace mfc_detail {

// The toolkit keeps one button of every group checked: the group gets a hidden member of its own, checked
// in place of the button. Nothing happens to a button that is not checked.
void ClearRadio(wxRadioButton& radio);

}  // namespace mfc_detail
