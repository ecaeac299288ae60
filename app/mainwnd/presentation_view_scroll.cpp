// CPresentationView's positioning: the scroll position kept in chart inches, the scroll sizes and bars,
// the targets of the three step modes, the pan animation, fitting and centring, and the zoom ladder.
#include <algorithm>
#include <cmath>

#include <wx/window.h>

#include "app/mainwnd/presentation_toolbar.h"
#include "app/mainwnd/presentation_view.h"
#include "core/devices/convert_pix.h"
#include "core/devices/chart_object.h"
#include "core/engine/report_engine.h"

// Moves and scales the chart within the window. Steps, pans and the animation all end in
// OnScrollBy, which clamps the move in pixels and stores the result as the origin in chart inches.
// ScrollToStep picks a target through EventTarget and StepTarget, and MoveTo either jumps there or
// starts an animation whose timer ticks run AnimationStep. StopAnimation finishes a pan at its
// last point instead of abandoning it. The zoom commands walk the ladder below and then call
// FitAndPosition, which also serves the first paint after a fit was requested.
const CPresentationView::ZoomRung CPresentationView::kZoomLadder[kZoomRungs] = {
    {12936, 1.0},  {13288, 1.0},  {12937, 0.5},  {13183, 0.25}, {13287, 0.25}, {12938, 0.25},
    {12939, 0.09}, {13286, 0.16}, {12940, 0.17}, {13285, 0.08}, {12941, 0.0},
};

namespace {

// A zoom change shows only when the chart's displayed width or height changes by this share of the
// client's.
constexpr double kVisibleZoomChange = 0.02;

// Answers -1 for a level that is not on the ladder; both zoom commands then do nothing.
int LadderIndex(UINT level) {
  for (int i = 0; i < CPresentationView::kZoomRungs; ++i) {
    if (CPresentationView::kZoomLadder[i].level == level) return i;
  }
  return -1;
}

}  // namespace

CSize CPresentationView::ZoomedChartSize() {
  if (!m_pChart) return CSize(0, 0);
  const CTRect<double> rect = m_pChart->GetChartRect();
  return ZoomedSize(ConvertPix::InchToPix(CTSize<double>(rect.Width(), rect.Height()), nullptr));
}

bool CPresentationView::CanScroll(bool horizontal) {
  const CSize chart = ZoomedChartSize();
  CRect client;
  GetClientRect(&client);
  return horizontal ? chart.cx >= client.Width() : chart.cy >= client.Height();
}

void CPresentationView::UpdateScrollSizes() { SetScrollSizes(MM_TEXT, ZoomedChartSize()); }

void CPresentationView::SetScrollSizes(int mapMode, SIZE total, const SIZE& page, const SIZE& line) {
  // Compared before the base call, which takes over the new mode.
  const bool modeChanged = mapMode != m_nMapMode;
  auto positive = [](SIZE size) { return CSize(std::abs(size.cx), std::abs(size.cy)); };
  CScrollView::SetScrollSizes(mapMode, positive(total), positive(page), positive(line));
  UpdateBars();
  if (modeChanged && m_hWnd) Invalidate(TRUE);
}

void CPresentationView::UpdateBars() {
  if (!m_hWnd) return;
  CRect client;
  GetClientRect(&client);
  wxWindow* window = GetWx();
  // A bar shows only where the chart is larger than the window and only while bars are wanted.
  auto range = [this](LONG total, LONG shown) { return m_bShowScrollBars && total > shown ? total : 0; };
  // A range of 0 also makes HorizontalBarShown answer false, so hiding the bars changes how a
  // slide without a step mode is stepped. A chart 2000 wide in a window of 800 gets range 2000 and
  // thumb 800.
  window->SetScrollbar(wxHORIZONTAL, m_ptScroll.x, client.Width(), range(m_totalDev.cx, client.Width()));
  window->SetScrollbar(wxVERTICAL, m_ptScroll.y, client.Height(), range(m_totalDev.cy, client.Height()));
}

void CPresentationView::OnToggleScrollBars() {
  m_bShowScrollBars = !m_bShowScrollBars;
  UpdateScrollSizes();
  Invalidate(TRUE);
}

// Both points are turned into scroll pixels and only their difference is passed on, so the
// clamping in OnScrollBy applies here too.
void CPresentationView::ScrollToPoint(const CTPoint<double>& point) {
  const CPoint target = ChartPointToScrollPos(point), current = ChartPointToScrollPos(*GetOrigin());
  OnScrollBy(CSize(target.x - current.x, target.y - current.y), TRUE);
}

