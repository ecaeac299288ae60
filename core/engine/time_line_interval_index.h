// PlacedEvents: the events already placed in one arrangement, asked which of them a placement test must
// look at; PlacedExtentIndex answers by the horizontal cells their whole extent covers, so that a test
// only looks at events that could meet the tested rectangle.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/foundations/geometry.h"

// It narrows the candidates and never decides: the caller tests each candidate, lowest position first.
class PlacedEvents {
 public:
  virtual ~PlacedEvents() = default;
  // Positions must be added in rising order; extent is every part of the event, edges included.
  virtual void Add(long position, const CTRect<double>& extent) = 0;
  // The positions that could meet rect, in rising order; never one missing whose extent meets it.
  virtual void Candidates(const CTRect<double>& rect, std::vector<long>& positions) const = 0;
  virtual size_t Size() const = 0;
};

class PlacedExtentIndex final : public PlacedEvents {
 public:
  // Square cells, inches on a side: about an event's height, so that a stacked column of events spreads
  // over many cells instead of piling into one.
  explicit PlacedExtentIndex(double cellSize = 0.25) : m_CellSize(cellSize) {}

  void Add(long position, const CTRect<double>& extent) override {
    m_Extents.push_back(extent);
    m_Positions.push_back(position);
    const size_t entry = m_Extents.size() - 1;
    const CellRange cells = CellsOf(extent);
    if (cells.Count() > kMostCells) {
      m_Spread.push_back(entry);
      return;
    }
    for (int64_t x = cells.left; x <= cells.right; ++x) {
      for (int64_t y = cells.top; y <= cells.bottom; ++y) {
        size_t& newest = m_Cells[Key(x, y)];
        m_Links.push_back({entry, newest});
        newest = m_Links.size();
      }
    }
  }

  // Exactly the positions whose extent meets rect (edges included).
  void Candidates(const CTRect<double>& rect, std::vector<long>& positions) const override {
    positions.clear();
    const auto consider = [&](size_t entry) {
      const CTRect<double>& e = m_Extents[entry];
      if (e.left <= rect.right && rect.left <= e.right && e.top <= rect.bottom && rect.top <= e.bottom)
        positions.push_back(m_Positions[entry]);
    };
    const CellRange cells = CellsOf(rect);
    if (cells.Count() > kMostCells) {
      for (size_t entry = 0; entry < m_Extents.size(); ++entry) consider(entry);
      return;  // already in order, once each
    }
    for (size_t entry : m_Spread) consider(entry);
    for (int64_t x = cells.left; x <= cells.right; ++x) {
      for (int64_t y = cells.top; y <= cells.bottom; ++y) {
        const auto found = m_Cells.find(Key(x, y));
        if (found == m_Cells.end()) continue;
        for (size_t link = found->second; link != 0; link = m_Links[link - 1].next) consider(m_Links[link - 1].entry);
      }
    }
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
  }

  size_t Size() const override { return m_Extents.size(); }

 private:
  // A rectangle over more cells than this (a part left far away) is kept apart and looked at always.
  static constexpr int64_t kMostCells = 64;
  // Cells far out are clamped together: the mapping stays monotone, so no meeting is lost.
  static constexpr double kFarthestCell = 1 << 30;

  struct CellRange {
    int64_t left, top, right, bottom;
    int64_t Count() const { return std::max<int64_t>(0, right - left + 1) * (bottom - top + 1); }
  };

  int64_t Cell(double v) const {
    return static_cast<int64_t>(std::clamp(std::floor(v / m_CellSize), -kFarthestCell, kFarthestCell));
  }
  // A rectangle reversed across meets nothing; one reversed down still counts by its span.
  CellRange CellsOf(const CTRect<double>& r) const {
    return {Cell(r.left), Cell(std::min(r.top, r.bottom)), Cell(r.right), Cell(std::max(r.top, r.bottom))};
  }
  static uint64_t Key(int64_t x, int64_t y) { return (static_cast<uint64_t>(x) << 32) ^ static_cast<uint32_t>(y); }

  // A cell's entries are a chain through m_Links, newest first, so that a cell costs no list of its own.
  struct Link {
    size_t entry;
    size_t next;  // the next older link of the cell, plus one; 0 ends the chain
  };

  double m_CellSize;
  std::vector<CTRect<double>> m_Extents;
  std::vector<long> m_Positions;
  std::vector<size_t> m_Spread;
  std::vector<Link> m_Links;
  std::unordered_map<uint64_t, size_t> m_Cells;  // each cell's newest link, plus one
};
