// CBaseChartView's editing of the shown chart as the chart views share it: the hit test in drawing
// order, the relayout and the selection narrowed after it, writing tracked rectangles back, and the
// border, annotation-deleting and linked-files commands.
#include <algorithm>
#include <vector>

#include "app/mainwnd/base_chart_view.h"
#include "app/shell/yarnlog_doc.h"
#include "core/axis/screen_dc.h"
#include "core/devices/convert_pix.h"
#include "core/engine/graphic_event_flag.h"
#include "core/engine/report_engine.h"
#include "core/engine/time_line_event.h"
#include "platform/mfc/cmd_ui.h"

namespace {

// Holds the shared editing steps of the chart views: picking objects under a click or band, laying
// the chart out again, moving and resizing selected objects, and the border, annotation and
// linked-files commands. The selection keeps raw pointers to objects that the chart owns, so a
// relayout can leave them dangling. RebuildChart therefore prunes the selection against the
// chart's current objects before it reloads the handles. The commands change the chart or document
// first, set the modified flag where due, and end with OnChartChanged.
bool TouchesBand(const CTRect<double>& object, const CTRect<double>& band) { return !object.Intersect(band).IsRectNull(); }

template <class T>
bool HoldsObject(const std::vector<const T*>& sorted, const T* object) {
  // The vector must be sorted by address, or the search misses objects that are there. Only
  // addresses are compared, so the object sought may already be freed.
  return std::binary_search(sorted.begin(), sorted.end(), object);
}

// The chart's events of one kind, sorted by address.
template <class Event>
std::vector<const Event*> ShownEvents(CReportEngine& chart) {
  ARRAY<Event*> events;
  chart.GetGraphicEvents(events);
  std::vector<const Event*> shown;
  for (int32_t i = 0; i < events.Length(); ++i) shown.push_back(events[i]);
  std::sort(shown.begin(), shown.end());
  return shown;
}

// Selected events of one kind that the chart no longer shows, or that are hidden, leave the selection.
template <class Event>
void PruneEvents(CReportEngine& chart, ARRAY<Event*>& selected) {
  if (selected.Length() == 0) return;
  const std::vector<const Event*> shown = ShownEvents<Event>(chart);
  // Runs backwards so that a removal shifts only entries already checked. Membership is tested
  // before IsVisible, because an event the chart no longer holds must not be dereferenced.
  for (int32_t i = selected.Length() - 1; i >= 0; --i)
    if (!HoldsObject(shown, static_cast<const Event*>(selected[i])) || !selected[i]->IsVisible()) selected.Remove(i);
}

}  // namespace

// Tests objects from the topmost layer down: annotations, events, pictures, legend, footer and
// title, then the axes in the order given. Lists are walked from the end, as later entries lie
// above earlier ones. The result is the size of the whole selection, not the number of hits, so
// with add it includes what was selected before.
int CBaseChartView::SelectTopmostInRect(CRect rect, BOOL add, const EventHitTest& events,
                                        std::initializer_list<CDeviceAxis*> axes) {
  const CTRect<double> band = ConvertPix::PixToInch(rect, nullptr);
  if (!add) m_Selection.Clear();
  CReportEngine* chart = GetChart();
  if (!chart) return 0;
  const bool toggle = add != FALSE;
  // A click takes the topmost object only; a band takes everything it touches.
  const bool click = rect.IsRectEmpty();
  const auto count = [this] { return m_Selection.GetCount(); };

  ARRAY<CChartObject*> annotations;
  chart->GetAnnotations(annotations);
  for (int32_t i = annotations.Length() - 1; i >= 0; --i) {
    auto* annotation = static_cast<CGAnnotation*>(annotations[i]);
    if (!annotation->IsVisible() || !TouchesBand(*annotation, band)) continue;
    m_Selection.SelectAnnotation(annotation, toggle);
    if (click) return count();
  }
  // The calling view supplies the event test. Its result matters only for a click, where a hit
  // ends the search; a band goes on to the layers below.
  if (events(band, toggle, click) && click) return count();
  JARRAY<CGImage>& pictures = chart->GetImages();
  for (int32_t i = pictures.Length() - 1; i >= 0; --i) {
    CGImage& picture = pictures[i];
    if (!picture.IsVisible() || !TouchesBand(picture, band)) continue;
    m_Selection.SelectPicture(&picture, toggle);
    if (click) return count();
  }
  CGLegend& legend = chart->GetLegend();
  if (legend.IsVisible() && TouchesBand(legend, band)) {
    m_Selection.SelectLegend(&legend, toggle);
    if (click) return count();
  }
  for (CGAnnotation* frame : {&chart->GetFooter(), &chart->GetTitle()}) {
    if (!frame->IsVisible() || !TouchesBand(*frame, band)) continue;
    m_Selection.SelectAnnotation(frame, toggle);
    if (click) return count();
  }
  for (CDeviceAxis* axis : axes) {
    if (!axis->IsVisible() || !TouchesBand(*axis, band)) continue;
    m_Selection.SelectAxis(axis, toggle);
    if (click) return count();
  }
  return count();
}

