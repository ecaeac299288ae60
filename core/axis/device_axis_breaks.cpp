// CDeviceAxis: adding, merging, removing and finding breaks, keeping the axis length in step with them.
#include <algorithm>
#include <utility>

#include "core/axis/device_axis.h"

// The axis length stays tic span x visible tics + break width x valid breaks: a valid break takes its
// whole range from the visible tics and the break width back from the length it hid.

void CDeviceAxis::GrowBy(double length) {
  if (IsVertical()) {
    bottom += length;
  } else {
    right += length;
  }
}

// sign 1 hides the break's whole range, -1 shows it again; nothing for a break that hides nothing.
void CDeviceAxis::HideWholeRangeOf(const CBreak& gap, double span, double sign) {
  double wholeStart, wholeEnd;
  gap.GetRangeAsWhole(wholeStart, wholeEnd);
  if (!CBreak::IsValidBreakSpan(wholeStart, wholeEnd, m_dNumTics)) return;
  m_dNumVisibleTics -= sign * (wholeEnd - wholeStart);
  GrowBy(-sign * ((wholeEnd - wholeStart) * span - kBreakWidth));
}

int32_t CDeviceAxis::InsertBreak(const CBreak& gap) {
  const double span = GetTicSpanWidth();
  const int32_t index = m_Breaks.InsertInPlace(gap);
  HideWholeRangeOf(m_Breaks[index], span, 1);
  return index;
}

// Every break whose whole range meets the span's, the ones enclosing it included: breaks never overlap,
// so that each stretch of time is hidden once. (Breaks that overlapped would each take their whole range
// from the visible tics: the axis could run out of visible tics, leaving no tic span to place anything.)
bool CDeviceAxis::GetBreakIntersection(double s, double e, long& first, long& last) const {
  first = last = -1;
  CBreak span;
  span.SetUnit(m_pUnit.get());
  span.SetRange(s, e);
  double low, high;
  span.GetRangeAsWhole(low, high);
  // A span shorter than a tic has an empty whole range (low > high); it meets what covers any of it.
  if (low > high) std::swap(low, high);
  for (int32_t i = 0; i < m_Breaks.Length(); ++i) {
    double wholeStart, wholeEnd;
    m_Breaks[i].GetRangeAsWhole(wholeStart, wholeEnd);
    if (wholeStart > high || wholeEnd < low) continue;
    if (first < 0) first = i;
    last = i;
  }
  return first >= 0;
}

CBreak& CDeviceAxis::AddBreak(const void* startDate, const void* endDate) {
  const double span = GetTicSpanWidth();
  const double s = TicOf(startDate), e = TicOf(endDate);
  long first, last;
  int32_t index;
  if (!GetBreakIntersection(s, e, first, last)) {
    CBreak gap;
    gap.SetUnit(m_pUnit.get());
    gap.SetRange(startDate, endDate);
    index = InsertBreak(gap);
  } else if (first == last) {
    // One break met: a valid one gives its time back and grows to take in the span (one inside it leaves
    // it as it was), its own ends held at the first half-tic point; one that hides nothing takes the
    // span's range instead.
    CBreak& met = m_Breaks[first];
    double rawStart, rawEnd, wholeStart, wholeEnd;
    met.GetRange(rawStart, rawEnd);
    met.GetRangeAsWhole(wholeStart, wholeEnd);
    if (CBreak::IsValidBreakSpan(wholeStart, wholeEnd, m_dNumTics)) {
      HideWholeRangeOf(met, span, -1);
      met.SetRange(std::min(s, std::max(rawStart, 0.5)), std::max(e, std::max(rawEnd, 0.5)));
    } else {
      met.SetRange(s, e);
    }
    index = first;
    HideWholeRangeOf(met, span, 1);
  } else {
    // The breaks met give their time back and become one break over all of them.
    double from = s, to = e;
    for (long i = last; i >= first; --i) {
      double rawStart, rawEnd;
      m_Breaks[i].GetRange(rawStart, rawEnd);
      from = std::min(from, rawStart), to = std::max(to, rawEnd);
      HideWholeRangeOf(m_Breaks[i], span, -1);
      if (i > first) m_Breaks.Remove(i);
    }
    index = first;
    m_Breaks[index].SetRange(from, to);
    HideWholeRangeOf(m_Breaks[index], span, 1);
  }
  SetRebuildFlags();
  return m_Breaks[index];
}

