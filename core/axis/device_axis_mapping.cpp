// CDeviceAxis: between dates, tic numbers and page positions, across the gaps that breaks leave.
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/axis/device_axis.h"
#include "core/styles/pen_style.h"

namespace {

// Converts both ways between tic numbers and page positions on an axis where each valid break
// takes its tics out and leaves a gap of kBreakWidth in their place. Going forward, a position is
// the visible tics before a tic times the tic span, plus the gap widths passed; going back, the
// same two amounts are read off the gaps' page edges. With m_bCacheOn set, those edges come from
// placements that CacheBreakInfo stores on the breaks; otherwise they are worked out per call. The
// loops stop at the first break beyond the point asked about, so m_Breaks must be in ascending
// order.
struct WholeRange {
  double start, end;
};

WholeRange WholeOf(const CBreak& gap) {
  WholeRange range{};
  gap.GetRangeAsWhole(range.start, range.end);
  return range;
}

// Gaps on the page, with the whole ranges they stand for.
struct Gap {
  double from, to;
  WholeRange range;
};

// How many spans lie before `at` (tics or positions): those ending before it count 1, one holding it by
// the part before it.
template <class Item, class Span>
double CountBefore(double at, const std::vector<Item>& items, Span span) {
  double count = 0;
  for (const Item& item : items) {
    const WholeRange r = span(item);
    if (r.start > at) break;
    // For spans 2 to 4 and 6 to 8, a point at 7 gives 1 + (7 - 6) / 2 = 1.5, and a point exactly
    // on a span's end counts that span whole. The length is a divisor, so a span must not be
    // empty.
    if (at <= r.end) return count + (at - r.start) / (r.end - r.start);
    count += 1;
  }
  return count;
}

double CountBefore(double tic, const std::vector<WholeRange>& ranges) {
  return CountBefore(tic, ranges, [](const WholeRange& r) { return r; });
}

double CountGapsBefore(double at, const std::vector<Gap>& gaps) {
  return CountBefore(at, gaps, [](const Gap& g) { return WholeRange{g.from, g.to}; });
}

// Hidden tics grow evenly across a gap: if the gap from 3 to 3.2 stands for tics 2 to 6, position
// 3.1 is halfway and gives 0.5 * 4 = 2.
double TicsHiddenBefore(double at, const std::vector<Gap>& gaps) {
  double hidden = 0;
  for (const Gap& g : gaps) {
    if (g.from > at) break;
    const double length = g.range.end - g.range.start;
    if (at <= g.to) return hidden + (at - g.from) / (g.to - g.from) * length;
    hidden += length;
  }
  return hidden;
}

}  // namespace

// A missing unit, a null date and a failed conversion all give 0, so such a date lands where tic 0
// does.
double CDeviceAxis::TicOf(const void* date) const {
  double tic = 0;
  if (!m_pUnit || date == nullptr || !m_pUnit->UnitToTic(date, tic)) return 0;
  return tic;
}

void CDeviceAxis::CacheBreakInfo() const {
  const bool cacheOn = m_bCacheOn;
  // The position methods called below ask PlacedBreaks for placements. With the cache off they
  // count from the breaks themselves, so they neither read half-filled placements nor come back
  // into this method.
  m_bCacheOn = false;
  m_bBreakCacheDirty = false;
  for (int32_t i = 0; i < m_Breaks.Length(); ++i) {
    CBreak::Placement placement;
    const WholeRange range = WholeOf(m_Breaks[i]);
    if (CBreak::IsValidBreakSpan(range.start, range.end, m_dNumTics)) {
      placement.wholeStart = range.start, placement.wholeEnd = range.end;
      placement.xStart = GetXPosFromTic(range.start), placement.xEnd = GetXPosFromTic(range.end);
      placement.yStart = GetYPosFromTic(range.start), placement.yEnd = GetYPosFromTic(range.end);
    }
    // A break whose span is not valid gets an unfilled placement, which also replaces one stored
    // earlier. Readers skip placements with a negative wholeStart.
    m_Breaks[i].SetPlacement(placement);
  }
  m_bCacheOn = cacheOn;
}

// Null tells the caller to use its uncached path. Otherwise stale placements are refreshed here,
// on first use after m_bBreakCacheDirty is set.
const ARRAY<CBreak>* CDeviceAxis::PlacedBreaks() const {
  if (!m_bCacheOn) return nullptr;
  if (m_bBreakCacheDirty) CacheBreakInfo();
  return &m_Breaks;
}

