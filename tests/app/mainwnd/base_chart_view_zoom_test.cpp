// The chart view's zoom: the nearest step and its neighbours, the changes SetZoom refuses, the commands
// that are disabled at the ends, the zoom menu's mark and fitting the chart to the window.
#include <gtest/gtest.h>

#include "platform/mfc/cmd_ui.h"
#include "platform/mfc/message_ids.h"
#include "tests/app/mainwnd/chart_view_fixture.h"
#include "tests/platform/mfc/toolkit.h"

namespace chartview {
namespace {

constexpr UINT kZoomIn = CBaseChartView::kZoomInCommand, kZoomOut = CBaseChartView::kZoomOutCommand;

// The zoom a command leaves from a start zoom; the start itself when the command is disabled.
double After(TestChartView& view, double start, UINT command) {
  view.SetZoom(start);
  view.OnZoomInOut(command);
  return view.GetZoom();
}

TEST_F(ChartViewTest, ZoomInAndOutStepFromTheNearestStepTheLowerOneOnATie) {
  struct Case {
    double start, in, out;
  } cases[] = {
      {0.3, 0.5, 0.25},    // nearest 0.33
      {0.875, 1.0, 0.66},  // halfway between 0.75 and 1.0: 0.75 counts
      {1.0, 1.25, 0.75},
      {3.4, 4.0, 2.0},     // nearest 3.0
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(After(*m_view, c.start, kZoomIn), c.in) << c.start;
    EXPECT_DOUBLE_EQ(After(*m_view, c.start, kZoomOut), c.out) << c.start;
  }
}

// What an update handler made of a command item.
struct RecordedItem : CCmdUI {
  void Enable(BOOL on) override { m_bEnabled = on; }
  BOOL m_bEnabled = -1;
};

TEST_F(ChartViewTest, ZoomInIsDisabledAt400AndZoomOutAt25) {
  struct Case {
    double zoom;
    UINT command;
    bool enabled;
  } cases[] = {
      {4.0, kZoomIn, false}, {4.0, kZoomOut, true}, {0.25, kZoomOut, false}, {0.25, kZoomIn, true}, {3.9, kZoomIn, false},
  };
  for (const Case& c : cases) {
    m_view->SetZoom(c.zoom);
    RecordedItem item;
    item.m_nID = c.command;
    item.DoUpdate(m_view, TRUE);
    EXPECT_EQ(item.m_bEnabled, c.enabled ? TRUE : FALSE) << c.zoom << " " << c.command;
    // A disabled command sent anyway changes nothing.
    const double before = m_view->GetZoom();
    m_view->OnZoomInOut(c.command);
    EXPECT_EQ(m_view->GetZoom() != before, c.enabled) << c.zoom << " " << c.command;
  }
}

TEST_F(ChartViewTest, SetZoomKeepsTheOldZoomForNothingATinyChangeAndASmallWindow) {
  EXPECT_DOUBLE_EQ(m_view->SetZoom(2.0), 1.0);
  struct Case {
    double zoom;
    const char* why;
  } refused[] = {{0, "zero"}, {-1, "negative"}, {2.005, "within 0.005"}, {1.995, "within 0.005 below"}};
  for (const Case& c : refused) {
    EXPECT_DOUBLE_EQ(m_view->SetZoom(c.zoom), 2.0) << c.why;
    EXPECT_DOUBLE_EQ(m_view->GetZoom(), 2.0) << c.why;
  }
  EXPECT_DOUBLE_EQ(m_view->SetZoom(2.006), 2.0);
  EXPECT_DOUBLE_EQ(m_view->GetZoom(), 2.006);
  for (CSize small : {CSize(40, 300), CSize(300, 40)}) {
    ResizeClient(small.cx, small.cy);
    CRect client;
    m_view->GetClientRect(&client);
    ASSERT_LT(std::min(client.Width(), client.Height()), 50);
    m_view->SetZoom(0.5);
    EXPECT_DOUBLE_EQ(m_view->GetZoom(), 2.006) << small.cx << " x " << small.cy;
  }
}

TEST_F(ChartViewTest, TheZoomMenuMarksTheStepWithinAHairOrFitToWindow) {
  struct Case {
    double zoom;
    bool fit;
    UINT checked;
  } cases[] = {
      {0.334, false, 13285},  // "Zoom 33 %"
      {1.0, false, 12938},
      {0.35, false, 12935},  // no step within 0.009
      {0.5, true, 12935},    // fitted
  };
  for (const Case& c : cases) {
    m_view->SetZoom(c.zoom);
    if (c.fit) {
      // A chart whose fit is exactly half the client's width.
      CRect client;
      m_view->GetClientRect(&client);
      m_chart->SetRect(CTRect<double>(0, 0, client.Width() / 96.0 / c.zoom, 0.5));
      m_view->OnZoomCommand(CBaseChartView::kFitToWindowCommand);
      EXPECT_NEAR(m_view->GetZoom(), c.zoom, 0.006);
    }
    m_frame->UpdateMenus();
    for (const CBaseChartView::ZoomStep& step : CBaseChartView::kZoomTable) {
      EXPECT_EQ((m_frame->GetMenuItemState(step.command) & MF_CHECKED) != 0, step.command == c.checked)
          << c.zoom << " " << step.command;
      // The update only sets the marks: the view's handler keeps the item enabled.
      EXPECT_EQ(m_frame->GetMenuItemState(step.command) & MF_GRAYED, 0u) << c.zoom << " " << step.command;
    }
    EXPECT_EQ(m_frame->GetMenuItemState(12935) & MF_GRAYED, 0u) << c.zoom;
    EXPECT_EQ((m_frame->GetMenuItemState(12935) & MF_CHECKED) != 0, c.checked == 12935u) << c.zoom;
    // Any other zoom command ends the fit.
    m_view->OnZoomCommand(12938);
    EXPECT_FALSE(m_view->IsFitToWindow());
  }
}

TEST_F(ChartViewTest, FittingTakesTheSmallerRatioAndABaseViewWithoutAChartFitsNothing) {
  CRect client;
  m_view->GetClientRect(&client);
  const double width = client.Width() / 96.0, height = client.Height() / 96.0;
  m_chart->SetRect(CTRect<double>(0, 0, width * 2, height));  // the width decides: half
  m_view->ZoomToFit();
  EXPECT_NEAR(m_view->GetZoom(), 0.5, 1e-9);
  EXPECT_TRUE(m_view->IsFitToWindow());
  m_view->m_pChart = nullptr;
  m_view->OnZoomCommand(12938);
  m_view->ZoomToFit();
  EXPECT_DOUBLE_EQ(m_view->GetZoom(), 1.0);
  EXPECT_FALSE(m_view->IsFitToWindow());
  EXPECT_EQ(m_view->GetChartType(), KcxTypes::KCX_NO_REPORT);
  CBaseChartView base;
  EXPECT_EQ(base.GetChartType(), KcxTypes::KCX_NO_REPORT);
  EXPECT_EQ(base.GetChart(), nullptr);
  EXPECT_EQ(base.getType(), KcxTypes::KCX_CBaseChartView);
  ARRAY<CChartObject*> objects;
  EXPECT_EQ(base.GetChartObjects(objects), nullptr);
  EXPECT_EQ(base.SelectInRect(CRect(0, 0, 10, 10), FALSE), 0);
}

TEST_F(ChartViewTest, ANewChartStartsAt100PercentAtItsTopLeftCorner) {
  m_chart->SetRect(CTRect<double>(0, 0, 30, 30));
  m_view->SetZoom(2.0);
  m_view->ScrollChart(m_chart->GetChartRect(), CSize(200, 150), TRUE);
  ASSERT_GT(m_view->GetOrigin()->x, 0);
  m_view->ResetZoomAndScroll();
  EXPECT_DOUBLE_EQ(m_view->GetZoom(), 1.0);
  EXPECT_EQ(m_view->GetDeviceScrollPosition(), CPoint(0, 0));
  EXPECT_DOUBLE_EQ(m_view->GetOrigin()->x, 0);
  EXPECT_DOUBLE_EQ(m_view->GetOrigin()->y, 0);
}

}  // namespace
}  // namespace chartview
