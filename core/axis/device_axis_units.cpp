// CDeviceAxis: installing a tic unit and a number of tics, and the dates the scale stands for.
#include <cmath>

#include "core/axis/device_axis.h"
#include "core/foundations/fuzzy_date_time.h"

namespace {

constexpr double kNotLaidOut = 280;  // inches: a size or edge this far means the axis has no layout yet

// The first instant a date-time names: its unset fields at their least, the fields it gives kept, its time
// of day among them (a data range's last instant stays itself).
tagBIGDATETIME FirstInstantOf(const tagBIGDATETIME& date) {
  const CFuzzyDateTime alone(date, tagBIGDATETIME());
  tagBIGDATETIME earliest, latest;
  alone.GetRange(earliest, latest);
  return earliest;
}

}  // namespace

void CDeviceAxis::SetUnits(DATETIME_UNIT_TYPES unit, DATETIME_UNIT_TYPES secondary, const tagBIGDATETIME* start,
                           const tagBIGDATETIME* end, int64_t unitsPerTic, int minorTicCount) {
  m_nSecondaryUnit = secondary;
  // The start may be the old unit's own buffer, or the end the stored end: both are copied first.
  tagBIGDATETIME startCopy;
  if (start != nullptr) startCopy = *start;
  std::unique_ptr<tagBIGDATETIME> endCopy(end ? new tagBIGDATETIME(*end) : nullptr);
  SetUnitType(static_cast<uint32_t>(unit));
  if (m_pUnit) {
    const void* from = start ? &startCopy : nullptr;
    m_pUnit->Setup(from, unitsPerTic);
  }
  SetRebuildFlags();
  m_nMinorTicCount = minorTicCount;
  m_pTrueEnd = std::move(endCopy);
}

void CDeviceAxis::SetUnitType(uint32_t type) {
  m_pUnit.reset(CBaseAxisTic::GetRegisteredCopy(type));
  // The breaks never keep a unit that is gone.
  PointBreaksAtUnit();
}

void CDeviceAxis::PointBreaksAtUnit() {
  for (int32_t i = 0; i < m_Breaks.Length(); ++i) m_Breaks[i].SetUnit(m_pUnit.get());
}

uint32_t CDeviceAxis::GetUnitType() const { return m_pUnit ? static_cast<uint32_t>(m_pUnit->GetUnitType()) : kNoUnit; }

size_t CDeviceAxis::TicTypeCount(double n) {
  if (!std::isfinite(n) || n < 0 || n >= kTooManyTics) return 0;
  return static_cast<size_t>(std::floor(n + 1));
}

void CDeviceAxis::SetNumTics(double n) {
  m_dNumTics = m_dNumVisibleTics = n;
  m_TicTypes.assign(TicTypeCount(n), TIC_HIDDEN);
  SetRebuildFlags();
  for (int32_t i = 0; i < m_Breaks.Length(); ++i) {
    double wholeStart, wholeEnd;
    m_Breaks[i].GetRangeAsWhole(wholeStart, wholeEnd);
    if (CBreak::IsValidBreakSpan(wholeStart, wholeEnd, n)) m_dNumVisibleTics -= wholeEnd - wholeStart;
  }
}

bool CDeviceAxis::GetStartUnit(tagBIGDATETIME* start) const {
  if (!m_pUnit || start == nullptr) return false;
  m_pUnit->GetStartUnit(start);
  return true;
}

bool CDeviceAxis::GetEndUnit(tagBIGDATETIME* end) const {
  if (!m_pUnit || end == nullptr) return false;
  return m_pUnit->GetEndUnit(m_dNumTics, end);
}

bool CDeviceAxis::HaveBuiltAxis(const tagBIGDATETIME& first, const tagBIGDATETIME& last) const {
  const double height = bottom - top, width = right - left;
  if (!(height > 0 && height < kNotLaidOut && width > 0 && width < kNotLaidOut)) return false;
  if (!(left < kNotLaidOut && right < kNotLaidOut && top < kNotLaidOut && bottom < kNotLaidOut)) return false;
  tagBIGDATETIME start, end;
  if (!GetStartUnit(&start) || last < start) return false;
  return GetEndUnit(&end) && !(first > end);
}

bool CDeviceAxis::ShouldRebuildAxis(const tagBIGDATETIME& start, const tagBIGDATETIME& end) const {
  if (!m_pUnit || GetTrueStartUnit() == nullptr || !m_pTrueEnd) return true;
  const tagBIGDATETIME trueStart = *static_cast<const tagBIGDATETIME*>(GetTrueStartUnit());
  return start != FirstInstantOf(trueStart) || end != FirstInstantOf(*m_pTrueEnd);
}
