// CUGCtrl: sizing a column by its border in the top heading, and the sizing line.
#include <algorithm>
#include <cstdlib>

#include "platform/gridkit/ug_ctrl.h"

namespace {

// How near a column's border the pointer must be to size it.
constexpr int kBorderReach = 3;

}  // namespace

int CUGCtrl::SetUserSizingMode(int mode) {
  m_sizingMode = mode;
  return 0;
}

int CUGCtrl::ColBorderAt(int x) const {
  int right = 0;
  for (int col = m_leftCol; col < GetNumberCols() && right - kBorderReach <= x; ++col) {
    right += GetColWidth(col);
    if (std::abs(x - (right - 1)) <= kBorderReach) return col;
  }
  return -1;
}

void CUGCtrl::DrawSizingLine(int x, int y) {
  m_sizingLineX = x;
  m_sizingLineY = y;
  Invalidated(UGPart::kGrid);
}

bool CUGCtrl::SizingMouse(UINT message, CPoint point) {
  if (m_colSizing) {
    ColSizing& s = *m_colSizing;
    if (message == WM_MOUSEMOVE) {
      int width = std::max(0, s.startWidth + static_cast<int>(point.x) - s.startX);
      OnColSizing(s.col, &width);
      s.width = width;
      if (m_sizingMode == 2) SetColWidth(s.col, width);
      else {
        CRect cell;
        GetCellRect(s.col, -1, &cell);
        DrawSizingLine(cell.left + width - 1, -1);
      }
    } else if (message == WM_LBUTTONUP) {
      // The width as the last move left it.
      int width = s.width;
      OnColSized(s.col, &width);
      const int col = s.col;
      m_colSizing.reset();
      ReleaseCapture();
      DrawSizingLine(-1, -1);
      SetColWidth(col, width);
    }
    return true;
  }
  if (m_sizingMode <= 0 || m_press) return false;
  const int border = ColBorderAt(point.x);
  if (message == WM_MOUSEMOVE) {
    SetCursor(border >= 0 ? m_colSizingCursor : m_arrowCursor);
    return false;
  }
  if (message != WM_LBUTTONDOWN || border < 0 || !OnCanSizeCol(border)) return false;
  m_colSizing = ColSizing{border, static_cast<int>(point.x), GetColWidth(border), GetColWidth(border)};
  GetPartWnd(UGPart::kTopHeading)->SetCapture();
  return true;
}