BOOL CPresentationView::OnScrollBy(CSize sizeScroll, BOOL) {
  CancelEventHover();
  CloseHoverMenu();
  const CPoint current = ChartPointToScrollPos(*GetOrigin());
  const CSize limit = GetScrollLimits();
  // At 900 with a limit of 1000, a scroll by 300 ends at 1000. An axis that cannot scroll is held
  // at 0.
  const CPoint next(CanScroll(true) ? std::clamp(current.x + sizeScroll.cx, LONG{0}, limit.cx) : 0,
                    CanScroll(false) ? std::clamp(current.y + sizeScroll.cy, LONG{0}, limit.cy) : 0);
  // The origin is derived from the clamped pixel position, so it cannot drift away from what the
  // bars show.
  SetOrigin(ScrollPosToChartPoint(next));
  if (next != m_ptScroll) {
    m_ptScroll = next;
    UpdateBars();
  }
  UpdateToolbarButtons();
  // The chart has moved under the pointer, so the event hovered before may no longer be there.
  m_nHoverEvent = -1;
  if (m_hWnd) Invalidate(TRUE);
  return TRUE;
}

void CPresentationView::ScrollToOrigin() { ScrollToPoint(CTPoint<double>(0, 0)); }

void CPresentationView::ScrollToStep() {
  if (!m_pChart) return;
  // Nothing is revealed yet, so the view goes back to the chart's start.
  if (m_nCurrentStep == -1) {
    ScrollToOrigin();
  } else {
    switch (m_WorkingSlide.m_nJustify) {
      case CChartSlide::kCenterPageStep: ScrollToEventCenter(m_nCurrentStep); break;
      case CChartSlide::kHalfPageStep: ScrollToEventHalfPage(m_nCurrentStep); break;
      case CChartSlide::kRightPageStep: ScrollToEventRight(m_nCurrentStep); break;
      default: break;
    }
  }
  UpdateToolbarButtons();
  if (m_hWnd) Invalidate(TRUE);
}

// Returns false and leaves the target untouched when there is no chart or no such event.
bool CPresentationView::EventTarget(int mode, int index, CTPoint<double>& target) {
  if (!m_pChart || index < 0 || index >= m_pChart->BrosLength()) return false;
  target = StepTarget(mode, GetVisibleChartRect(), static_cast<CTRect<double>>(m_pChart->Bros(index)), *GetOrigin(),
                      m_dMargin);
  return true;
}

// Works out the origin that brings event e into the visible rectangle v, starting from origin p
// and keeping margin m. An axis on which the event already lies inside v keeps its value from p.
CTPoint<double> CPresentationView::StepTarget(int mode, const CTRect<double>& v, const CTRect<double>& e,
                                              const CTPoint<double>& p, double m) {
  double x = p.x, y = p.y;
  if (mode == CChartSlide::kRightPageStep) {
    // An event wider than the window cannot fit, so its beginning is what gets shown.
    if (e.Width() > v.Width()) {
      x = e.left - m;
    } else if (v.left > e.left) {
      // The event's right edge comes the margin inside the window's.
      x = p.x - (v.left - e.left - m) - (v.Width() - e.Width());
    } else if (e.right > v.right) {
      // With v from 0 to 10, p.x at 0, an event from 9 to 12 and a margin of 0.5, x becomes 2.5
      // and the window ends at 12.5.
      x = p.x + (e.right - v.right + m);
    }
    if (v.top > e.top) y = e.top - m;
    if (e.bottom > v.bottom) y += e.bottom - v.bottom + m;
    return CTPoint<double>(x, y);
  }
  if (mode == CChartSlide::kCenterPageStep) {
    // The event's left edge comes to the middle.
    if (v.left > e.left || e.right > v.right) x = e.left - v.Width() * 0.5;
  } else {
    if (v.left > e.left) x = e.left - m;
    // An event from 9 to 12 in a window from 0 to 10 gives x = 4, which puts its left edge in the
    // middle and leaves the right half for what follows. For an event that sticks out on both
    // sides this replaces the value set above.
    if (e.right > v.right) x = e.left - v.Width() * 0.5;
  }
  if (v.top > e.top) y = e.top - m;
  // Comes second, so for an event reaching past both edges the bottom decides.
  if (e.bottom > v.bottom) y = e.bottom - v.Height() + m;
  return CTPoint<double>(x, y);
}

