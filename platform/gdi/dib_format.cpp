// DIB header checks.
#include "platform/gdi/dib_format.h"

#include <cstring>

#include "platform/gdi/bitmap_types.h"

namespace gdi {

namespace {
uint32_t U32(const uint8_t* p) { uint32_t v; std::memcpy(&v, p, 4); return v; }
}  // namespace

bool ReadDibFormat(const void* header, size_t length, DibFormat& out) {
  const auto* p = static_cast<const uint8_t*>(header);
  if (!p || length < sizeof(BITMAPINFOHEADER)) return false;
  BITMAPINFOHEADER h;
  std::memcpy(&h, p, sizeof h);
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
    const size_t at = 40;  // masks follow a 40-byte header, and open the larger ones
    if (at + 12 > length) return false;
    for (int i = 0; i < 3; ++i) out.masks[i] = U32(p + at + 4 * i);
    if (h.biSize == 40) out.headerBytes += 12;
  }
  return true;
}

}  // namespace gdi
