// The candidate scales the automatic scale choice walks, from the finest to the coarsest.
#include "core/axis/scale_candidates.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>

namespace {

using Steps = std::initializer_list<std::pair<int64_t, int32_t>>;  // units per tic, minor tic count

// Adds at the end and never sorts, so the finest-to-coarsest order rests on each table rising and
// on the units being called from fine to coarse.
void Append(std::vector<CScaleCandidate>& list, DATETIME_UNIT_TYPES unit, DATETIME_UNIT_TYPES secondary, Steps steps) {
  for (const auto& [unitsPerTic, minor] : steps) list.push_back({unit, unitsPerTic, secondary, minor});
}

void Seconds(std::vector<CScaleCandidate>& list) {
  Append(list, DTU_SECOND, DTU_HOUR, {{1, 5}, {2, 5}, {5, 4}, {10, 4}, {20, 4}, {30, 5}});
}
void Minutes(std::vector<CScaleCandidate>& list) {
  Append(list, DTU_MINUTE, DTU_DAY, {{1, 5}, {2, 5}, {5, 4}, {10, 4}, {20, 4}, {30, 5}});
}
void Hours(std::vector<CScaleCandidate>& list) {
  Append(list, DTU_HOUR, DTU_DAY, {{1, 5}, {2, 5}, {4, 3}, {6, 5}, {12, 5}});
}
void Days(std::vector<CScaleCandidate>& list) { Append(list, DTU_DAY, DTU_MONTH, {{1, 5}, {2, 5}, {5, 4}}); }
void Months(std::vector<CScaleCandidate>& list) {
  Append(list, DTU_MONTH, DTU_YEAR, {{1, 5}, {2, 5}, {3, 5}, {6, 4}});
}
void Years(std::vector<CScaleCandidate>& list) {
  Append(list, DTU_YEAR, DTU_NONE, {{1, 5}, {2, 5}, {4, 3}, {5, 4}, {10, 4}, {20, 4}, {25, 4}, {40, 3}});
  // Carries on where the table above stops at 40 years, so the two must not overlap or swap. The
  // last entry, 5000000000, does not fit 32 bits, hence int64_t.
  constexpr std::array<int64_t, 27> kLonger = {50,      100,      200,      250,       500,       1000,      2000,
                                               4000,    5000,     10000,    20000,     50000,     100000,    200000,
                                               500000,  1000000,  2000000,  5000000,   10000000,  20000000,  50000000,
                                               100000000, 200000000, 500000000, 1000000000, 2000000000, 5000000000};
  for (int64_t unitsPerTic : kLonger) list.push_back({DTU_YEAR, unitsPerTic, DTU_NONE, 4});
}

using Generator = void (*)(std::vector<CScaleCandidate>&);
// Indexed by unit level; quarters (2) and weeks (4) are never chosen automatically.
constexpr std::array<Generator, 9> kGenerators = {nullptr, Years, nullptr, Months, nullptr, Days, Hours, Minutes, Seconds};

}  // namespace

std::vector<CScaleCandidate> ScaleCandidates(uint32_t finest, uint32_t coarsest) {
  // Clamping keeps both levels inside kGenerators, and the max below keeps the range from being
  // empty. Finest 20 with coarsest 3 gives high 8 and low 3: seconds, minutes, hours, days, then
  // months.
  const uint32_t low = std::min<uint32_t>(coarsest, 8);
  const uint32_t high = std::max(std::min<uint32_t>(finest, 8), low);
  std::vector<CScaleCandidate> list;
  // The test compares before it decrements, so the body sees high down to low inclusive, and a low
  // of 0 ends the loop although level is unsigned.
  for (uint32_t level = high + 1; level-- > low;) {
    if (kGenerators[level] != nullptr) kGenerators[level](list);
  }
  // Reached when each level in the range has a null generator, as with finest and coarsest both 4.
  if (list.empty()) Years(list);
  return list;
}
