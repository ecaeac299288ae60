// CUGCtrl: a grid that takes the place of a control of a dialog.
#include <wx/window.h>

#include "platform/gridkit/ug_ctrl.h"

BOOL CUGCtrl::AttachGrid(CWnd* dialog, UINT id) {
  CWnd* placeholder = dialog ? dialog->GetDlgItem(static_cast<int>(id)) : nullptr;
  if (!placeholder || m_hWnd) return FALSE;
  // In the dialog's client pixels, which hold before the dialog is first shown.
  const wxRect place = placeholder->GetWx()->GetRect();
  const CRect rect(place.x, place.y, place.x + place.width, place.y + place.height);
  if (!CreateParts(WS_CHILD | WS_VISIBLE | WS_TABSTOP, rect, dialog, id)) return FALSE;
  GetWx()->MoveAfterInTabOrder(placeholder->GetWx());
  // Gone before set-up, so that the id names the grid alone.
  placeholder->DestroyWindow();
  Setup();
  return TRUE;
}
