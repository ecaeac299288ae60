// The chart's objects: enumerations by layer and kind, and the rectangles around them.
#include "core/engine/report_engine.h"

#include <limits>
#include <vector>

#include "core/engine/graphic_event.h"
#include "core/engine/graphic_event_flag.h"
#include "core/events/event.h"

// Collects pointers to the chart's own objects and measures the space they take up.
// GetMoveableObjects appends the visible ones; GetChartObjects adds the background to them, and
// LayerCandidates adds a timeline's second axis. The searches above and below a height filter the
// latter list, and GetBoundingRect unites the rectangles of the former. The getters for a single
// kind append without testing visibility. The lists own nothing, so their pointers hold only as
// long as the chart keeps the objects in place.
void CReportEngine::GetMoveableObjects(ARRAY<CChartObject*>& objects) {
  for (int32_t i = 0; i < m_Annotations.Length(); ++i) {
    if (m_Annotations[i].IsVisible()) objects.Insert(&m_Annotations[i]);
  }
  if (m_Title.IsVisible()) objects.Insert(&m_Title);
  if (m_Footer.IsVisible()) objects.Insert(&m_Footer);
  for (int32_t i = 0; i < m_Images.Length(); ++i) {
    if (m_Images[i].IsVisible()) objects.Insert(&m_Images[i]);
  }
  if (m_Legend.IsVisible()) objects.Insert(&m_Legend);
  std::vector<CGBaseEvent*> shown;
  GatherShownGraphicEvents(shown);
  // The two extra places are enough for the axis below and for the one object that GetChartObjects
  // or LayerCandidates may add afterwards.
  ReserveEntries(objects, objects.Length() + static_cast<long>(shown.size()) + 2);
  for (CGBaseEvent* event : shown) objects.Insert(event);
  if (m_Axis.IsVisible()) objects.Insert(&m_Axis);
}

void CReportEngine::GetChartObjects(ARRAY<CChartObject*>& objects) {
  // Cleared here because GetMoveableObjects only appends.
  objects.Clear();
  GetMoveableObjects(objects);
  objects.Insert(&m_Background);
}

void CReportEngine::GetEvents(ARRAY<CChartObject*>& objects) {
  std::vector<CGBaseEvent*> ordered;
  GatherOrderedGraphicEvents(ordered);
  ReserveEntries(objects, objects.Length() + static_cast<long>(ordered.size()));
  for (CGBaseEvent* event : ordered) objects.Insert(event);
}

void CReportEngine::GetAnnotations(ARRAY<CChartObject*>& objects) {
  for (int32_t i = 0; i < m_Annotations.Length(); ++i) objects.Insert(&m_Annotations[i]);
}

void CReportEngine::GetImages(ARRAY<CChartObject*>& objects) {
  for (int32_t i = 0; i < m_Images.Length(); ++i) objects.Insert(&m_Images[i]);
}

void CReportEngine::GetAxis(ARRAY<CChartObject*>& objects) {
  objects.Insert(&m_Axis);
  if (m_nReportType == KcxTypes::KCX_TIMELINE) objects.Insert(&m_SecondAxis);
}

void CReportEngine::GetLegend(ARRAY<CChartObject*>& objects) { objects.Insert(&m_Legend); }

void CReportEngine::GetTitle(ARRAY<CChartObject*>& objects) { objects.Insert(&m_Title); }

void CReportEngine::GetFooter(ARRAY<CChartObject*>& objects) { objects.Insert(&m_Footer); }

void CReportEngine::GetBackground(ARRAY<CChartObject*>& objects) { objects.Insert(&m_Background); }

// Only flag events have connectors.
void CReportEngine::GetConnectors(ARRAY<CChartObject*>& objects) {
  if (m_nReportType != KcxTypes::KCX_FLAGCHART) return;
  for (long i = 0; i < BrosLength(); ++i) {
    // The cast also turns a null from an outdated entry into null, so such entries are skipped.
    if (auto* flag = dynamic_cast<CGFlagEvent*>(GetBros(i))) objects.Insert(&flag->GetConnector());
  }
}

