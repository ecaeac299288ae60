// Shared by the cell types' tests: a kit grid in a window that records its cell types' reports, cells
// set through its own source, and pictures in memory with what they show.
#pragma once

#include <memory>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gdi/dc.h"
#include "platform/gdi/image_target.h"
#include "platform/gridkit/ug_ctrl.h"
#include "tests/platform/gridkit/grid_fixtures.h"

namespace cells_test {

// The background the tests' cells and pictures start from, a colour no cell type draws of its own.
inline constexpr COLORREF kGround = RGB(0, 160, 0);

inline bool IsDark(COLORREF c) { return GetRValue(c) < 100 && GetGValue(c) < 100 && GetBValue(c) < 100; }

// Records each OnCellTypeNotify (type number, column, row, code, parameter) and whether the cell's type
// took each click.
class ReportingGrid : public CUGCtrl {
 public:
  using Report = std::tuple<long, int, long, long, LONG_PTR>;
  void OnSetup() override {
    SetNumberCols(4);
    SetNumberRows(6);
    SetDefRowHeight(20);
    for (int col = 0; col < 4; ++col) SetColWidth(col, 200);
  }
  int OnCellTypeNotify(long id, int col, long row, long msg, LONG_PTR param) override {
    m_reports.emplace_back(id, col, row, msg, param);
    return 1;
  }
  void OnLClicked(int, long, int, RECT*, POINT*, BOOL processed) override { m_processed.push_back(processed); }
  void OnDClicked(int, long, RECT*, POINT*, BOOL processed) override { m_processed.push_back(processed); }
  void OnTH_LClicked(int, long, int, RECT*, POINT*, BOOL processed) override { m_processed.push_back(processed); }
  std::vector<Report> m_reports;
  std::vector<BOOL> m_processed;
};

class CellTypeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    m_window = std::make_unique<gridtest::GridWindow>(m_grid, CSize(820, 200));
  }
  void TearDown() override { m_window.reset(); }

  // The cell the grid's own source keeps, of the type, changed by the function.
  template <class Change>
  void PutCell(int col, long row, int type, Change change) {
    CUGCell cell;
    m_grid.GetCell(col, row, &cell);
    cell.SetCellType(type);
    change(cell);
    m_grid.SetCell(col, row, &cell);
  }
  CRect CellRect(int col, long row) {
    CRect r;
    m_grid.GetCellRect(col, row, &r);
    return r;
  }

  ReportingGrid m_grid;
  std::unique_ptr<gridtest::GridWindow> m_window;
};

// A picture in memory filled with one colour, and a device context on it.
struct Canvas {
  Canvas(int width, int height, COLORREF ground) : target(std::make_shared<gdi::ImageTarget>(width, height, ground)) {
    dc.CreateOnTarget(target);
  }
  COLORREF At(int x, int y) const { return target->Pixel(x, y); }
  // The smallest rectangle holding every pixel that is not the colour; empty when there is none.
  CRect InkBounds(COLORREF ground, const CRect& within) const {
    CRect bounds(0, 0, 0, 0);
    for (int y = within.top; y < within.bottom; ++y)
      for (int x = within.left; x < within.right; ++x) {
        if (target->Pixel(x, y) == ground) continue;
        bounds = bounds.IsRectEmpty() ? CRect(x, y, x + 1, y + 1)
                                      : CRect(std::min<int>(bounds.left, x), std::min<int>(bounds.top, y),
                                              std::max<int>(bounds.right, x + 1), std::max<int>(bounds.bottom, y + 1));
      }
    return bounds;
  }
  int Count(const CRect& within, bool (*wanted)(COLORREF)) const {
    int n = 0;
    for (int y = within.top; y < within.bottom; ++y)
      for (int x = within.left; x < within.right; ++x) n += wanted(target->Pixel(x, y));
    return n;
  }
  std::shared_ptr<gdi::ImageTarget> target;
  CDC dc;
};

}  // namespace cells_test
