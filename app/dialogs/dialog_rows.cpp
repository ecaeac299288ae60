// The OK button's size and font, and the growing of a dialog with its OK and Cancel buttons.
#include "app/dialogs/dialog_rows.h"

#include "platform/ui/message_box.h"  // IDOK, IDCANCEL

namespace dialog_rows {

CRect OkButtonClient(const CWnd& dialog) {
  CRect client;
  if (CWnd* ok = dialog.GetDlgItem(IDOK)) ok->GetClientRect(&client);
  return client;
}

BOOL CopyOkButtonFont(const CWnd& dialog, CFont& font) {
  CWnd* ok = dialog.GetDlgItem(IDOK);
  CFont* shown = ok ? ok->GetFont() : nullptr;
  LOGFONTW description{};
  return shown && shown->GetLogFont(&description) && font.CreateFontIndirect(&description);
}

void SetHeightKeepingButtons(CWnd& dialog, int height) {
  CRect window;
  dialog.GetWindowRect(&window);
  const int grown = height - window.Height();
  dialog.MoveWindow(window.left, window.top, window.Width(), height);
  for (int id : {IDOK, IDCANCEL}) {
    CWnd* button = dialog.GetDlgItem(id);
    if (!button) continue;
    CRect place;
    button->GetWindowRect(&place);
    CPoint corner = place.TopLeft();
    dialog.ScreenToClient(&corner);
    button->MoveWindow(corner.x, corner.y + grown, place.Width(), place.Height());
  }
}

}  // namespace dialog_rows