double CDeviceAxis::UnCachedGetNumBreaks(double tic) const {
  std::vector<WholeRange> ranges;
  for (int32_t i = 0; i < m_Breaks.Length(); ++i) {
    const WholeRange range = WholeOf(m_Breaks[i]);
    if (CBreak::IsValidBreakSpan(range.start, range.end, m_dNumTics)) ranges.push_back(range);
  }
  return CountBefore(tic, ranges);
}

double CDeviceAxis::GetNumBreaks(double tic) const {
  const ARRAY<CBreak>* breaks = PlacedBreaks();
  if (breaks == nullptr) return UnCachedGetNumBreaks(tic);
  std::vector<WholeRange> ranges;
  for (int32_t i = 0; i < breaks->Length(); ++i) {
    const CBreak::Placement& p = (*breaks)[i].GetPlacement();
    if (p.wholeStart >= 0) ranges.push_back({p.wholeStart, p.wholeEnd});
  }
  return CountBefore(tic, ranges);
}

// Counts a break that holds the tic only up to the tic: with a break over tics 2 to 6, tic 4 has 2
// hidden tics before it and tic 10 has 4.
double CDeviceAxis::GetNumBreakTics(double tic) const {
  double hidden = 0;
  for (int32_t i = 0; i < m_Breaks.Length(); ++i) {
    const WholeRange r = WholeOf(m_Breaks[i]);
    if (!CBreak::IsValidBreakSpan(r.start, r.end, m_dNumTics)) continue;
    if (r.start > tic) break;
    hidden += std::min(tic, r.end) - r.start;
    if (tic <= r.end) break;
  }
  return hidden;
}

double CDeviceAxis::GetTicSpanHeight() const {
  return (bottom - top - kBreakWidth * GetNumBreaks(kAllBreaks)) / m_dNumVisibleTics;
}

double CDeviceAxis::GetTicSpanWidth() const {
  // A vertical axis has its tics along y, so callers can ask for the width on either kind of axis
  // and get the span that applies.
  if (IsVertical()) return GetTicSpanHeight();
  return (right - left - kBreakWidth * GetNumBreaks(kAllBreaks)) / m_dNumVisibleTics;
}

// Inside a break the count of visible tics stands still and only the share of the gap grows. With
// a break over tics 2 to 6 and a tic span of S, tic 4 lies at left + 2 * S + kBreakWidth / 2, and
// tic 10 at left + 6 * S + kBreakWidth.
double CDeviceAxis::GetXPosFromTic(double tic) const {
  return left + (tic - GetNumBreakTics(tic)) * GetTicSpanWidth() + kBreakWidth * GetNumBreaks(tic);
}

double CDeviceAxis::GetYPosFromTic(double tic) const {
  return top + (tic - GetNumBreakTics(tic)) * GetTicSpanHeight() + kBreakWidth * GetNumBreaks(tic);
}

double CDeviceAxis::GetXPosFromUnit(const tagBIGDATETIME* date) const { return GetXPosFromTic(TicOf(date)); }
double CDeviceAxis::GetYPosFromUnit(const tagBIGDATETIME* date) const { return GetYPosFromTic(TicOf(date)); }

namespace {

// The gaps along x (or y) of the breaks' placements.
std::vector<Gap> PlacedGaps(const ARRAY<CBreak>& breaks, bool alongY) {
  std::vector<Gap> gaps;
  for (int32_t i = 0; i < breaks.Length(); ++i) {
    const CBreak::Placement& p = breaks[i].GetPlacement();
    if (p.wholeStart < 0) continue;
    gaps.push_back({alongY ? p.yStart : p.xStart, alongY ? p.yEnd : p.xEnd, {p.wholeStart, p.wholeEnd}});
  }
  return gaps;
}

// The same gaps worked out from the breaks themselves.
std::vector<Gap> WorkedOutGaps(const CDeviceAxis& axis, bool alongY) {
  std::vector<Gap> gaps;
  const ARRAY<CBreak>& breaks = axis.GetBreaks();
  for (int32_t i = 0; i < breaks.Length(); ++i) {
    const WholeRange r = WholeOf(breaks[i]);
    if (!CBreak::IsValidBreakSpan(r.start, r.end, axis.GetNumTics())) continue;
    gaps.push_back({alongY ? axis.GetYPosFromTic(r.start) : axis.GetXPosFromTic(r.start),
                    alongY ? axis.GetYPosFromTic(r.end) : axis.GetXPosFromTic(r.end), {r.start, r.end}});
  }
  return gaps;
}

}  // namespace

