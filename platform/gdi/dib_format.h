// Internal: reading and checking DIB headers (40-, 108- and 124-byte forms) against the bytes there are.
#pragma once

#include <cstddef>
#include <cstdint>

namespace gdi {

struct DibFormat {
  int width = 0, height = 0;  // height positive; topDown tells the row order
  bool topDown = false;
  int bpp = 0;                // 16, 24 or 32
  uint32_t masks[3] = {0, 0, 0};
  size_t headerBytes = 0;     // header plus the masks that follow a 40-byte header
  size_t Stride() const { return ((static_cast<size_t>(width) * bpp + 31) / 32) * 4; }
  size_t ImageBytes() const { return Stride() * static_cast<size_t>(height); }
};

// False for anything this layer does not draw: other depths, compressions, palettes, zero or
// absurd sizes (more than 2^28 pixels), or a header longer than length.
bool ReadDibFormat(const void* header, size_t length, DibFormat& out);

}  // namespace gdi
