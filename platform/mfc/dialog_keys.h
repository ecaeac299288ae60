// The keyboard of a top-level dialog window (private to the dialog files): keys go first to the
// PreTranslateMessage chain from the focus up to the dialog, then to its dialog-style key handling.
#pragma once

class CWnd;

namespace mfc_detail {
void BindDialogKeys(CWnd& dialog);
}  // namespace mfc_detail