void CDeviceAxis::RemoveBreak(int index) {
  if (index < 0 || index >= m_Breaks.Length()) return;
  HideWholeRangeOf(m_Breaks[index], GetTicSpanWidth(), -1);
  m_Breaks.Remove(index);
  SetRebuildFlags();
}

void CDeviceAxis::RemoveBreaks(const void* startDate, const void* endDate) {
  const double s = TicOf(startDate), e = TicOf(endDate);
  long first, last;
  if (!GetBreakIntersection(s, e, first, last)) return;
  double rangeStart, unused, rangeEnd;
  m_Breaks[first].GetRange(rangeStart, unused);
  m_Breaks[last].GetRange(unused, rangeEnd);
  for (long i = last; i >= first; --i) RemoveBreak(static_cast<int>(i));
  // What the removed breaks hid outside the span stays hidden.
  for (const auto& [from, to] : {std::pair{rangeStart, s}, std::pair{e, rangeEnd}}) {
    if (to <= from) continue;
    CBreak gap;
    gap.SetUnit(m_pUnit.get());
    gap.SetRange(from, to);
    InsertBreak(gap);
  }
  SetRebuildFlags();
}

void CDeviceAxis::RestoreBreaks(const ARRAY<CBreak>& breaks) {
  m_Breaks.destroy();
  for (int32_t i = 0; i < breaks.Length(); ++i) m_Breaks.Insert(breaks[i]);
  PointBreaksAtUnit();
  SetNumTics(m_dNumTics);
}

int CDeviceAxis::GetBreakFromTic(const double& tic) const {
  for (int32_t i = 0; i < m_Breaks.Length(); ++i) {
    double wholeStart, wholeEnd;
    m_Breaks[i].GetRangeAsWhole(wholeStart, wholeEnd);
    if (!CBreak::IsValidBreakSpan(wholeStart, wholeEnd, m_dNumTics)) continue;
    if (wholeStart <= tic && tic <= wholeEnd) return i;
  }
  return -1;
}

int CDeviceAxis::GetBreakFromDate(const tagBIGDATETIME& date) const { return GetBreakFromTic(TicOf(&date)); }

namespace {

int CompareDates(const tagBIGDATETIME* const* a, const tagBIGDATETIME* const* b) {
  return **a < **b ? -1 : **b < **a ? 1 : 0;
}

}  // namespace

bool CDeviceAxis::FindBreakSpan(ARRAY<tagBIGDATETIME>& dates, const tagBIGDATETIME& date, tagBIGDATETIME& before,
                                tagBIGDATETIME& after) const {
  if (!m_pUnit) return false;
  dates.SetCompareFunction(&CompareDates);
  dates.Sort();
  bool hasBefore = false, hasAfter = false;
  for (int32_t i = 0; i < dates.Length(); ++i) {
    const tagBIGDATETIME& d = dates[i];
    if (d == date) return false;
    if (d < date) before = d, hasBefore = true;
    if (date < d && !hasAfter) after = d, hasAfter = true;
  }
  if (!hasBefore || !hasAfter || after < before) return false;
  CBreak gap;
  gap.SetUnit(m_pUnit.get());
  gap.SetRange(&before, &after);
  double wholeStart, wholeEnd;
  gap.GetRangeAsWhole(wholeStart, wholeEnd);
  if (!CBreak::IsValidBreakSpan(wholeStart, wholeEnd, m_dNumTics)) return false;
  for (int32_t i = 0; i < m_Breaks.Length(); ++i) {
    double existingStart, existingEnd;
    m_Breaks[i].GetRangeAsWhole(existingStart, existingEnd);
    if (existingStart == wholeStart && existingEnd == wholeEnd) return false;
  }
  return true;
}

int CDeviceAxis::GetBreak_Loop(double tic, int& index, double& wholeStart, double& wholeEnd) const {
  if (index >= m_Breaks.Length() || tic < wholeStart) return -1;
  while (tic > wholeEnd || !CBreak::IsValidBreakSpan(wholeStart, wholeEnd, m_dNumTics)) {
    if (++index >= m_Breaks.Length()) break;
    m_Breaks[index].GetRangeAsWhole(wholeStart, wholeEnd);
  }
  return index >= 0 && index < m_Breaks.Length() && tic >= wholeStart ? index : -1;
}