namespace {

// Keeps the objects the test accepts, the reference object never; walks from the end so that a removal
// leaves the entries still to be tested where they are.
template <class Test>
int KeepObjects(ARRAY<CChartObject*>& objects, const CChartObject& reference, Test keep) {
  for (int32_t i = objects.Length() - 1; i >= 0; --i) {
    if (objects[i] == &reference || !keep(static_cast<CTRect<double>>(*objects[i]))) objects.Remove(i);
  }
  return objects.Length();
}

}  // namespace

int CReportEngine::GetHigherObjects(double y, CChartObject& reference, ARRAY<CChartObject*>& objects) {
  LayerCandidates(objects);
  // Heights grow downwards, and one edge at or above y is enough. With y at 3, an object from 2 to
  // 4 is kept both here and in GetLowerObjects, while one from 4 to 5 is kept only there.
  return KeepObjects(objects, reference, [y](const CTRect<double>& rect) { return y >= rect.top || y >= rect.bottom; });
}

int CReportEngine::GetLowerObjects(double y, CChartObject& reference, ARRAY<CChartObject*>& objects) {
  LayerCandidates(objects);
  return KeepObjects(objects, reference, [y](const CTRect<double>& rect) { return rect.top >= y || rect.bottom >= y; });
}

void CReportEngine::LayerCandidates(ARRAY<CChartObject*>& objects) {
  objects.Clear();
  GetMoveableObjects(objects);
  if (m_nReportType == KcxTypes::KCX_TIMELINE) objects.Insert(&m_SecondAxis);
}

namespace {

// Grows the rectangle that starts inverted (left and top at the largest double) around another.
void Accumulate(CTRect<double>& bounds, const CTRect<double>& rect) {
  if (rect.left < bounds.left) bounds.left = rect.left;
  if (rect.top < bounds.top) bounds.top = rect.top;
  if (rect.right > bounds.right) bounds.right = rect.right;
  if (rect.bottom > bounds.bottom) bounds.bottom = rect.bottom;
}

constexpr double kLargest = std::numeric_limits<double>::max();

CTRect<double> Inverted() { return CTRect<double>(kLargest, kLargest, -kLargest, -kLargest); }

CTRect<double> NothingCounted(const CTRect<double>& bounds) {
  // If no rectangle was added, the starting values are still in place, and an empty rectangle at
  // the origin is returned instead of those huge numbers.
  return bounds.top == kLargest || bounds.left == kLargest ? CTRect<double>(0, 0, 0, 0) : bounds;
}

}  // namespace

CTRect<double> CReportEngine::GetBoundingRect(CChartObject** excluded, int count) {
  CTRect<double> bounds = Inverted();
  ARRAY<CChartObject*> objects;
  GetChartObjects(objects);
  for (int32_t i = 0; i < objects.Length(); ++i) {
    CChartObject* object = objects[i];
    bool skip = false;
    // Exclusion goes by identity. With a count of 0 the excluded array is never read.
    for (int j = 0; j < count && !skip; ++j) skip = excluded[j] == object;
    if (skip) continue;
    const CTRect<double> rect = *object;
    // Skipped only when both width and height are missing: a flat line from 1 to 5 across at
    // height 2 still counts, a single point does not.
    if (rect.left >= rect.right && rect.top >= rect.bottom) continue;
    Accumulate(bounds, rect);
  }
  return NothingCounted(bounds);
}

CTRect<double> CReportEngine::GetEventBoundingRect() {
  CTRect<double> bounds = Inverted();
  std::vector<CGBaseEvent*> ordered;
  GatherOrderedGraphicEvents(ordered);
  // Takes in the events of the chart's order without testing visibility or size, unlike
  // GetBoundingRect.
  for (const CGBaseEvent* event : ordered) Accumulate(bounds, static_cast<CTRect<double>>(*event));
  return NothingCounted(bounds);
}
