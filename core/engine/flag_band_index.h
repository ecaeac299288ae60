// CFlagBandIndex: the date bands that the placed and fixed flags of one placement pass claim, and the
// query whether a flag's band meets any of them.
#pragma once

#include <cstdint>
#include <vector>

#include "core/engine/flag_chart_grid.h"

// A band is a flag's y interval and x interval, in inches: across the time direction the flag's own
// extent, along it the positions of its start and end dates. Two intervals overlap unless they lie
// more than kTolerance apart.
class CFlagBandIndex {
 public:
  static constexpr double kTolerance = 0.01;

  struct Interval {
    double low;
    double high;
  };
  struct Band {
    Interval y;
    Interval x;
    uint32_t serial;  // unique within the index, rising with each addition
  };

  // 1 when a lies after b (a.low - b.high > kTolerance), -1 when before it (a.high - b.low < -kTolerance),
  // 0 when they overlap or lie within the tolerance of each other.
  static int Compare(const Interval& a, const Interval& b);

  void Add(const Interval& y, const Interval& x);
  // Fills hits with every band whose y and x intervals both overlap the query's, by serial; true when
  // there is any.
  bool Query(const Interval& y, const Interval& x, std::vector<Band>& hits) const;
  size_t Size() const { return m_Bands.size(); }

 private:
  static CTRect<double> Extent(const Interval& y, const Interval& x);

  std::vector<Band> m_Bands;
  FlagCellGrid m_Grid;
  uint32_t m_Serial = 0;
  mutable std::vector<int32_t> m_Candidates;  // reused between queries
};
