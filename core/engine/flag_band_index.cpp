// The flag placement's band index: the overlap order of intervals, adding bands and querying them.
#include "core/engine/flag_band_index.h"

#include <algorithm>

namespace {

// Looks a little further than the tolerance, so that rounding never hides a band within it from the
// exact test.
constexpr double kLookAround = 2 * CFlagBandIndex::kTolerance;

}  // namespace

int CFlagBandIndex::Compare(const Interval& a, const Interval& b) {
  if (a.low - b.high > kTolerance) return 1;
  if (a.high - b.low < -kTolerance) return -1;
  return 0;
}

CTRect<double> CFlagBandIndex::Extent(const Interval& y, const Interval& x) {
  return CTRect<double>(x.low, y.low, x.high, y.high);
}

void CFlagBandIndex::Add(const Interval& y, const Interval& x) {
  m_Grid.Add(static_cast<int32_t>(m_Bands.size()), Extent(y, x));
  m_Bands.push_back(Band{y, x, ++m_Serial});
}

bool CFlagBandIndex::Query(const Interval& y, const Interval& x, std::vector<Band>& hits) const {
  hits.clear();
  CTRect<double> around = Extent(y, x);
  around.NormalizeRect();
  around.InflateRect(kLookAround, kLookAround);
  m_Candidates.clear();
  m_Grid.ForEachNear(around, [&](int32_t candidate) {
    const Band& band = m_Bands[static_cast<size_t>(candidate)];
    if (Compare(y, band.y) == 0 && Compare(x, band.x) == 0) m_Candidates.push_back(candidate);
  });
  // A band filed in several cells is met once for each.
  std::sort(m_Candidates.begin(), m_Candidates.end());
  m_Candidates.erase(std::unique(m_Candidates.begin(), m_Candidates.end()), m_Candidates.end());
  for (int32_t candidate : m_Candidates) hits.push_back(m_Bands[static_cast<size_t>(candidate)]);
  return !hits.empty();
}
