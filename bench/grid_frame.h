// What the grid benches share: a full-HD frame holding a grid and a picture of its cell area, and a plain
// loop drawing the visible cells on such a picture the way the grid does.
#pragma once

#include <memory>

#include "platform/gdi/dc.h"
#include "platform/gdi/image_target.h"
#include "platform/gridkit/ug_ctrl.h"
#include "platform/mfc/frame_wnd.h"
#include "platform/win/system_metrics.h"

namespace bench_support {

inline constexpr int kGridWidth = 1920, kGridHeight = 1080;

// Makes the grid a child of a holder in a frame; Show divides the width among the columns, puts the
// top row at the given row, shows the frame (a window must be shown to take the mouse) and makes the
// picture.
class GridFrame {
 public:
  explicit GridFrame(CUGCtrl& grid, UINT id) : m_grid(grid) {
    m_frame = new CFrameWnd;
    m_frame->Create(nullptr, L"bench", WS_OVERLAPPEDWINDOW, CRect(0, 0, kGridWidth + 40, kGridHeight + 80), nullptr, 0);
    m_holder.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, kGridWidth, kGridHeight), m_frame, 1);
    grid.CreateGrid(WS_CHILD | WS_VISIBLE, CRect(0, 0, kGridWidth, kGridHeight), &m_holder, id);
  }
  ~GridFrame() {
    m_grid.DestroyWindow();
    m_holder.DestroyWindow();
    m_frame->DestroyWindow();
  }
  GridFrame(const GridFrame&) = delete;
  GridFrame& operator=(const GridFrame&) = delete;

  void Show(long topRow) {
    m_grid.SetColWidth(-1, 0);
    const int width = (kGridWidth - GetSystemMetrics(SM_CXVSCROLL)) / m_grid.GetNumberCols();
    for (int c = 0; c < m_grid.GetNumberCols(); ++c) m_grid.SetColWidth(c, width);
    m_grid.SetTopRow(topRow);
    m_frame->ShowWindow(SW_SHOW);
    const CSize area = m_grid.GetGridAreaSize();
    dc.CreateOnTarget(std::make_shared<gdi::ImageTarget>(area.cx, area.cy));
  }
  void Paint() { m_grid.PaintPart(UGPart::kGrid, dc); }

  CDC dc;

 private:
  CUGCtrl& m_grid;
  CFrameWnd* m_frame;
  CWnd m_holder;
};

// The visible cells from the top row drawn straight: grid lines, background and the text that
// text(col, row) gives, in the font.
template <class Text>
void DrawCellsPlainly(const CUGCtrl& grid, CDC& dc, CFont* font, Text text) {
  const CSize area = grid.GetGridAreaSize();
  const COLORREF line = GetSysColor(COLOR_BTNSHADOW), back = GetSysColor(COLOR_WINDOW);
  dc.SelectObject(font);
  dc.SetBkMode(TRANSPARENT);
  int y = 0;
  for (long row = grid.GetTopRow(); y < area.cy; ++row) {
    const int h = grid.GetRowHeight(row);
    int x = 0;
    for (int col = 0; col < grid.GetNumberCols() && x < area.cx; ++col) {
      const int w = grid.GetColWidth(col);
      dc.FillSolidRect(x + w - 1, y, 1, h, line);
      dc.FillSolidRect(x, y + h - 1, w, 1, line);
      CRect cell(x, y, x + w - 1, y + h - 1);
      dc.FillSolidRect(&cell, back);
      cell.DeflateRect(2, 0);
      dc.DrawText(text(col, row), &cell, DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER);
      x += w;
    }
    if (x < area.cx) dc.FillSolidRect(x, y, area.cx - x, h, back);
    y += h;
  }
}

}  // namespace bench_support
