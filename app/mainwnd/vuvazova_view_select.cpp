// CVuvaZovaView's selection: the bar events' part of the hit test, Select All, and moved or resized
// objects written back into the chart.
#include <vector>

#include "app/mainwnd/vuvazova_view.h"
#include "core/axis/screen_dc.h"
#include "core/engine/time_line_chart.h"

// Turns hit rectangles and Select All into changes of m_Selection, and tracked rectangles back
// into changes of the chart's objects. SelectInRect hands its bar-event test to
// SelectTopmostInRect as a callback, along with the two axes when there is a chart.
// ApplyTrackedRect resizes or offsets a group, then anchors it to the chart rectangle.
void CVuvaZovaView::GetSelectionGroups(ARRAY<RectGroup>& groups) { m_Selection.BuildHandleGroups(groups); }

int CVuvaZovaView::SelectInRect(CRect rect, BOOL add) {
  CGVuvaZova* chart = GetBarChart();
  // The result says whether the band met a bar event, not whether one ended up selected, so a
  // click that toggles an event still counts as a hit.
  const auto bars = [&](const CTRect<double>& band, bool toggle, bool firstOnly) {
    if (!chart) return false;
    std::vector<long> hits;
    HitIndex(*chart).BarEventsMeeting(*chart, band, hits);
    for (long i : hits) {
      m_Selection.SelectBarEvent(static_cast<CGEVENT*>(chart->GetBros(i)), toggle);
      if (firstOnly) break;
    }
    return !hits.empty();
  };
  if (!chart) return SelectTopmostInRect(rect, add, bars, {});
  return SelectTopmostInRect(rect, add, bars, {&chart->GetAxis(), &chart->GetSecondAxis()});
}

void CVuvaZovaView::ApplyTrackedRect(RectGroup* group, int mode, const CTRect<double>& before,
                                     const CTRect<double>& after) {
  CGVuvaZova* chart = GetBarChart();
  if (!chart || !group || group->m_Objects.Length() == 0) return;
  if (mode == CSelectionHandler::kResize) {
    // Bar events leave here neither resized nor anchored.
    if (group->GetKind() == RG_BAR_EVENT) return;
    CMeasuringDC screen(nullptr);
    ResizeGroupObject(*group, after, screen.get());
  } else if (mode == CSelectionHandler::kMove && group->GetKind() != RG_AXIS) {
    OffsetGroup(*group, before, after);
  }
  // An axis group gets here on a move without having been offset.
  AnchorGroup(*group, chart->GetChartRect());
}

void CVuvaZovaView::OnObjectsMoved(bool moved) {
  CGVuvaZova* chart = GetBarChart();
  if (chart && m_Selection.m_BarEvents.Length() > 0) chart->SetCustomLayout(moved);
}

void CVuvaZovaView::OnSelectAll() {
  CGVuvaZova* chart = GetBarChart();
  if (!chart) return;
  // Cleared first, so that the toggle argument below meets no event already selected.
  m_Selection.Clear();
  for (long i = 0; i < chart->BrosLength(); ++i) {
    auto* event = static_cast<CGEVENT*>(chart->GetBros(i));
    if (event && event->IsVisible()) m_Selection.SelectBarEvent(event, true);
  }
  SetHandleMode(nullptr, CSelectionHandler::kMarksOnly);
  ReloadSelectionHandles();
  Invalidate();
}
