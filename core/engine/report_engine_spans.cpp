// Carrying the chart's free objects along when its time axis changes: their time spans before the change,
// their positions after it, the moves, the axis rebuild, closing gaps and switching auto-arrange back on.
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/engine/graphic_event.h"
#include "core/engine/object_time_span.h"
#include "core/engine/report_engine.h"
#include "core/engine/second_axis_scale.h"

namespace {

// The axis seen along the chart's time direction: x for a horizontal chart, y for a vertical one.
class TimeDirection {
 public:
  TimeDirection(const CDeviceAxis& axis, int orientation) : m_Axis(axis), m_bAlongX(orientation == 0) {}

  double Start(const CTRect<double>& rect) const { return m_bAlongX ? rect.left : rect.top; }
  double End(const CTRect<double>& rect) const { return m_bAlongX ? rect.right : rect.bottom; }

  SpanEdge EdgeAt(double position) const {
    SpanEdge edge;
    if (m_bAlongX) {
      edge.fromLeft = position - m_Axis.left;
      edge.fromRight = position - m_Axis.right;
      edge.date = m_Axis.GetDateFromXPos(position);
    } else {
      edge.fromTop = position - m_Axis.top;
      edge.fromBottom = position - m_Axis.bottom;
      edge.date = m_Axis.GetDateFromYPos(position);
    }
    return edge;
  }

  // An edge that lay beyond either end keeps its distance from that end; one inside follows its date.
  double AtDate(const SpanEdge& edge) const {
    if (FromFar(edge) >= 0) return Far() + FromFar(edge);
    if (FromNear(edge) <= 0) return Near() + FromNear(edge);
    return m_bAlongX ? m_Axis.GetXPosFromUnit(&edge.date) : m_Axis.GetYPosFromUnit(&edge.date);
  }

  double NearEnd(const SpanEdge& edge) const {
    if (std::abs(FromFar(edge)) > std::abs(FromNear(edge))) return Near() + FromNear(edge);
    return Far() + FromFar(edge);
  }

 private:
  double Near() const { return m_bAlongX ? m_Axis.left : m_Axis.top; }
  double Far() const { return m_bAlongX ? m_Axis.right : m_Axis.bottom; }
  double FromNear(const SpanEdge& edge) const { return m_bAlongX ? edge.fromLeft : edge.fromTop; }
  double FromFar(const SpanEdge& edge) const { return m_bAlongX ? edge.fromRight : edge.fromBottom; }

  const CDeviceAxis& m_Axis;
  bool m_bAlongX;
};

CTRect<double> ObjectRect(const CChartObject& object) { return static_cast<CTRect<double>>(object); }

void MoveMiddleTo(CChartObject& object, double middle, bool alongX) {
  const CTRect<double> rect = ObjectRect(object);
  if (alongX) {
    object.Offset(middle - (rect.left + rect.Width() * 0.5), 0);
  } else {
    object.Offset(0, middle - (rect.top + rect.Height() * 0.5));
  }
}

// The smallest of the three moves that put the legend's middle, start or end at its date; between equal
// start and end moves the end's wins.
double LegendShift(const CTRect<double>& legend, const ObjectChartSpan& at) {
  const double middle = at.middleAtDate - (legend.left + legend.Width() * 0.5);
  const double start = at.startAtDate - legend.left;
  const double end = at.endAtDate - legend.right;
  if (std::abs(middle) < std::min(std::abs(start), std::abs(end))) return middle;
  return std::abs(start) < std::abs(end) ? start : end;
}

void SetSpan(BINDING_OBJ& placed, double start, double end, bool alongX) {
  if (alongX) {
    placed.left = start;
    placed.right = end;
  } else {
    placed.top = start;
    placed.bottom = end;
  }
}

// The title or the footer when the object is one of them.
CGAnnotation* FrameTextOf(CChartObject& object, CGAnnotation& title, CGAnnotation& footer) {
  if (&object == static_cast<CChartObject*>(&title)) return &title;
  if (&object == static_cast<CChartObject*>(&footer)) return &footer;
  return nullptr;
}

bool IsArrangedEvent(const CChartObject& object) {
  if (object.GetType() != CO_FLAG_EVENT && object.GetType() != CO_BAR_EVENT) return false;
  const CGBaseEvent* event = dynamic_cast<const CGBaseEvent*>(&object);
  return event && event->CanAutoArrange();
}

}  // namespace

void CReportEngine::CalcObjectTimeSpans(const ARRAY<CChartObject*>& objects, ARRAY<ObjectTimeSpan>& spans) const {
  spans.Clear();
  const TimeDirection along(m_Axis, m_nAxisOrientation);
  for (int32_t i = 0; i < objects.Length(); ++i) {
    const CTRect<double> rect = ObjectRect(*objects[i]);
    const double a = along.Start(rect), b = along.End(rect);
    ObjectTimeSpan span;
    span.start = along.EdgeAt(a);
    span.end = along.EdgeAt(b);
    span.middle = along.EdgeAt((b - a) * 0.5 + a);
    spans.Insert(span);
  }
}

