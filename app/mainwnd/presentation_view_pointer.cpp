// CPresentationView's pointer: a click steps forward, a drag pans a chart larger than the window, the
// cursor hides itself after a rest, the toolbar shows itself near the bottom, and the pictures, revealed
// events and annotations under a resting pointer are emphasised after a delay.
#include <algorithm>
#include <array>

#include "app/mainwnd/presentation_toolbar.h"
#include "app/mainwnd/presentation_view.h"
#include "app/resources/resource_ids.h"
#include "core/engine/annotation.h"
#include "core/engine/graphic_event.h"
#include "core/engine/placed_image.h"
#include "core/engine/report_engine.h"

namespace {

// The first object of the list that meets the pointer's zero-size rectangle, -1 for none; visible(i)
// answers the object when it is visible, else null. Only a miss intersects to the all-zero rectangle.
template <class Visible>
int FirstObjectMet(int count, const CTRect<double>& pointer, Visible visible) {
  const CTRect<double> miss;
  for (int i = 0; i < count; ++i) {
    const CChartObject* object = visible(i);
    if (object && static_cast<CTRect<double>>(*object).Intersect(pointer) != miss) return i;
  }
  return -1;
}

}  // namespace

bool CPresentationView::PassToToolbar(UINT message, UINT flags, CPoint point) {
  const CRect& toolbar = m_pToolbar->GetRectInView();
  if (!toolbar.PtInRect(point)) return false;
  m_pToolbar->SendMessage(message, flags, MAKELPARAM(point.x - toolbar.left, point.y - toolbar.top));
  return true;
}

void CPresentationView::OnMouseMove(UINT flags, CPoint point) {
  CRect client;
  GetClientRect(&client);
  const bool inside = client.PtInRect(point) != FALSE;
  // The toolkit keeps sending a pressed window the moves beyond it, which Windows reports as non-client
  // moves; a press dragged onto the toolbar ends as one that leaves the client area.
  if (!inside || (m_bDragging && m_pToolbar->GetRectInView().PtInRect(point))) {
    CPoint screen = point;
    ClientToScreen(&screen);
    SendMessage(WM_NCMOUSEMOVE, HTNOWHERE, MAKELPARAM(screen.x, screen.y));
  }
  if (!inside || PassToToolbar(WM_MOUSEMOVE, flags, point)) return;
  OnChartMouseMove(flags, point);
}

void CPresentationView::OnLButtonDown(UINT flags, CPoint point) {
  if (!PassToToolbar(WM_LBUTTONDOWN, flags, point)) OnChartLButtonDown(flags, point);
}

void CPresentationView::OnLButtonUp(UINT flags, CPoint point) {
  if (!m_bDragging && PassToToolbar(WM_LBUTTONUP, flags, point)) return;
  OnChartLButtonUp(flags, point);
}

void CPresentationView::OnNcMouseMove(UINT, CPoint screen) {
  if (!m_bDragging) return;
  CRect client;
  GetClientRect(&client);
  ClientToScreen(reinterpret_cast<LPPOINT>(&client.left));
  ClientToScreen(reinterpret_cast<LPPOINT>(&client.right));
  if (!client.PtInRect(screen) || m_rcToolbar.PtInRect(screen)) PostMessage(WM_LBUTTONUP, 0, 0);
}

void CPresentationView::OnChartMouseMove(UINT flags, CPoint point) {
  const CPoint p = point + m_ptDrawingOffset;
  if (!m_pDoc) {
    CBaseChartView::OnChartMouseMove(flags, p);
    return;
  }
  if (!m_bCursorHidden || !m_rcStill.PtInRect(p)) {
    m_bCursorHidden = false;
    m_bKeyboardStep = false;
  }
  if (!m_pChart) return;
  KillTimer(CPresentationToolBar::kCursorHideTimer);
  TrackToolbarZone();
  const std::array<int, 3> hovered{m_nHoverImage, m_nHoverEvent, m_nHoverAnnotation};
  TrackHover(p);
  if (m_bDragging && !m_rcStill.PtInRect(p)) PanTo(p);
  if (hovered != std::array<int, 3>{m_nHoverImage, m_nHoverEvent, m_nHoverAnnotation}) Invalidate(TRUE);
  m_ptLast = p;
  // Before the first step nothing is revealed: no document icon reacts.
  if (m_nCurrentStep >= 0) TrackDocIconHover(flags, p, m_pChart, 0, m_nCurrentStep);
  if (SlideShowsEventPopups()) TrackEventHover(flags, p, m_pChart, 0, m_nCurrentStep);
  if (!m_bPanned && !m_bCursorHidden) {
    SetCursor(m_hArrowCursor);
    SetTimer(CPresentationToolBar::kCursorHideTimer, kCursorHideDelay);
  }
}

bool CPresentationView::IsCursorInToolbarZone() {
  CPoint cursor;
  if (!::GetCursorPos(&cursor)) return false;
  CRect window;
  GetWindowRect(&window);
  const CRect zone(window.left, m_rcToolbar.top - kToolbarZoneReach, window.right, window.bottom);
  return zone.PtInRect(cursor) != FALSE;
}

void CPresentationView::TrackToolbarZone() {
  const bool inZone = IsCursorInToolbarZone();
  if (m_pToolbar->IsShown() == inZone) return;
  m_pToolbar->ClearButtonStates();
  m_pToolbar->SetShown(inZone);
  InvalidateRect(&m_pToolbar->GetRectInView(), TRUE);
}

