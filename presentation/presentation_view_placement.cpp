// The slide view's placement: where each step mode puts the focused event, the animated move there, the
// scroll origin kept in chart inches, the scroll sizes and bars, fitting and centring, and the zoom ladder.
#include <algorithm>
#include <cmath>

#include <wx/window.h>

#include "app/mainwnd/presentation_view.h"
#include "core/devices/convert_pix.h"
#include "core/engine/graphic_event.h"
#include "core/engine/report_engine.h"
#include "presentation/presentation_view.h"

namespace showdeck {

// Places the view over the chart by turning each request into a scroll. A step finds its target
// with FocusTarget and moves there by animation or at once; both ways end in OnScrollBy, which
// clamps the position and stores the origin. A zoom climbs or descends this ladder and then has
// ReplaceView centre and focus again. Counting from 12938 as 1.0, the rungs stand at 0.25, 0.33,
// 0.5, 0.66, 0.75, 1, 1.25, 1.5, 2, 3 and 4.
const CPresentationView::ZoomRung CPresentationView::kZoomLadder[kZoomRungs] = {
    {12941, 0.08}, {13281, 0.17}, {12940, 0.16}, {13282, 0.09}, {12939, 0.25}, {12938, 0.25},
    {13283, 0.25}, {13183, 0.5},  {12937, 1.0},  {13284, 1.0},  {12936, 0.0},
};

namespace {

int ZoomRungOf(UINT command) {
  for (int i = 0; i < CPresentationView::kZoomRungs; ++i) {
    if (CPresentationView::kZoomLadder[i].command == command) return i;
  }
  return -1;
}

}  // namespace

// The event is a position in the chart's event order, not an identifier. Every case that cannot be
// placed returns the present origin, so the caller's move has no distance to cover.
CTPoint<double> CPresentationView::FocusTarget(int event) {
  const CTPoint<double> origin = *GetOrigin();
  if (!m_pChart || event < 0 || event >= m_pChart->BrosLength() || m_nStepMode == CChartSlide::kNoJustify)
    return origin;
  const CGBaseEvent* shown = m_pChart->GetBros(event);
  if (!shown) return origin;
  // The main program's presentation places its steps by the same rules.
  return ::CPresentationView::StepTarget(static_cast<int>(m_nStepMode), GetVisibleChartRect(),
                                         static_cast<CTRect<double>>(*shown), origin, kFocusMargin);
}

void CPresentationView::FocusCurrentEvent() {
  if (!m_pChart) return;
  if (m_nCurrentEvent == -1) {
    // The start position is the chart's top-left.
    ScrollToOrigin(CTPoint<double>(0, 0));
  } else {
    const CTPoint<double> target = FocusTarget(m_nCurrentEvent);
    // While zooming the view jumps, since the scale has just changed; half page stepping still
    // animates.
    if (m_bZooming && m_nStepMode != CChartSlide::kHalfPageStep) ScrollToOrigin(target);
    else AnimateTo(target);
  }
  EnableStepButtons();
  if (m_hWnd) Invalidate(FALSE);
}

void CPresentationView::AnimateTo(const CTPoint<double>& target) {
  // Comes before the origin is read, so a move still running is finished first and the new one
  // starts from its end.
  StopAnimation();
  const CTPoint<double> from = *GetOrigin();
  const double distance = std::max(std::fabs(target.x - from.x), std::fabs(target.y - from.y));
  // The longer axis decides: 1 inch gives 20 steps at 10 ms each, while 4 inches would give 80 and
  // is held to 50 at 4 ms. Under 0.05 inch there are no steps, the view stays put, and the
  // division by steps below is never reached with zero.
  const int steps = std::min(kMostAnimationSteps, static_cast<int>(distance / kAnimationStepLength));
  if (steps == 0) return;
  from.LinearPlot(target, steps, m_AnimationPoints);
  m_nAnimationIndex = 0;
  m_bAnimating = m_hWnd && SetTimer(kAnimationTimer, static_cast<UINT>(kAnimationMillis / steps)) != 0;
  // Without a timer nothing would run the move: it ends where it was going.
  if (!m_bAnimating) StopAnimation();
}

// The tick after the last point finds the index past the end and stops the timer.
void CPresentationView::OnAnimationTick() {
  if (m_nAnimationIndex < 0 || m_nAnimationIndex >= m_AnimationPoints.Length()) {
    StopAnimation();
    return;
  }
  ScrollToOrigin(m_AnimationPoints[m_nAnimationIndex]);
  ++m_nAnimationIndex;
  Invalidate(FALSE);
}

void CPresentationView::StopAnimation() {
  if (m_bAnimating && m_hWnd) KillTimer(kAnimationTimer);
  m_bAnimating = false;
  // The last point must be read before the array is cleared. With no move pending the array is
  // empty and nothing scrolls, so the method may be called at any time.
  if (m_AnimationPoints.Length() > 0) ScrollToOrigin(m_AnimationPoints[m_AnimationPoints.Length() - 1]);
  m_AnimationPoints.Clear();
  m_nAnimationIndex = -1;
  EndPopupAndPanning();
  if (m_hWnd) Invalidate(FALSE);
}

void CPresentationView::EndPopupAndPanning() {
  if (!m_hWnd) return;
  CancelEventHover();
  CloseHoverMenu();
  KillTimer(kPopupDelayTimer);
  KillTimer(kHoverMoveTimer);
}

// Both positions are converted to pixels before subtracting, because OnScrollBy expects a pixel
// distance.
void CPresentationView::ScrollToOrigin(const CTPoint<double>& origin) {
  const CPoint target = ChartPointToScrollPos(origin), current = ChartPointToScrollPos(*GetOrigin());
  OnScrollBy(CSize(target.x - current.x, target.y - current.y), TRUE);
}

BOOL CPresentationView::OnScrollBy(CSize sizeScroll, BOOL) {
  EndPopupAndPanning();
  const CSize chart = ZoomedChartSize();
  CRect client;
  GetClientRect(&client);
  const CPoint current = ChartPointToScrollPos(*GetOrigin());
  const CSize limit = GetScrollLimits();
  // An axis the chart does not fill is pinned to 0. Otherwise the result stays in range: from 100,
  // a scroll of 500 with a limit of 400 ends at 400.
  const CPoint next(chart.cx >= client.Width() ? std::clamp(current.x + sizeScroll.cx, LONG{0}, limit.cx) : 0,
                    chart.cy >= client.Height() ? std::clamp(current.y + sizeScroll.cy, LONG{0}, limit.cy) : 0);
  SetOrigin(ScrollPosToChartPoint(next));
  if (next != m_ptScroll) {
    m_ptScroll = next;
    UpdateBars();
  }
  EnableStepButtons();
  // The chart has moved under the pointer, so the old highlight may no longer lie beneath it.
  m_nHoveredEvent = -1;
  if (m_hWnd) Invalidate(FALSE);
  return TRUE;
}

CSize CPresentationView::ZoomedChartSize() {
  if (!m_pChart) return CSize(0, 0);
  const CTRect<double> rect = m_pChart->GetChartRect();
  return ZoomedSize(ConvertPix::InchToPix(CTSize<double>(rect.Width(), rect.Height()), nullptr));
}

void CPresentationView::UpdateScrollSizes() { SetScrollSizes(MM_TEXT, ZoomedChartSize()); }

void CPresentationView::SetScrollSizes(int mapMode, SIZE total, const SIZE& page, const SIZE& line) {
  CScrollView::SetScrollSizes(mapMode, total, page, line);
  UpdateBars();
}

void CPresentationView::UpdateBars() {
  if (!m_hWnd) return;
  CRect client;
  GetClientRect(&client);
  wxWindow* window = GetWx();
  // A range of 0 makes wxWidgets hide the bar.
  auto range = [this](LONG total, LONG shown) { return m_bShowScrollBars && total > shown ? total : 0; };
  window->SetScrollbar(wxHORIZONTAL, m_ptScroll.x, client.Width(), range(m_totalDev.cx, client.Width()));
  window->SetScrollbar(wxVERTICAL, m_ptScroll.y, client.Height(), range(m_totalDev.cy, client.Height()));
}

// Returns the zoom before the call, whether or not the new one was applied. In a client of 1000 by
// 800 the chart must change by 20 pixels across or 16 down; a smaller change is dropped.
double CPresentationView::SetZoom(double zoom) {
  const double previous = GetZoom();
  if (zoom <= 0) return previous;
  if (m_pChart) {
    const CTRect<double> rect = m_pChart->GetChartRect();
    const CSize change = ConvertPix::InchToPix(CTSize<double>(std::fabs(rect.Width() * (zoom - previous)),
                                                              std::fabs(rect.Height() * (zoom - previous))),
                                               nullptr);
    CRect client;
    GetClientRect(&client);
    if (change.cx >= kLeastZoomChange * client.Width() || change.cy >= kLeastZoomChange * client.Height())
      CBaseChartView::SetZoom(zoom);
  }
  if (m_hWnd) Invalidate(FALSE);
  return previous;
}

void CPresentationView::ZoomIn() {
  const int rung = ZoomRungOf(m_nZoomCommand);
  if (!m_pChart || rung < 0 || rung >= kZoomRungs - 1) return;
  m_nZoomCommand = kZoomLadder[rung + 1].command;
  // The increment is added to the actual zoom, which need not sit on a rung: a slide fitted at 0.8
  // goes to 1.05 from the 100 % rung.
  SetZoom(GetZoom() + kZoomLadder[rung].up);
  if (m_nStepMode == CChartSlide::kNoJustify) m_bAtStart = m_bAtEnd = false;
  m_bZooming = true;
  ReplaceView();
  m_bZooming = false;
}

void CPresentationView::ZoomOut() {
  const int rung = ZoomRungOf(m_nZoomCommand);
  if (!m_pChart || rung <= 0) return;
  // The step down is the lower rung's own increment, so it undoes the step up from there. If it
  // would bring the zoom to zero or below, both rung and zoom stay.
  const double down = kZoomLadder[rung - 1].up;
  if (GetZoom() - down > 0) {
    m_nZoomCommand = kZoomLadder[rung - 1].command;
    SetZoom(GetZoom() - down);
  }
  if (m_nStepMode == CChartSlide::kNoJustify) m_bAtStart = m_bAtEnd = false;
  m_bZooming = true;
  ReplaceView();
  m_bZooming = false;
}

// The fit comes first because it changes the zoom, from which the centring offset is worked out.
void CPresentationView::ReplaceView() {
  if (m_bFirstDraw) FitHeight();
  ComputeCentringOffset();
  if (m_bShowScrollBars) {
    if (m_nStepMode == CChartSlide::kNoJustify) ScrollToOrigin(CTPoint<double>(0, 0));
    else FocusCurrentEvent();
  } else {
    SetScrollSizes(MM_TEXT, CSize(0, 0));
    ComputeCentringOffset();
  }
  RememberToolbarRect();
  EnableStepButtons();
}

void CPresentationView::FitHeight() {
  if (!m_bFitHeight || !m_pChart || !m_hWnd) return;
  const double chartHeight = m_pChart->GetChartRect().Height();
  if (!(chartHeight > 0)) return;
  CPoint toolbarTop = m_rcToolbar.TopLeft();
  ScreenToClient(&toolbarTop);
  const double available = ClientToChartPoint(CPoint(0, toolbarTop.y)).y - GetVisibleChartRect().top;
  // At zoom 1.0, a chart 10 inches high with 8 inches free above the toolbar gives 1 + (8 - 10) /
  // 10 = 0.8.
  SetZoom(GetZoom() + (available - chartHeight) / chartHeight);
  UpdateScrollSizes();
}

// The offset is negative because OnDraw adds it to the rectangle of the chart to show. A chart 600
// pixels wide in a client of 1000 gives -200, so it appears 200 pixels from the left edge. An axis
// the chart fills keeps 0.
void CPresentationView::ComputeCentringOffset() {
  m_ptCentringOffset = CPoint(0, 0);
  const CSize chart = ZoomedChartSize();
  CRect client;
  GetClientRect(&client);
  if (chart.cx < client.Width()) m_ptCentringOffset.x = -(client.Width() - chart.cx) / 2;
  if (chart.cy < client.Height()) m_ptCentringOffset.y = -(client.Height() - chart.cy) / 2;
}

}  // namespace showdeck
