// The blended copy of one DIB section onto another, and the making of 32-bit and ARGB DIB sections.
#include "core/devices/bmp_painter.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

#include "platform/gdi/bitmaps.h"
#include "platform/gdi/gdi_object.h"

namespace {

// One DIB section's pixels as the blend reads and writes them.
class DibPixels {
 public:
  bool Open(CBitmap* bitmap) {
    DIBSECTION section{};
    if (!bitmap || bitmap->GetObject(sizeof section, &section) != static_cast<int>(sizeof section)) return false;
    const BITMAP& b = section.dsBm;
    if (!b.bmBits || b.bmWidth <= 0 || b.bmHeight <= 0) return false;
    if (b.bmBitsPixel != 16 && b.bmBitsPixel != 24 && b.bmBitsPixel != 32) return false;
    m_pBits = static_cast<uint8_t*>(b.bmBits);
    m_nWidth = b.bmWidth;
    m_nHeight = b.bmHeight;
    m_nStride = b.bmWidthBytes;
    m_nBytes = b.bmBitsPixel / 8;
    m_bTopDown = section.dsBmih.biHeight < 0;
    if (m_nBytes == 2) {
      const bool masked = section.dsBmih.biCompression == BI_BITFIELDS;
      const DWORD defaults[3] = {0x7C00, 0x03E0, 0x001F};  // 5-5-5
      for (int c = 0; c < 3; ++c) m_Masks[c] = masked ? section.dsBitfields[c] : defaults[c];
    }
    return true;
  }

  int Width() const { return m_nWidth; }
  int Height() const { return m_nHeight; }

  // Channel c (0 red, 1 green, 2 blue) of the pixel, in the picture's own depth, and that depth's maximum.
  int Get(int column, int row, int c) const {
    const uint8_t* p = At(column, row);
    if (m_nBytes > 2) return p[2 - c];
    return static_cast<int>((Word(p) & m_Masks[c]) >> Shift(m_Masks[c]));
  }
  int Max(int c) const { return m_nBytes > 2 ? 255 : static_cast<int>(m_Masks[c] >> Shift(m_Masks[c])); }
  void Set(int column, int row, int c, int value) {
    uint8_t* p = At(column, row);
    if (m_nBytes > 2) {
      p[2 - c] = static_cast<uint8_t>(value);
      return;
    }
    const uint16_t word = static_cast<uint16_t>((Word(p) & ~m_Masks[c]) | ((static_cast<DWORD>(value) << Shift(m_Masks[c])) & m_Masks[c]));
    std::memcpy(p, &word, 2);
  }
  // The pixel's colour as 0xRRGGBB, each channel widened to 8 bits.
  COLORREF Rgb(int column, int row) const {
    COLORREF rgb = 0;
    for (int c = 0; c < 3; ++c) rgb = (rgb << 8) | static_cast<COLORREF>(Rescale(Get(column, row, c), Max(c), 255));
    return rgb;
  }

  static int Rescale(int value, int from, int to) { return from == to || from == 0 ? value : (value * to + from / 2) / from; }

 private:
  // Rows count from the top whichever way the picture stores them.
  uint8_t* At(int column, int row) const {
    const size_t stored = m_bTopDown ? static_cast<size_t>(row) : static_cast<size_t>(m_nHeight - 1 - row);
    return m_pBits + stored * static_cast<size_t>(m_nStride) + static_cast<size_t>(column) * static_cast<size_t>(m_nBytes);
  }
  static DWORD Word(const uint8_t* p) {
    uint16_t word;
    std::memcpy(&word, p, 2);
    return word;
  }
  static int Shift(DWORD mask) {
    int shift = 0;
    while (mask && !(mask & 1)) mask >>= 1, ++shift;
    return shift;
  }

  uint8_t* m_pBits = nullptr;
  int m_nWidth = 0, m_nHeight = 0, m_nStride = 0, m_nBytes = 0;
  bool m_bTopDown = false;
  DWORD m_Masks[3] = {0, 0, 0};
};

// A bottom-up 32-bit DIB section of the header's size into bitmap, or no GDI object at all.
void ReplaceWithSection(CBitmap& bitmap, const BITMAPINFO* info, int width, int height) {
  bitmap.DeleteObject();
  if (width <= 0 || height <= 0) return;
  void* bits = nullptr;
  // The section is made for the screen; this layer's DIB sections do not depend on a context.
  HBITMAP section = CreateDIBSection(nullptr, info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (section) bitmap.Attach(section);
}

// The bytes of a 32-bit picture of that size, or 0 (allowed without compression) when they do not fit.
DWORD ImageBytes(int width, int height) {
  const int64_t bytes = int64_t(width) * int64_t(height) * 4;
  return bytes > 0 && bytes <= int64_t(std::numeric_limits<DWORD>::max()) ? static_cast<DWORD>(bytes) : 0;
}

}  // namespace

int BmpPainter::BlendIndirect(CBitmap* target, CBitmap* source, int x, int y, int intensity, COLORREF key) {
  DibPixels to, from;
  if (!to.Open(target) || !from.Open(source)) return -1;
  int last = -1;
  for (int j = std::max(0, -y); j < from.Height() && y + j < to.Height(); ++j) {
    for (int i = std::max(0, -x); x + i < to.Width() && i < from.Width(); ++i) {
      if (from.Rgb(i, j) == key) continue;
      for (int c = 0; c < 3; ++c) {
        const int t = to.Get(x + i, y + j, c);
        const int s = DibPixels::Rescale(from.Get(i, j, c), from.Max(c), to.Max(c));
        to.Set(x + i, y + j, c, std::clamp(t + (((s - t) * intensity) >> 8), 0, to.Max(c)));
      }
    }
    last = y + j;
  }
  return last;
}

void BmpPainter::Create32BitDIBSection(CBitmap& bitmap, int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader = {40, width, height, 1, 32, BI_RGB, ImageBytes(width, height), 0, 0, 0, 0};
  ReplaceWithSection(bitmap, &info, width, height);
}

void BmpPainter::CreateARGBDIBSection(CBitmap& bitmap, int width, int height) {
  BITMAPV5HEADER header{};
  header.bV5Size = sizeof header;
  header.bV5Width = width;
  header.bV5Height = height;
  header.bV5Planes = 1;
  header.bV5BitCount = 32;
  header.bV5Compression = BI_RGB;
  header.bV5SizeImage = ImageBytes(width, height);
  header.bV5RedMask = 0x00FF0000;
  header.bV5GreenMask = 0x0000FF00;
  header.bV5BlueMask = 0x000000FF;
  header.bV5AlphaMask = 0xFF000000;
  ReplaceWithSection(bitmap, reinterpret_cast<const BITMAPINFO*>(&header), width, height);
  BITMAP b{};
  if (!bitmap.GetSafeHandle() || !bitmap.GetBitmap(&b) || !b.bmBits) return;
  auto* bytes = static_cast<uint8_t*>(b.bmBits);
  for (size_t at = 3; at < static_cast<size_t>(b.bmWidthBytes) * static_cast<size_t>(b.bmHeight); at += 4) bytes[at] = 0;
}
