// The drop-list editor: completion, the keys it offers its list first, its growth and its focus loss.
#include "app/grid/drop_list_edit.h"

#include <algorithm>

#include "platform/gridkit/ug_ctrl.h"
#include "platform/mfc/cursor.h"
#include "platform/mfc/message_map.h"

// Completes typed text from a list window the editor owns, and shares the focus with that list.
// SteerKey moves the list and chooses from it, while text changes come back as EN_CHANGE notices
// and lead to Complete. Code here that sets the text itself has to hold m_bInserting or
// m_bCompleting around the call, or its own change would be completed too. OnKillFocus decides
// whether losing the focus ends the edit or only hides the editor.
const CMessageMap* CUGDLEdit::GetThisMessageMap() {
  using T = CUGDLEdit;
  static const CMessageMap map{CUGTLMaskedEdit::GetThisMessageMap(),
                               {msgmap::Create(&T::OnCreate), msgmap::Message(WM_KILLFOCUS, &T::OnKillFocus),
                                msgmap::Message(OCM_COMMAND, &T::OnReflectedCommand)}};
  return &map;
}

int CUGDLEdit::OnCreate(LPCREATESTRUCT create) {
  CUGTLMaskedEdit::OnCreate(create);
  m_dropList.CreateList(Grid());
  return 0;
}

UGCellEditor::KeyAnswer CUGDLEdit::SteerKey(UINT key) {
  CUGLstBoxEx& list = m_dropList.List();
  switch (key) {
    case VK_DELETE:
    case VK_BACK:
      // The change these keys make is not completed.
      m_bArmed = false;
      return KeyAnswer::kDefault;
    case VK_UP:
    case VK_DOWN:
      if (!m_dropList.IsListVisible()) break;
      {
        const int selected = list.GetCurSel();
        // With nothing selected either arrow picks entry 0; otherwise the clamp stops at both
        // ends, so Down on the last of 5 entries stays at index 4.
        const int next = selected < 0 ? 0 : selected + (key == VK_UP ? -1 : 1);
        list.SetCurSel(std::clamp(next, 0, std::max(0, list.GetCount() - 1)));
      }
      return KeyAnswer::kHandled;
    case VK_RETURN: {
      const int selected = list.GetCurSel();
      // The text is read before Choose and Close, because Close clears the selection; m_bInserting
      // then keeps the SetWindowText below from being completed.
      const CString entry = m_dropList.GetItemText(selected);
      if (selected >= 0) list.Choose();
      list.Close();
      if (selected >= 0) {
        m_bInserting = true;
        SetWindowText(entry.GetString());
        m_bInserting = false;
      }
      const long end = GetTextLength();
      SetSel(end, end);
      break;
    }
    case VK_INSERT: return KeyAnswer::kDefault;
    default: break;
  }
  return SteerCommonKey(key, false);
}

LRESULT CUGDLEdit::OnReflectedCommand(WPARAM wParam, LPARAM lParam) {
  CRichEditWithPopup::OnReflectedCommand(wParam, lParam);
  if (HIWORD(static_cast<UINT_PTR>(wParam)) == EN_CHANGE && !m_bInserting && !m_bCompleting) Complete();
  return 0;
}

void CUGDLEdit::Complete() {
  // A deletion disarms one change only: backspacing "abc" to "ab" leaves "ab", and this branch
  // arms the next change again.
  if (!m_bArmed) {
    m_bArmed = true;
    return;
  }
  const CString text = GetWindowTextString();
  long start = 0, end = 0;
  GetSel(start, end);
  if (std::max(start, end) < text.GetLength()) return;
  const int found = text.IsEmpty() ? -1 : m_dropList.FindItem(text);
  if (found < 0) {
    m_dropList.List().Close();
    return;
  }
  m_dropList.ShowList(text, false, -1, -1);
  const CString entry = m_dropList.GetItemText(found);
  // Typing "ab" with the entry "Abcd" adds "cd" and selects 2 to 4, so the typed letters keep
  // their case and the next character typed replaces the addition.
  const CString rest = entry.Mid(text.GetLength());
  m_bCompleting = true;
  SetSel(text.GetLength(), text.GetLength());
  ReplaceSel(rest.GetString(), TRUE);
  SetSel(text.GetLength(), text.GetLength() + rest.GetLength());
  m_bCompleting = false;
}

void CUGDLEdit::GrowToFit() {
  CUGCtrl* grid = Grid();
  if (!grid) return;
  const CString text = GetWindowTextString() + L" X X";
  const CRect window = WindowInCellArea();
  const CRect area = CellArea();
  const CRect measured = MeasureInCellArea(text, window, area);
  CRect wanted(window);
  int col = -1;
  long row = -1;
  if (measured.right > window.right) {
    // The area's edge stands in when no cell is found at the point. With the found cell ending at
    // 180 and the area at 150, the new right edge is 149.
    CRect cell(0, 0, area.right, 0);
    if (grid->GetCellFromPoint(measured.right + 1, window.top + 1, &col, &row) == 0) grid->GetCellRect(col, row, &cell);
    wanted.right = std::min<int>(cell.right, area.right) - 1;
  }
  if (measured.bottom > window.bottom) {
    wanted.right = area.right;
    CRect cell(0, 0, 0, area.bottom);
    if (grid->GetCellFromPoint(window.left + 1, measured.bottom + 1, &col, &row) == 0) grid->GetCellRect(col, row, &cell);
    wanted.bottom = std::min<int>(cell.bottom - 1, area.bottom - 1);
  }
  GrowTo(window, UGGrownRect(window, wanted, area));
}

CRect CUGDLEdit::DropButtonOnScreen() const {
  CRect window;
  GetWindowRect(&window);
  return CRect(window.right, window.top, window.right + m_dropList.ButtonWidth() + 1, window.bottom);
}

LRESULT CUGDLEdit::OnKillFocus(WPARAM gaining, LPARAM) {
  CWnd* to = CWnd::FromHandle(reinterpret_cast<HWND>(gaining));
  CUGLstBoxEx& list = m_dropList.List();
  CUGCtrl* grid = Grid();
  // The list takes the edit over.
  if (to && to == &list) {
    ReleaseCapture();
    ShowWindow(SW_HIDE);
    return 0;
  }
  CPoint pointer;
  GetCursorPos(&pointer);
  // The grid also gets the focus from a click on another cell, so the pointer's position has to
  // tell the drop button apart; for the button the edit stays unfinished and only its window is
  // hidden.
  if (grid && to && (to == grid || grid->IsChild(to)) && DropButtonOnScreen().PtInRect(pointer)) {
    SetCapture();
    ReleaseCapture();
    m_dropList.ShowList(CString(), false, -1, -1);
    ShowWindow(SW_HIDE);
    return 0;
  }
  if (Finish() && to != &list) list.Close();
  return 0;
}
