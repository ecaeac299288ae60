// The flag placement's obstacle list: its entries in list order and the first one a rectangle meets.
#include "core/engine/flag_chart_obstacles.h"

#include <algorithm>

#include "core/engine/report_engine.h"

FlagObstacles::FlagObstacles(const CReportEngine& chart, const CTRect<double>& axis, const CTRect<double>& legend,
                             const CTRect<double>& title)
    : m_Chart(chart), m_Entries{axis, legend, title}, m_Ranks{kAxisEntry, kLegendEntry, kTitleEntry} {}

void FlagObstacles::InsertFront(const CTRect<double>& rect) { Add(rect, --m_FirstRank); }

void FlagObstacles::Append(const CTRect<double>& rect) { Add(rect, ++m_LastRank); }

void FlagObstacles::Add(const CTRect<double>& rect, int64_t rank) {
  m_Grid.Add(static_cast<int32_t>(m_Entries.size()), rect);
  m_Entries.push_back(rect);
  m_Ranks.push_back(rank);
}

void FlagObstacles::SortByRank(std::vector<int32_t>& entries) const {
  std::sort(entries.begin(), entries.end(),
            [this](int32_t a, int32_t b) { return m_Ranks[static_cast<size_t>(a)] < m_Ranks[static_cast<size_t>(b)]; });
}

bool FlagObstacles::FindBlocker(const CTRect<double>& rect, CTRect<double>& blocker) {
  m_Grid.Collect(rect, m_Candidates);
  m_Candidates.insert(m_Candidates.end(), {kAxisEntry, kLegendEntry, kTitleEntry});
  SortByRank(m_Candidates);
  m_Ordered.Clear();
  for (int32_t entry : m_Candidates) m_Ordered.Insert(&m_Entries[static_cast<size_t>(entry)]);
  return !m_Chart.CanMoveRect(rect, m_Ordered, -1, 0, m_Ordered.Length(), &blocker);
}

bool FlagObstacles::MeetsLegend(const CTRect<double>& rect) {
  m_Ordered.Clear();
  m_Ordered.Insert(&Legend());
  return !m_Chart.CanMoveRect(rect, m_Ordered, -1, 0, 1, nullptr);
}

void FlagObstacles::List(ARRAY<CTRect<double>*>& list) {
  std::vector<int32_t> order(m_Entries.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int32_t>(i);
  SortByRank(order);
  list.Clear();
  for (int32_t entry : order) list.Insert(&m_Entries[static_cast<size_t>(entry)]);
}
