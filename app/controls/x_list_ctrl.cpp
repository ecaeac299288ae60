// The report list with a current cell: clicks and keys move it, and custom drawing shades its column.
#include "app/controls/x_list_ctrl.h"

#include <algorithm>

#include "platform/gdi/dc.h"
#include "platform/mfc/key_state.h"

VZ_IMPLEMENT_DYNAMIC(CXListCtrl, CListCtrl)

const CMessageMap* CXListCtrl::GetThisMessageMap() {
  // Built once, on the first call. The notifications are reflected: the list sends them to its
  // parent and gets them back here, so the parent needs no handlers for them.
  static const CMessageMap map{CListCtrl::GetThisMessageMap(),
                               {msgmap::NotifyReflect(NM_CLICK, &CXListCtrl::OnClick),
                                msgmap::NotifyReflect(LVN_COLUMNCLICK, &CXListCtrl::OnColumnClick),
                                msgmap::NotifyReflect(LVN_KEYDOWN, &CXListCtrl::OnKeyDown),
                                msgmap::NotifyReflect(NM_CUSTOMDRAW, &CXListCtrl::OnCustomDraw)}};
  return &map;
}

namespace {

constexpr COLORREF kCurrentColumnShade = RGB(170, 170, 170);

// A row or column kept within 0 ... count - 1; -1 while there is none to keep to.
int WithinCount(int value, int count) { return count <= 0 ? -1 : std::clamp(value, 0, count - 1); }

}  // namespace

// Takes the cell as it comes, without WithinCount: a click beside the items brings row -1, and the
// current row is then none until a key moves it. From -1, both Down (0) and Up (-2, clamped) lead
// to row 0.
void CXListCtrl::MakeCurrent(int row, int column) {
  m_nMark = 0;
  m_nCurrentRow = row;
  m_nCurrentColumn = column;
  Invalidate();
}

void CXListCtrl::OnClick(NMHDR* header, LRESULT* result) {
  const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(header);
  MakeCurrent(click->iItem, click->iSubItem);
  *result = 0;
}

// A header click belongs to no item and carries -1 as its row, so it picks the column and leaves
// no current row.
void CXListCtrl::OnColumnClick(NMHDR* header, LRESULT* result) {
  const auto* click = reinterpret_cast<const NMLISTVIEW*>(header);
  MakeCurrent(click->iItem, click->iSubItem);
  *result = 0;
}

// The new cell is worked out in local copies and clamped at the end, so the cases may step
// outside: with 10 rows, Down in row 9 gives 10 and comes back as 9. Page Up and Page Down go to
// the first and last row, not by a page.
void CXListCtrl::OnKeyDown(NMHDR* header, LRESULT* result) {
  *result = 0;
  // The high bit of the state, which makes it negative, means the key is down.
  const bool control = GetKeyState(VK_CONTROL) < 0;
  int row = m_nCurrentRow, column = m_nCurrentColumn;
  bool focus = false;
  switch (reinterpret_cast<const NMLVKEYDOWN*>(header)->wVKey) {
    case VK_PRIOR: row = 0; break;
    case VK_NEXT: row = m_nRowCount - 1; break;
    case VK_HOME:
      column = 0;
      if (control) row = 0;
      focus = true;
      break;
    case VK_END:
      column = m_nColumnCount - 1;
      if (control) row = m_nRowCount - 1;
      focus = true;
      break;
    case VK_LEFT: --column; break;
    case VK_UP: --row; break;
    case VK_RIGHT: ++column; break;
    case VK_DOWN: ++row; break;
    // Other keys leave the cell alone and cause no repaint.
    default: return;
  }
  // Both values are clamped whichever key was pressed, so a count lowered since the last key takes
  // effect here.
  m_nCurrentRow = WithinCount(row, m_nRowCount);
  m_nCurrentColumn = WithinCount(column, m_nColumnCount);
  // The mask names the focus bit alone, so the selection is not touched. Row -1 must not get
  // through: the list takes that index to mean all its items.
  if (focus && m_nCurrentRow >= 0) SetItemState(m_nCurrentRow, LVIS_FOCUSED, LVIS_FOCUSED);
  // The shade is a whole column: the cells left and entered both change, so the list paints anew.
  Invalidate();
}

// The list asks in stages, and each answer requests the next: the whole control, then each item,
// then each cell, where the drawing is done. With m_bCustomDraw 0 the first answer requests
// nothing further and the list draws itself.
void CXListCtrl::OnCustomDraw(NMHDR* header, LRESULT* result) {
  auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(header);
  *result = CDRF_DODEFAULT;
  switch (draw->nmcd.dwDrawStage) {
    case CDDS_PREPAINT:
      if (m_bCustomDraw) *result = CDRF_NOTIFYITEMDRAW;
      return;
    case CDDS_ITEMPREPAINT: *result = CDRF_NOTIFYSUBITEMDRAW; return;
    case CDDS_ITEMPREPAINT | CDDS_SUBITEM: break;
    default: return;
  }
  CDC dc;
  dc.Attach(draw->nmcd.hdc);
  CRect cell = draw->nmcd.rc;
  // Filled before the cell is narrowed, so the shade reaches the edges while the text keeps 2
  // pixels free on either side. Only the column is compared; the current row has no mark of its
  // own.
  if (draw->iSubItem == m_nCurrentColumn) dc.FillSolidRect(&cell, kCurrentColumnShade);
  cell.DeflateRect(2, 0);
  const int mode = dc.SetBkMode(TRANSPARENT);
  dc.DrawText(GetItemText(static_cast<int>(draw->nmcd.dwItemSpec), draw->iSubItem), &cell, DT_LEFT | DT_TOP);
  dc.SetBkMode(mode);
  // The device context is the list's. Without Detach the CDC destructor would delete it while the
  // list is still painting.
  dc.Detach();
  *result = CDRF_SKIPDEFAULT;
}
