// DrawFrameControl: the classic look of the system's small frame controls (the combo box's drop button
// and the check box).
#pragma once

#include "platform/gdi/gdi_types.h"

inline constexpr UINT DFC_SCROLL = 3, DFC_BUTTON = 4;
inline constexpr UINT DFCS_SCROLLCOMBOBOX = 0x0005, DFCS_BUTTONCHECK = 0x0000;
inline constexpr UINT DFCS_INACTIVE = 0x0100, DFCS_PUSHED = 0x0200, DFCS_CHECKED = 0x0400;

// DFC_SCROLL with DFCS_SCROLLCOMBOBOX: a raised button face over the rectangle with a downward arrow
// centred on it; DFCS_PUSHED gives a flat shadow frame with the arrow one pixel right and down,
// DFCS_INACTIVE a grey arrow.
// DFC_BUTTON with DFCS_BUTTONCHECK: a sunken square box at the rectangle's left edge, centred vertically,
// 6 pixels smaller than the rectangle's smaller side (the gap a check box keeps before its label);
// DFCS_CHECKED ticks it, DFCS_INACTIVE greys its face and tick. Nothing is drawn for a box under 1 pixel.
// FALSE (nothing drawn) for any other control.
BOOL DrawFrameControl(HDC dc, RECT* rect, UINT type, UINT state);
