// CUGCtrl: cell hints, asked of the grid when the pointer comes onto a cell and shown as the cell
// area's tip.
#include <wx/window.h>

#include "platform/gridkit/ug_ctrl.h"

int CUGCtrl::UseHints(BOOL on) {
  m_bHints = on;
  if (!on && GetGridWnd()->m_hWnd) GetGridWnd()->GetWx()->UnsetToolTip();
  m_hintCol = -1;
  m_hintRow = -1;
  return 0;
}

void CUGCtrl::ShowHint(int col, long row) {
  if (!m_bHints || (col == m_hintCol && row == m_hintRow)) return;
  m_hintCol = col;
  m_hintRow = row;
  wxWindow* area = GetGridWnd()->GetWx();
  CString text;
  if (col >= 0 && row >= 0 && OnHint(col, row, UG_GRID, &text) && !text.IsEmpty())
    area->SetToolTip(wxString(text.GetString()));
  else
    area->UnsetToolTip();
}
