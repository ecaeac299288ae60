// CVuvaZovaView's selection: the hit test of clicks and rubber bands in drawing order, Select All, the
// selection narrowed after a relayout, and moved or resized objects written back into the chart.
#include <algorithm>
#include <optional>
#include <vector>

#include "app/mainwnd/vuvazova_view.h"
#include "core/axis/screen_dc.h"
#include "core/devices/convert_pix.h"
#include "core/engine/time_line_chart.h"

namespace {

bool Touches(const CTRect<double>& object, const CTRect<double>& band) { return !object.Intersect(band).IsRectNull(); }

// A bar event's caption, node, attachment row and icon together. A part without area is left out: an
// event without attachments keeps that row at (0, 0), and joining it would make the event reach the
// chart's corner.
CTRect<double> EventHitBounds(const CGEVENT& event) {
  const CTRect<double> parts[] = {event.GetText(), event.GetNode(), event.GetDocList(), event.GetIcon()};
  std::optional<CTRect<double>> bounds;
  for (const CTRect<double>& part : parts) {
    if (!(part.Width() > 0) || !(part.Height() > 0)) continue;
    bounds = bounds ? bounds->Union(part) : part;
  }
  return bounds.value_or(CTRect<double>());
}

template <class T>
bool Holds(const std::vector<const T*>& sorted, const T* object) {
  return std::binary_search(sorted.begin(), sorted.end(), object);
}

}  // namespace

void CVuvaZovaView::GetSelectionGroups(ARRAY<RectGroup>& groups) { m_Selection.BuildHandleGroups(groups); }

int CVuvaZovaView::SelectInRect(CRect rect, BOOL add) {
  const CTRect<double> band = ConvertPix::PixToInch(rect, nullptr);
  if (!add) m_Selection.Clear();
  CGVuvaZova* chart = GetBarChart();
  if (!chart) return 0;
  const bool toggle = add != FALSE;
  // A click takes the topmost object only; a band takes everything it touches.
  const bool click = rect.IsRectEmpty();
  const auto count = [this] { return m_Selection.GetCount(); };

  ARRAY<CChartObject*> annotations;
  chart->GetAnnotations(annotations);
  for (int32_t i = annotations.Length() - 1; i >= 0; --i) {
    auto* annotation = static_cast<CGAnnotation*>(annotations[i]);
    if (!annotation->IsVisible() || !Touches(*annotation, band)) continue;
    m_Selection.SelectAnnotation(annotation, toggle);
    if (click) return count();
  }
  for (long i = chart->BrosLength() - 1; i >= 0; --i) {
    auto* event = static_cast<CGEVENT*>(chart->GetBros(i));
    if (!event || !event->IsVisible() || !Touches(EventHitBounds(*event), band)) continue;
    m_Selection.SelectBarEvent(event, toggle);
    if (click) return count();
  }
  JARRAY<CGImage>& pictures = chart->GetImages();
  for (int32_t i = pictures.Length() - 1; i >= 0; --i) {
    CGImage& picture = pictures[i];
    if (!picture.IsVisible() || !Touches(picture, band)) continue;
    m_Selection.SelectPicture(&picture, toggle);
    if (click) return count();
  }
  CGLegend& legend = chart->GetLegend();
  if (legend.IsVisible() && Touches(legend, band)) {
    m_Selection.SelectLegend(&legend, toggle);
    if (click) return count();
  }
  for (CGAnnotation* frame : {&chart->GetFooter(), &chart->GetTitle()}) {
    if (!frame->IsVisible() || !Touches(*frame, band)) continue;
    m_Selection.SelectAnnotation(frame, toggle);
    if (click) return count();
  }
  for (CDeviceAxis* axis : {&chart->GetAxis(), &chart->GetSecondAxis()}) {
    if (!axis->IsVisible() || !Touches(*axis, band)) continue;
    m_Selection.SelectAxis(axis, toggle);
    if (click) return count();
  }
  return count();
}

