// The alignment a stored chart text reads back with.
#pragma once

#include "core/styles/direction.h"
#include "core/styles/text_properties.h"

namespace record_chain {

// A value above the highest alignment is no alignment, and no alignment means centred, or the text's
// own default where it has one.
constexpr DIRECTION FixAlignment(DIRECTION alignment, DIRECTION unset = DIR_CENTRE) {
  const auto bits = static_cast<uint32_t>(alignment);
  if (bits == 0 || bits > CDeviceTextProperties::kMaxAlignment) return unset;
  return alignment;
}

}  // namespace record_chain
