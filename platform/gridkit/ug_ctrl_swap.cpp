// CUGCtrl: dragging a column by its heading to another place, with the drop mark and edge scrolling.
#include <cstdlib>

#include "platform/gdi/dc.h"
#include "platform/gridkit/ug_ctrl.h"
#include "platform/win/system_metrics.h"

// Lets a pressed heading be dragged to another place. The press sits in m_press; once it moves
// beyond the system's drag distance with swapping on and OnColSwapStart agreeing, SwapMouse takes
// the mouse messages until the release, then moves the column if OnCanColSwap allows it. DrawMarks
// paints the drop mark from the same m_press, and the sizing lines too.
int CUGCtrl::EnableColSwapping(BOOL on) {
  m_bColSwapping = on;
  return 0;
}

int CUGCtrl::MoveColumn(int fromCol, int toCol) {
  const int cols = GetNumberCols();
  if (fromCol < 0 || fromCol >= cols || toCol < 0 || toCol >= cols) return 1;
  // toCol is the place after the removal: moving 0 to 2 turns A B C D into B C A D. Widths and
  // sources must move together, or a column would take on another's width.
  auto move = [&](auto& values) {
    auto value = values[static_cast<size_t>(fromCol)];
    values.erase(values.begin() + fromCol);
    values.insert(values.begin() + toCol, value);
  };
  move(m_colWidths);
  move(m_colSources);
  RedrawAll();
  return 0;
}

bool CUGCtrl::SwapMouse(UINT message, CPoint point) {
  if (!m_press) return false;
  HeadingPress& press = *m_press;
  if (message == WM_MOUSEMOVE && !press.dragging) {
    const bool far = std::abs(point.x - press.at.x) > GetSystemMetrics(SM_CXDRAG) ||
                     std::abs(point.y - press.at.y) > GetSystemMetrics(SM_CYDRAG);
    if (!far || !m_bColSwapping) return false;
    if (!OnColSwapStart(press.col)) {
      m_press.reset();
      return false;
    }
    press.dragging = true;
  }
  if (!press.dragging) return false;
  if (message == WM_MOUSEMOVE) {
    // Past an edge of the heading the columns scroll under the pointer.
    if (point.x < 0) SetLeftCol(m_leftCol - 1);
    else if (point.x >= m_gridSize.cx) SetLeftCol(m_leftCol + 1);
    int col = -1;
    long row = -1;
    press.drop = CellAt(UGPart::kTopHeading, point, &col, &row) ? col : (point.x < 0 ? m_leftCol : GetNumberCols());
    Invalidated(UGPart::kTopHeading);
    return true;
  }
  if (message != WM_LBUTTONUP) return true;
  // drop names the column to land before, so taking the column out shifts later places down by
  // one: from 1, drop 4 gives 3, and drop 2 gives 1, no move.
  const int from = press.col, to = press.drop > from ? press.drop - 1 : press.drop;
  // The places are copied first because press refers into m_press.
  m_press.reset();
  ReleaseCapture();
  Invalidated(UGPart::kTopHeading);
  if (to != from && OnCanColSwap(from, to) && MoveColumn(from, to) == 0) OnColSwapped(from, to);
  return true;
}

void CUGCtrl::DrawMarks(CDC& dc, UGPart part) {
  if (part == UGPart::kGrid && m_sizingLineX >= 0) dc.FillSolidRect(m_sizingLineX, 0, 1, m_gridSize.cy, RGB(0, 0, 0));
  if (part == UGPart::kGrid && m_sizingLineY >= 0) dc.FillSolidRect(0, m_sizingLineY, m_gridSize.cx, 1, RGB(0, 0, 0));
  if (part == UGPart::kTopHeading && m_colSizing && m_sizingMode == 1 && m_sizingLineX >= 0)
    dc.FillSolidRect(m_sizingLineX, 0, 1, m_topHeight, RGB(0, 0, 0));
  if (part != UGPart::kTopHeading || !m_press || !m_press->dragging) return;
  int x = 0;
  for (int col = m_leftCol; col < m_press->drop && col < GetNumberCols(); ++col) x += GetColWidth(col);
  dc.FillSolidRect(x - 1, 0, 3, m_topHeight, RGB(200, 0, 0));
}
