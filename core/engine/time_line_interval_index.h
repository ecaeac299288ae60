// PlacedEvents: the events already placed in one arrangement, asked which of them a placement test must
// look at; PlacedExtentIndex answers by the horizontal cells their whole extent covers, so that a test
// only looks at events that could meet the tested rectangle.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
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
        uint32_t& newest = m_Cells.Newest(Key(x, y));
        m_Links.push_back({static_cast<uint32_t>(entry), newest});
        newest = static_cast<uint32_t>(m_Links.size());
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
        for (uint32_t link = m_Cells.Find(Key(x, y)); link != 0; link = m_Links[link - 1].next)
          consider(m_Links[link - 1].entry);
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
    uint32_t entry;
    uint32_t next;  // the next older link of the cell, plus one; 0 ends the chain
  };

  // Each used cell's newest link, in one open-addressed table: a layout of many events adds cells by the
  // million, and a node allocated for each would cost more than the placement tests themselves.
  class CellHeads {
   public:
    // The cell's newest link plus one, 0 for a cell without entries.
    uint32_t Find(uint64_t key) const {
      if (m_Slots.empty()) return 0;
      for (size_t i = Home(key);; i = (i + 1) & (m_Slots.size() - 1)) {
        if (m_Slots[i].newest == 0) return 0;
        if (m_Slots[i].key == key) return m_Slots[i].newest;
      }
    }
    // The cell's newest link plus one, to be written; a new cell starts at 0 (no entries).
    uint32_t& Newest(uint64_t key) {
      if (2 * (m_Used + 1) > m_Slots.size()) Grow();
      size_t i = Home(key);
      for (; m_Slots[i].newest != 0; i = (i + 1) & (m_Slots.size() - 1)) {
        if (m_Slots[i].key == key) return m_Slots[i].newest;
      }
      ++m_Used;
      m_Slots[i].key = key;
      return m_Slots[i].newest;
    }

   private:
    struct Slot {
      uint64_t key = 0;
      uint32_t newest = 0;  // 0 marks a free slot: a used cell always holds a link
    };

    size_t Home(uint64_t key) const {
      return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & (m_Slots.size() - 1);
    }
    void Grow() {
      std::vector<Slot> old(std::max<size_t>(64, 2 * m_Slots.size()));
      old.swap(m_Slots);
      for (const Slot& slot : old) {
        if (slot.newest == 0) continue;
        size_t i = Home(slot.key);
        while (m_Slots[i].newest != 0) i = (i + 1) & (m_Slots.size() - 1);
        m_Slots[i] = slot;
      }
    }

    std::vector<Slot> m_Slots;  // a power of two long, at most half used
    size_t m_Used = 0;
  };

  double m_CellSize;
  std::vector<CTRect<double>> m_Extents;
  std::vector<long> m_Positions;
  std::vector<size_t> m_Spread;
  std::vector<Link> m_Links;
  CellHeads m_Cells;
};
