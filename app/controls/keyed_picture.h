// Pictures of the program's own controls that are drawn on magenta: only their other pixels are painted,
// so the background shows around them.
#pragma once

#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_object.h"

// The picture's width and height (both positive); empty for a bitmap that holds none.
CSize KeyedPictureSize(const CBitmap& picture);
// The picture unscaled in rect, clipped to its non-magenta pixels; the context's clip is given back.
void PaintKeyedPicture(CDC& dc, CBitmap& picture, const CRect& rect);
