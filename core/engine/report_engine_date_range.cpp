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

}  // namespace

CFuzzyDateTime CReportEngine::FindLowDate() const {
  const cEVENT* best = nullptr;
  for (long i = 0; i < GevLength(); ++i) {
    const cEVENT& event = (*m_pEventArray)[i];
    if (IsChartable(*this, event) && (!best || event.IsLesserDate(*best))) best = &event;
  }
  return best ? best->GetStartDate() : CFuzzyDateTime();
}

CFuzzyDateTime CReportEngine::FindHighDate() const {
  const cEVENT* best = nullptr;
  for (long i = 0; i < GevLength(); ++i) {
    const cEVENT& event = (*m_pEventArray)[i];
    if (IsChartable(*this, event) && (!best || event.IsGreaterDate(*best))) best = &event;
  }
  return best ? best->GetEndDate() : CFuzzyDateTime();
}

CFuzzyDateTime CReportEngine::PrivateGetMinDataDate() const {
  if (m_bUserStartDate) return OnePoint(m_ReqStartDate);
  return GevLength() > 0 ? FindLowDate() : CFuzzyDateTime();
}

CFuzzyDateTime CReportEngine::PrivateGetMaxDataDate() const {
  if (m_bUserEndDate) return OnePoint(m_ReqEndDate);
  return GevLength() > 0 ? FindHighDate() : CFuzzyDateTime();
}

// A requested end stays where it was asked; otherwise an end that does not lie after the start follows
// the start, so the range never runs backwards.
CFuzzyDateTime CReportEngine::GetMaxDataDate() const {
  const CFuzzyDateTime max = PrivateGetMaxDataDate();
  const CFuzzyDateTime min = PrivateGetMinDataDate();
  if (!m_bUserEndDate && min.Expand().GetEarliest() >= max.Expand().GetLatest()) return min;
  return max;
}

CFuzzyDateTime CReportEngine::GetMinDataDate() const {
  const CFuzzyDateTime max = PrivateGetMaxDataDate();
  const CFuzzyDateTime min = PrivateGetMinDataDate();
  if (!m_bUserStartDate && max.Expand().GetLatest() <= min.Expand().GetEarliest()) return max;
  return min;
}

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
  const tagBIGDATETIME dataStart = GetMinDataDate().Expand().GetEarliest();
  const tagBIGDATETIME dataEnd = GetMaxDataDate().Expand().GetLatest();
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
    const CGBaseEvent* graphic = FindGraphicEvent(event);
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
