// PlacedColumns and ObstacleSweep: the events already placed in one arrangement, kept in columns across
// the chart by rising top, and the ones among them an event can still meet as it only falls, taken in
// as its lowest edge passes their tops and let go once its highest edge has passed their bottoms.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

#include "core/foundations/geometry.h"

struct PlacedObstacle {
  long position;
  CTRect<double> extent;  // every part of the event, edges included, top above bottom
};

class PlacedColumns {
 public:
  // Columns about half a caption wide, so that a falling event reads a few of them.
  explicit PlacedColumns(double width = 0.5) : m_Width(width) {}

  // Positions must be added in rising order.
  void Add(long position, const CTRect<double>& extent) {
    ++m_Count;
    if (Column(extent.right) - Column(extent.left) > kMostColumns) {
      m_Wide.push_back({position, extent});
      return;
    }
    const int64_t first = Column(extent.left);
    const auto index = static_cast<uint32_t>(m_Entries.size());
    m_Entries.push_back({{position, extent}, first});
    for (int64_t c = first; c <= Column(extent.right); ++c) {
      Lane& lane = m_Lanes[c];
      // After the equal tops already there, as they came.
      const auto at = std::upper_bound(lane.byTop.begin(), lane.byTop.end(), extent.top,
                                       [](double top, const LaneEntry& e) { return top < e.top; });
      lane.byTop.insert(at, {extent.top, index});
      lane.tallest = std::max(lane.tallest, extent.bottom - extent.top);
    }
  }
  size_t Size() const { return m_Count; }

 private:
  friend class ObstacleSweep;
  // A wider extent (a part left far away) is kept apart and looked at always.
  static constexpr int64_t kMostColumns = 64;
  // Columns far out are clamped together: the mapping stays monotone, so no meeting is lost.
  static constexpr double kFarthestColumn = 1 << 30;

  struct Entry {
    PlacedObstacle obstacle;
    int64_t firstColumn;  // of those the extent lies in
  };
  // A lane holds its entries' tops beside their places in m_Entries, side by side in rising order, so
  // that a fall reads it straight down.
  struct LaneEntry {
    double top;
    uint32_t entry;
  };
  struct Lane {
    std::vector<LaneEntry> byTop;
    double tallest = 0;
  };

  int64_t Column(double x) const {
    return static_cast<int64_t>(std::clamp(std::floor(x / m_Width), -kFarthestColumn, kFarthestColumn));
  }

  double m_Width;
  size_t m_Count = 0;
  std::vector<Entry> m_Entries;
  std::map<int64_t, Lane> m_Lanes;
  std::vector<PlacedObstacle> m_Wide;
};

class ObstacleSweep {
 public:
  // The event falls from its highest edge at top, across left to right; the columns must outlive the
  // sweep and take no event while it lasts.
  ObstacleSweep(const PlacedColumns& columns, double left, double right, double top)
      : m_Entries(columns.m_Entries), m_Left(left), m_Right(right) {
    m_First = columns.Column(left);
    const int64_t last = columns.Column(right);
    for (auto lane = columns.m_Lanes.lower_bound(m_First); lane != columns.m_Lanes.end() && lane->first <= last; ++lane) {
      const auto& byTop = lane->second.byTop;
      // A slack far above the rounding of the stored heights, so that no extent reaching top is missed.
      const double from = top - lane->second.tallest - kSlack;
      const auto next = std::lower_bound(byTop.begin(), byTop.end(), from,
                                         [](const PlacedColumns::LaneEntry& e, double t) { return e.top < t; });
      m_Cursors.push_back({lane->first, next, byTop.end()});
    }
    for (const PlacedObstacle& o : columns.m_Wide) {
      if (Across(o.extent) && o.extent.bottom >= top) m_Wide.push_back(o);
    }
    std::sort(m_Wide.begin(), m_Wide.end(),
              [](const PlacedObstacle& a, const PlacedObstacle& b) { return a.extent.top > b.extent.top; });
  }

  // Moves the sweep to the event's span from top to bottom; neither may rise above a span before.
  void FallTo(double top, double bottom) {
    for (Cursor& cursor : m_Cursors) {
      for (; cursor.next != cursor.end && cursor.next->top <= bottom; ++cursor.next) {
        const PlacedColumns::Entry& entry = m_Entries[cursor.next->entry];
        // An extent across several columns is taken from the first of them the event reads.
        if (std::max(entry.firstColumn, m_First) == cursor.column && Across(entry.obstacle.extent))
          m_Active.push_back(entry.obstacle);
      }
    }
    while (!m_Wide.empty() && m_Wide.back().extent.top <= bottom) {
      m_Active.push_back(m_Wide.back());
      m_Wide.pop_back();
    }
    std::erase_if(m_Active, [top](const PlacedObstacle& o) { return o.extent.bottom < top; });
  }

  // The lowest position whose extent meets rect, which lies within the span; -1 when there is none.
  // stops tells whether the obstacle at a met position really stops rect.
  template <class Stops>
  long FirstMeeting(const CTRect<double>& rect, Stops stops) const {
    long first = -1;
    for (const PlacedObstacle& o : m_Active) {
      if (first >= 0 && o.position > first) continue;
      const CTRect<double>& e = o.extent;
      if (e.left <= rect.right && rect.left <= e.right && e.top <= rect.bottom && rect.top <= e.bottom &&
          stops(o.position))
        first = o.position;
    }
    return first;
  }

 private:
  static constexpr double kSlack = 1e-6;
  using Next = std::vector<PlacedColumns::LaneEntry>::const_iterator;
  struct Cursor {
    int64_t column;
    Next next, end;
  };

  bool Across(const CTRect<double>& e) const { return e.left <= m_Right && m_Left <= e.right; }

  const std::vector<PlacedColumns::Entry>& m_Entries;
  double m_Left, m_Right;
  int64_t m_First = 0;
  std::vector<Cursor> m_Cursors;
  std::vector<PlacedObstacle> m_Wide;  // lowest top first from the back
  std::vector<PlacedObstacle> m_Active;
};
