// CBreak: a stretch of time that an axis hides behind a gap, held as two dates on the axis's tic unit.
#pragma once

#include <cstdint>
#include <memory>

#include "core/axis/axis_caps.h"

class CBaseAxisTic;

// The dates are buffers of the unit's date size, owned here; the unit is the axis's and is not owned.
// Whole range: the whole tic spans strictly inside the raw tics (s, e), between half-tic points:
// (floor(s + 0.5) + 0.5, ceil(e - 0.5) - 0.5).
class CBreak {
 public:
  CBreak() = default;
  CBreak(const CBreak& other) { *this = other; }
  CBreak& operator=(const CBreak& other);
  ~CBreak() = default;

  // No unit, no dates, caps 0, no placement.
  void Clear();
  // The axis points its breaks at its own unit whenever it changes it.
  void SetUnit(const CBaseAxisTic* unit) { m_pUnit = unit; }
  const CBaseAxisTic* GetUnit() const { return m_pUnit; }

  // Copies of both dates (a null one leaves that side empty); nothing without a unit.
  void SetRange(const void* start, const void* end);
  // The dates at those tic numbers of the unit; nothing without a unit.
  void SetRange(double start, double end);
  // Copies the dates out; nothing without a unit or without a target, and an empty side is not written.
  void GetRange(void* start, void* end) const;
  // The raw tic numbers of the dates; 0 and 0 without a unit (an empty side counts 0).
  void GetRange(double& start, double& end) const;
  void GetRangeAsWhole(double& start, double& end) const;

  void SetType(const CAP_TYPE& type) { m_StartCap.type = m_EndCap.type = type; }
  CAP_TYPE GetType() const { return m_StartCap.type; }
  void SetStyle(CAP_STYLE start, CAP_STYLE end) { m_StartCap.style = start, m_EndCap.style = end; }
  void GetStyle(CAP_STYLE& start, CAP_STYLE& end) const { start = m_StartCap.style, end = m_EndCap.style; }

  // What the axis last worked out for this break on the page: its whole range and the positions of its
  // ends along x and y, all -1 for a break that hides nothing. Kept for the axis, which refreshes it.
  struct Placement {
    double wholeStart = -1, wholeEnd = -1;
    double xStart = -1, xEnd = -1;
    double yStart = -1, yEnd = -1;
  };
  const Placement& GetPlacement() const { return m_Placement; }
  void SetPlacement(const Placement& placement) const { m_Placement = placement; }

  // Earlier raw start first, then earlier raw end; equal when both match or the first has no unit.
  static int CompareRange(const CBreak* const* a, const CBreak* const* b);
  // Whether a whole range hides anything on an axis of n tics.
  static bool IsValidBreakSpan(const double& wholeStart, const double& wholeEnd, const double& n);

 private:
  unsigned int DateSize() const;

  const CBaseAxisTic* m_pUnit = nullptr;
  std::unique_ptr<uint8_t[]> m_pStart;
  std::unique_ptr<uint8_t[]> m_pEnd;
  tagCAP m_StartCap;
  tagCAP m_EndCap;
  mutable Placement m_Placement;
};
