// DIB header checks.
#include "platform/gdi/dib_format.h"

#include "platform/bytes/byte_reader.h"
#include "platform/gdi/bitmap_types.h"
#include "platform/win/read_write_exception.h"

namespace gdi {

namespace {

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

// Throws the reader's error when the header or its masks run past length.
bool CheckDibFormat(bytes::ByteReader reader, size_t length, DibFormat& out) {
  const BITMAPINFOHEADER h = ReadInfoHeader(reader);
  if (h.biSize != 40 && h.biSize != 108 && h.biSize != 124) return false;
  if (h.biSize > length || h.biPlanes != 1) return false;
  if (h.biBitCount != 16 && h.biBitCount != 24 && h.biBitCount != 32) return false;
  if (h.biCompression != BI_RGB && !(h.biCompression == BI_BITFIELDS && h.biBitCount != 24)) return false;
  if (h.biClrUsed != 0) return false;  // no colour tables at these depths
  const int64_t height = h.biHeight < 0 ? -int64_t(h.biHeight) : h.biHeight;
  if (h.biWidth <= 0 || height <= 0 || int64_t(h.biWidth) * height > (int64_t(1) << 28)) return false;
  out = DibFormat{};
  out.width = h.biWidth;
  out.height = static_cast<int>(height);
  out.topDown = h.biHeight < 0;
  out.bpp = h.biBitCount;
  out.headerBytes = h.biSize;
  if (h.biCompression == BI_BITFIELDS) {
    // The masks follow a 40-byte header, and open the larger ones.
    for (uint32_t& mask : out.masks) mask = reader.U32();
    if (h.biSize == 40) out.headerBytes += 12;
  }
  return true;
}

}  // namespace

bool ReadDibFormat(const void* header, size_t length, DibFormat& out) {
  if (!header) return false;
  try {
    return CheckDibFormat(bytes::ByteReader(header, length), length, out);
  } catch (CReadWriteException* e) {
    e->Delete();
    return false;
  }
}

}  // namespace gdi
