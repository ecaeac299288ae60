// Breaks cut out of the chart's time axis, with the second axis kept in step.
#include "core/engine/report_engine.h"
#include "core/engine/second_axis_scale.h"

namespace {

// A deleted break may lengthen the axis no further than this (inches).
constexpr double kLongestAxisRight = 240.0;

}  // namespace

bool CReportEngine::FindBreakSpan(const tagBIGDATETIME& at, tagBIGDATETIME& start, tagBIGDATETIME& end) const {
  ARRAY<tagBIGDATETIME> dates;
  GetVisibleEventDates(dates);
  if (dates.Length() == 0) return false;
  return m_Axis.FindBreakSpan(dates, at, start, end);
}

bool CReportEngine::FindExistingBreakSpan(double tic, double& from, double& to) const {
  const int index = m_Axis.GetBreakFromTic(tic);
  if (index < 0) return false;
  m_Axis.GetBreaks()[index].GetRangeAsWhole(from, to);
  return true;
}

bool CReportEngine::InsertBreak(const tagBIGDATETIME& at, bool testOnly) {
  tagBIGDATETIME start, end;
  const bool found = FindBreakSpan(at, start, end);
  if (found && !testOnly) {
    m_Axis.AddBreak(&start, &end);
    m_SecondAxis.right = m_Axis.right;
  }
  return found;
}

bool CReportEngine::DeleteBreak(double tic, bool testOnly) {
  const int index = m_Axis.GetBreakFromTic(tic);
  if (index < 0) return false;
  if (testOnly) return true;
  m_Axis.RemoveBreak(index);
  if (m_Axis.right > kLongestAxisRight) {
    m_Axis.right = kLongestAxisRight;
    // Copies, since choosing the scale replaces the unit that holds the true start.
    const auto* trueStart = static_cast<const tagBIGDATETIME*>(m_Axis.GetTrueStartUnit());
    const tagBIGDATETIME* trueEnd = m_Axis.GetTrueEndUnit();
    tagBIGDATETIME start = trueStart ? *trueStart : tagBIGDATETIME(), end = trueEnd ? *trueEnd : tagBIGDATETIME();
    m_Axis.ApproximateDateScale(trueStart ? &start : nullptr, trueEnd ? &end : nullptr, m_Axis.GetFinestLevel(),
                                m_Axis.GetCoarsestLevel());
    if (m_nReportType == KcxTypes::KCX_TIMELINE) GiveSecondAxisTheScaleOf(m_Axis, m_SecondAxis);
  }
  m_SecondAxis.right = m_Axis.right;
  return true;
}
