// Internal: FreeImage's interface over this layer's Windows types. FreeImage declares its own copies of
// the DIB structures unless a Windows header came first; ours stand in for them (the same layouts).
#pragma once

#include <cstdint>
#include <cstdio>

#include "platform/gdi/bitmap_types.h"

#ifndef _WINDOWS_
#define _WINDOWS_
#endif
using INT64 = int64_t;
using UINT64 = uint64_t;
#include <FreeImage.h>
