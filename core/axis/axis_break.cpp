// CBreak: its dates, raw and whole tic ranges, ordering and validity.
#include "core/axis/axis_break.h"

#include <cmath>
#include <cstring>

#include "core/axis/axis_tic.h"

namespace {

// Keeps a break's two ends as raw date bytes and turns them into tic numbers through the axis's
// unit whenever they are asked for. The unit decides how many bytes a date has, so it must be set
// before a range is stored or read. The tic form of SetRange ends in the byte form, and the whole
// range and the ordering both build on the raw tics.
std::unique_ptr<uint8_t[]> CopyOf(const void* date, unsigned int size) {
  if (date == nullptr) return nullptr;
  std::unique_ptr<uint8_t[]> copy(new uint8_t[size]);
  std::memcpy(copy.get(), date, size);
  return copy;
}

// A date the unit refuses to convert counts as tic 0, the same as an empty side.
double TicOf(const CBaseAxisTic& unit, const uint8_t* date) {
  double tic = 0;
  if (date == nullptr || !unit.UnitToTic(date, tic)) return 0;
  return tic;
}

}  // namespace

CBreak& CBreak::operator=(const CBreak& other) {
  if (this == &other) return *this;
  m_pUnit = other.m_pUnit;
  // The size comes from the other break's unit, since its buffers were allocated by that unit.
  m_pStart = CopyOf(other.m_pStart.get(), other.DateSize());
  m_pEnd = CopyOf(other.m_pEnd.get(), other.DateSize());
  m_StartCap = other.m_StartCap;
  m_EndCap = other.m_EndCap;
  m_Placement = other.m_Placement;
  return *this;
}

void CBreak::Clear() {
  m_pUnit = nullptr;
  m_pStart.reset();
  m_pEnd.reset();
  m_StartCap = m_EndCap = tagCAP();
  m_Placement = Placement();
}

unsigned int CBreak::DateSize() const { return m_pUnit ? m_pUnit->GetSizeUnit() : 0; }

void CBreak::SetRange(const void* start, const void* end) {
  if (m_pUnit == nullptr) return;
  m_pStart = CopyOf(start, DateSize());
  m_pEnd = CopyOf(end, DateSize());
}

void CBreak::SetRange(double start, double end) {
  if (m_pUnit == nullptr) return;
  tagBIGDATETIME first, last;
  // Both tics are converted before anything is stored, so a refused one leaves the old range
  // whole.
  if (!m_pUnit->TicToUnit(start, &first) || !m_pUnit->TicToUnit(end, &last)) return;
  SetRange(&first, &last);
}

void CBreak::GetRange(void* start, void* end) const {
  if (m_pUnit == nullptr) return;
  if (start != nullptr && m_pStart) std::memcpy(start, m_pStart.get(), DateSize());
  if (end != nullptr && m_pEnd) std::memcpy(end, m_pEnd.get(), DateSize());
}

void CBreak::GetRange(double& start, double& end) const {
  start = end = 0;
  if (m_pUnit == nullptr) return;
  start = TicOf(*m_pUnit, m_pStart.get());
  end = TicOf(*m_pUnit, m_pEnd.get());
}

// Raw tics 2.3 to 6.8 give floor(2.8) + 0.5 = 2.5 and ceil(6.3) - 0.5 = 6.5, which hides tics 3 to
// 6. Raw tics 2.3 to 2.9 give 2.5 for both ends, a span that IsValidBreakSpan rejects as empty.
void CBreak::GetRangeAsWhole(double& start, double& end) const {
  GetRange(start, end);
  start = std::floor(start + 0.5) + 0.5;
  end = std::ceil(end - 0.5) - 0.5;
}

int CBreak::CompareRange(const CBreak* const* a, const CBreak* const* b) {
  if ((*a)->m_pUnit == nullptr) return 0;
  double aStart, aEnd, bStart, bEnd;
  (*a)->GetRange(aStart, aEnd);
  (*b)->GetRange(bStart, bEnd);
  if (aStart != bStart) return aStart < bStart ? -1 : 1;
  if (aEnd != bEnd) return aEnd < bEnd ? -1 : 1;
  return 0;
}

// With n = 10 both ends must lie within 0.5 to 9.5, and the end must be past the start.
bool CBreak::IsValidBreakSpan(const double& wholeStart, const double& wholeEnd, const double& n) {
  return wholeEnd > wholeStart && wholeStart >= 0.5 && wholeEnd >= 0.5 && wholeStart <= n - 0.5 && wholeEnd <= n - 0.5;
}
