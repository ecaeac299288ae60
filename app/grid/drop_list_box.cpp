// The drop-down list's focus, mouse and keys, and choosing an entry.
#include "app/grid/drop_list_box.h"

#include "platform/gridkit/ug_ctrl.h"
#include "platform/mfc/frame_wnd.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/view.h"
#include "platform/mfc/win_app.h"

// Runs a list box as a cell's drop-down. Gaining the focus captures the mouse, a button release or
// Return chooses the selected entry, and losing the focus ends the grid's edit and closes the
// list. Choose either posts a command or offers the text to the grid, then gives the focus back to
// the grid, and that loss of focus leads through OnKillFocus to Close, which resets the selection
// and the flags.
const CMessageMap* CUGLstBoxEx::GetThisMessageMap() {
  using T = CUGLstBoxEx;
  static const CMessageMap map{
      CListBox::GetThisMessageMap(),
      {msgmap::Message(WM_SETFOCUS, &T::OnSetFocus), msgmap::Message(WM_KILLFOCUS, &T::OnKillFocus),
       msgmap::Mouse(WM_LBUTTONUP, &T::OnLButtonUp), msgmap::Message(WM_KEYDOWN, &T::OnKeyDown)}};
  return &map;
}

LRESULT CUGLstBoxEx::OnSetFocus(WPARAM, LPARAM) {
  SetCapture();
  m_bChosen = false;
  m_bActive = true;
  if (m_focusCallback) m_focusCallback(this, true, m_focusUser);
  return 0;
}

LRESULT CUGLstBoxEx::OnKillFocus(WPARAM, LPARAM) {
  // The list took the edit over; with it gone the grid is no longer editing.
  if (m_ctrl && m_ctrl->IsEditing()) m_ctrl->EndEditNoNotify();
  // Closed before the callback, which therefore runs with the list hidden and both flags false.
  Close();
  if (m_focusCallback) m_focusCallback(this, false, m_focusUser);
  return 0;
}

void CUGLstBoxEx::OnLButtonUp(UINT, CPoint) {
  if (GetCapture() == this) ReleaseCapture();
  if (GetCurSel() >= 0) Choose();
}

LRESULT CUGLstBoxEx::OnKeyDown(WPARAM key, LPARAM) {
  if (key == VK_ESCAPE) {
    ShowWindow(SW_HIDE);
  } else if (key == VK_RETURN) {
    if (GetCurSel() < 0) {
      m_bActive = false;
      ShowWindow(SW_HIDE);
    } else {
      Choose();
    }
  }
  return TRUE;  // every key goes on to the list's own handling
}

void CUGLstBoxEx::Choose() {
  if (!m_ctrl) return;
  // Read before the grid is notified, so the text goes to this cell even if the handler moves the
  // current one.
  const int col = m_ctrl->GetCurrentCol();
  const long row = m_ctrl->GetCurrentRow();
  const int selected = GetCurSel();
  if (selected < 0) return;
  m_bChosen = true;
  CString text;
  GetText(selected, text);
  // Non-zero item data makes the entry a command: its low 16 bits are posted to the active view,
  // and the cell is neither reported nor changed. Being posted, the command runs after the focus
  // has moved back below.
  if (const DWORD_PTR command = GetItemData(selected)) {
    auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    if (CView* view = frame ? frame->GetActiveView() : nullptr)
      view->PostMessage(WM_COMMAND, static_cast<WPARAM>(command & 0xFFFF), 0);
  } else if (m_ctrl->OnCellTypeNotify(m_cellType, col, row, kUGDropListChosen,
                                      reinterpret_cast<LONG_PTR>(text.GetString())) != 0) {
    // Reached only when the grid answers non-zero; zero leaves the cell alone. The cell is fetched
    // first so that its other attributes survive the new text.
    CUGCell cell;
    m_ctrl->GetCell(col, row, &cell);
    cell.SetText(text);
    m_ctrl->SetCell(col, row, &cell);
    m_ctrl->RedrawCell(col, row);
  }
  m_bActive = false;
  m_ctrl->SetFocus();
  m_ctrl->GetGridWnd()->SetFocus();
}

void CUGLstBoxEx::Close() {
  // A choice by Return arrives with the mouse still captured; the test leaves another window's
  // capture alone.
  if (GetCapture() == this) ReleaseCapture();
  SetCurSel(-1);
  ShowWindow(SW_HIDE);
  m_bActive = false;
  m_bChosen = false;
  if (m_ctrl) m_ctrl->GetGridWnd()->Invalidate();
}
