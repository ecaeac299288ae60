// The GDI+ subset: graphics, paths, regions, matrices, pens, brushes and bitmaps.
#pragma once

#include "platform/gdiplus/bitmap.h"
#include "platform/gdiplus/brush.h"
#include "platform/gdiplus/gdiplus_types.h"
#include "platform/gdiplus/graphics.h"
#include "platform/gdiplus/graphics_path.h"
#include "platform/gdiplus/matrix.h"
#include "platform/gdiplus/pen.h"
#include "platform/gdiplus/region.h"