// Half-page steps pass alwaysAnimate and pan even while m_bInstantScroll is set; the other two
// modes jump then.
void CPresentationView::MoveTo(const CTPoint<double>& target, bool alwaysAnimate) {
  if (m_bInstantScroll && !alwaysAnimate) {
    ScrollToPoint(target);
  } else {
    AnimateScrollTo(*GetOrigin(), target);
  }
}

void CPresentationView::ScrollToEventCenter(int index) {
  CTPoint<double> target;
  if (EventTarget(CChartSlide::kCenterPageStep, index, target)) MoveTo(target, false);
}

void CPresentationView::ScrollToEventHalfPage(int index) {
  CTPoint<double> target;
  if (EventTarget(CChartSlide::kHalfPageStep, index, target)) MoveTo(target, true);
}

void CPresentationView::ScrollToEventRight(int index) {
  CTPoint<double> target;
  if (EventTarget(CChartSlide::kRightPageStep, index, target)) MoveTo(target, false);
}

void CPresentationView::AnimateScrollTo(const CTPoint<double>& from, const CTPoint<double>& to) {
  StopAnimation();
  // The longer axis sets the number of points, so a diagonal pan takes no more steps than a
  // straight one of that length.
  const double distance = std::max(std::fabs(from.x - to.x), std::fabs(from.y - to.y));
  const int count = std::min(kMaxAnimationSteps, static_cast<int>(distance / kAnimationStepLength));
  // A target closer than one step length starts no pan; this also keeps the division below from
  // having a zero divisor.
  if (count == 0) return;
  from.LinearPlot(to, count, m_AnimationPath);
  m_nAnimationIndex = 0;
  // The fixed total time is shared among the points, so long and short pans last about equally
  // long.
  m_nAnimationPeriod = kAnimationMillis / count;
  StartAnimationTimer();
}

void CPresentationView::StartAnimationTimer() {
  m_AnimationStart = std::chrono::steady_clock::now();
  m_bAnimationTimer = m_hWnd && SetTimer(kAnimationTimer, static_cast<UINT>(m_nAnimationPeriod)) != 0;
  // Without a timer the pan has nothing to run it: it ends where it would have.
  if (!m_bAnimationTimer) StopAnimation();
}

// With a period of 20 and 10 points, 65 ms make 3 ticks and give index 2. Before the first full
// period the clamp gives 0, and a period of 0 goes straight to the last point.
int CPresentationView::DueAnimationIndex(long long elapsedMillis, int period, int count) {
  if (count <= 0) return 0;
  // Tick k comes after k periods and applies point k - 1.
  const long long ticks = period > 0 ? elapsedMillis / period : count;
  return static_cast<int>(std::clamp(ticks - 1, 0LL, static_cast<long long>(count - 1)));
}

void CPresentationView::AnimationStep() {
  const int count = static_cast<int>(m_AnimationPath.Length());
  // The tick after the last point arrives here and ends the animation.
  if (m_nAnimationIndex < 0 || m_nAnimationIndex >= count) {
    StopAnimation();
    return;
  }
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                             m_AnimationStart);
  // A tick that comes late (a paint took longer than the period) catches up with the time.
  m_nAnimationIndex = std::max(m_nAnimationIndex, DueAnimationIndex(elapsed.count(), m_nAnimationPeriod, count));
  ScrollToPoint(m_AnimationPath[m_nAnimationIndex]);
  ++m_nAnimationIndex;
  if (m_hWnd) Invalidate(FALSE);
}

// Can be called with no animation running: the path is then empty, nothing scrolls, and only the
// hover state and its timers are cleared.
void CPresentationView::StopAnimation() {
  if (m_bAnimationTimer) KillTimer(kAnimationTimer);
  m_bAnimationTimer = false;
  // Must come before the path is cleared, as its last point is the destination.
  if (m_AnimationPath.Length() > 0) ScrollToPoint(m_AnimationPath[m_AnimationPath.Length() - 1]);
  m_AnimationPath.Clear();
  m_nAnimationIndex = -1;
  if (!m_hWnd) return;
  CancelEventHover();
  CloseHoverMenu();
  KillTimer(kPopupDelayTimer);
  KillTimer(kHoverMoveTimer);
  Invalidate(FALSE);
}

