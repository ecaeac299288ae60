// CUGCtrl: the top row and left column, the scroll bars' drawing and mouse, and the wheel.
#include <algorithm>

#include "platform/gdi/dc.h"
#include "platform/gridkit/ug_ctrl.h"
#include "platform/win/system_metrics.h"

namespace {

// Keeps the view's position, m_topRow and m_leftCol, and drives it from the scroll bars and the
// wheel. SetTopRow and SetLeftCol clamp to MaxTopRow and MaxLeftCol, so callers may pass positions
// out of range, and they repaint and notify only on a change. ThumbOf turns the position into the
// thumb's pixels for drawing and hit tests, and PositionAt turns a dragged thumb back into a
// position. During a drag m_drag holds the thumb's place, which then follows the pointer instead
// of the position.
constexpr int kMinThumb = 8;
// Rows the wheel moves per notch.
constexpr int kWheelRows = 3;

// A small filled triangle pointing the way an arrow button scrolls, centred in box.
void DrawArrow(CDC& dc, const CRect& box, bool vertical, bool forward) {
  const CPoint c = box.CenterPoint();
  const int s = std::max(2, static_cast<int>(std::min(box.Width(), box.Height()) / 5));
  POINT p[3];
  if (vertical) {
    // A negative d mirrors the triangle: with s 3, forward puts the base 1 above the centre and
    // the tip 2 below, backward the reverse.
    const int d = forward ? s : -s;
    p[0] = {c.x - s, c.y - d / 2};
    p[1] = {c.x + s, c.y - d / 2};
    p[2] = {c.x, c.y + d / 2 + (forward ? 1 : -1)};
  } else {
    const int d = forward ? s : -s;
    p[0] = {c.x - d / 2, c.y - s};
    p[1] = {c.x - d / 2, c.y + s};
    p[2] = {c.x + d / 2 + (forward ? 1 : -1), c.y};
  }
  CPen* pen = dc.GetCurrentPen();
  CBrush* brush = dc.GetCurrentBrush();
  dc.SelectStockObject(BLACK_PEN);
  dc.SelectStockObject(BLACK_BRUSH);
  dc.Polygon(p, 3);
  dc.SelectObject(pen);
  dc.SelectObject(brush);
}

void DrawButtonFace(CDC& dc, const CRect& r) {
  dc.FillSolidRect(&r, GetSysColor(COLOR_BTNFACE));
  dc.Draw3dRect(&r, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
}

}  // namespace

// Finds the first row from which the rest fits the view. With 33 rows of 30 and a view of 280,
// spare is 710; row 23 starts at 690, too early, so the answer is 24. The cap keeps the answer a
// real row when the last one is taller than the view.
long CUGCtrl::MaxTopRow() const {
  const int64_t total = m_heights.Total(), spare = total - m_gridSize.cy;
  if (spare <= 0) return 0;
  long row = m_heights.RowAt(spare);
  if (m_heights.Top(row) < spare) ++row;
  return std::min(row, std::max(0L, GetNumberRows() - 1));
}

// Walks back from the last column while whole columns fit: four of 100 in a view of 250 give
// column 2. A last column wider than the view is still the answer.
int CUGCtrl::MaxLeftCol() const {
  int width = 0, col = GetNumberCols();
  while (col > 0 && width + GetColWidth(col - 1) <= m_gridSize.cx) width += GetColWidth(--col);
  return std::min(col, std::max(0, GetNumberCols() - 1));
}

// Counts the whole rows that fit from top, and gives at least 1 so that paging moves on past a row
// taller than the view.
long CUGCtrl::PageRows(long top) const {
  const long end = m_heights.RowAt(m_heights.Top(top) + m_gridSize.cy);
  return std::max(1L, end - top);
}

// Picks the row that leaves the rows above top wholly in view: with rows of 20, a view of 110 and
// top 10, y is 90 and the answer 5. It goes at least one row up unless already at 0.
long CUGCtrl::PageUpTop(long top) const {
  const int64_t y = m_heights.Top(top) - m_gridSize.cy;
  if (y <= 0) return 0;
  long row = m_heights.RowAt(y);
  if (m_heights.Top(row) < y) ++row;
  return std::max(0L, std::min(row, top - 1));
}

long CUGCtrl::GetBottomRow() const {
  if (GetNumberRows() == 0) return -1;
  const long row = m_heights.RowAt(m_heights.Top(m_topRow) + std::max<int64_t>(1, m_gridSize.cy) - 1);
  return std::min(row, GetNumberRows() - 1);
}

// Gives the last column in view, even if cut off; -1 when there are no columns.
int CUGCtrl::GetRightCol() const {
  int x = 0, col = m_leftCol;
  while (col < GetNumberCols() && x + GetColWidth(col) < m_gridSize.cx) x += GetColWidth(col++);
  return std::min(col, GetNumberCols() - 1);
}

int CUGCtrl::SetTopRow(long row) {
  row = std::clamp(row, 0L, MaxTopRow());
  if (row == m_topRow) return 0;
  const long old = m_topRow;
  m_topRow = row;
  for (UGPart part : {UGPart::kGrid, UGPart::kSideHeading, UGPart::kVScroll}) Invalidated(part);
  OnTopRowChange(old, row);
  return 0;
}

int CUGCtrl::SetLeftCol(int col) {
  col = std::clamp(col, 0, MaxLeftCol());
  if (col == m_leftCol) return 0;
  const int old = m_leftCol;
  m_leftCol = col;
  for (UGPart part : {UGPart::kGrid, UGPart::kTopHeading, UGPart::kHScroll}) Invalidated(part);
  OnLeftColChange(old, col);
  return 0;
}

int CUGCtrl::SetVScrollMode(int mode) {
  m_vScrollMode = mode;
  return 0;
}

int CUGCtrl::SetHScrollMode(int mode) {
  m_hScrollMode = mode;
  return 0;
}

LRESULT CUGCtrl::OnMouseWheel(WPARAM wParam, LPARAM) {
  // A delta of 240 is two notches, six rows up; a negative one goes down.
  const int notches = static_cast<short>(HIWORD(static_cast<UINT_PTR>(wParam))) / 120;
  SetTopRow(m_topRow - notches * kWheelRows);
  return 0;
}

CUGCtrl::Thumb CUGCtrl::ThumbOf(bool vertical) const {
  CRect area(0, 0, 0, 0);
  if (CUGPartWnd* wnd = GetPartWnd(vertical ? UGPart::kVScroll : UGPart::kHScroll); wnd->m_hWnd)
    wnd->GetClientRect(&area);
  const int length = vertical ? area.Height() : area.Width(), button = vertical ? area.Width() : area.Height();
  Thumb t{button, button, button, std::max(button, length - button)};
  const int track = t.trackEnd - t.track;
  const int64_t count = vertical ? GetNumberRows() : GetNumberCols();
  const int64_t page = vertical ? PageRows(m_topRow) : std::max(1, GetRightCol() - m_leftCol + 1);
  const int64_t max = vertical ? MaxTopRow() : MaxLeftCol();
  const int64_t pos = vertical ? m_topRow : m_leftCol;
  if (count <= 0 || track <= 0) return t;
  // A track of 200 with 100 rows, 20 to a page, gives a thumb of 40 and 160 free; at row 40 of a
  // maximum 80 it starts 80 into the track.
  const int thumb = static_cast<int>(std::clamp<int64_t>(track * std::min(page, count) / count, std::min(kMinThumb, track), track));
  const int free = track - thumb;
  t.start = t.track + (m_drag && m_drag->vertical == vertical ? m_drag->thumbStart - t.track
                                                              : static_cast<int>(max > 0 ? free * pos / max : 0));
  t.end = t.start + thumb;
  return t;
}

long CUGCtrl::PositionAt(bool vertical, int thumbStart) const {
  const Thumb t = ThumbOf(vertical);
  const int free = (t.trackEnd - t.track) - (t.end - t.start);
  const int64_t max = vertical ? MaxTopRow() : MaxLeftCol();
  if (free <= 0) return 0;
  // Half of free is added to round to the nearest position.
  return static_cast<long>((int64_t(thumbStart - t.track) * max + free / 2) / free);
}

void CUGCtrl::DrawScrollBar(CDC& dc, const CRect& area, bool vertical) {
  dc.FillSolidRect(&area, RGB(232, 232, 232));
  const Thumb t = ThumbOf(vertical);
  auto span = [&](int from, int to) {
    return vertical ? CRect(0, from, area.right, to) : CRect(from, 0, to, area.bottom);
  };
  const CRect back = span(0, t.track), forward = span(t.trackEnd, vertical ? area.bottom : area.right);
  DrawButtonFace(dc, back);
  DrawArrow(dc, back, vertical, false);
  DrawButtonFace(dc, forward);
  DrawArrow(dc, forward, vertical, true);
  if (t.end > t.start) DrawButtonFace(dc, span(t.start, t.end));
}

void CUGCtrl::ScrollBarMouse(bool vertical, UINT message, CPoint point) {
  const int along = vertical ? point.y : point.x;
  const Thumb t = ThumbOf(vertical);
  auto moveTo = [&](long pos) { vertical ? SetTopRow(pos) : SetLeftCol(static_cast<int>(pos)); };
  const long pos = vertical ? m_topRow : m_leftCol;
  CUGPartWnd* bar = GetPartWnd(vertical ? UGPart::kVScroll : UGPart::kHScroll);
  if (message == WM_LBUTTONDOWN) {
    if (along < t.track) moveTo(pos - 1);
    else if (along >= t.trackEnd) moveTo(pos + 1);
    else if (along < t.start) moveTo(vertical ? PageUpTop(m_topRow) : pos - std::max(1, GetRightCol() - m_leftCol));
    else if (along >= t.end) moveTo(vertical ? m_topRow + PageRows(m_topRow) : pos + std::max(1, GetRightCol() - m_leftCol));
    else {
      // The grab offset keeps the thumb from jumping to the pointer: pressed at 110 with its start
      // at 97, it keeps 13.
      m_drag = ScrollDrag{vertical, along - t.start, t.start};
      bar->SetCapture();
    }
    return;
  }
  if (!m_drag || m_drag->vertical != vertical) return;
  m_drag->thumbStart = std::clamp(along - m_drag->grab, t.track, t.trackEnd - (t.end - t.start));
  const long target = PositionAt(vertical, m_drag->thumbStart);
  const bool tracking = (vertical ? m_vScrollMode : m_hScrollMode) == UG_SCROLLTRACKING;
  if (message == WM_LBUTTONUP) {
    // Reset before the move, so ThumbOf places the thumb by position again.
    m_drag.reset();
    ReleaseCapture();
    moveTo(target);
  } else if (message == WM_MOUSEMOVE && tracking) {
    moveTo(target);
  }
  // Needed even when the position stays, since the thumb itself has followed the pointer.
  Invalidated(vertical ? UGPart::kVScroll : UGPart::kHScroll);
}

void CUGCtrl::OnPartMouse(UGPart part, UINT message, UINT flags, CPoint point) {
  if (part == UGPart::kVScroll || part == UGPart::kHScroll) ScrollBarMouse(part == UGPart::kVScroll, message, point);
  else if (part == UGPart::kGrid) CellAreaMouse(message, flags, point);
  else HeadingMouse(part, message, flags, point);
}
