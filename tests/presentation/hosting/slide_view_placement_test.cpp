// The slide view's placement: where each step mode puts an event, the animated move and its end, the
// zoom ladder with its least change, and the centred chart without scroll bars.
#include <cmath>

#include "core/engine/graphic_event.h"
#include "tests/presentation/hosting/slide_view_fixture.h"

namespace hosting_test {
namespace {

using View = showdeck::CPresentationView;
using Point = CTPoint<double>;

// The event at the position moved so that its top-left lies at (left, top); its size, in inches.
CTSize<double> PlaceEvent(CReportEngine& chart, long position, double left, double top) {
  CGBaseEvent& event = chart.Bros(position);
  const CTRect<double> before = static_cast<CTRect<double>>(event);
  event.Offset(left - before.left, top - before.top);
  return CTSize<double>(before.Width(), before.Height());
}

TEST_F(SlideViewTest, EachStepModePlacesTheFirstEventByItsOwnRule) {
  OpenFixtureDocument();
  struct Case {
    const char* what;
    int width;  // of the control, pixels
    double left, top;
    // The origins the three modes move to, by hand from the event's size (w, h): a fixed part and
    // whether w, h add to it.
    Point centre, half, right;
    bool rightAddsWidth, addsHeight;
  };
  // At 100 % and without scroll bars the window shows (0, 0) to (6.25, 4.375) inches, or 0.625 inch
  // across at 60 pixels; the margin is 0.2 inch.
  const Case cases[] = {
      {"right of and below the window", kClientWidth, 8, 5, {4.875, 0.825}, {4.875, 0.825}, {1.95, 0.825}, true, true},
      {"wider than the window", 60, 2, 1, {1.6875, 0}, {1.6875, 0}, {1.8, 0}, false, false},
  };
  Command(CPresentationToolBar::kHideScrollbars);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(m_held.control->SetObjectRects(CRect(0, 0, c.width, kClientHeight)), S_OK);
    mfctest::Pump(30);
    const std::pair<const wchar_t*, Point> modes[] = {
        {L"Center Page Step", c.centre}, {L"Half Page Step", c.half}, {L"Right Page Step", c.right}};
    for (const auto& [mode, fixed] : modes) {
      SCOPED_TRACE(testing::Message() << mode);
      ShowSlide(kThree, L"Glow", mode);
      const CTRect<double> visible = m_view->GetVisibleChartRect();
      ASSERT_NEAR(visible.left, 0, 1e-9);
      ASSERT_NEAR(visible.top, 0, 1e-9);
      ASSERT_NEAR(visible.Width(), c.width / 96.0, 1e-9);
      ASSERT_NEAR(visible.Height(), kClientHeight / 96.0, 1e-9);
      const CTSize<double> size = PlaceEvent(*m_view->GetChart(), 0, c.left, c.top);
      if (c.width == 60) ASSERT_GT(size.cx, visible.Width());
      Key(VK_RIGHT);
      ASSERT_EQ(m_view->GetCurrentEvent(), 0);
      const ARRAY<Point>& path = m_view->GetAnimationPoints();
      ASSERT_GT(path.Length(), 0);
      const Point target = path[path.Length() - 1];
      const bool rightMode = std::wstring(mode) == L"Right Page Step";
      EXPECT_NEAR(target.x, fixed.x + (rightMode && c.rightAddsWidth ? size.cx : 0), 1e-9);
      EXPECT_NEAR(target.y, fixed.y + (c.addsHeight ? size.cy : 0), 1e-9);
      m_view->StopAnimation();
    }
  }
}

TEST_F(SlideViewTest, AMoveTakesUpToFiftyPointsOverTwoHundredMillisecondsAndAStopEndsItAtItsTarget) {
  OpenFixtureDocument();
  ShowSlide(kThree);
  const UINT_PTR timer = View::kAnimationTimer;
  // Under 0.05 inch nothing moves and no timer runs.
  m_view->AnimateTo(Point(0.04, 0.03));
  EXPECT_EQ(m_view->GetAnimationPoints().Length(), 0);
  EXPECT_EQ(m_view->GetTimerInterval(timer), 0u);
  EXPECT_EQ(m_view->GetOrigin()->x, 0);

  m_view->AnimateTo(Point(10, 0));
  const ARRAY<Point>& path = m_view->GetAnimationPoints();
  ASSERT_EQ(path.Length(), 50);
  EXPECT_NEAR(path[0].x, 0.2, 1e-9);
  EXPECT_NEAR(path[49].x, 10, 1e-9);
  EXPECT_EQ(m_view->GetTimerInterval(timer), 4u);

  // Each tick walks one point.
  m_view->StopAnimation();
  m_view->ScrollToOrigin(Point(0, 0));
  m_view->AnimateTo(Point(1, 0.5));
  ASSERT_EQ(path.Length(), 20);
  EXPECT_EQ(m_view->GetTimerInterval(timer), 10u);
  const Point target(1, 0.5);
  const CPoint targetUnits = m_view->ChartPointToScrollPos(target);
  for (int tick = 0; tick < 10; ++tick) m_view->SendMessage(WM_TIMER, timer, 0);
  EXPECT_EQ(m_view->ChartPointToScrollPos(*m_view->GetOrigin()), m_view->ChartPointToScrollPos(path[9]));
  m_view->StopAnimation();
  EXPECT_EQ(m_view->GetAnimationPoints().Length(), 0);
  EXPECT_EQ(m_view->GetTimerInterval(timer), 0u);
  EXPECT_EQ(m_view->ChartPointToScrollPos(*m_view->GetOrigin()), targetUnits);

  // The tick after the last point ends the move.
  m_view->ScrollToOrigin(Point(0, 0));
  m_view->AnimateTo(Point(0, 0.12));
  ASSERT_EQ(m_view->GetAnimationPoints().Length(), 2);
  for (int tick = 0; tick < 3; ++tick) m_view->SendMessage(WM_TIMER, timer, 0);
  EXPECT_EQ(m_view->GetTimerInterval(timer), 0u);
  EXPECT_EQ(m_view->GetAnimationPoints().Length(), 0);
}

TEST_F(SlideViewTest, TheZoomLadderStopsAtItsEndsAndMovesAtOnceExceptForHalfPageSteps) {
  OpenFixtureDocument();
  ShowSlide(kThree);
  struct Rung {
    UINT command;
    double zoom;
  };
  const Rung up[] = {{13283, 1.25}, {13183, 1.5}, {12937, 2}, {13284, 3}, {12936, 4}, {12936, 4}};
  for (const Rung& r : up) {
    Command(CPresentationToolBar::kZoomIn);
    EXPECT_EQ(m_view->GetZoomCommand(), r.command);
    EXPECT_NEAR(m_view->GetZoom(), r.zoom, 1e-9);
  }
  const Rung down[] = {{13284, 3},    {12937, 2},     {13183, 1.5},  {13283, 1.25}, {12938, 1},   {12939, 0.75},
                       {13282, 0.66}, {12940, 0.5},   {13281, 0.33}, {12941, 0.25}, {12941, 0.25}};
  for (const Rung& r : down) {
    Command(CPresentationToolBar::kZoomOut);
    EXPECT_EQ(m_view->GetZoomCommand(), r.command);
    EXPECT_NEAR(m_view->GetZoom(), r.zoom, 1e-9);
  }

  // A change of the chart's size under 2 % of the client's is not applied; the previous zoom answers.
  m_view->Reset();
  const CTRect<double> chart = m_view->GetChart()->GetChartRect();
  const double under = std::min(0.019 * kClientWidth / 96 / chart.Width(), 0.019 * kClientHeight / 96 / chart.Height());
  const double over = 0.021 * kClientWidth / 96 / chart.Width();
  EXPECT_DOUBLE_EQ(m_view->SetZoom(1 + under), 1);
  EXPECT_DOUBLE_EQ(m_view->GetZoom(), 1);
  EXPECT_DOUBLE_EQ(m_view->SetZoom(1 + over), 1);
  EXPECT_DOUBLE_EQ(m_view->GetZoom(), 1 + over);
  EXPECT_DOUBLE_EQ(m_view->SetZoom(0), 1 + over);
  EXPECT_DOUBLE_EQ(m_view->GetZoom(), 1 + over);

  // While zooming the focused event moves into place at once, but a half page step always glides.
  const std::pair<const wchar_t*, bool> modes[] = {
      {L"Center Page Step", false}, {L"Right Page Step", false}, {L"Half Page Step", true}};
  for (const auto& [mode, glides] : modes) {
    ShowSlide(kThree, L"Glow", mode);
    Key(VK_RIGHT);
    m_view->StopAnimation();
    PlaceEvent(*m_view->GetChart(), 0, 30, 0.5);
    Command(CPresentationToolBar::kZoomIn);
    EXPECT_EQ(m_view->GetAnimationPoints().Length() > 0, glides) << mode;
  }
}

TEST_F(SlideViewTest, WithoutScrollBarsAChartSmallerThanTheWindowIsCentred) {
  OpenFixtureDocument();
  ShowSlide(kThree);
  for (int i = 0; i < 4; ++i) Command(CPresentationToolBar::kZoomOut);  // 100 % to 33 %
  ASSERT_NEAR(m_view->GetZoom(), 0.33, 1e-9);
  Command(CPresentationToolBar::kHideScrollbars);
  EXPECT_FALSE(m_view->GetShowScrollBars());
  m_view->ReplaceView();
  int mode = 0;
  SIZE total{}, page{}, line{};
  m_view->GetDeviceScrollSizes(mode, total, page, line);
  EXPECT_EQ(total.cx, 0);
  EXPECT_EQ(total.cy, 0);
  const CTRect<double> chart = m_view->GetChart()->GetChartRect();
  const double shownWidth = chart.Width() * 96 * 0.33, shownHeight = chart.Height() * 96 * 0.33;
  ASSERT_LT(shownWidth, kClientWidth);
  ASSERT_LT(shownHeight, kClientHeight);
  EXPECT_NEAR(m_view->GetCentringOffset().x, -(kClientWidth - shownWidth) / 2, 1);
  EXPECT_NEAR(m_view->GetCentringOffset().y, -(kClientHeight - shownHeight) / 2, 1);
  // With the bars back the chart still fits, so it stays centred.
  Command(CPresentationToolBar::kHideScrollbars);
  m_view->ReplaceView();
  EXPECT_NEAR(m_view->GetCentringOffset().x, -(kClientWidth - shownWidth) / 2, 1);
}

}  // namespace
}  // namespace hosting_test
