// What the dialogs that add rows of controls at run time share: the OK button's size and font, and the
// window grown to its rows with OK and Cancel kept at its bottom edge.
#pragma once

#include "platform/gdi/gdi_object.h"
#include "platform/mfc/wnd.h"

namespace dialog_rows {

// The OK button's client area; empty when the dialog has none.
CRect OkButtonClient(const CWnd& dialog);
// Makes font a copy of the OK button's font; FALSE when it cannot.
BOOL CopyOkButtonFont(const CWnd& dialog, CFont& font);
// The window gets the height (pixels), keeping its place and width; OK and Cancel move by as much.
void SetHeightKeepingButtons(CWnd& dialog, int height);

}  // namespace dialog_rows
