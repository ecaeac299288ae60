// The picker's standard palette of 24 custom colours, in slot order.
#pragma once

#include <array>

#include "platform/win/types.h"

namespace huechooser {

inline constexpr int kThemeColourCount = 12;
inline constexpr int kCustomColourCount = 24;

const std::array<COLORREF, kCustomColourCount>& StandardPalette();

}  // namespace huechooser
