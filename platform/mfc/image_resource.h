// Pictures from a module's resources or from bitmap files, loaded as DIB sections.
#pragma once

#include "platform/gdi/gdi_types.h"
#include "platform/win/handles.h"

inline constexpr UINT IMAGE_BITMAP = 0;
inline constexpr UINT LR_DEFAULTCOLOR = 0x0000, LR_LOADFROMFILE = 0x0010, LR_DEFAULTSIZE = 0x0040,
                      LR_CREATEDIBSECTION = 0x2000;

// A bitmap at its own size (cx and cy 0) as a DIB section the caller deletes: the module's bitmap (a
// packed DIB stored as RT_BITMAP) or, with LR_LOADFROMFILE, the bitmap file at the path name. A resource
// of 1, 4 or 8 bits keeps its depth and colour table with LR_CREATEDIBSECTION and becomes 32 bits without
// it; a file always keeps them. Null for another type, another size, an unknown resource, a file that
// cannot be read, or a malformed or truncated one.
HBITMAP LoadImage(HINSTANCE module, const wchar_t* name, UINT type, int cx, int cy, UINT flags);