double CDeviceAxis::UnCachedGetNumBreaksFromXPos(double x) const { return CountGapsBefore(x, WorkedOutGaps(*this, false)); }
double CDeviceAxis::UnCachedGetNumBreaksFromYPos(double y) const { return CountGapsBefore(y, WorkedOutGaps(*this, true)); }
double CDeviceAxis::UnCachedGetNumBreakTicsFromXPos(double x) const { return TicsHiddenBefore(x, WorkedOutGaps(*this, false)); }
double CDeviceAxis::UnCachedGetNumBreakTicsFromYPos(double y) const { return TicsHiddenBefore(y, WorkedOutGaps(*this, true)); }

double CDeviceAxis::GetNumBreaksFromXPos(double x) const {
  const ARRAY<CBreak>* breaks = PlacedBreaks();
  return breaks ? CountGapsBefore(x, PlacedGaps(*breaks, false)) : UnCachedGetNumBreaksFromXPos(x);
}

double CDeviceAxis::GetNumBreaksFromYPos(double y) const {
  const ARRAY<CBreak>* breaks = PlacedBreaks();
  return breaks ? CountGapsBefore(y, PlacedGaps(*breaks, true)) : UnCachedGetNumBreaksFromYPos(y);
}

double CDeviceAxis::GetNumBreakTicsFromXPos(double x) const {
  const ARRAY<CBreak>* breaks = PlacedBreaks();
  return breaks ? TicsHiddenBefore(x, PlacedGaps(*breaks, false)) : UnCachedGetNumBreakTicsFromXPos(x);
}

double CDeviceAxis::GetNumBreakTicsFromYPos(double y) const {
  const ARRAY<CBreak>* breaks = PlacedBreaks();
  return breaks ? TicsHiddenBefore(y, PlacedGaps(*breaks, true)) : UnCachedGetNumBreakTicsFromYPos(y);
}

// Undoes GetXPosFromTic: gap widths come off before dividing, and hidden tics go on after. With
// the break over tics 2 to 6, left + 2 * S + kBreakWidth / 2 gives 2 visible tics plus 2 hidden
// ones, tic 4.
double CDeviceAxis::GetTicFromXPos(double x) const {
  return (x - left - kBreakWidth * GetNumBreaksFromXPos(x)) / GetTicSpanWidth() + GetNumBreakTicsFromXPos(x);
}

double CDeviceAxis::GetTicFromYPos(double y) const {
  return (y - top - kBreakWidth * GetNumBreaksFromYPos(y)) / GetTicSpanWidth() + GetNumBreakTicsFromYPos(y);
}

// Overload chosen on a non-const axis. It walks the breaks once, moving base past the gap width
// already crossed while adding up the tics hidden there, and does not use placements for the gap
// edges.
double CDeviceAxis::GetTicFromXPos(double x) {
  double base = left, hidden = 0;
  for (int32_t i = 0; i < m_Breaks.Length(); ++i) {
    const WholeRange r = WholeOf(m_Breaks[i]);
    if (!CBreak::IsValidBreakSpan(r.start, r.end, m_dNumTics)) continue;
    const double from = GetXPosFromTic(r.start), to = GetXPosFromTic(r.end);
    if (x <= from) break;
    hidden += x < to ? (x - from) / (to - from) * (r.end - r.start) : r.end - r.start;
    base += std::min(x, to) - from;
  }
  return (x - base) / GetTicSpanWidth() + hidden;
}

// Without a unit, the caller's date is left as it was.
void CDeviceAxis::GetUnitFromXPos(double x, tagBIGDATETIME* date) {
  if (m_pUnit && date != nullptr) m_pUnit->TicToUnit(GetTicFromXPos(x), date);
}

// Without a unit, the result is a default-constructed date.
tagBIGDATETIME CDeviceAxis::GetDateFromXPos(double x) const {
  tagBIGDATETIME date;
  if (m_pUnit) m_pUnit->TicToUnit(GetTicFromXPos(x), &date);
  return date;
}

tagBIGDATETIME CDeviceAxis::GetDateFromYPos(double y) const {
  tagBIGDATETIME date;
  if (m_pUnit) m_pUnit->TicToUnit(GetTicFromYPos(y), &date);
  return date;
}

double CDeviceAxis::GetTicWidth(double tic) const {
  const double whole = std::floor(tic);
  // The first test is negated so that a NaN tic also returns 0 before the cast to an index. A tic
  // equal to a whole m_dNumTics gives 0 too, which is why BuildTicOutputList looks up the last
  // mark's pen itself.
  if (!(whole < m_dNumTics) || whole < 0 || static_cast<size_t>(whole) >= m_TicTypes.size()) return 0;
  const CPenStyle* pen = Tics(m_TicTypes[static_cast<size_t>(whole)]).GetPenStyle();
  return pen ? pen->m_dWidth : 0;
}
