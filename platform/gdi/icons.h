// DrawIconEx: an icon's picture drawn at a size on a device context, its alpha kept.
#pragma once

#include "platform/gdi/gdi_types.h"
#include "platform/win/icon.h"

inline constexpr UINT DI_NORMAL = 0x3;

// Draws the icon scaled to width x height (its own size for 0) at the logical point; the step and the
// brush are not used (icons here have one picture and no flicker-free mode). FALSE for a null icon or
// an invalid context.
BOOL DrawIconEx(HDC dc, int x, int y, HICON icon, int width, int height, UINT step, HBRUSH flickerFree, UINT flags);