void CBaseChartView::PruneSelection() {
  CReportEngine* chart = GetChart();
  if (!chart) return;
  PruneEvents(*chart, m_Selection.m_BarEvents);
  PruneEvents(*chart, m_Selection.m_FlagEvents);

  // An annotation or picture removed from the chart (an undone insertion) must not stay behind as a
  // pointer to freed memory.
  ARRAY<CChartObject*> objects;
  chart->GetAnnotations(objects);
  // Title and footer are added by hand because SelectTopmostInRect puts them into the same
  // selection list as the annotations; without them here, each relayout would deselect them.
  std::vector<const CGAnnotation*> annotations{&chart->GetTitle(), &chart->GetFooter()};
  for (int32_t i = 0; i < objects.Length(); ++i) annotations.push_back(static_cast<CGAnnotation*>(objects[i]));
  std::sort(annotations.begin(), annotations.end());
  ARRAY<CGAnnotation*>& selectedAnnotations = m_Selection.m_Annotations;
  for (int32_t i = selectedAnnotations.Length() - 1; i >= 0; --i) {
    CGAnnotation* annotation = selectedAnnotations[i];
    if (!HoldsObject(annotations, static_cast<const CGAnnotation*>(annotation)) || !annotation->IsVisible())
      selectedAnnotations.Remove(i);
  }
  JARRAY<CGImage>& images = chart->GetImages();
  std::vector<const CGImage*> pictures;
  // Pictures are recognised by the address of their element in the chart's array, the same address
  // SelectTopmostInRect stores.
  for (int32_t i = 0; i < images.Length(); ++i) pictures.push_back(&images[i]);
  std::sort(pictures.begin(), pictures.end());
  ARRAY<CGImage*>& selectedPictures = m_Selection.m_Pictures;
  for (int32_t i = selectedPictures.Length() - 1; i >= 0; --i) {
    if (!HoldsObject(pictures, static_cast<const CGImage*>(selectedPictures[i]))) selectedPictures.Remove(i);
  }
}

// Lays the chart out afresh from the document's options and page size. The order matters: Init,
// then the axis resolution, then Create, and only afterwards the selection, which must be checked
// against the objects that Create leaves behind.
void CBaseChartView::RebuildChart() {
  CYarnlogDoc* doc = GetDocument();
  CReportEngine* chart = GetChart();
  if (!doc || !chart) return;
  CTSize<double> page = DocumentPageSize();
  chart->Init(&doc->m_chartOptions, page);
  {
    CMeasuringDC screen(nullptr);
    CDC* dc = screen.get();
    const int saved = dc->SaveDC();
    // The flag is raised only for a theme refresh but lowered after every Create, so it never
    // outlasts the layout.
    if (m_bThemeRefresh) chart->SetChangeOpen(true);
    chart->GetAxis().SetMaxUnitResolution(DTU_SECOND);
    chart->GetSecondAxis().SetMaxUnitResolution(DTU_SECOND);
    chart->Create(dc);
    chart->SetChangeOpen(false);
    dc->RestoreDC(saved);
  }
  OnChartLaidOut();
  // Has to run before the event check and the handle reload below, which would otherwise work from
  // pointers to objects that are gone.
  PruneSelection();
  if (m_Selection.m_BarEvents.Length() > 0 || m_Selection.m_FlagEvents.Length() > 0)
    SetHandleMode(nullptr, CSelectionHandler::kMarksOnly);
  ReloadSelectionHandles();
}

