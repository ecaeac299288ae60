// DrawFrameControl: the classic look of the system's small frame controls (the combo box's drop button).
#pragma once

#include "platform/gdi/gdi_types.h"

inline constexpr UINT DFC_SCROLL = 3;
inline constexpr UINT DFCS_SCROLLCOMBOBOX = 0x0005;
inline constexpr UINT DFCS_INACTIVE = 0x0100, DFCS_PUSHED = 0x0200;

// DFC_SCROLL with DFCS_SCROLLCOMBOBOX: a raised button face over the rectangle with a downward arrow
// centred on it; DFCS_PUSHED gives a flat shadow frame with the arrow one pixel right and down,
// DFCS_INACTIVE a grey arrow. FALSE (nothing drawn) for any other control.
BOOL DrawFrameControl(HDC dc, RECT* rect, UINT type, UINT state);
