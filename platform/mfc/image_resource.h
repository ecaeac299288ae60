// Pictures from a module's resources: a bitmap resource loaded as a DIB section.
#pragma once

#include "platform/gdi/gdi_types.h"
#include "platform/win/handles.h"

inline constexpr UINT IMAGE_BITMAP = 0;
inline constexpr UINT LR_DEFAULTCOLOR = 0x0000, LR_DEFAULTSIZE = 0x0040, LR_CREATEDIBSECTION = 0x2000;

// The module's bitmap (a packed DIB stored as RT_BITMAP) at its own size when cx and cy are 0, as a DIB
// section the caller deletes. Null for another type, another size, an unknown resource or a malformed one.
HBITMAP LoadImage(HINSTANCE module, const wchar_t* name, UINT type, int cx, int cy, UINT flags);
