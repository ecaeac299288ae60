// FlagCellGrid: entries filed by the square cells their rectangles cover, so that the flag placement
// looks only at entries that could meet a tested rectangle. It narrows the candidates and never decides.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/foundations/geometry.h"

class FlagCellGrid {
 public:
  // Inches; a flag covers a few cells of this size.
  static constexpr double kCellSize = 1.0;

  // Bounds may be reversed (right before left, bottom above top); they are filed by their normalised
  // extent. Bounds that are not finite, or that cover too many cells, are filed as meeting everything.
  void Add(int32_t entry, const CTRect<double>& bounds);
  // Calls visit(entry) for every entry whose filed extent could meet the bounds, in no set order and
  // perhaps more than once; for every entry when the bounds are not finite or too large to look up.
  template <class Visit>
  void ForEachNear(const CTRect<double>& bounds, Visit&& visit) const;

 private:
  struct CellSpan {
    int64_t left, top, right, bottom;  // inclusive cell numbers
    bool everywhere;                   // not filed by cells
  };
  static CellSpan SpanOf(const CTRect<double>& bounds);
  static uint64_t Key(int64_t column, int64_t row);

  std::unordered_map<uint64_t, std::vector<int32_t>> m_Cells;
  std::vector<int32_t> m_Everywhere;
  std::vector<int32_t> m_All;
};

template <class Visit>
void FlagCellGrid::ForEachNear(const CTRect<double>& bounds, Visit&& visit) const {
  const CellSpan span = SpanOf(bounds);
  if (span.everywhere) {
    for (int32_t entry : m_All) visit(entry);
    return;
  }
  for (int32_t entry : m_Everywhere) visit(entry);
  for (int64_t column = span.left; column <= span.right; ++column)
    for (int64_t row = span.top; row <= span.bottom; ++row) {
      const auto found = m_Cells.find(Key(column, row));
      if (found == m_Cells.end()) continue;
      for (int32_t entry : found->second) visit(entry);
    }
}
