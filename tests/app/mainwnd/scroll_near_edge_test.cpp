// Scrolling a view one step while the pointer rests near or beyond its top or bottom edge, on a display
// of the suite's own.
#include "app/mainwnd/scroll_near_edge.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/mfc/cursor.h"
#include "tests/platform/mfc/toolkit.h"

namespace {

class EdgeScrolling : public testing::Test {
 protected:
  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    ASSERT_TRUE(m_run.Start());
    m_view = m_run.Frame()->ListView();
    m_view->SetScrollSizes(1, CSize(2000, 1500));
    mfctest::Pump(50);
  }
  // Puts the pointer at the window's horizontal middle, dy pixels below its top or bottom edge.
  bool PointAt(bool fromBottom, int dy) {
    CRect window;
    m_view->GetWindowRect(&window);
    m_ptPointer = CPoint(window.CenterPoint().x, (fromBottom ? window.bottom : window.top) + dy);
    if (!SetCursorPos(m_ptPointer.x, m_ptPointer.y)) return false;
    mfctest::Pump(20);
    return true;
  }
  CPoint m_ptPointer;
  mfctest::DemoRun m_run;
  demo::CDemoListView* m_view = nullptr;
};

TEST_F(EdgeScrolling, OneStepPerCallWhileThePointerIsInTheBand) {
  struct Case {
    const char* where;
    bool fromBottom;
    int dy;
    int startY;  // the scroll position before the step
    int steps;   // the counter's change, which is also the scroll position's
  };
  const std::vector<Case> cases = {
      {"on the line 20 pixels above the bottom", true, -20, 100, 1},
      {"just above that line", true, -21, 100, 0},
      {"below the window", true, 60, 100, 1},
      {"20 pixels above the top", false, -20, 100, -1},
      {"19 pixels above the top", false, -19, 100, 0},
      {"inside, near the top", false, 5, 100, 0},
      {"above the top with nothing left to scroll", false, -40, 0, 0},
  };
  for (const Case& c : cases) {
    m_view->ScrollToPosition(CPoint(0, c.startY));
    if (!PointAt(c.fromBottom, c.dy)) GTEST_SKIP() << "the display does not let the pointer move";
    CPoint pointer;
    ASSERT_TRUE(GetCursorPos(&pointer));
    ASSERT_EQ(pointer, m_ptPointer) << "the pointer is read where it was put";
    EdgeScroll scroll{5, m_view};
    ScrollNearEdge(scroll);
    EXPECT_EQ(scroll.m_nSteps, 5 + c.steps) << c.where;
    EXPECT_EQ(m_view->GetDeviceScrollPosition(), CPoint(0, c.startY + c.steps)) << c.where;
  }
  EdgeScroll none;
  ScrollNearEdge(none);  // no window: nothing to do
  EXPECT_EQ(none.m_nSteps, 0);
}

}  // namespace
