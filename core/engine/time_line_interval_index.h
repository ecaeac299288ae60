// PlacedExtentIndex: the events already placed in one arrangement, by the horizontal cells their whole
// extent covers, so that a placement test only looks at events that could meet the tested rectangle.
// It narrows the candidates and never decides: the caller tests each candidate, lowest position first.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/foundations/geometry.h"

class PlacedExtentIndex {
 public:
  explicit PlacedExtentIndex(double cellWidth = 0.25) : m_CellWidth(cellWidth) {}

  // Positions must be added in rising order; extent is every part of the event, edges included.
  void Add(long position, const CTRect<double>& extent) {
    m_Extents.push_back(extent);
    m_Positions.push_back(position);
    const size_t entry = m_Extents.size() - 1;
    for (int64_t cell = Cell(extent.left); cell <= Cell(extent.right); ++cell) m_Cells[cell].push_back(entry);
  }

  // The positions whose extent meets rect (edges included), in rising order.
  void Candidates(const CTRect<double>& rect, std::vector<long>& positions) const {
    positions.clear();
    for (int64_t cell = Cell(rect.left); cell <= Cell(rect.right); ++cell) {
      const auto found = m_Cells.find(cell);
      if (found == m_Cells.end()) continue;
      for (size_t entry : found->second) {
        const CTRect<double>& e = m_Extents[entry];
        if (e.left <= rect.right && rect.left <= e.right && e.top <= rect.bottom && rect.top <= e.bottom)
          positions.push_back(m_Positions[entry]);
      }
    }
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
  }

  size_t Size() const { return m_Extents.size(); }

 private:
  int64_t Cell(double x) const { return static_cast<int64_t>(std::floor(x / m_CellWidth)); }

  double m_CellWidth;
  std::vector<CTRect<double>> m_Extents;
  std::vector<long> m_Positions;
  std::unordered_map<int64_t, std::vector<size_t>> m_Cells;
};
