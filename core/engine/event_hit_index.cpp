// The hit tests' index of a chart's events: built from the drawing order, asked by band or point.
#include "core/engine/event_hit_index.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

#include "core/engine/report_engine.h"
#include "core/engine/time_line_event.h"

namespace {

// A NaN or infinite value in one edge is enough to fail, and such a rectangle is then kept out of
// the grid.
bool IsFinite(const CTRect<double>& r) {
  return std::isfinite(r.left) && std::isfinite(r.top) && std::isfinite(r.right) && std::isfinite(r.bottom);
}

}  // namespace

CTRect<double> EventHitBounds(const CGEVENT& event) {
  const CTRect<double> parts[] = {event.GetText(), event.GetNode(), event.GetDocList(), event.GetIcon()};
  // The optional keeps "no part joined yet" apart from an all-zero rectangle, which Union could
  // take for a real place at the origin.
  std::optional<CTRect<double>> bounds;
  for (const CTRect<double>& part : parts) {
    // Written as negated comparisons so that a NaN width or height, for which every comparison is
    // false, drops the part as well.
    if (!(part.Width() > 0) || !(part.Height() > 0)) continue;
    bounds = bounds ? bounds->Union(part) : part;
  }
  return bounds.value_or(CTRect<double>());
}

EventHitIndex::EventHitIndex(const CReportEngine& chart)
    : m_pChart(&chart), m_nPlacementChanges(chart.PlacementChanges()), m_nEvents(chart.BrosLength()) {}

void EventHitIndex::Places::Add(long position, const CTRect<double>& extent) {
  if (IsFinite(extent)) {
    grid.Add(position, extent);
  } else {
    // Positions arrive in rising order from the building loops, so this list stays sorted, which
    // the merge in Candidates relies on.
    unplaceable.push_back(position);
  }
}

// Ask this before the queries: the stored positions are indices into the chart's drawing order,
// and m_nEvents bounds the loops over it.
bool EventHitIndex::Covers(const CReportEngine& chart) const {
  return m_pChart == &chart && m_nPlacementChanges == chart.PlacementChanges() && m_nEvents == chart.BrosLength();
}

void EventHitIndex::Places::Candidates(long count, const CTRect<double>& rect, std::vector<long>& positions) const {
  positions.clear();
  // The grid finds what meets a finite rectangle from left to right; any other is tested against all.
  if (!IsFinite(rect) || rect.left > rect.right) {
    for (long i = count; i-- > 0;) positions.push_back(i);
    return;
  }
  grid.Candidates(rect, positions);  // rising
  if (!unplaceable.empty()) {
    // Kept as an offset, because the insert may reallocate and invalidate an iterator taken before
    // it.
    const auto middle = static_cast<std::ptrdiff_t>(positions.size());
    positions.insert(positions.end(), unplaceable.begin(), unplaceable.end());
    std::inplace_merge(positions.begin(), positions.begin() + middle, positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
  }
  // Both halves were merged rising; reversed, the last drawn event comes first, as in the fallback
  // above.
  std::reverse(positions.begin(), positions.end());
}

void EventHitIndex::BarEventsMeeting(const CReportEngine& chart, const CTRect<double>& band,
                                     std::vector<long>& positions) const {
  if (!m_BarBounds.built) {
    // Hidden events too: one shown again since is found where it lies.
    for (long i = 0; i < m_nEvents; ++i) {
      // The cast rests on the chart's events all being bar events; nothing here checks it.
      const auto* event = static_cast<const CGEVENT*>(chart.GetBros(i));
      if (!event) continue;
      const CTRect<double> bounds = EventHitBounds(*event);
      if (!bounds.IsRectNull()) m_BarBounds.Add(i, bounds);
    }
    m_BarBounds.built = true;
  }
  m_BarBounds.Candidates(m_nEvents, band, positions);
  // The index only proposes candidates; visibility and bounds are read again from the live event.
  // A miss shows as the all-zero rectangle.
  std::erase_if(positions, [&](long i) {
    const auto* event = static_cast<const CGEVENT*>(chart.GetBros(i));
    return !event || !event->IsVisible() || EventHitBounds(*event).Intersect(band).IsRectNull();
  });
}

long EventHitIndex::EventAt(const CReportEngine& chart, const CTPoint<double>& point) const {
  if (!m_Rects.built) {
    for (long i = 0; i < m_nEvents; ++i) {
      if (const CGBaseEvent* event = chart.GetBros(i)) m_Rects.Add(i, static_cast<CTRect<double>>(*event));
    }
    m_Rects.built = true;
  }
  std::vector<long> positions;
  // The point goes in as a rectangle of no size. Its left equals its right, so it does not count
  // as reversed; a NaN coordinate makes every position a candidate.
  m_Rects.Candidates(m_nEvents, CTRect<double>(point.x, point.y, point.x, point.y), positions);
  for (long i : positions) {
    const CGBaseEvent* event = chart.GetBros(i);
    // Candidates come highest position first, so the first hit is the topmost event and the search
    // can stop.
    if (event && event->IsVisible() && static_cast<CTRect<double>>(*event).PtInRect(point)) return i;
  }
  return -1;
}
