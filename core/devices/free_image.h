// Internal: FreeImage's interface over this layer's Windows types. FreeImage declares its own copies of
// the DIB structures unless a Windows header came first; ours stand in for them (the same layouts).
#pragma once

#include <cstdint>
#include <cstdio>

#include "platform/gdi/bitmap_types.h"

using INT64 = int64_t;
using UINT64 = uint64_t;
// The guard goes again after: wxWidgets reads it as a real Windows header's and looks for its own MSW port.
#ifdef _WINDOWS_
#include <FreeImage.h>
#else
#define _WINDOWS_
#include <FreeImage.h>
#undef _WINDOWS_
#endif
