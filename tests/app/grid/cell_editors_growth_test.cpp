// How the editors grow: the date editor with its text, the multi-line editor by its resize request.
#include <gtest/gtest.h>

#include "tests/app/grid/cell_editors_fixture.h"

namespace {

using editors_test::Kind;

TEST(GrownRect, TheMeasuredTextIsCutAtTheAreaAndNeverShrinksTheWindow) {
  const CRect window(10, 20, 110, 42), area(0, 0, 300, 200);
  struct Case {
    CRect measured, grown;
  };
  for (const Case& c : {Case{CRect(12, 20, 60, 35), window}, Case{CRect(12, 20, 180, 35), CRect(10, 20, 180, 42)},
                        Case{CRect(12, 20, 400, 90), CRect(10, 20, 299, 90)},
                        Case{CRect(12, 20, 200, 500), CRect(10, 20, 200, 199)}}) {
    EXPECT_EQ(UGGrownRect(window, c.measured, area), c.grown);
  }
}

class CellEditorGrowth : public editors_test::EditorsTest {
 protected:
  CRect InArea(CWnd& editor) {
    CRect r;
    editor.GetWindowRect(&r);
    CPoint corner = r.TopLeft();
    m_grid.GetGridWnd()->ScreenToClient(&corner);
    return CRect(corner, r.Size());
  }
};

TEST_F(CellEditorGrowth, TheDateEditorGrowsWithItsTextToTheAreasEdgeAndNeverShrinks) {
  CWnd& editor = Begin(Kind::kDate, 1, 1, L"1");
  const CRect start = InArea(editor);
  TypeText(" May");
  m_grid.m_date.SetWindowText(L"1 March 2024 and a good deal more text than the cell can show at all");
  // The editor checks its size as the mask is applied and as it gains the focus.
  m_grid.m_date.GrowToText(false);
  const CRect grown = InArea(editor);
  CRect area;
  m_grid.GetGridWnd()->GetClientRect(&area);
  EXPECT_EQ(grown.TopLeft(), start.TopLeft());
  EXPECT_GT(grown.Width(), start.Width());
  EXPECT_LE(grown.right, area.right - 1);
  EXPECT_GE(grown.bottom, start.bottom);
  editor.SetWindowText(L"");
  m_grid.m_date.GrowToText(false);
  EXPECT_EQ(InArea(editor), grown);
  EXPECT_TRUE(m_grid.m_date.HasGrown() || grown.Height() == start.Height());
  FinishByFocus();
}

// A grid that answers the multi-line editor's questions with set heights.
class HostGrid : public editors_test::EditorsGrid, public UGEditorHost {
 public:
  int ContentRowHeight(int, long) override { return m_content; }
  int FittingRowHeight(int height) override { return m_fitting ? m_fitting : height; }
  int DataAreaBottom() override { return m_bottom; }
  int m_content = 0, m_fitting = 0, m_bottom = 1000;
};

TEST(MultiLineResize, TheRequestIsClampedToTheDataAreaAndTheLeastHeightAndTheRowFollows) {
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  HostGrid grid;
  gridtest::GridWindow window(grid, CSize(500, 300));
  grid.m_kind = Kind::kMultiLine;
  grid.GotoCell(1, 1);
  grid.StartEdit(1, 1, 0);
  mfctest::Pump(60);
  CUGTLMaskedEdit& editor = grid.m_multiLine;
  CRect cell;
  grid.GetCellRect(1, 1, &cell);
  auto top = [&] {
    CRect r;
    editor.GetWindowRect(&r);
    CPoint p = r.TopLeft();
    grid.GetGridWnd()->ScreenToClient(&p);
    return p.y;
  };
  auto height = [&] {
    CRect r;
    editor.GetWindowRect(&r);
    return r.Height();
  };
  struct Case {
    const char* name;
    int requested, content, fitting, bottomBelowTop;
    int height, rowHeight;
  };
  // Heights: the request plus 8, at most down to the data area's bottom, at least the cell's content
  // and 38; the row takes the fitting height when it differs.
  const Case cases[] = {
      {"tall request", 100, 0, 0, 500, 108, 108},
      {"clamped to the data area", 400, 0, 0, 150, 150, 150},
      {"least height", 5, 0, 0, 500, 38, 38},
      {"content taller", 5, 60, 0, 500, 60, 60},
      {"fitting differs", 70, 0, 99, 500, 78, 99},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    grid.m_content = c.content;
    grid.m_fitting = c.fitting;
    grid.m_bottom = top() + c.bottomBelowTop;
    editor.OnRequestResize(c.requested);
    mfctest::Pump(20);
    EXPECT_EQ(height(), c.height);
    EXPECT_EQ(grid.GetRowHeight(1), c.rowHeight);
    CRect r;
    editor.GetWindowRect(&r);
    EXPECT_EQ(r.Width(), cell.Width());
  }
  // The same height again changes nothing, the row's height included.
  grid.SetRowHeight(1, 41);
  grid.m_fitting = 0;
  grid.m_content = 0;
  grid.m_bottom = top() + 500;
  editor.OnRequestResize(70);  // 78, the editor's height now
  EXPECT_EQ(grid.GetRowHeight(1), 41);
  grid.EndEditNoNotify();
}

}  // namespace
