// Running the colour dialog over the picker's state.
#pragma once

class CHuechooserWrapper;

namespace huechooser {

// Opens the dialog with the state's colours and flags (missing colours show white) and, on OK only,
// takes back the chosen colour and all 12 theme and 24 custom colours. Answers the dialog's result:
// 1 OK, 2 Cancel, -1 when no dialog can be made (no interface toolkit runs in the process).
int RunPicker(CHuechooserWrapper& state);

}  // namespace huechooser
