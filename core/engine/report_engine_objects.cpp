// The chart's objects: enumerations by layer and kind, and the rectangles around them.
#include "core/engine/report_engine.h"

#include <limits>

#include "core/engine/graphic_event.h"
#include "core/events/event.h"

long CReportEngine::BrosLength() const { return m_BrosList.Length(); }

CGBaseEvent& CReportEngine::Bros(long index) { return GraphicEvent(m_BrosList[index]); }

const CGBaseEvent& CReportEngine::Bros(long index) const { return GraphicEvent(m_BrosList[index]); }

CGBaseEvent* CReportEngine::GetBros(long index) { return &Bros(index); }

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
  for (long i = 0; i < BrosLength(); ++i) {
    CGBaseEvent& event = Bros(i);
    if (event.IsVisible()) objects.Insert(&event);
  }
  if (m_Axis.IsVisible()) objects.Insert(&m_Axis);
}

void CReportEngine::GetChartObjects(ARRAY<CChartObject*>& objects) {
  objects.Clear();
  GetMoveableObjects(objects);
  objects.Insert(&m_Background);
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
    for (int j = 0; j < count && !skip; ++j) skip = excluded[j] == object;
    if (skip) continue;
    const CTRect<double> rect = *object;
    if (rect.left >= rect.right && rect.top >= rect.bottom) continue;
    Accumulate(bounds, rect);
  }
  return NothingCounted(bounds);
}

CTRect<double> CReportEngine::GetEventBoundingRect() {
  CTRect<double> bounds = Inverted();
  for (long i = 0; i < BrosLength(); ++i) Accumulate(bounds, static_cast<CTRect<double>>(Bros(i)));
  return NothingCounted(bounds);
}