void CReportEngine::TimeSpansToChartSpans(const ARRAY<ObjectTimeSpan>& spans, ARRAY<ObjectChartSpan>& positions) const {
  positions.Clear();
  const TimeDirection along(m_Axis, m_nAxisOrientation);
  for (int32_t i = 0; i < spans.Length(); ++i) {
    const ObjectTimeSpan& span = spans[i];
    ObjectChartSpan at;
    at.startAtDate = along.AtDate(span.start);
    at.middleAtDate = along.AtDate(span.middle);
    at.endAtDate = along.AtDate(span.end);
    at.startNearEnd = along.NearEnd(span.start);
    at.middleNearEnd = along.NearEnd(span.middle);
    at.endNearEnd = along.NearEnd(span.end);
    positions.Insert(at);
  }
}

bool CReportEngine::RedistributeChartObjects(const ARRAY<ObjectTimeSpan>& spans, ARRAY<CChartObject*>& objects) {
  if (spans.Length() != objects.Length()) return false;
  ARRAY<ObjectChartSpan> positions;
  TimeSpansToChartSpans(spans, positions);
  const bool alongX = m_nAxisOrientation == 0;
  int32_t legend = -1;
  for (int32_t i = 0; i < objects.Length(); ++i) {
    CChartObject& object = *objects[i];
    const ObjectChartSpan& at = positions[i];
    switch (object.GetType()) {
      case CO_ANNOTATION:
        if (CGAnnotation* frameText = FrameTextOf(object, m_Title, m_Footer)) {
          // The title and the footer span the same stretch as before, each end kept from its axis end.
          SetSpan(*frameText, at.startNearEnd, at.endNearEnd, alongX);
          break;
        }
        [[fallthrough]];
      case CO_FLAG_EVENT:
      case CO_PICTURE: MoveMiddleTo(object, at.middleAtDate, alongX); break;
      case CO_LEGEND: legend = i; break;
      default: break;  // events, axes, connectors and the background stay
    }
  }
  if (legend < 0) return true;
  CChartObject* legendObject = objects[legend];
  BINDING_OBJ* placed = dynamic_cast<BINDING_OBJ*>(legendObject);
  if (!placed) return true;
  const ObjectChartSpan& at = positions[legend];
  if (alongX) {
    const CTRect<double> others = GetBoundingRect(&legendObject, 1);
    if (placed->Width() > others.Width()) {
      SetSpan(*placed, at.startAtDate, at.endAtDate, alongX);
    } else {
      legendObject->Offset(LegendShift(*placed, at), 0);
    }
  } else if (m_nAxisOrientation == 1) {
    // Below the axis, its height kept exactly.
    const double height = placed->Height();
    placed->top = m_Axis.bottom + 0.2;
    placed->bottom = placed->top + height;
  }
  return true;
}

bool CReportEngine::RebuildAxis(ARRAY<CChartObject*>* objects, ARRAY<ObjectTimeSpan>* spans) {
  const bool recording = objects && spans;
  if (recording) {
    objects->Clear();
    spans->Clear();
  }
  tagBIGDATETIME start = GetMinDataDate().Expand().GetEarliest();
  tagBIGDATETIME end = GetMaxDataDate().Expand().GetLatest();
  if (!m_Axis.ShouldRebuildAxis(start, end)) return false;
  if (recording && m_Axis.GetUnits()) {
    // Taken on the axis as it still is; events the chart arranges itself are laid out again anyway.
    GetChartObjects(*objects);
    for (int32_t i = objects->Length() - 1; i >= 0; --i) {
      if (IsArrangedEvent(*(*objects)[i])) objects->Remove(i);
    }
    CalcObjectTimeSpans(*objects, *spans);
  }
  m_Axis.ApproximateDateScale(&start, &end, GetMaxPrecision(), GetMinPrecision());
  GiveSecondAxisTheScaleOf(m_Axis, m_SecondAxis);
  return true;
}

void CReportEngine::CompressEmptySpace(CChartObject& object, double gap) {
  const double bottom = ObjectRect(object).bottom;
  ARRAY<CChartObject*> below;
  if (GetLowerObjects(bottom, object, below) == 0) return;
  double highest = std::numeric_limits<double>::max();
  for (int32_t i = 0; i < below.Length(); ++i) highest = std::min(highest, ObjectRect(*below[i]).top);
  const double shift = bottom + gap - highest;
  if (shift >= 0) return;  // never down
  for (int32_t i = 0; i < below.Length(); ++i) below[i]->Offset(0, shift);
}

void CReportEngine::ResetEventsAutoArrange() {
  for (long i = 0; i < BrosLength(); ++i) Bros(i).SetAutoArrange(true);
}

void CReportEngine::ResetImagesAutoArrange() {
  for (int32_t i = 0; i < m_Images.Length(); ++i) m_Images[i].SetAutoArrange(true);
}

void CReportEngine::ResetTextsAutoArrange() {
  for (int32_t i = 0; i < m_Annotations.Length(); ++i) m_Annotations[i].SetAutoArrange(true);
}
