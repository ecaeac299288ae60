// Icon handles: a small picture in memory, owned by whoever made it.
#pragma once

#include <cstdint>
#include <vector>

struct IconImage {
  int32_t width;
  int32_t height;
  std::vector<uint32_t> pixels;  // 0xAARRGGBB, rows from the top, not premultiplied
};

// A shared icon stays owned by the process; callers never free it.
using HICON = const IconImage*;
