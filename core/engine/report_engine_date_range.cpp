// The date range and the date precision of the chart's data, the ends of its time line, and the
// conversions between axis units and calendar units.
#include "core/engine/report_engine.h"

#include <algorithm>
#include <memory>

#include "core/axis/axis_tic.h"
#include "core/engine/graphic_event.h"
#include "core/events/event.h"
#include "core/events/event_array.h"
#include "core/styles/object_style.h"

namespace {

// A fuzzy date of one instant: the instant as its earliest end, no latest end.
CFuzzyDateTime OnePoint(const tagBIGDATETIME& instant) { return CFuzzyDateTime(instant, tagBIGDATETIME()); }

// The event may join the chart's order of events: checked in the chart's view, dated, and drawn by a
// graphic event of the chart's kind.
bool IsChartable(const CReportEngine& chart, const cEVENT& event) {
  return (chart.GetUseable(event) & 1) && event.HasDate() && chart.FindGraphicEvent(event);
}

// The data's two ends before either is made to follow the other: a requested end, or the outermost
// event's date. The list is walked only when an end is not requested.
struct DataEnds {
  CFuzzyDateTime min;
  CFuzzyDateTime max;
};

DataEnds RawDataEnds(const CReportEngine& chart) {
  DataEnds ends;
  const bool walk = (!chart.IsUserStartDate() || !chart.IsUserEndDate()) && chart.GevLength() > 0;
  const CReportEngine::ExtremeEvents extremes = walk ? chart.FindExtremeEvents() : CReportEngine::ExtremeEvents();
  if (chart.IsUserStartDate()) {
    ends.min = OnePoint(chart.GetReqStartDate());
  } else if (extremes.low) {
    ends.min = extremes.low->GetStartDate();
  }
  if (chart.IsUserEndDate()) {
    ends.max = OnePoint(chart.GetReqEndDate());
  } else if (extremes.high) {
    ends.max = extremes.high->GetEndDate();
  }
  return ends;
}

// A requested end stays where it was asked; otherwise an end that does not lie after the start follows
// the start, so the range never runs backwards.
CFuzzyDateTime MinOf(const CReportEngine& chart, const DataEnds& ends) {
  if (!chart.IsUserStartDate() && ends.max.Expand().GetLatest() <= ends.min.Expand().GetEarliest()) return ends.max;
  return ends.min;
}

CFuzzyDateTime MaxOf(const CReportEngine& chart, const DataEnds& ends) {
  if (!chart.IsUserEndDate() && ends.min.Expand().GetEarliest() >= ends.max.Expand().GetLatest()) return ends.min;
  return ends.max;
}

}  // namespace

CReportEngine::ExtremeEvents CReportEngine::FindExtremeEvents() const {
  if (m_HeldEvents) return m_HeldEvents->extremes;
  // Each event's dates are expanded once, not again at every comparison with the extremes so far.
  ExtremeEvents found;
  tagBIGDATETIME lowStart, highEnd;
  for (long i = 0; i < GevLength(); ++i) {
    const cEVENT& event = (*m_pEventArray)[i];
    if (!IsChartable(*this, event)) continue;
    const tagBIGDATETIME start = event.GetStartDate().Expand().GetEarliest();
    const tagBIGDATETIME end = event.GetEndDate().Expand().GetLatest();
    if (!found.low || start < lowStart) {
      found.low = &event;
      lowStart = start;
    }
    if (!found.high || end > highEnd) {
      found.high = &event;
      highEnd = end;
    }
  }
  return found;
}

CFuzzyDateTime CReportEngine::FindLowDate() const {
  const cEVENT* low = FindExtremeEvents().low;
  return low ? low->GetStartDate() : CFuzzyDateTime();
}

CFuzzyDateTime CReportEngine::FindHighDate() const {
  const cEVENT* high = FindExtremeEvents().high;
  return high ? high->GetEndDate() : CFuzzyDateTime();
}

CFuzzyDateTime CReportEngine::PrivateGetMinDataDate() const { return RawDataEnds(*this).min; }

CFuzzyDateTime CReportEngine::PrivateGetMaxDataDate() const { return RawDataEnds(*this).max; }

CFuzzyDateTime CReportEngine::GetMaxDataDate() const { return MaxOf(*this, RawDataEnds(*this)); }

CFuzzyDateTime CReportEngine::GetMinDataDate() const { return MinOf(*this, RawDataEnds(*this)); }

unsigned long CReportEngine::FindMaxPrecision() const {
  unsigned long precision = 0;
  if (m_bUserStartDate) precision = static_cast<unsigned long>(m_ReqStartDate.GetPrecision());
  if (m_bUserEndDate) precision = std::max(precision, static_cast<unsigned long>(m_ReqEndDate.GetPrecision()));
  for (long i = 0; i < GevLength(); ++i) {
    const cEVENT& event = (*m_pEventArray)[i];
    if (!IsChartable(*this, event)) continue;
    // The texts as written, without the fall-back of one end on the other.
    const tagBIGDATETIME start = F_fuzzyform(event, KcxTypes::EP_START_DATE, KcxTypes::EP_START_TIME).GetEarliest();
    const tagBIGDATETIME end = F_fuzzyform(event, KcxTypes::EP_END_DATE, KcxTypes::EP_END_TIME).GetEarliest();
    precision = std::max({precision, static_cast<unsigned long>(start.GetPrecision()),
                          static_cast<unsigned long>(end.GetPrecision())});
  }
  return precision;
}