// Only the group's first object takes the new rectangle. A legend rearranges its items to fit and
// an annotation wraps its text again, measured on dc; anything else just gets the new bounds.
void CBaseChartView::ResizeGroupObject(RectGroup& group, const CTRect<double>& after, CDC* dc) {
  if (group.m_Objects.Length() == 0) return;
  if (CGLegend* legend = group.GetLegend()) {
    *legend = after;
    legend->ShuffleItems();
    return;
  }
  // The cast limits the assignment to the object's rectangle part and leaves its other fields
  // alone.
  static_cast<CTRect<double>&>(*group.m_Objects[0]) = after;
  if (CGAnnotation* annotation = group.GetAnnotation()) annotation->WrapText(dc);
}

// Moves every object by the shift of the top-left corner and ignores a change of size: from (1.0,
// 2.0) to (1.5, 1.75) each one moves by 0.5 and -0.25.
void CBaseChartView::OffsetGroup(RectGroup& group, const CTRect<double>& before, const CTRect<double>& after) {
  ARRAY<BINDING_OBJ*>& rects = group.m_Objects;
  for (int32_t i = 0; i < rects.Length(); ++i) rects[i]->OffsetRect(after.left - before.left, after.top - before.top);
}

void CBaseChartView::AnchorGroup(RectGroup& group, const CTRect<double>& chartRect) {
  ARRAY<BINDING_OBJ*>& rects = group.m_Objects;
  for (int32_t i = 0; i < rects.Length(); ++i) rects[i]->CalculateRelativeAnchor(chartRect);
}

void CBaseChartView::OnBorder() {
  CYarnlogDoc* doc = GetDocument();
  CReportEngine* chart = GetChart();
  if (!doc || !chart) return;
  const bool* border = chart->GetBorder();
  // A null border pointer counts as no border, so the first use of the command on such a chart
  // shows one.
  const bool show = !(border && *border);
  chart->ShowBorder(&show);
  doc->SetModifiedFlag();
  OnChartChanged();
}

void CBaseChartView::OnDeleteAnnotation() {
  CYarnlogDoc* doc = GetDocument();
  CReportEngine* chart = GetChart();
  if (!doc || !chart) return;
  ARRAY<CChartObject*> before, after;
  chart->GetAnnotations(before);
  // Works on a copy of the list, so the selection can be cleared independently of the removal.
  ARRAY<CGAnnotation*> victims = m_Selection.m_Annotations;
  // No transaction is open yet: the chart opens one at the first removal and journals each.
  chart->deleteAnnotations(false, victims);
  chart->GetAnnotations(after);
  // Selection and handles let go of the annotations before OnChartChanged, as they may point to
  // removed ones.
  m_Selection.ClearAnnotations();
  m_SelectionHandler.Reset();
  // Counts before and after show whether anything went: 5 and 3 mark the document as modified, 5
  // and 5 do not.
  ReloadSelectionHandles();
  // An undoable removal is a change of the document, to be saved or asked about like any other.
  if (after.Length() < before.Length()) doc->SetModifiedFlag();
  OnChartChanged();
}

// Bar events come first, then flag events, each in selection order. Those without an underlying
// event are left out, and the pointers remain owned elsewhere.
std::vector<cEVENT*> CBaseChartView::SelectedEvents() const {
  std::vector<cEVENT*> events;
  for (int32_t i = 0; i < m_Selection.m_BarEvents.Length(); ++i)
    if (cEVENT* event = m_Selection.m_BarEvents[i]->GetEvent()) events.push_back(event);
  for (int32_t i = 0; i < m_Selection.m_FlagEvents.Length(); ++i)
    if (cEVENT* event = m_Selection.m_FlagEvents[i]->GetEvent()) events.push_back(event);
  return events;
}

void CBaseChartView::OnLinkedFiles() {
  CYarnlogDoc* doc = GetDocument();
  if (!doc || !GetChart()) return;
  // The dialogs may lead to a relayout that narrows the selection.
  const std::vector<cEVENT*> events = SelectedEvents();
  // The dialogs come up one after another, and the document is marked as modified only for those
  // that return true.
  for (cEVENT* event : events)
    if (event && doc->ShowLinkedFilesDialog(*event)) doc->SetModifiedFlag();
  OnChartChanged();
}

void CBaseChartView::OnUpdateLinkedFiles(CCmdUI* cmdUI) {
  cmdUI->Enable(m_Selection.m_BarEvents.Length() > 0 || m_Selection.m_FlagEvents.Length() > 0);
}
