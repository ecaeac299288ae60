// Shared by the grid kit's window tests: a grid in a frame, and a source that makes and counts its cells.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <utility>

#include <wx/image.h>

#include "platform/gdi/dc.h"
#include "platform/gdi/image_target.h"
#include "platform/gdi/pixels.h"
#include "platform/gridkit/ug_ctrl.h"
#include "platform/mfc/frame_wnd.h"
#include "platform/win/system_metrics.h"
#include "tests/platform/mfc/toolkit.h"

namespace gridtest {

// Makes each cell's text from its column and row ("c:r"), keeps none, and counts what it is asked.
class CountingSource : public CUGDataSource {
 public:
  CountingSource(long rows, int cols) : m_rows(rows), m_cols(cols) {}
  long GetNumRows() override { return m_rows; }
  int GetNumCols() override { return m_cols; }
  int GetCell(int col, long row, CUGCell* cell) override {
    ++m_asked;
    if (row >= 0) m_rowsAsked.insert(row);
    cell->SetText((std::to_wstring(col) + L":" + std::to_wstring(row)).c_str());
    return 0;
  }
  long m_rows;
  int m_cols;
  long m_asked = 0;
  std::set<long> m_rowsAsked;
};

// A grid of the given size in a frame of its own, shown; destroyed with the fixture.
class GridWindow {
 public:
  explicit GridWindow(CUGCtrl& grid, CSize size = CSize(400, 300)) : m_grid(grid) {
    m_frame = new CFrameWnd;
    m_frame->Create(nullptr, L"grid", WS_OVERLAPPEDWINDOW, CRect(0, 0, size.cx + 40, size.cy + 60), nullptr, 0);
    // The frame stretches its first child over its client area: the grid stands in a holder of its own.
    m_holder.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, size.cx + 20, size.cy + 20), m_frame, 76);
    m_grid.CreateGrid(WS_CHILD | WS_VISIBLE, CRect(10, 10, 10 + size.cx, 10 + size.cy), &m_holder, 77);
    m_frame->ShowWindow(SW_SHOW);
    mfctest::Pump(150);
  }
  ~GridWindow() {
    m_grid.DestroyWindow();
    m_holder.DestroyWindow();
    m_frame->DestroyWindow();
    mfctest::Pump(20);
  }
  GridWindow(const GridWindow&) = delete;
  GridWindow& operator=(const GridWindow&) = delete;

 private:
  CUGCtrl& m_grid;
  CFrameWnd* m_frame;
  CWnd m_holder;
};

// Where a part stands in its grid's client area.
inline CRect PlaceInGrid(CUGCtrl& grid, UGPart part) {
  CRect place;
  grid.GetPartWnd(part)->GetWindowRect(&place);
  CPoint topLeft = place.TopLeft();
  grid.ScreenToClient(&topLeft);
  return CRect(topLeft, place.Size());
}

// The window's pixels as the screen shows them.
inline std::shared_ptr<gdi::ImageTarget> ScreenPicture(const CWnd& wnd) {
  CRect place;
  wnd.GetWindowRect(&place);
  const wxImage screen = mfctest::ScreenImage();
  auto picture = std::make_shared<gdi::ImageTarget>(place.Width(), place.Height());
  CDC dc;
  dc.CreateOnTarget(picture);
  for (int y = 0; y < place.Height(); ++y)
    for (int x = 0; x < place.Width(); ++x)
      ::SetPixel(dc, x, y,
                 RGB(screen.GetRed(place.left + x, place.top + y), screen.GetGreen(place.left + x, place.top + y),
                     screen.GetBlue(place.left + x, place.top + y)));
  return picture;
}

}  // namespace gridtest
