// The cells of the flag placement's grid: which cells a rectangle covers, and filing it there.
#include "core/engine/flag_chart_grid.h"

#include <algorithm>
#include <cmath>

namespace {

// Cell numbers stay within this many cells of the origin (a million inches), so that a key never
// overflows; a rectangle reaching past it is filed as meeting everything.
constexpr int64_t kCellLimit = int64_t{1} << 20;
// A rectangle covering more cells than this is checked against every query rather than filed.
constexpr int64_t kMostCells = 4096;

bool CellOf(double value, int64_t& cell) {
  const double scaled = std::floor(value / FlagCellGrid::kCellSize);
  if (!(scaled >= -kCellLimit && scaled <= kCellLimit)) return false;  // also false for NaN
  cell = static_cast<int64_t>(scaled);
  return true;
}

}  // namespace

FlagCellGrid::CellSpan FlagCellGrid::SpanOf(const CTRect<double>& bounds) {
  CellSpan span{0, 0, 0, 0, true};
  const bool filed = CellOf(std::min(bounds.left, bounds.right), span.left) &&
                     CellOf(std::max(bounds.left, bounds.right), span.right) &&
                     CellOf(std::min(bounds.top, bounds.bottom), span.top) &&
                     CellOf(std::max(bounds.top, bounds.bottom), span.bottom);
  span.everywhere = !filed || (span.right - span.left + 1) * (span.bottom - span.top + 1) > kMostCells;
  return span;
}

uint64_t FlagCellGrid::Key(int64_t column, int64_t row) {
  return (static_cast<uint64_t>(column + kCellLimit) << 32) | static_cast<uint64_t>(row + kCellLimit);
}

void FlagCellGrid::Add(int32_t entry, const CTRect<double>& bounds) {
  m_All.push_back(entry);
  const CellSpan span = SpanOf(bounds);
  if (span.everywhere) {
    m_Everywhere.push_back(entry);
    return;
  }
  for (int64_t column = span.left; column <= span.right; ++column)
    for (int64_t row = span.top; row <= span.bottom; ++row) m_Cells[Key(column, row)].push_back(entry);
}
