// Internal: reading and checking DIB headers (40-, 108- and 124-byte forms) against the bytes there are.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/gdi/bitmap_types.h"

namespace gdi {

struct DibFormat {
  int width = 0, height = 0;  // height positive; topDown tells the row order
  bool topDown = false;
  int bpp = 0;                // 1, 4, 8, 16, 24 or 32
  uint32_t masks[3] = {0, 0, 0};
  int32_t xPelsPerMeter = 0, yPelsPerMeter = 0;
  std::vector<RGBQUAD> palette;  // the colour table: the colours of 1, 4 and 8 bits, a display hint above
  size_t headerBytes = 0;     // everything before the rows: header, masks after a 40-byte header, colour table
  size_t Stride() const { return ((static_cast<size_t>(width) * bpp + 31) / 32) * 4; }
  size_t ImageBytes() const { return Stride() * static_cast<size_t>(height); }
  // Pixel x of a row as 0xRRGGBB, for 1, 4 and 8 bits; an index past the colour table is black.
  uint32_t PaletteColor(const uint8_t* row, int x) const;
};

// The index of pixel x in a row of 1, 4 or 8 bits, and the row with pixel x set to index.
unsigned PixelIndex(const uint8_t* row, int x, int bpp);
void SetPixelIndex(uint8_t* row, int x, int bpp, unsigned index);

// How long a caller's BITMAPINFO is by its own header: the header, masks after a 40-byte header with
// BI_BITFIELDS, and the colour table (held to 256 entries, so a wrong count cannot send a check far off).
size_t InfoLength(const BITMAPINFO* info);

// False for anything this layer does not draw: other depths or compressions, a colour table longer than
// the depth allows (or than 256 entries above 8 bits), zero or absurd sizes (more than 2^28 pixels), or a
// header, masks and colour table longer than length.
bool ReadDibFormat(const void* header, size_t length, DibFormat& out);

}  // namespace gdi