void CVuvaZovaView::ApplyTrackedRect(RectGroup* group, int mode, const CTRect<double>& before,
                                     const CTRect<double>& after) {
  CGVuvaZova* chart = GetBarChart();
  if (!chart || !group || group->m_Objects.Length() == 0) return;
  ARRAY<BINDING_OBJ*>& rects = group->m_Objects;
  if (mode == CSelectionHandler::kResize) {
    if (group->GetKind() == RG_BAR_EVENT) return;
    if (CGLegend* legend = group->GetLegend()) {
      *legend = after;
      legend->ShuffleItems();
    } else {
      static_cast<CTRect<double>&>(*rects[0]) = after;
    }
    if (CGAnnotation* annotation = group->GetAnnotation()) {
      CMeasuringDC screen(nullptr);
      annotation->WrapText(screen.get());
    }
  } else if (mode == CSelectionHandler::kMove && group->GetKind() != RG_AXIS) {
    for (int32_t i = 0; i < rects.Length(); ++i) rects[i]->OffsetRect(after.left - before.left, after.top - before.top);
  }
  const CTRect<double> chartRect = chart->GetChartRect();
  for (int32_t i = 0; i < rects.Length(); ++i) rects[i]->CalculateRelativeAnchor(chartRect);
}

void CVuvaZovaView::OnObjectsMoved(bool moved) {
  CGVuvaZova* chart = GetBarChart();
  if (chart && m_Selection.m_BarEvents.Length() > 0) chart->SetCustomLayout(moved);
}

void CVuvaZovaView::PruneSelection() {
  CGVuvaZova* chart = GetBarChart();
  if (!chart) return;
  ARRAY<CGEVENT*> events;
  chart->GetGraphicEvents(events);
  std::vector<const CGEVENT*> shown;
  shown.reserve(static_cast<size_t>(events.Length()));
  for (int32_t i = 0; i < events.Length(); ++i) shown.push_back(events[i]);
  std::sort(shown.begin(), shown.end());
  ARRAY<CGEVENT*>& bars = m_Selection.m_BarEvents;
  for (int32_t i = bars.Length() - 1; i >= 0; --i) {
    if (!Holds(shown, static_cast<const CGEVENT*>(bars[i])) || !bars[i]->IsVisible()) bars.Remove(i);
  }

  // An annotation or picture removed from the chart (an undone insertion) must not stay behind as a
  // pointer to freed memory.
  ARRAY<CChartObject*> objects;
  chart->GetAnnotations(objects);
  std::vector<const CGAnnotation*> annotations{&chart->GetTitle(), &chart->GetFooter()};
  for (int32_t i = 0; i < objects.Length(); ++i) annotations.push_back(static_cast<CGAnnotation*>(objects[i]));
  std::sort(annotations.begin(), annotations.end());
  ARRAY<CGAnnotation*>& selectedAnnotations = m_Selection.m_Annotations;
  for (int32_t i = selectedAnnotations.Length() - 1; i >= 0; --i) {
    CGAnnotation* annotation = selectedAnnotations[i];
    if (!Holds(annotations, static_cast<const CGAnnotation*>(annotation)) || !annotation->IsVisible())
      selectedAnnotations.Remove(i);
  }
  JARRAY<CGImage>& images = chart->GetImages();
  std::vector<const CGImage*> pictures;
  for (int32_t i = 0; i < images.Length(); ++i) pictures.push_back(&images[i]);
  std::sort(pictures.begin(), pictures.end());
  ARRAY<CGImage*>& selectedPictures = m_Selection.m_Pictures;
  for (int32_t i = selectedPictures.Length() - 1; i >= 0; --i) {
    if (!Holds(pictures, static_cast<const CGImage*>(selectedPictures[i]))) selectedPictures.Remove(i);
  }
}

void CVuvaZovaView::OnSelectAll() {
  CGVuvaZova* chart = GetBarChart();
  if (!chart) return;
  m_Selection.Clear();
  for (long i = 0; i < chart->BrosLength(); ++i) {
    auto* event = static_cast<CGEVENT*>(chart->GetBros(i));
    if (event && event->IsVisible()) m_Selection.SelectBarEvent(event, true);
  }
  SetHandleMode(nullptr, CSelectionHandler::kMarksOnly);
  ReloadSelectionHandles();
  Invalidate();
}
