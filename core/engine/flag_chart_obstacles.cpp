// The flag placement's obstacle list: its entries in list order and the first one a rectangle meets.
#include "core/engine/flag_chart_obstacles.h"

#include <algorithm>
#include <numeric>

#include "core/engine/report_engine.h"

FlagObstacles::FlagObstacles(const CReportEngine& chart, const CTRect<double>& axis, const CTRect<double>& legend,
                             const CTRect<double>& title)
    : m_Chart(chart), m_Entries{axis, legend, title}, m_Ranks{kAxisEntry, kLegendEntry, kTitleEntry} {
  m_One.Insert(nullptr);
}

void FlagObstacles::InsertFront(const CTRect<double>& rect) { Add(rect, --m_FirstRank); }

void FlagObstacles::Append(const CTRect<double>& rect) { Add(rect, ++m_LastRank); }

void FlagObstacles::Add(const CTRect<double>& rect, int64_t rank) {
  // An entry reversed or flat both ways (the stem of a flag below the axis, taken as its points lie)
  // leaves no overlap along a length with anything, so the scan never finds it; no test need see it.
  const bool findable = rect.right > rect.left || rect.bottom > rect.top;
  if (findable) m_Grid.Add(static_cast<int32_t>(m_Entries.size()), rect);
  m_Entries.push_back(rect);
  m_Ranks.push_back(rank);
}

bool FlagObstacles::Meets(int32_t entry, const CTRect<double>& rect) {
  CTRect<double>& obstacle = m_Entries[static_cast<size_t>(entry)];
  // Cheap and never wrong to refuse: the scan's test implies that the ordered extents overlap.
  if (std::max(rect.left, rect.right) < std::min(obstacle.left, obstacle.right) ||
      std::min(rect.left, rect.right) > std::max(obstacle.left, obstacle.right) ||
      std::max(rect.top, rect.bottom) < std::min(obstacle.top, obstacle.bottom) ||
      std::min(rect.top, rect.bottom) > std::max(obstacle.top, obstacle.bottom))
    return false;
  m_One[0] = &obstacle;
  return !m_Chart.CanMoveRect(rect, m_One, -1, 0, 1, nullptr);
}

bool FlagObstacles::FindBlocker(const CTRect<double>& rect, CTRect<double>& blocker) {
  int32_t first = -1;
  const auto consider = [&](int32_t entry) {
    if (first >= 0 && m_Ranks[static_cast<size_t>(entry)] >= m_Ranks[static_cast<size_t>(first)]) return;
    if (Meets(entry, rect)) first = entry;
  };
  for (int32_t entry : {kAxisEntry, kLegendEntry, kTitleEntry}) consider(entry);
  m_Grid.ForEachNear(rect, consider);
  if (first < 0) return false;
  blocker = m_Entries[static_cast<size_t>(first)];
  return true;
}

bool FlagObstacles::MeetsLegend(const CTRect<double>& rect) { return Meets(kLegendEntry, rect); }

void FlagObstacles::List(ARRAY<CTRect<double>*>& list) {
  std::vector<int32_t> order(m_Entries.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(),
            [this](int32_t a, int32_t b) { return m_Ranks[static_cast<size_t>(a)] < m_Ranks[static_cast<size_t>(b)]; });
  list.Clear();
  for (int32_t entry : order) list.Insert(&m_Entries[static_cast<size_t>(entry)]);
}
