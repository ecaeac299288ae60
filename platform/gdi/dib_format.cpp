// DIB header checks.
#include "platform/gdi/dib_format.h"

#include <algorithm>

#include "platform/bytes/byte_reader.h"
#include "platform/win/read_write_exception.h"

namespace gdi {

namespace {

// Turns a DIB header in memory into a DibFormat and reads or writes palette indices in packed
// rows. ReadDibFormat is the way in: CheckDibFormat reads header, masks and colour table in their
// stored order, and running past the given length ends as false. InfoLength computes the same
// layout from a BITMAPINFO without checking it.
BITMAPINFOHEADER ReadInfoHeader(bytes::ByteReader& reader) {
  BITMAPINFOHEADER h;
  h.biSize = reader.U32();
  h.biWidth = reader.I32();
  h.biHeight = reader.I32();
  h.biPlanes = reader.U16();
  h.biBitCount = reader.U16();
  h.biCompression = reader.U32();
  h.biSizeImage = reader.U32();
  h.biXPelsPerMeter = reader.I32();
  h.biYPelsPerMeter = reader.I32();
  h.biClrUsed = reader.U32();
  h.biClrImportant = reader.U32();
  return h;
}

bool KnownDepth(int bpp) { return bpp == 1 || bpp == 4 || bpp == 8 || bpp == 16 || bpp == 24 || bpp == 32; }

// Throws the reader's error when the header, its masks or its colour table run past length.
bool CheckDibFormat(bytes::ByteReader reader, size_t length, DibFormat& out) {
  const BITMAPINFOHEADER h = ReadInfoHeader(reader);
  if (h.biSize != 40 && h.biSize != 108 && h.biSize != 124) return false;
  if (h.biSize > length || h.biPlanes != 1 || !KnownDepth(h.biBitCount)) return false;
  if (h.biCompression != BI_RGB && !(h.biCompression == BI_BITFIELDS && (h.biBitCount == 16 || h.biBitCount == 32)))
    return false;
  // Up to 8 bits the table holds the colours; above, it is an optional hint for palette displays.
  const uint32_t most = h.biBitCount <= 8 ? 1u << h.biBitCount : 256u;
  if (h.biClrUsed > most) return false;
  // A zero biClrUsed means the full table up to 8 bits, so 16 entries at 4 bits, but no table
  // above that.
  const uint32_t colors = h.biClrUsed != 0 || h.biBitCount > 8 ? h.biClrUsed : most;
  // Widened first, because the negation of -2^31 does not fit in 32 bits.
  const int64_t height = h.biHeight < 0 ? -int64_t(h.biHeight) : h.biHeight;
  if (h.biWidth <= 0 || height <= 0 || int64_t(h.biWidth) * height > (int64_t(1) << 28)) return false;
  out = DibFormat{};
  out.width = h.biWidth;
  out.height = static_cast<int>(height);
  out.topDown = h.biHeight < 0;
  out.bpp = h.biBitCount;
  out.xPelsPerMeter = h.biXPelsPerMeter;
  out.yPelsPerMeter = h.biYPelsPerMeter;
  if (h.biCompression == BI_BITFIELDS) {
    // The masks follow a 40-byte header, and open the larger ones.
    for (uint32_t& mask : out.masks) mask = reader.U32();
  }
  out.headerBytes = h.biSize + (h.biCompression == BI_BITFIELDS && h.biSize == 40 ? 12 : 0);
  // Moves to the colour table: a 108-byte header with masks has 52 bytes consumed, so 56 are
  // skipped.
  reader.Skip(out.headerBytes - reader.Consumed());
  for (uint32_t i = 0; i < colors; ++i) {
    RGBQUAD entry{};
    reader.Raw(&entry, sizeof entry);
    out.palette.push_back(entry);
  }
  out.headerBytes += size_t{colors} * sizeof(RGBQUAD);
  return true;
}

}  // namespace

// Pixels are packed from the high bits down, for depths of 1, 4 or 8. At 4 bits, x = 3 starts at
// bit 12: byte 1, shift 0, the low half.
unsigned PixelIndex(const uint8_t* row, int x, int bpp) {
  const size_t bit = static_cast<size_t>(x) * bpp;
  return (row[bit / 8] >> (8 - bpp - bit % 8)) & ((1u << bpp) - 1);
}

void SetPixelIndex(uint8_t* row, int x, int bpp, unsigned index) {
  const size_t bit = static_cast<size_t>(x) * bpp;
  const auto shift = static_cast<unsigned>(8 - bpp - bit % 8), mask = ((1u << bpp) - 1) << shift;
  // Neighbouring pixels keep their bits: index 5 at x = 0 and 4 bits turns 0xAB into 0x5B.
  row[bit / 8] = static_cast<uint8_t>((row[bit / 8] & ~mask) | ((index << shift) & mask));
}

size_t InfoLength(const BITMAPINFO* info) {
  const BITMAPINFOHEADER& h = info->bmiHeader;
  const size_t colors = std::min<size_t>(h.biClrUsed != 0 || h.biBitCount > 8 ? h.biClrUsed : size_t{1} << h.biBitCount, 256);
  return h.biSize + (h.biSize == 40 && h.biCompression == BI_BITFIELDS ? 12 : 0) + colors * sizeof(RGBQUAD);
}

uint32_t DibFormat::PaletteColor(const uint8_t* row, int x) const {
  const unsigned index = PixelIndex(row, x, bpp);
  // A table may be shorter than the depth allows; indices past it read as black.
  if (index >= palette.size()) return 0;
  const RGBQUAD& c = palette[index];
  return (uint32_t{c.rgbRed} << 16) | (uint32_t{c.rgbGreen} << 8) | c.rgbBlue;
}

bool ReadDibFormat(const void* header, size_t length, DibFormat& out) {
  if (!header) return false;
  try {
    return CheckDibFormat(bytes::ByteReader(header, length), length, out);
  } catch (CReadWriteException* e) {
    // The exception is caught by pointer, so it has to be released here.
    e->Delete();
    return false;
  }
}

}  // namespace gdi
