// FlagObstacles: the ordered list of rectangles that a flag being placed must not meet, and the first of
// them, in list order, that a rectangle meets.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "core/engine/flag_chart_grid.h"
#include "core/foundations/array.h"
#include "core/foundations/geometry.h"

class CReportEngine;

// The list starts as the axis, the legend and the title; flags go in at the front, stems at the end.
// The answer is always the linear scan's (CReportEngine::CanMoveRect over the list in order); the grid
// only spares it the entries far from the tested rectangle and those the scan can never find.
class FlagObstacles {
 public:
  FlagObstacles(const CReportEngine& chart, const CTRect<double>& axis, const CTRect<double>& legend,
                const CTRect<double>& title);

  void InsertFront(const CTRect<double>& rect);
  void Append(const CTRect<double>& rect);
  // The legend's entry, which follows the legend when it moves.
  CTRect<double>& Legend() { return m_Entries[kLegendEntry]; }
  const CTRect<double>& Axis() const { return m_Entries[kAxisEntry]; }

  // True with a copy of the first entry that the rectangle meets as blocker; false when none does.
  bool FindBlocker(const CTRect<double>& rect, CTRect<double>& blocker);
  // Whether the rectangle meets the legend's entry, as FindBlocker tests.
  bool MeetsLegend(const CTRect<double>& rect);
  // The whole list in order, for a caller that scans it itself.
  void List(ARRAY<CTRect<double>*>& list);

 private:
  static constexpr int32_t kAxisEntry = 0, kLegendEntry = 1, kTitleEntry = 2;

  void Add(const CTRect<double>& rect, int64_t rank);
  // Whether the rectangle meets the entry as the linear scan tests it.
  bool Meets(int32_t entry, const CTRect<double>& rect);

  const CReportEngine& m_Chart;
  std::deque<CTRect<double>> m_Entries;  // entries never move, so Legend() stays valid
  std::vector<int64_t> m_Ranks;  // the list order: front insertions count down, appended ones up
  int64_t m_FirstRank = 0;
  int64_t m_LastRank = kTitleEntry;
  FlagCellGrid m_Grid;  // the findable entries but the first three, which every test looks at
  ARRAY<CTRect<double>*> m_One;  // the one entry handed to the scan
};
