// The resource and control ids of the colour dialog and its Reset question.
#pragma once

#include "platform/win/types.h"

namespace huechooser {

inline constexpr UINT IDD_COLOR_PICK = 1000, IDD_RESET_COLORS = 1001;

// The colour dialog. The swatches, field, bar, marker strip and preview are hidden boxes whose places
// the dialog paints.
inline constexpr int IDC_FIELD = 1000, IDC_FIRST_SWATCH = 1001, IDC_UNFOLD = 1037, IDC_COMMIT = 1038,
                     IDC_RED = 1039, IDC_GREEN = 1040, IDC_BLUE = 1041, IDC_PREVIEW = 1042, IDC_BAR = 1043,
                     IDC_MARKER_STRIP = 1044, IDC_HUE = 1045, IDC_SATURATION = 1046, IDC_LIGHTNESS = 1047,
                     IDC_HUE_TEXT = 1048, IDC_SATURATION_TEXT = 1049, IDC_LIGHTNESS_TEXT = 1050,
                     IDC_CUSTOM_TEXT = 1051, IDC_RESET = 1052;
// Swatches 0-11 are the theme colours, 12-35 the custom colours.
inline constexpr int kSwatchCount = 36;

// The Reset question.
inline constexpr int IDC_RESET_THEME = 1053, IDC_RESET_CUSTOM = 1054, IDC_RESET_BOTH = 1055, IDC_RESET_OK = 6;

}  // namespace huechooser
