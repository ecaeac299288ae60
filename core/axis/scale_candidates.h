// The candidate scales the automatic scale choice walks, from the finest to the coarsest.
#pragma once

#include <cstdint>
#include <vector>

#include "core/foundations/big_date.h"

struct CScaleCandidate {
  DATETIME_UNIT_TYPES unit;
  int64_t unitsPerTic;
  DATETIME_UNIT_TYPES secondary;  // DTU_NONE: no second label row
  int32_t minorTicCount;
};

// The candidates of the unit levels from finest down to coarsest (both clamped to 0..8, finest never
// below coarsest). Quarters and weeks have no candidates; when the levels hold no others, the year
// candidates stand in, so that the choice always has a scale to install.
std::vector<CScaleCandidate> ScaleCandidates(uint32_t finest, uint32_t coarsest);