void CPresentationView::FitAndPosition() {
  // Fitting comes first because it changes the zoom, and centring depends on the zoomed size.
  if (m_bFitPending) FitToHeight();
  CenterChart();
  if (m_bShowScrollBars) {
    CTPoint<double> target;
    const int mode = static_cast<int>(m_WorkingSlide.m_nJustify);
    if (m_nCurrentStep == -1 || mode == CChartSlide::kNoJustify || !EventTarget(mode, m_nCurrentStep, target)) {
      ScrollToOrigin();
    } else {
      MoveTo(target, mode == CChartSlide::kHalfPageStep);
    }
  } else {
    // Without bars there is nothing to scroll, so the total is set to zero and the chart is only
    // centred.
    SetScrollSizes(MM_TEXT, CSize(0, 0));
    CenterChart();
  }
  RefreshToolbarRect();
  UpdateToolbarButtons();
}

void CPresentationView::FitToHeight() {
  if (!m_WorkingSlide.m_bFitHeight || !m_pChart) return;
  const double chartHeight = m_pChart->GetChartRect().Height();
  // The height is a divisor below, so an empty chart is left at its zoom.
  if (!(chartHeight > 0)) return;
  CRect client;
  GetClientRect(&client);
  CRect toolbar = m_rcToolbar;
  if (m_hWnd) ScreenToClient(reinterpret_cast<LPPOINT>(&toolbar.left));
  // The strip from the toolbar's top to the client's bottom is kept free; a toolbar below the
  // client area takes nothing.
  const double strip = ConvertPix::PixToInch(CSize(0, std::max(LONG{0}, client.bottom - toolbar.top)), nullptr).cy;
  const double available = GetVisibleChartRect().Height() - strip;
  // At zoom 1 with 7 inches available and a chart 10 high, this gives 1 + (7 - 10) / 10 = 0.7.
  SetZoom(GetZoom() + (available - chartHeight) / chartHeight);
  UpdateScrollSizes();
}

// The offset is minus half the spare room: a chart 600 wide in a client of 1000 gets -200. The
// pointer handlers add it to mouse positions, so a click at 200 counts as 0. An axis the chart
// fills keeps 0.
void CPresentationView::CenterChart() {
  m_ptDrawingOffset = CPoint(0, 0);
  const CSize chart = ZoomedChartSize();
  CRect client;
  GetClientRect(&client);
  if (chart.cx < client.Width()) m_ptDrawingOffset.x = -(client.Width() - chart.cx) / 2;
  if (chart.cy < client.Height()) m_ptDrawingOffset.y = -(client.Height() - chart.cy) / 2;
}

// Returns the previous zoom even when the new one is refused, either for not being positive or for
// changing the display too little. In a client 1000 wide, a width change under 20 pixels is too
// little unless the height changes enough.
double CPresentationView::SetZoom(double zoom) {
  const double previous = GetZoom();
  if (zoom <= 0) return previous;
  if (m_pChart) {
    const CTRect<double> rect = m_pChart->GetChartRect();
    const CSize change = ConvertPix::InchToPix(
        CTSize<double>(std::fabs(rect.Width() * previous - rect.Width() * zoom),
                       std::fabs(rect.Height() * previous - rect.Height() * zoom)),
        nullptr);
    CRect client;
    GetClientRect(&client);
    if (change.cx >= kVisibleZoomChange * client.Width() || change.cy >= kVisibleZoomChange * client.Height())
      CBaseChartView::SetZoom(zoom);
  }
  if (m_hWnd) Invalidate(TRUE);
  return previous;
}

void CPresentationView::OnZoomIn() {
  const int rung = LadderIndex(m_nZoomLevel);
  if (!m_pChart || rung <= 0) return;
  m_nZoomLevel = kZoomLadder[rung - 1].level;
  // A rung holds the amount down to the next one, so zooming in adds back the amount of the rung
  // above: leaving 13183 for 12937 adds 0.5, just what zooming out there took off.
  SetZoom(GetZoom() + kZoomLadder[rung - 1].down);
  AfterZoom();
}

void CPresentationView::OnZoomOut() {
  const int rung = LadderIndex(m_nZoomLevel);
  if (!m_pChart || rung < 0 || rung >= kZoomRungs - 1) return;
  // A step that would bring the zoom to 0 or below is skipped, and the level stays with it.
  if (GetZoom() - kZoomLadder[rung].down > 0) {
    m_nZoomLevel = kZoomLadder[rung + 1].level;
    SetZoom(GetZoom() - kZoomLadder[rung].down);
  }
  AfterZoom();
}

void CPresentationView::AfterZoom() {
  if (m_WorkingSlide.m_nJustify == CChartSlide::kNoJustify) m_bAtStart = m_bAtEnd = false;
  // Set only around the repositioning, so that a zoom jumps to the current event where the step
  // mode allows it.
  m_bInstantScroll = true;
  FitAndPosition();
  m_bInstantScroll = false;
}