unsigned long CReportEngine::GetMaxPrecision() const {
  return m_bManualTimeIncrements ? m_nReqMaxPrecision : FindMaxPrecision();
}

unsigned long CReportEngine::GetMinPrecision() const {
  return m_bManualTimeIncrements ? m_nReqMinPrecision : FindMinPrecision();
}

bool CReportEngine::GetVuvazova(tagBIGDATETIME& start, tagBIGDATETIME& end) const {
  if (m_HeldEvents && m_HeldEvents->timeLineEnds) {
    start = m_HeldEvents->timeLineEnds->start;
    end = m_HeldEvents->timeLineEnds->end;
    return m_HeldEvents->timeLineEnds->fromAxis;
  }
  const DataEnds ends = RawDataEnds(*this);
  const tagBIGDATETIME dataStart = MinOf(*this, ends).Expand().GetEarliest();
  const tagBIGDATETIME dataEnd = MaxOf(*this, ends).Expand().GetLatest();
  const std::unique_ptr<CGBaseObjectStyle> style(m_Axis.GetStyle());
  bool fromAxis = false;
  if (style && style->IsComplete()) {
    if (m_Axis.ShouldRebuildAxis(dataStart, dataEnd)) {
      // The scale the axis would take for the data, tried on a copy so that the chart stays as it is.
      CDeviceAxis trial(m_Axis);
      trial.ApproximateDateScale(&dataStart, &dataEnd, GetMaxPrecision(), GetMinPrecision());
      fromAxis = !trial.ShouldRebuildAxis(dataStart, dataEnd) && trial.GetStartUnit(&start) && trial.GetEndUnit(&end);
    } else {
      fromAxis = m_Axis.GetStartUnit(&start) && m_Axis.GetEndUnit(&end);
    }
  }
  if (fromAxis) return true;
  start = dataStart;
  end = dataEnd;
  return false;
}

bool CReportEngine::GetVuvazova(CFuzzyDateTime& start, CFuzzyDateTime& end) const {
  tagBIGDATETIME first;
  tagBIGDATETIME last;
  const bool fromAxis = GetVuvazova(first, last);
  start = OnePoint(OnePoint(first).Expand().GetEarliest());
  end = OnePoint(OnePoint(last).Expand().GetEarliest());
  return fromAxis;
}

void CReportEngine::GetVisibleEventDates(ARRAY<tagBIGDATETIME>& dates) const {
  dates.Clear();
  const CBaseAxisTic* unit = m_Axis.GetUnits();
  if (!unit) return;
  tagBIGDATETIME axisStart;
  tagBIGDATETIME axisEnd;
  m_Axis.GetStartUnit(&axisStart);
  m_Axis.GetEndUnit(&axisEnd);
  for (long i = 0; i < GevLength(); ++i) {
    const cEVENT& event = (*m_pEventArray)[i];
    const CGBaseEvent* graphic = GraphicEventAt(i);
    if (!graphic || !graphic->IsVisible() || !(GetUseable(event) & 1)) continue;
    tagBIGDATETIME start = graphic->GetStartDate().GetEarliest();
    const CFuzzyDateTime end = OnePoint(graphic->GetEndDate().GetEarliest()).Expand();
    // Outside the time line, an event dated as finely as the axis unit is marked where its end begins.
    const bool endAtItsStart =
        m_nReportType != KcxTypes::KCX_TIMELINE && static_cast<unsigned long>(start.GetPrecision()) >= unit->GetUnitType();
    tagBIGDATETIME last = endAtItsStart ? end.GetEarliest() : end.GetLatest();
    start = OnePoint(start).Expand().GetEarliest();
    if (start <= axisStart) start = axisStart;
    if (last >= axisEnd) last = axisEnd;
    dates.Insert(start);
    if (last != start) dates.Insert(last);
  }
}

DATETIME_UNIT_TYPES CReportEngine::BigDateTypeToUnitType(BIGDATE::DATE_QUAL type) {
  switch (type) {
    case BIGDATE::DQ_DAY: return DTU_DAY;
    case BIGDATE::DQ_MONTH: return DTU_MONTH;
    case BIGDATE::DQ_YEAR: return DTU_YEAR;
    case BIGDATE::DQ_QUARTER: return DTU_QUARTER;
    case BIGDATE::DQ_WEEK: return DTU_WEEK;
  }
  return DTU_NONE;
}

int CReportEngine::UnitTypeToBigDateType(DATETIME_UNIT_TYPES type) {
  // Units finer than a day have no calendar unit.
  constexpr int kNoCalendarUnit = 7;
  switch (type) {
    case DTU_YEAR: return BIGDATE::DQ_YEAR;
    case DTU_QUARTER: return BIGDATE::DQ_QUARTER;
    case DTU_MONTH: return BIGDATE::DQ_MONTH;
    case DTU_WEEK: return BIGDATE::DQ_WEEK;
    case DTU_DAY: return BIGDATE::DQ_DAY;
    default: return kNoCalendarUnit;
  }
}