void CPresentationView::TrackHover(const CPoint& p) {
  const std::array<int, 3> before{m_nHoverImage, m_nHoverEvent, m_nHoverAnnotation};
  m_nHoverImage = m_nHoverEvent = m_nHoverAnnotation = -1;
  const CTRect<double> pointer = ClientRectToChartRect(CRect(p, p));
  CReportEngine& chart = *m_pChart;
  JARRAY<CGImage>& pictures = chart.GetImages();
  ARRAY<CChartObject*> annotations;
  chart.GetAnnotations(annotations);
  const int revealed = std::min(m_nCurrentStep, static_cast<int>(chart.BrosLength()) - 1) + 1;
  const std::array<int, 3> met{
      FirstObjectMet(pictures.Length(), pointer,
                     [&](int i) -> const CChartObject* { return pictures[i].IsVisible() ? &pictures[i] : nullptr; }),
      FirstObjectMet(revealed, pointer,
                     [&](int i) -> const CChartObject* {
                       const CGBaseEvent* event = chart.GetBros(i);
                       return event && event->IsVisible() ? event : nullptr;
                     }),
      FirstObjectMet(annotations.Length(), pointer, [&](int i) -> const CChartObject* {
        const auto* annotation = dynamic_cast<const CGAnnotation*>(annotations[i]);
        return annotation && annotation->IsVisible() ? annotation : nullptr;
      }),
  };
  const std::array<int*, 3> hover{&m_nHoverImage, &m_nHoverEvent, &m_nHoverAnnotation};
  const std::array<int*, 3> pending{&m_nPendingImage, &m_nPendingEvent, &m_nPendingAnnotation};
  static constexpr std::array<UINT_PTR, 3> kTimers{kPictureHoverTimer, kEventHoverTimer, kAnnotationHoverTimer};
  // Pictures, then events, then annotations: an object met cancels what the other two had pending.
  for (size_t kind = 0; kind < met.size(); ++kind) {
    if (met[kind] < 0) {
      *pending[kind] = -1;
      KillTimer(kTimers[kind]);
      continue;
    }
    for (size_t other = 0; other < met.size(); ++other) {
      if (other == kind) continue;
      *pending[other] = -1;
      KillTimer(kTimers[other]);
    }
    if (met[kind] == before[kind]) {
      *hover[kind] = met[kind];
    } else if (met[kind] != *pending[kind]) {
      *pending[kind] = met[kind];
      SetTimer(kTimers[kind], static_cast<UINT>(m_nHoverDelay));
    }
  }
}

void CPresentationView::PanTo(const CPoint& p) {
  if (!m_bPanned) {
    SetCursor(m_hPanCursor);
    m_bPanned = true;
  }
  const CTRect<double> chart = m_pChart->GetChartRect();
  const CTRect<double> visible = GetVisibleChartRect();
  const bool across = chart.left < visible.left || chart.right > visible.right;
  const bool down = chart.top < visible.top || chart.bottom > visible.bottom;
  OnScrollBy(CSize(across ? m_ptLast.x - p.x : 0, down ? m_ptLast.y - p.y : 0), TRUE);
}

void CPresentationView::OnChartLButtonDown(UINT, CPoint point) {
  // A click on the hover icon opens the event's popup and goes no further.
  if (ShowEventPopup(true)) return;
  m_bDragging = true;
  m_ptLast = point + m_ptDrawingOffset;
  m_rcStill = CRect(m_ptLast, m_ptLast);
  m_rcStill.InflateRect(kPressStillReach, kPressStillReach);
}

void CPresentationView::OnChartLButtonUp(UINT, CPoint) {
  if (!m_bDragging) return;
  m_bDragging = false;
  SetCursor(m_hArrowCursor);
  if (!m_bPanned) OnStepForward();
  m_bPanned = false;
  SetTimer(CPresentationToolBar::kCursorHideTimer, kCursorHideDelay);
}

BOOL CPresentationView::OnMouseWheel(UINT flags, short delta, CPoint point) {
  if (CanScroll(true) || CanScroll(false)) return CBaseChartView::OnMouseWheel(flags, delta, point);
  return TRUE;
}

void CPresentationView::HideCursor() {
  m_bCursorHidden = true;
  // Before its window exists the view only notes it: the presentation's start hides the cursor.
  if (!m_hWnd) return;
  SetCursor(nullptr);
  CPoint at;
  ::GetCursorPos(&at);
  ScreenToClient(&at);
  at += m_ptDrawingOffset;
  m_rcStill = CRect(at, at);
  m_rcStill.InflateRect(kHiddenStillReach, kHiddenStillReach);
}

bool CPresentationView::OnPointerTimer(UINT_PTR id) {
  auto emphasise = [](int& hovered, int& pending) {
    hovered = pending;
    pending = -1;
  };
  switch (id) {
    case kEventHoverTimer: emphasise(m_nHoverEvent, m_nPendingEvent); break;
    case kPictureHoverTimer: emphasise(m_nHoverImage, m_nPendingImage); break;
    case kAnnotationHoverTimer: emphasise(m_nHoverAnnotation, m_nPendingAnnotation); break;
    case CPresentationToolBar::kCursorHideTimer: HideCursor(); break;
    default: return false;
  }
  KillTimer(id);
  Invalidate(TRUE);
  return true;
}
