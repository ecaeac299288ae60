// The check box cell: its drawing, its hit box and the toggle report.
#include "app/grid/check_box_type.h"

#include <algorithm>

#include "platform/gdi/dc.h"
#include "platform/gdi/frame_control.h"
#include "platform/gridkit/ug_cell.h"
#include "platform/gridkit/ug_ctrl.h"
#include "platform/win/system_metrics.h"

namespace {

// Draws a cell as a box followed by its label, and turns a button-up inside the box or the space
// bar into a report to the grid. Both kinds of input end in Toggle, which notifies the grid but
// does not write the cell, so the tick stays as it is until the cell's number changes. Drawing and
// hit testing both take the box's side from BoxSide and have to stay in step.
constexpr UGID kCheckBoxTypeId = {0x3B9F6A21, 0x54C8, 0x4E1D, {0xA7, 0x02, 0x6C, 0x3E, 0x91, 0xB5, 0x48, 0xD0}};
// A cell 20 pixels high gets a box of min(12, 14) = 12, one 15 high a box of min(12, 9) = 9.
constexpr int kLargestBox = 12, kBoxMargin = 6, kBoxLeftGap = 3, kLabelIndent = 18;

// The box's side in a cell of the height.
int BoxSide(int height) { return std::min(kLargestBox, height - kBoxMargin); }

}  // namespace

const wchar_t* CUGTLCheckBoxType::GetName() { return L"Standard CheckBox Type"; }

const UGID* CUGTLCheckBoxType::GetUGID() { return &kCheckBoxTypeId; }

void CUGTLCheckBoxType::OnDraw(CDC* dc, RECT* rect, int col, int row, CUGCell* cell, int selected, int current) {
  DrawBorder(dc, rect, cell);
  CRect inside(*rect);
  const int height = inside.Height(), box = BoxSide(height);
  CRect column(inside.left, inside.top, inside.left + box + kBoxMargin, inside.bottom);
  const COLORREF oldBack = dc->SetBkColor(ColoursOf(*cell, selected, current).back);
  dc->ExtTextOut(column.left, column.top, ETO_OPAQUE, &column, L"", 0, nullptr);
  dc->SetBkColor(oldBack);

  // Only exactly 1 gives the plain tick: 0.5 draws an empty box, 2 a greyed tick.
  const double value = cell->GetNumber();
  UINT state = DFCS_BUTTONCHECK;
  if (value > 1) state |= DFCS_CHECKED | DFCS_INACTIVE;
  else if (value == 1) state |= DFCS_CHECKED;
  // Shifted only after the fill, so the background still starts at the cell's left edge.
  column.OffsetRect(GetSystemMetrics(SM_CXDLGFRAME), 0);
  DrawFrameControl(dc->GetSafeHdc(), &column, DFC_BUTTON, state);

  CRect label(inside);
  // Either way the label starts at the box's side plus the margin: 12 + 6 = 18 in a tall cell, 9 +
  // 6 = 15 at height 15.
  label.left += height - kBoxMargin > kLargestBox ? kLabelIndent : height;
  m_drawLabelText = TRUE;
  DrawText(dc, &label, 0, col, row, cell, selected, current);
  DrawSortArrow(dc, &inside, col, row, cell);
}

BOOL CUGTLCheckBoxType::OnLClicked(int col, int row, int updn, RECT* rect, POINT* point) {
  const int height = rect->bottom - rect->top, box = BoxSide(height);
  if (point->x < rect->left + kBoxLeftGap || point->x > rect->left + box + kBoxLeftGap) return FALSE;
  // The box is centred vertically: in a cell 20 high with its top at 100, y from 104 to 116 hits,
  // both ends included.
  const int top = rect->top + (height - box) / 2;
  if (point->y < top || point->y > top + box) return FALSE;
  return updn ? FALSE : Toggle(col, row);
}

BOOL CUGTLCheckBoxType::OnDClicked(int col, int row, RECT* rect, POINT* point) {
  return OnLClicked(col, row, 1, rect, point);
}

BOOL CUGTLCheckBoxType::OnCharDown(int col, int row, UINT* vcKey) {
  if (*vcKey != ' ' || !m_ctrl) return FALSE;
  return Toggle(m_ctrl->GetCurrentCol(), static_cast<int>(m_ctrl->GetCurrentRow()));
}

BOOL CUGTLCheckBoxType::Toggle(int col, int row) {
  if (!m_ctrl) return FALSE;
  CUGCell cell;
  m_ctrl->GetCell(col, row, &cell);
  if (cell.GetReadOnly()) return FALSE;
  // The grid's answer is not passed on; TRUE means only that the report was made.
  m_ctrl->OnCellTypeNotify(m_ID, col, row, UGCT_CHECKBOX_TOGGLED, 0);
  return TRUE;
}
