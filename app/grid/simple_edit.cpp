// The line editor's keys and its leave callback.
#include "app/grid/simple_edit.h"

#include <string>

#include "platform/gridkit/ug_ctrl.h"
#include "platform/mfc/key_state.h"

// Empty text has no character to find, so it counts as blank just as "\t " does; "a " does not.
bool CUGSimpleEdit::IsBlank() const {
  const std::wstring text = GetWindowTextString().GetString();
  return text.find_first_not_of(kBlanks) == std::wstring::npos;
}

UGCellEditor::KeyAnswer CUGSimpleEdit::SteerKey(UINT key) {
  CUGCtrl* grid = Grid();
  if (!grid || (key != VK_RETURN && key != VK_UP && key != VK_DOWN)) return CUGTLMaskedEdit::SteerKey(key);
  const bool ctrlOrShift = (GetKeyState(VK_CONTROL) & 0x8000) || (GetKeyState(VK_SHIFT) & 0x8000);
  const int col = EditedCol();
  const long row = EditedRow();
  const long last = grid->GetNumberRows() - 1;
  const bool blank = IsBlank();
  switch (key) {
    case VK_RETURN:
      // Return with Ctrl or Shift, or on a blank last line, is swallowed: the editor stays open
      // and the key still counts as handled.
      if (ctrlOrShift || (blank && row == last)) break;
      // The grid has one more row only when its source appended one; the editor leaves either way.
      if (row == last) grid->AppendRow();
      // A filled row 4 is left for row 5, a blank one for row 4 itself.
      LeaveTowards(col, blank ? row : row + 1);
      break;
    case VK_UP:
      if (row > 0) LeaveTowards(col, row - 1);
      break;
    default:
      if (row < last) LeaveTowards(col, blank ? row : row + 1);
      break;
  }
  return KeyAnswer::kHandled;
}

void CUGSimpleEdit::BeforeFinish(CWnd* gaining) {
  CUGCtrl* grid = Grid();
  if (!grid || !m_leaveCallback || !IsBlank()) return;
  // Focus that moves within the grid is no leaving; a null window passes this test and reaches the
  // callback as null.
  if (gaining && (gaining == grid || grid->IsChild(gaining))) return;
  m_leaveCallback(gaining);
}
