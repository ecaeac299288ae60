// The slide view's keys and mouse: stepping and zooming keys, the click that steps, panning by dragging,
// the hover highlights with their delays, the toolbar shown near the bottom, the wheel, and the pointer
// hidden while it rests.
#include <algorithm>

#include <wx/window.h>

#include "app/mainwnd/presentation_toolbar.h"
#include "core/engine/annotation.h"
#include "core/engine/graphic_event.h"
#include "core/engine/placed_image.h"
#include "core/engine/report_engine.h"
#include "presentation/presentation_view.h"

namespace showdeck {
namespace {

// The first object of the list whose rectangle holds the point, -1 for none.
template <class Visible>
int FirstHit(int count, const CTPoint<double>& point, Visible object) {
  // Objects lying over one another go to the lowest index. The callback answers null for an object
  // that must not be hit, yet its place still counts, so the result indexes the full list and not
  // just the visible objects.
  for (int i = 0; i < count; ++i) {
    const CChartObject* hit = object(i);
    if (hit && static_cast<CTRect<double>>(*hit).PtInRect(point)) return i;
  }
  return -1;
}

}  // namespace

// The stepping keys end here. Escape and the zoom keys do their work and then reach the default
// handling as well, like keys the view has no use for.
void CPresentationView::OnKeyDown(UINT key, UINT, UINT flags) {
  switch (key) {
    case VK_RETURN: case VK_SPACE: case VK_NEXT: case VK_RIGHT: case VK_DOWN: case 'N': case VK_DECIMAL:
      StepForward();
      return;
    case VK_PRIOR: case VK_LEFT: case VK_UP: case 'P': case VK_F1:
      StepBack();
      return;
    case VK_ESCAPE:
      StopAnimation();
      break;
    case VK_ADD:
      ZoomIn();
      break;
    case VK_SUBTRACT:
      ZoomOut();
      break;
    default:
      break;
  }
  DefWindowProc(WM_KEYDOWN, key, flags);
}

// The pointer's place is remembered as a zone, and OnMouseMove ignores moves inside it, so a
// slight shake of the mouse does not bring the pointer back.
void CPresentationView::HidePointer() {
  m_bPointerHidden = true;
  // Before its window exists the view has nowhere to hide the pointer: the show's start hides it.
  if (!m_hWnd) return;
  SetCursor(nullptr);
  POINT at{};
  GetCursorPos(&at);
  ScreenToClient(&at);
  // An empty rectangle at the pointer, grown by kPointerZone on every side, gives a square twice
  // that wide.
  m_rcPointerZone = CRect(at, at);
  m_rcPointerZone.InflateRect(kPointerZone, kPointerZone);
}

void CPresentationView::ShowPointer() {
  m_bPointerHidden = false;
  // StepForward and StepBack set this flag; a pointer that comes back ends the keyboard's turn.
  m_bKeyboardStepping = false;
  SetCursor(m_hArrow);
}

// Setting a timer under an id already running replaces it, so the delay counts from the latest
// call.
void CPresentationView::RestartIdleTimer() { SetTimer(kPointerIdleTimer, kPointerIdleDelay); }

CTPoint<double> CPresentationView::PointerChartPoint(CPoint point) {
  return ClientToChartPoint(point + m_ptCentringOffset);
}

bool CPresentationView::PassToToolbar(UINT message, UINT flags, CPoint point) {
  const CRect& toolbar = m_pToolbar->GetRectInView();
  if (!toolbar.PtInRect(point)) return false;
  // The toolbar gets the point from its own top left corner: with its rectangle at (100, 500), the
  // view's (130, 510) arrives as (30, 10).
  m_pToolbar->SendMessage(message, flags, MAKELPARAM(point.x - toolbar.left, point.y - toolbar.top));
  return true;
}

void CPresentationView::OnMouseMove(UINT flags, CPoint point) {
  if (!m_pDoc) {
    DefWindowProc(WM_MOUSEMOVE, flags, MAKELPARAM(point.x, point.y));
    return;
  }
  if (!m_pChart) return;
  // Stopped on every move over a chart and started again only at the end, so the early returns
  // below, the one for the toolbar among them, leave no idle timer running.
  KillTimer(kPointerIdleTimer);
  CRect client;
  GetClientRect(&client);
  if (!client.PtInRect(point) && m_hHostWindow) {
    ReleaseCapture();
    WxWindowOf(m_hHostWindow)->SetFocus();
    return;
  }
  if (m_bPointerHidden) {
    if (m_rcPointerZone.PtInRect(point)) return;
    ShowPointer();
  }
  if (GetFocus() != this) SetFocus();
  TrackToolbar(point);
  if (!m_bDragging && PassToToolbar(WM_MOUSEMOVE, flags, point)) return;
  if (m_bDragging && m_pToolbar->GetRectInView().PtInRect(point)) ReleaseCapture();

  // Taken before TrackHover rewrites the three indices, so that the view is repainted only when a
  // highlight really changed.
  const int hovered[3] = {m_nHoveredPicture, m_nHoveredEvent, m_nHoveredAnnotation};
  TrackHover(point);
  const CPoint at = point + m_ptCentringOffset;
  // The zone is kept in plain client coordinates, so it is tested with the raw point and not with
  // the shifted one.
  if (m_bDragging && !m_rcDragZone.PtInRect(point)) {
    if (!m_bDragMoved) SetCursor(m_hDragPointer);
    m_bDragMoved = true;
    PanBy(m_ptLast, at);
  }
  // Updated inside the drag zone too, so the first pan covers only the last move and the chart
  // does not jump by the whole way from the press.
  m_ptLast = at;
  if (hovered[0] != m_nHoveredPicture || hovered[1] != m_nHoveredEvent || hovered[2] != m_nHoveredAnnotation)
    Invalidate(FALSE);
  if (m_Slide.m_bInfoPopups) {
    TrackDocIconHover(flags, point, m_pChart, 0, m_nCurrentEvent);
    TrackEventHover(flags, point, m_pChart, 0, m_nCurrentEvent);
  }
  if (!m_bDragging) {
    SetCursor(m_hArrow);
    RestartIdleTimer();
  }
}

void CPresentationView::TrackToolbar(CPoint point) {
  const CRect& toolbar = m_pToolbar->GetRectInView();
  CRect client;
  GetClientRect(&client);
  // The zone runs across the whole width, from a little above the toolbar to the bottom edge.
  // Nothing is repainted until the pointer crosses its border.
  const CRect zone(client.left, toolbar.top - kToolbarTriggerReach, client.right, client.bottom);
  const bool inside = zone.PtInRect(point);
  if (m_pToolbar->IsShown() == inside) return;
  m_pToolbar->SetShown(inside);
  m_pToolbar->ClearButtonStates();
  InvalidateRect(&toolbar, FALSE);
}

// A hit already highlighted stays so at once. A new one only becomes pending and starts its kind's
// timer; this method never highlights it itself.
void CPresentationView::TrackHover(CPoint point) {
  const int before[3] = {m_nHoveredPicture, m_nHoveredEvent, m_nHoveredAnnotation};
  m_nHoveredPicture = m_nHoveredEvent = m_nHoveredAnnotation = -1;
  const CTPoint<double> at = PointerChartPoint(point);
  CReportEngine& chart = *m_pChart;
  JARRAY<CGImage>& pictures = chart.GetImages();
  ARRAY<CChartObject*> annotations;
  chart.GetAnnotations(annotations);
  // Only events revealed so far can be hit: at current event 4 of 10 the indices 0 to 4 are tried,
  // at -1 none.
  const int lastEvent = std::min(m_nCurrentEvent, static_cast<int>(chart.BrosLength()) - 1);
  const int hits[3] = {
      FirstHit(pictures.Length(), at,
               [&](int i) -> const CChartObject* { return pictures[i].IsVisible() ? &pictures[i] : nullptr; }),
      FirstHit(lastEvent + 1, at,
               [&](int i) -> const CChartObject* {
                 const CGBaseEvent* event = chart.GetBros(i);
                 return event && event->IsVisible() ? event : nullptr;
               }),
      FirstHit(annotations.Length(), at, [&](int i) -> const CChartObject* {
        const auto* annotation = dynamic_cast<const CGAnnotation*>(annotations[i]);
        return annotation && annotation->IsVisible() ? annotation : nullptr;
      }),
  };
  // These tables and the hits and earlier indices above share one order: picture, event,
  // annotation. A change to one must be made in all of them.
  int* hovered[3] = {&m_nHoveredPicture, &m_nHoveredEvent, &m_nHoveredAnnotation};
  int* pending[3] = {&m_nPendingPicture, &m_nPendingEvent, &m_nPendingAnnotation};
  static constexpr UINT_PTR kTimers[3] = {kPictureHoverTimer, kEventHoverTimer, kAnnotationHoverTimer};
  for (int kind = 0; kind < 3; ++kind) {
    const int hit = hits[kind];
    if (hit < 0) {
      KillTimer(kTimers[kind]);
      *pending[kind] = -1;
    } else if (hit == before[kind]) {
      *hovered[kind] = hit;
    } else if (hit != *pending[kind]) {
      // A new pending hit cancels the other kinds' waits. A hit that is already pending does not
      // come here, so its timer runs on instead of starting afresh with each move.
      for (int other = 0; other < 3; ++other) {
        if (other == kind) continue;
        KillTimer(kTimers[other]);
        *pending[other] = -1;
      }
      *pending[kind] = hit;
      SetTimer(kTimers[kind], kHoverDelay);
    }
  }
}

void CPresentationView::PanBy(CPoint from, CPoint to) {
  // The scroll runs against the pointer so that the chart follows it: a drag from x 100 to x 90
  // scrolls by +10.
  OnScrollBy(CSize(from.x - to.x, from.y - to.y), TRUE);
}

void CPresentationView::OnLButtonDown(UINT flags, CPoint point) {
  if (PassToToolbar(WM_LBUTTONDOWN, flags, point)) return;
  // A click on the hover icon pins the event's pop-up and goes no further.
  if (ShowEventPopup(true)) return;
  // Each press that gets this far starts as a drag; whether it was a click is settled on release,
  // by whether the pointer ever left the zone set here.
  m_bDragging = true;
  m_ptLast = point + m_ptCentringOffset;
  m_rcDragZone = CRect(point, point);
  m_rcDragZone.InflateRect(kDragZone, kDragZone);
  SetCapture();
}

void CPresentationView::OnLButtonUp(UINT flags, CPoint point) {
  // The press went to the toolbar or to the pop-up, so its release must not step the show.
  if (!m_bDragging) {
    PassToToolbar(WM_LBUTTONUP, flags, point);
    return;
  }
  m_bDragging = false;
  ReleaseCapture();
  SetCursor(m_hArrow);
  if (!m_bDragMoved) StepForward();
  m_bDragMoved = false;
  RestartIdleTimer();
}

BOOL CPresentationView::OnMouseWheel(UINT flags, short delta, CPoint point) {
  const CSize chart = ZoomedChartSize();
  CRect client;
  GetClientRect(&client);
  // A chart that fits the window has nothing to scroll: the wheel is swallowed.
  if (chart.cx <= client.Width() && chart.cy <= client.Height()) return TRUE;
  return CBaseChartView::OnMouseWheel(flags, delta, point);
}

}  // namespace showdeck
